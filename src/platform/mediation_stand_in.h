#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ref.h"
#include "engine/services/ad_mediation.h"
#include "platform/test_ad_card.h"

namespace corvessa {

/// The ad mediation of a game that deals with no ad network: its adverts are the game's own test cards. Once started
/// it always has a rewarded video, and an interstitial after each load; one card at a time is on screen, at the root of
/// the active scene. Answers that a real service would give later come at the start of the next frame.
class MediationStandIn final : public AdMediation {
public:
    static constexpr std::string_view NETWORK = "corvessa_test", VIDEO_UNIT = "rewarded_video",
                                      INTERSTITIAL_UNIT = "interstitial", INSTANCE = "test_card", PLACEMENT = "default";
    static constexpr double VIDEO_SECONDS = 5, INTERSTITIAL_SECONDS = 3;
    /// Made up, in US dollars, of the order that one impression earns.
    static constexpr double VIDEO_REVENUE = 0.0125, INTERSTITIAL_REVENUE = 0.0048;

    void SetConsent(bool consent) override { consent_ = consent; }
    /// Refuses, and stays unstarted, with an empty key.
    void Init(const std::string& appKey) override;
    bool IsRewardedVideoAvailable() const override { return started_ && !card_; }
    void ShowRewardedVideo() override;
    bool IsInterstitialReady() const override { return started_ && interstitialLoaded_ && !card_; }
    void LoadInterstitial() override;
    void ShowInterstitial() override;
    void SetPaused(bool paused) override { paused_ = paused; }
    void Poll() override;

    /// What it was told.
    std::optional<bool> consent() const { return consent_; }
    const std::string& appKey() const { return appKey_; }
    bool started() const { return started_; }
    bool paused() const { return paused_; }
    /// The card on screen, if any.
    TestAdCard* card() const { return card_.get(); }

private:
    void Later(std::function<void()> step) { later_.push_back(std::move(step)); }
    void Show(TestAd ad);
    void Opened(const TestAd& ad);
    void Closed(const TestAd& ad, bool opened, bool watched);

    std::vector<std::function<void()>> later_;
    std::optional<bool> consent_;
    std::string appKey_;
    bool started_ = false, interstitialLoaded_ = false, paused_ = false;
    Ref<TestAdCard> card_;
};

}  // namespace corvessa
