/*
 * Puts together the loading screen: an animated lift and a progress bar with a caption above it.
 * The controller is added first because both builders hand it the parts that it works with.
 */
#include "scenes/loading_scene.h"

#include "core/audio/audio_controller.h"
#include "core/scenes/load_scene_controller.h"
#include "widgets/effects/cover_screen.h"
#include "widgets/kit.h"

namespace corvessa {
namespace {

constexpr Vec2 FILLING_SIZE{552, 22};

void BuildLift(Object& screen, LoadSceneController& controller) {
    Object& lift = screen.AddChild("Lift");
    lift.Add<CoverScreen>();
    // The text of a rig event is looked up as the name of a sound effect.
    AddUiRig(lift, "loading").onEvent.Add(controller, [](std::string_view sound) {
        AudioController::Instance()->PlaySfx(FindSound(sound));
    });
    controller.animationController = lift.Add<UiSkeletonAnimationController>();
}

void BuildBar(Object& screen, LoadSceneController& controller) {
    Image& rim = kit::Picture(screen, "LoadingBar", "ui/bar_gold");
    // The rim exceeds the filling by 7 on each side: 566 by 36 around 552 by 22.
    Box::Of(rim).Sized(FILLING_SIZE.x + 14, FILLING_SIZE.y + 14).CenteredOn(Anchor::CENTER, {0, -252});
    Image& track = kit::Picture(rim, "Track", "ui/bar_track");
    Box::Of(track).Fill(3);

    // The mask clips the filling, which has the same size. Its offset of 4 and the track's inset
    // of 3 make up the rim's 7.
    Box& mask = Box::Of(track.object().AddChild("Mask")).Sized(FILLING_SIZE.x, FILLING_SIZE.y).At(Anchor::LEFT, {4, 0});
    mask.masks = true;
    Image& filling = kit::Picture(mask, "Filling", "ui/bar_green");
    Box::Of(filling).Sized(FILLING_SIZE.x, FILLING_SIZE.y).At(Anchor::LEFT);

    controller.loadingBar = rim.object();
    controller.mask = mask;
    controller.images = {rim, track, filling};
}

}  // namespace

void BuildLoadingScene(Object& scene) {
    Object& screen = kit::Screen(scene, "LoadingScreen", theme::LOADING);
    screen.box->blocksInput = true;
    auto& controller = screen.Add<LoadSceneController>();
    BuildLift(screen, controller);
    BuildBar(screen, controller);
    controller.loadingText = kit::Text(screen, "LoadingText", Tr("loading"), theme::TITLE);
    Box::Of(*controller.loadingText).CenteredOn(Anchor::CENTER, {0, -196});
}

}  // namespace corvessa
