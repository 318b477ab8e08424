#pragma once

#include <vector>

#include "core/animation_controllers.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace corvessa {

/// The loading screen: fades its text and bar in and out, fills the bar, and opens its doors at the end.
class LoadSceneController : public Component {
public:
    static constexpr double SECONDS_UNTIL_BAR = 1.66;

    std::vector<Ref<Image>> images;
    /// Reveals the bar's filling: its width is the progress.
    Ref<Box> mask;
    Ref<Label> loadingText;
    Ref<UiSkeletonAnimationController> animationController;
    Ref<Object> loadingBar;

    void Fade(float startAlpha, float endAlpha, float duration);
    void FadeOut();
    void UpdateLoadingBar(float percent) const { mask->Sized(originMaskWidth * percent, originMaskHeight); }
    void PlayEndAnimation() const { animationController->AddAnimation("open", false, 0); }

    void OnFirstFrame() override { Start(Appear()); }

private:
    Routine Appear();

    float originMaskWidth = 0, originMaskHeight = 0;
};

}  // namespace corvessa
