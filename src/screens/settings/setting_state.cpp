/*
 * Runs the settings while they are open: it draws the account and the switches from the
 * controllers that own those values, and sends clicks on to them, to prompts or to links. OnEnable
 * redraws the lot and subscribes to messages, and OnDisable undoes the subscription and the bar
 * mode. A data change redraws the account part alone, while the switches are redrawn by the
 * methods that flip them. Closing plays an animation first, guarded by isLeaving.
 */
#include "screens/settings/setting_state.h"

#include "core/audio/audio_controller.h"
#include "core/config/level_data_controller.h"
#include "core/config/player_classify_controller.h"
#include "engine/base/log.h"
#include "engine/motion/animator.h"
#include "engine/runtime/runtime.h"
#include "engine/services/device.h"
#include "engine/storage/localization.h"
#include "online/account/account_transaction_controller.h"
#include "online/hosted/firebase_service_controller.h"
#include "screens/settings/language_panel.h"
#include "widgets/panels/confirm_panel.h"

namespace corvessa {
namespace {

/// An off switch shows its picture greyed when it has no picture of its own.
void ShowSwitch(Image* icon, bool on, const Sprite* onSprite, const Sprite* offSprite) {
    if (!icon) return;
    icon->sprite = on ? onSprite : offSprite;
    // With one picture for both states, off is told apart by grey alone; a separate off picture
    // keeps its normal colours.
    icon->material = on || offSprite != onSprite ? Material::Normal : Material::Grey;
}

// Gives 0 when the controller is not found or throws a standard exception, so the mail link can
// still be built.
int PlayerClass() {
    try {
        const auto classes = PlayerClassifyController::Find();
        return classes ? classes->GetPlayerClassifyLevel() : 0;
    } catch (const std::exception& error) {
        Log::Warning("The feedback mail goes without the player class: {}", error.what());
        return 0;
    }
}

}  // namespace

std::string SettingState::EMAIL_ADDRESS() {
    return AppSettings().Text("EMAIL_ADDRESS");
}

std::string SettingState::storeUrl() {
    return AppSettings().Text("storeUrl");
}

std::string SettingState::privacyUrl() {
    return AppSettings().Text("privacyUrl");
}

void SettingState::OnCreate() {
    audioController = AudioController::Find();
}

void SettingState::OnEnable() {
    // Leave ends with this flag still true, so without the reset the close button would do nothing
    // the next time the panel opens.
    isLeaving = false;
    ShowAccount();
    ShowSwitches();
    if (audioController && openClip) audioController->PlaySfx(openClip);
    if (Animator* animator = object().Get<Animator>()) animator->Restart("Appear");
    barMode.Enter("");
    const auto levels = LevelDataController::Find();
    // The comparison is strict: 5 passed levels hide the button, 6 show it. Without a level
    // controller it stays hidden.
    if (giftCodeBtn) giftCodeBtn->SetActive(levels && levels->GetCurrentTotalPassedLevel() > GIFT_CODE_LEVELS);
    Subscribe(*this, {YarroMessageType::OnDataChange});
}

void SettingState::OnDisable() {
    barMode.Leave();
    Unsubscribe(*this);
}

void SettingState::Handle(const Message& message) {
    if (message.type != YarroMessageType::OnDataChange) return;
    ShowAccount();
}

void SettingState::ShowAccount() {
    const bool signedIn = AccountTransactionController::IsLoggedIn();
    if (logBtn) {
        if (auto* face = logBtn->Get<Image>()) face->sprite = signedIn ? logOutSprite : logInSprite;
        if (logBtn->ChildCount() > 0) {
            if (Label* caption = logBtn->Child(0).GetInChildren<Label>()) {
                caption->SetText(signedIn ? Tr("sign_out", "Sign Out") : Tr("save_progress", "Save Progress"));
            }
        }
    }
    // Rewritten along with the account, which is how a language picked in LanguagePanel shows up
    // here through Handle.
    if (textLanguage) textLanguage->SetText(LanguagePanel::CodeOf(Localization::Instance().language()));
    if (deleteAccBtn) deleteAccBtn->SetActive(signedIn);
}

void SettingState::ShowSwitches() {
    if (!audioController) return;
    ShowSwitch(musicIcon.get(), audioController->Music(), musicIconOn, musicIconOff);
    ShowSwitch(sfxIcon.get(), audioController->SFX(), sfxIconOn, sfxIconOff);
    ShowSwitch(vibrationIcon.get(), audioController->Vibration(), vibrationIconOn, vibrationIconOff);
}

void SettingState::ChangeMusic() {
    if (!audioController) return;
    // The controller holds the value; the icon is redrawn from it afterwards, so no second copy
    // can drift.
    audioController->SetMusic(!audioController->Music());
    ShowSwitches();
}

void SettingState::ChangeSfx() {
    if (!audioController) return;
    audioController->SetSFX(!audioController->SFX());
    ShowSwitches();
}

void SettingState::ChangeVibration() {
    if (!audioController) return;
    audioController->SetVibration(!audioController->Vibration());
    ShowSwitches();
}

void SettingState::OnClickLogBtn() {
    const Template& prompt = AccountTransactionController::IsLoggedIn() ? logoutTemplate : loginTemplate;
    if (prompt) Instantiate(prompt);
    // Goes straight to state 0, without the closing animation of Leave, even when no prompt is
    // set.
    machine().ChangeState(0);
}

void SettingState::OnClickLanguageBtn() {
    if (languagePanel) Instantiate(languagePanel);
}

std::string SettingState::ContactLink() {
    const Device& device = Service<Device>();
    // SUBJECT and BODY are already percent-encoded and go in unchanged; encoding them again would
    // turn %20 into %2520. With player class 3 the subject ends in "_t3".
    return fmt::format("mailto:{}?subject={}_{}_fbid_{}_{}_{}_t{}&body={}", EMAIL_ADDRESS(), SUBJECT,
                       PercentEncode(device.UniqueId()), PercentEncode(FirebaseServiceController::UserId()),
                       PercentEncode(device.Model()), PercentEncode(AppInfo::Version()), PlayerClass(), BODY);
}

void SettingState::OnClickContactBtn() {
    Service<Device>().OpenLink(ContactLink());
}

void SettingState::OnClickVersionBtn() {
    Service<Device>().OpenLink(storeUrl());
}

void SettingState::OnClickPrivacy() {
    Service<Device>().OpenLink(privacyUrl());
}

void SettingState::OnClickGiftCode() {
    if (giftCodePanelTemplate) Instantiate(giftCodePanelTemplate);
}

void SettingState::OnClickDeleteAcc() {
    if (!confirmPanel) return;
    ConfirmPanelController& confirm = Instantiate(confirmPanel);
    FirebaseServiceController::LogDeleteAccount("Click");
    // Deletion waits for this answer. The callbacks capture nothing, so they do not depend on this
    // state.
    confirm.onConfirm.Add(confirm, [] {
        FirebaseServiceController::LogDeleteAccount("Yes");
        if (const auto firebase = FirebaseServiceController::Find()) firebase->DeleteAccount();
    });
    confirm.onCancel.Add(confirm, [] { FirebaseServiceController::LogDeleteAccount("No"); });
}

void SettingState::OnClickCloseBtn() {
    // The exchange returns the old value: the first click gets false and starts Leave, a second
    // gets true and stops here.
    if (std::exchange(isLeaving, true)) return;
    Start(Leave());
}

Routine SettingState::Leave() {
    if (Animator* animator = object().Get<Animator>()) animator->Restart("Disappear");
    // Gives "Disappear" a quarter of a second before the state changes.
    co_await RealSeconds{CLOSE_SECONDS};
    machine().ChangeState(0);
}

}  // namespace corvessa
