/*
 * Stops the level while the pause panel is open and starts it again on the way out. OnEnable sets
 * the time scale and the effects volume to 0, and the three buttons share Leave, whose arguments
 * decide whether picked boosts are kept, whether time resumes and which state comes next. The
 * switches read and write AudioController, so the panel keeps no copy of those settings.
 */
#include "flow/level/pause_state.h"

#include <fmt/core.h>

#include "core/audio/audio_controller.h"
#include "core/config/level_data_controller.h"
#include "core/messages/message_manager.h"
#include "core/save/data_controller.h"
#include "engine/motion/animator.h"
#include "engine/runtime/object.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/time.h"
#include "engine/services/analytics.h"
#include "flow/level/boost_controls.h"
#include "online/ads/ads_controller.h"

namespace corvessa {
namespace {

void Show(const Ref<Object>& on, const Ref<Object>& off, bool isOn) {
    if (on) on->SetActive(isOn);
    if (off) off->SetActive(!isOn);
}

}  // namespace

void PauseState::OnCreate() {
    audioController = AudioController::Find();
}

void PauseState::OnEnable() {
    // The state can be entered again, for instance when QuitState is cancelled, and its buttons
    // must then work anew.
    leaving_ = false;
    Announce(YarroMessageType::OnGamePause);
    if (auto* animator = object().Get<Animator>()) animator->Play("Appear");
    const auto levels = LevelDataController::Find();
    if (const LevelData* level = levels ? levels->currentLevel : nullptr) {
        // A negative difficulty turns into a huge unsigned number and fails the range check below,
        // which keeps the banner as it was.
        const auto difficulty = std::size_t(level->difficulty);
        if (titleBanner && difficulty < titleBanners.size()) titleBanner->sprite = titleBanners[difficulty];
        if (levelText) levelText->SetText(fmt::format("{} {}", Tr("level", "Level").str(), level->id));
    }
    // A second try, in case no controller existed when the state was created.
    if (!audioController) audioController = AudioController::Find();
    if (audioController) {
        if (openClip) audioController->PlaySfx(openClip);
        audioController->SetSfxVolume(0);
    }
    // Stays 0 until Leave resumes play or QuitState goes through with the quit.
    Time::SetScale(0);
    if (const auto ads = AdsController::Instance()) ads->ShowInterstitial(AdsController::Pause);
    ShowSwitches();
}

void PauseState::ShowSwitches() {
    if (!audioController) return;
    Show(musicOnPanel, musicOffPanel, audioController->Music());
    Show(sfxOnPanel, sfxOffPanel, audioController->SFX());
    Show(vibrationOnPanel, vibrationOffPanel, audioController->Vibration());
}

// Flips the stored setting and then redraws from the controller, so the panels show what it really
// holds.
void PauseState::ChangeMusic() {
    if (audioController) audioController->SetMusic(!audioController->Music());
    ShowSwitches();
}

void PauseState::ChangeSfx() {
    if (audioController) audioController->SetSFX(!audioController->SFX());
    ShowSwitches();
}

void PauseState::ChangeVibration() {
    if (audioController) audioController->SetVibration(!audioController->Vibration());
    ShowSwitches();
}

void PauseState::ClickContinue() {
    if (!leaving_) Start(Leave(true, true, "PlayState"));
}

void PauseState::OnClickClose() {
    if (!leaving_) Start(Leave(false, true, "PlayState"));
}

// Time stays stopped, since QuitState may still lead back to this panel.
void PauseState::ClickQuit() {
    if (!leaving_) Start(Leave(false, false, "QuitState"));
}

// The flag is set before the first wait, so a second tap during the closing animation starts
// nothing. Boosts are settled at once, before the 250 ms pass.
Routine PauseState::Leave(bool lockBoosts, bool resume, const char* next) {
    leaving_ = true;
    if (auto* animator = object().Get<Animator>()) animator->Play("Disappear");
    if (lockBoosts) {
        LockBoosts();
    } else {
        UnlockBoosts();
    }
    co_await Milliseconds{250};
    if (resume) Announce(YarroMessageType::OnGamePlay);
    // Sent for continue (true, true) and quit (false, false), but not for close (false, true).
    if (lockBoosts || !resume) Announce(YarroMessageType::OnDataChange);
    if (resume) Time::SetScale(1);
    if (audioController) audioController->SetSfxVolume(1);
    machine().ChangeState(next);
}

void PauseState::LockBoosts() {
    const auto levels = LevelDataController::Find();
    if (!levels) return;
    for (const Ref<BoostScript>& toggle : boosts) {
        if (!toggle || std::ranges::find(levels->boosts, toggle->type) == levels->boosts.end()) continue;
        // A boost kept at an earlier pause is still in the list but already locked, so continuing
        // again takes no second one from the stock.
        if (!toggle->isLocked) {
            DataController::Instance()->UseBoost(int(toggle->type));
            Service<Analytics>().LogEvent("booster_use", {{std::to_string(int(toggle->type)), 1}});
        }
        toggle->isLocked = true;
    }
    DataController::Instance()->SaveData();
}

void PauseState::UnlockBoosts() {
    const auto levels = LevelDataController::Find();
    if (!levels) return;
    for (const Ref<BoostScript>& toggle : boosts) {
        // Locked boosts are already paid for, so they stay in the level's list.
        if (toggle && !toggle->isLocked) std::erase(levels->boosts, toggle->type);
    }
}

}  // namespace corvessa
