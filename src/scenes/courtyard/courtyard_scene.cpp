#include "scenes/courtyard/courtyard_scene.h"

#include "core/audio/audio_controller.h"
#include "engine/graphics/camera.h"
#include "engine/world/nav_mesh.h"
#include "scenes/courtyard/stroller.h"
#include "widgets/kit.h"
#include "widgets/panels/confirm_panel.h"

namespace corvessa {

void BuildCourtyardScene(Object& scene) {
    scene.AddChild("Camera").Add<Camera>();
    scene.Add<SceneMusic>(FindSound("music/hotel_1"));
    scene.Add<NavMesh>(FloorPlan{.floors = {{{-8, -4}, {8, 2}}}, .obstacles = {{{-2, -2}, {2, 0}}}});
    AddRig(scene.AddChild("Backdrop"), "splash");

    Object& clerk = scene.AddChild("Clerk", {-4, -2});
    clerk.Add<SortingGroup>(theme::ACTORS);
    auto& stroller = clerk.Add<Stroller>();
    stroller.agent = clerk.Add<NavAgent>(4.5f);
    stroller.dust = clerk.AddChild("Dust").Add<ParticleEmitter>(ParticleStyle{.sprite = FindSprite("fx/puff"),
                                                                              .perSecond = 14,
                                                                              .seconds = {0.35f, 0.5f},
                                                                              .speed = {10, 30},
                                                                              .direction = {45, 135},
                                                                              .scale = {0.3f, 0.45f},
                                                                              .growth = 1.8f,
                                                                              .trails = true});
    stroller.dust->emitting = false;
    stroller.figure = AddRig(clerk.AddChild("Figure"), "clerk");
    scene.AddChild("Floor")
        .Add<Selectable>(Rect::Around(Vec2{0}, Vec2{100}))
        .onSelect.Add(stroller, [&stroller](const Pointer& finger) { stroller.agent->SetDestination(finger.world); });

    Object& screen = kit::Screen(scene, "Buttons", theme::SCREEN);
    Box::Of(kit::Button(screen, "Play", kit::Primary, Tr("play"), screen, [] {
        Instantiate(
            BuildConfirmPanel,
            "Do you really want to leave the courtyard and go back to the <color=#e2445c>title screen</color>?");
    })).At(Anchor::BOTTOM_LEFT, {24, 24});
}

}  // namespace corvessa
