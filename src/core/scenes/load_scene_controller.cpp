#include "core/scenes/load_scene_controller.h"

#include "engine/motion/tween.h"

namespace corvessa {
namespace {

constexpr float FADE_SECONDS = 0.5f;

}  // namespace

Routine LoadSceneController::Appear() {
    originMaskWidth = mask->size.x;
    originMaskHeight = mask->size.y;
    UpdateLoadingBar(0);
    Fade(0, 1, FADE_SECONDS);
    loadingBar->SetActive(false);
    co_await RealSeconds{SECONDS_UNTIL_BAR};
    loadingBar->SetActive(true);
}

void LoadSceneController::Fade(float startAlpha, float endAlpha, float duration) {
    const Timing timing{.seconds = duration, .ease = Ease::In, .clock = TimeBase::Real};
    tween::Value(*this, startAlpha, endAlpha, timing, [this](double alpha) {
        loadingText->color = WHITE.WithAlpha(float(alpha));
        for (const Ref<Image>& image : images) image->color = loadingText->color;
    });
}

void LoadSceneController::FadeOut() {
    Fade(1, 0, FADE_SECONDS);
}

}  // namespace corvessa
