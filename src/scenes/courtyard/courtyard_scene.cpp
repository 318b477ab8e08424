/*
 * Builds the courtyard: camera, music, scenery, a fountain, a gull and the clerk. The builders
 * share one FloorPlan, to which the props and the fountain add their footprints; the navigation
 * mesh is made from it afterwards, so whatever should block the clerk has to be placed before
 * that. The interface is built ahead of the fountain, whose tap handler and spout are tied to it.
 * A tap on the floor sets the destination of the clerk's agent, and the stroller turns the agent's
 * movement into animation and dust.
 */
#include "scenes/courtyard/courtyard_scene.h"

#include "core/audio/audio_controller.h"
#include "engine/graphics/camera.h"
#include "engine/world/nav_mesh.h"
#include "scenes/cheat_wiring.h"
#include "scenes/controllers.h"
#include "scenes/courtyard/showcase.h"
#include "scenes/courtyard/stroller.h"
#include "widgets/effects/movers.h"
#include "widgets/effects/tap_to_destroy.h"
#include "widgets/effects/tween_scale.h"
#include "widgets/kit.h"
#include "widgets/popup_queue/queue_popup_controller.h"

namespace corvessa {
namespace {

/// Where the house meets the ground.
constexpr float WALL_Y = 86 / PIXELS_PER_UNIT;
// The upper edge stays a tenth of a unit short of the house line.
const Rect FLOOR{{-8.7f, -3.3f}, {8.7f, WALL_Y - 0.1f}};

Object& Decal(Object& parent, std::string name, std::string_view sprite, Vec2 at = {}) {
    return parent.AddChild(std::move(name), at).Add<SpriteRenderer>(FindSprite(sprite));
}

/// Something that stands in the clerk's way, and before or behind the clerk.
Object& Prop(Object& scene, FloorPlan& plan, std::string name, std::string_view sprite, Vec2 at, Vec2 footprint) {
    plan.obstacles.push_back(Rect::Around(at, footprint));
    return Decal(scene, std::move(name), sprite, at).Add<SortingGroup>(theme::ACTORS);
}

void BuildGrounds(Object& scene) {
    Object& grounds = scene.AddChild("Grounds", {0, WALL_Y}).Add<SortingGroup>(theme::GROUND);
    for (const char* half : {"courtyard/yard", "courtyard/wing"}) {
        // One drawing serves for both sides: a scale of -1 on x mirrors it about the middle of the
        // grounds.
        for (const float side : {-1.f, 1.f}) Decal(grounds, "Half", half).scale.x = side;
    }
    Object& sign = Decal(grounds, "Porch", "courtyard/porch").AddChild("Sign", {0, 174 / PIXELS_PER_UNIT});
    // The lettering needs a canvas of its own in world space, one layer above the grounds, so that
    // it shows on top of the porch.
    sign.Add<Canvas>(theme::GROUND + 1, Canvas::Space::World);
    sign.box->Sized(312, 38);
    Box::Of(kit::Text(sign, "Text", Tr("courtyard_opens_soon"), theme::HEADING.Colored(theme::GOLD))).Fill();
}

void BuildProps(Object& scene, FloorPlan& plan) {
    // The props come in mirrored pairs, so the planters stand at x = -4.5 and 4.5. The two
    // pinwheels get different values, 110 and 190.
    for (const float side : {-1.f, 1.f}) {
        Object& planter = Prop(scene, plan, "Planter", "courtyard/planter", {side * 4.5f, -1.55f}, {2.4f, 0.7f});
        Object& stick = Decal(planter, "Stick", "courtyard/stick", {side * 0.7f, 1.35f});
        Decal(stick, "Pinwheel", "courtyard/pinwheel").Add<MoveObject>(150 + side * 40);
        Prop(scene, plan, "Topiary", "splash/topiary", {side * 2.25f, 0.85f}, {0.5f, 0.6f});
        Prop(scene, plan, "Lamp", "splash/lamp", {side * 7.9f, -2.7f}, {0.5f, 0.3f}).scale = Vec2{0.8f};
    }
    Prop(scene, plan, "Sofa", "courtyard/sofa", {-7.05f, 0.6f}, {2, 1});
    Prop(scene, plan, "Trolley", "splash/trolley", {7.05f, 0.45f}, {1.4f, 0.5f}).scale = Vec2{0.62f};
}

void BuildFountain(Object& scene, FloorPlan& plan, Showcase& showcase) {
    constexpr Vec2 AT{0, -1.4f};
    // Two rectangles in a cross stand for the oval basin.
    Object& fountain = Prop(scene, plan, "Fountain", "courtyard/fountain", AT, {3.2f, 0.8f});
    // The first footprint is 3.2 by 0.8 and this one 2.2 by 1.4, so the corners of the 3.2 by 1.4
    // box around both are left out of the obstacle, as an oval would leave them.
    plan.obstacles.push_back(Rect::Around(AT, {2.2f, 1.4f}));
    Object& spout = fountain.AddChild("Spout", {0, 1.85f});
    spout.Add<ParticleEmitter>(ParticleStyle{.sprite = FindSprite("ui/disc"),
                                             .perSecond = 60,
                                             .seconds = {0.75f, 0.9f},
                                             .speed = {130, 165},
                                             .direction = {58, 122},
                                             .gravity = {0, -460},
                                             .scale = {0.05f, 0.09f},
                                             .colors = {WHITE, Color::Hex(0x8fdcff), Color::Hex(0x4fc3ee)}});
    // The touch area reaches up to 1.9, just past the spout at 1.85, so that a tap on the water
    // counts as well as one on the basin.
    fountain.Add<Selectable>(Rect{{-1.6f, -0.7f}, {1.6f, 1.9f}}).onSelect.Add(showcase, &Showcase::MakeWish);
    fountain.Add<TweenScale>().targets = {fountain};
    // MakeWish reads the spout without a check, so it has to be set before a tap can arrive.
    showcase.spout = spout;

    Object& hint = Decal(fountain, "Hint", "ui/icon_hand", {1.2f, -0.2f});
    hint.Add<TapToDestroy>();
    tween::MoveLocal(hint, {1.35f, -0.45f}, {.seconds = 0.5f, .ease = Ease::InOut, .loop = Loop::PingPong});
}

void BuildGull(Object& scene) {
    Object& gull = scene.AddChild("Gull", {-13, 2}).Add<SortingGroup>(theme::MARKERS);
    gull.scale = Vec2{1.4f};
    AddRig(gull, "courtyard_gull");
    // The flight starts at the gull's own place, x = -13, and ends at 13, well outside the floor's
    // 8.7 on either side.
    gull.Add<BirdController>(Spline({gull.position, {-6, 3.4f}, {0, 2.2f}, {6, 3.2f}, {13, 2.4f}}));
    Object& shadow = Decal(scene, "GullShadow", "ui/shadow").Add<SortingGroup>(theme::GROUND + 1);
    // The shadow hangs on the scene and follows the gull from there. As a child of the gull it
    // would take on the scale of 1.4 and be drawn with the gull's layer instead of on the ground.
    shadow.Add<FollowObject>(gull, Vec2{0, -3});
}

void BuildClerk(Object& scene) {
    Object& clerk = scene.AddChild("Clerk", {-2.5f, -2.8f}).Add<SortingGroup>(theme::ACTORS);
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
    // The stroller uses this flag as its memory of whether the clerk was running, and changes the
    // animation when the flag and the agent's path disagree. False agrees with a clerk who has not
    // been sent anywhere yet.
    stroller.dust->emitting = false;
    stroller.figure = AddRig(clerk.AddChild("Figure"), "clerk");
    scene.AddChild("Floor")
        .Add<Selectable>(Rect::Around(Vec2{0}, Vec2{100}))
        .onSelect.Add(stroller, [&stroller](const Pointer& finger) { stroller.agent->SetDestination(finger.world); });
}

}  // namespace

void BuildCourtyardScene(Object& scene) {
    scene.AddChild("Camera").Add<Camera>();
    scene.Add<SceneMusic>(FindSound("music/hotel_1"));
    BuildSceneControllers(scene);
    scene.AddChild("QueuePopupController").Add<QueuePopupController>();

    FloorPlan plan{.floors = {FLOOR}, .clearance = 0.3f};
    BuildGrounds(scene);
    BuildProps(scene, plan);
    BuildFountain(scene, plan, BuildShowcase(scene));
    scene.Add<NavMesh>(plan);
    BuildGull(scene);
    BuildClerk(scene);
    AddCheatPanel(scene);
}

}  // namespace corvessa
