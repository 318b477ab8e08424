/*
 * Builds the title screen in layers: the data controllers and services first, then the picture,
 * the play button and the version label. The play button passes its click to a SceneLoader on the
 * same object, whose tutorial event is also logged to analytics. The picture is built before the
 * button, so the button comes later among the screen's children.
 */
#include "scenes/splash_scene.h"

#include "core/audio/audio_controller.h"
#include "core/scenes/scene_loader.h"
#include "core/tutorial/event_manager.h"
#include "core/version_text.h"
#include "engine/graphics/particles.h"
#include "engine/motion/rig.h"
#include "engine/runtime/runtime.h"
#include "engine/services/analytics.h"
#include "flow/tutorial/tutorial_triggers.h"
#include "online/ads/ump_manager.h"
#include "scenes/controllers.h"
#include "widgets/effects/cover_screen.h"
#include "widgets/kit.h"

namespace corvessa {
namespace {

void BuildPicture(Object& screen) {
    Object& picture = screen.AddChild("Picture");
    picture.Add<CoverScreen>();
    AddUiRig(picture, "splash");

    // The clerk and the logo are children of the picture, so they move and scale with it.
    Object& clerk = picture.AddChild("Clerk", {330, -300});
    clerk.scale = Vec2{2};
    AddUiRig(clerk, "clerk").Play("Wave");

    Object& logo = kit::Picture(picture, "Logo", "splash/logo");
    logo.position = {0, 225};
    // The sparkles run on real time, so a change of the game's time scale does not touch them.
    logo.AddChild("Sparkles")
        .Add<ParticleEmitter>(ParticleStyle{.sprite = FindSprite("fx/sparkle"),
                                            .perSecond = 3,
                                            .seconds = {0.6f, 1},
                                            .area = {500, 150},
                                            .scale = {0.6f, 1.1f},
                                            .growth = 0.4f,
                                            .spin = {40, 90},
                                            .clock = TimeBase::Real},
                              1);
}

void BuildPlayButton(Object& screen) {
    Button& play = kit::Button(screen, "Play", kit::Primary, Tr("play"));
    Box::Of(play).Sized(300, 92).CenteredOn(Anchor::CENTER, {0, -265});
    play.object().GetInChildren<Label>()->SetStyle(theme::BUTTON.Sized(46));
    // The loader sits on the button's own object and so lives exactly as long as the button that
    // calls it.
    auto& loader = play.object().Add<SceneLoader>();
    play.onClick.Add(loader, &SceneLoader::OnClickSplashPlayBtn);
    loader.onTutorialBegin.Add(loader, [] { Service<Analytics>().LogEvent("tutorial_begin"); });
}

}  // namespace

void BuildSplashScene(Object& scene) {
    // Has to come first: the next line dereferences the EventManager found in the scene without a
    // check.
    BuildDataControllers(scene);
    AddTutorialTriggers(*scene.GetInChildren<EventManager>());
    // The title screen is where a new player is first asked for consent.
    scene.AddChild("UmpManager").Add<UmpManager>();
    scene.Add<SceneMusic>(FindSound("music/lobby"));

    Object& screen = kit::Screen(scene, "Title", theme::SCREEN);
    BuildPicture(screen);
    BuildPlayButton(screen);
    // The label starts empty, and its text is left to the VersionText on the same object.
    Label& version = kit::Text(screen, "Version", {}, theme::ON_COLOR.Sized(18));
    Box::Of(version).At(Anchor::BOTTOM_RIGHT, {-16, 10}).object().Add<VersionText>();
    screen.Add<Animator>("title", TimeBase::Real);
}

}  // namespace corvessa
