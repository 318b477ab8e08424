#pragma once

#include <string_view>

#include "core/messages/message_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/runtime/state_machine.h"
#include "engine/ui/label.h"
#include "widgets/currency/bar_mode.h"

namespace corvessa {

/// The lobby's panel that sells hearts: one for gems or for a rewarded video, and two hours of unlimited hearts as an
/// offer. It shows how long the next free heart takes, and follows every change of the record while it is open.
class RefillEnergyState : public State, public IMessageHandle {
public:
    static constexpr int GEM_PRICE = 5;
    static constexpr int UNLIMITED_SECONDS = 7200;
    static constexpr double CLOSE_SECONDS = 0.25;
    static constexpr float DATA_CHANGE_DELAY = 0.75f;
    static constexpr std::string_view adsName = "heart";
    static constexpr std::string_view PACK_ID = "unlimited_hearts";

    Ref<Label> countDownText;
    /// A button's first child holds its caption and its second its icon. Rewards fly from where these stand.
    Ref<Object> gemButton, adButton, unlimitedButton;
    /// The machine of the overlay that holds the shop.
    Ref<StateMachine> sub2StateMachine;
    const AudioClip* openClip = nullptr;
    /// Seconds until the next heart.
    int countDownTimer = 1800;

    /// Sets the buttons and the full text from the hearts there are.
    void InitiatePanel();
    void ClickBuyGem();
    void ClickWatchAd();
    /// The grant of the unlimited hearts, once that offer has been bought.
    void ClickBuyPack();
    void ClickClose();
    void OnEarnReward();
    void OnUserClosedAds() {}
    /// Adds a heart, with the flight of `amount` of them.
    void IncreaseHeart(Vec2 spawnPos, int amount);
    static void DisableButton(Object* button);
    static void EnableButton(Object* button);
    static bool IsButtonEnabled(const Object* button);

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void Handle(const Message& message) override;

private:
    Routine EarnReward();
    Routine Leave();

    BarMode barMode;
    bool isLeaving = false;
};

}  // namespace corvessa
