#pragma once

#include <string>
#include <string_view>

#include "core/messages/message_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/runtime/scenes.h"
#include "engine/runtime/state_machine.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "widgets/currency/bar_mode.h"

namespace corvessa {

class AudioController;

/// The lobby's settings: music, sound effects and vibration, signing in or out, the language, a gift code, the
/// account's deletion, a feedback mail, the store page and the privacy policy. It follows every change of the record
/// while it is open, which is also how a change of language reaches it.
class SettingState : public State, public IMessageHandle {
public:
    static constexpr std::string_view SUBJECT = "Hotel%20Corvessa%20Feedback_id_";
    static constexpr std::string_view BODY = "Your%20feedback%20here:";
    /// More passed levels than this show the gift-code button.
    static constexpr int GIFT_CODE_LEVELS = 5;
    static constexpr double CLOSE_SECONDS = 0.25;

    /// The settings "EMAIL_ADDRESS", "storeUrl" and "privacyUrl".
    static std::string EMAIL_ADDRESS();
    static std::string storeUrl();
    static std::string privacyUrl();

    /// The sign button; its first child holds its caption.
    Ref<Object> logBtn;
    Ref<Object> giftCodeBtn;
    /// The language picker, placed as a copy.
    Template languagePanel;
    /// The gift-code panel, placed as a copy. The lobby sets it.
    Template giftCodePanelTemplate;
    /// The prompts to sign in and to sign out.
    Template loginTemplate, logoutTemplate;
    /// A sign-in prompt for Apple devices, which nothing places here.
    Template iOSLoginTemplate;
    Ref<Object> deleteAccBtn;
    const Sprite* musicIconOn = nullptr;
    const Sprite* musicIconOff = nullptr;
    const Sprite* sfxIconOn = nullptr;
    const Sprite* sfxIconOff = nullptr;
    const Sprite* logInSprite = nullptr;
    const Sprite* logOutSprite = nullptr;
    const Sprite* vibrationIconOn = nullptr;
    const Sprite* vibrationIconOff = nullptr;
    Ref<Image> musicIcon, sfxIcon, vibrationIcon;
    const AudioClip* openClip = nullptr;
    /// The current language's code.
    Ref<Label> textLanguage;
    /// Asks before the deletion; the message is the panel's.
    std::function<class ConfirmPanelController&(Object& parent)> confirmPanel;
    Ref<AudioController> audioController;

    void ChangeMusic();
    void ChangeSfx();
    void ChangeVibration();
    void OnClickLogBtn();
    void OnClickLanguageBtn();
    void OnClickContactBtn();
    void OnClickVersionBtn();
    void OnClickGiftCode();
    void OnClickCloseBtn();
    void OnClickDeleteAcc();
    void OnClickPrivacy();

    /// The feedback mail's link, each part that the device or the player's account fills in escaped.
    static std::string ContactLink();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Handle(const Message& message) override;

private:
    void ShowAccount();
    void ShowSwitches();
    Routine Leave();

    BarMode barMode;
    bool isLeaving = false;
};

}  // namespace corvessa
