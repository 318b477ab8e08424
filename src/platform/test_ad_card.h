#pragma once

#include <functional>

#include "engine/base/ref.h"
#include "engine/runtime/component.h"
#include "engine/services/ad_mediation.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace corvessa {

/// One advert of the game's own, for a build that deals with no ad network.
struct TestAd {
    enum class Kind { RewardedVideo, Interstitial };

    Kind kind = Kind::RewardedVideo;
    /// Of real time before it can be closed; a video earns its reward only when watched for all of it.
    double seconds = 5;
    /// What it reports, and shows in small print.
    AdImpressionData impression;
};

/// An advert card, plainly marked as a test, that counts down in real time (the time scale does not touch it) and can
/// be closed once the countdown has run. A video can be skipped before that, without its reward. It reports once when
/// it is first on screen and once when it has gone, however it goes.
class TestAdCard final : public Component {
public:
    /// Frames of real time longer than this count as this much, so that a return from the background does not end
    /// the countdown at a stroke.
    static constexpr double LONGEST_STEP = 0.1;

    TestAd ad;
    std::function<void()> onOpened;
    /// Whether it was watched to the end.
    std::function<void(bool watched)> onClosed;

    Ref<Label> countdownText, hintText;
    Ref<Image> countdownRing;
    Ref<Object> closeButton, skipButton;

    double elapsed() const { return elapsed_; }
    bool HasRunOut() const { return elapsed_ >= ad.seconds - 1e-6; }
    /// What the close and the skip button do.
    void Close();

    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    Routine CountDown();
    void ShowTimeLeft();
    void Report();

    double elapsed_ = 0;
    bool reported_ = false;
};

TestAdCard& BuildTestAdCard(Object& parent, const TestAd& ad);

}  // namespace corvessa
