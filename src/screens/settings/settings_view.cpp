/*
 * Builds the settings screen, the two account prompts and the language picker out of kit widgets,
 * and connects their buttons to the handlers. Each public builder makes a root screen, adds the
 * panel class to it, fills its references and returns the panel. The settings screen holds
 * templates that call the other builders, so a prompt or picker is built when it is asked for. The
 * child order and object names chosen here matter, because handlers and builders find widgets by
 * them.
 */
#include "screens/settings/settings_view.h"

#include <algorithm>

#include "engine/services/device.h"
#include "engine/ui/box.h"
#include "engine/ui/stack.h"
#include "screens/settings/language_panel.h"
#include "screens/settings/save_progress_panel.h"
#include "screens/settings/setting_state.h"
#include "widgets/kit.h"
#include "widgets/panels/confirm_panel.h"

namespace corvessa {
namespace {

constexpr Vec2 WIDE_BUTTON{300, 84};
constexpr float SWITCH_BUTTON = 92, LINK_BUTTON = 76;
constexpr TextStyle CAPTION = theme::HEADING.Sized(22);

/// A button whose first child is its caption and second its icon.
Button& CaptionAndIcon(Object& parent, std::string name, kit::Style style, Vec2 size, Phrase caption,
                       std::string_view icon) {
    Button& button = kit::BlankButton(parent, std::move(name), style, size);
    button.object().Add<Stack>(Stack::Flow::Row, 12, Insets{18, 0, 18, 6});
    // The 100 left over is 18 + 18 for the side insets, 12 for the gap and 52 for the icon, so a
    // 300 wide button has a 200 wide caption. The label must be added before the icon, because
    // SettingState::ShowAccount looks for the caption under the first child.
    Box::Of(kit::Text(button, "Label", std::move(caption), theme::BUTTON.Sized(30))).Sized(size.x - 100, 56);
    kit::Icon(button, "Icon", icon, 52);
    return button;
}

/// A round button over its caption, on the cream of the panel.
Button& Labelled(Object& parent, std::string name, kit::Style style, std::string_view icon, float size,
                 Phrase caption) {
    // The slot takes its name first, since the next line moves the string away. Button and caption
    // share this parent, so hiding the slot hides both.
    Stack& slot = kit::Column(parent, 4, name + "Slot");
    Button& button = kit::IconButton(slot, std::move(name), style, icon, size);
    Box::Of(kit::Text(slot, "Caption", std::move(caption), CAPTION)).Sized(132, 30);
    return button;
}

// May return null, which ShowSwitch accepts by drawing nothing.
Image* IconOf(Button& button) {
    Object* icon = button.object().Find("Icon");
    return icon ? icon->Get<Image>() : nullptr;
}

/// The prompt's common frame: a picture, a text, and the button that acts.
SaveProgressPanel& Prompt(Object& parent, Phrase title, std::string_view picture, Phrase text) {
    Object& root = kit::Screen(parent, "SaveProgressPanel", theme::POPUP);
    auto& panel = root.Add<SaveProgressPanel>();
    Stack& body = kit::Dialog(root, std::move(title), 640, kit::Secondary);
    body.align = Align::Center;
    Stack& well = kit::Well(body, "Message");
    Box::Of(well).Sized(548, AUTO);
    kit::Icon(well, "Picture", picture, 104);
    Box::Of(kit::Paragraph(well, std::move(text))).Sized(500, 110);
    kit::CloseButton(body).onClick.Add(panel, &SaveProgressPanel::OnClickClose);
    return panel;
}

}  // namespace

SettingState& BuildSettingState(Object& machine) {
    Object& root = kit::Screen(machine, "SettingState", theme::PANEL);
    auto& panel = root.Add<SettingState>();
    panel.openClip = FindSound("sfx/panel_open");
    // On and off share one picture for the three switches, so ShowSwitch marks off by greying it.
    panel.musicIconOn = panel.musicIconOff = FindSprite("ui/icon_music");
    panel.sfxIconOn = panel.sfxIconOff = FindSprite("ui/icon_sound");
    panel.vibrationIconOn = panel.vibrationIconOff = FindSprite("ui/icon_vibration");
    // Faces for the sign button, swapped by ShowAccount: green while signed out, blue while signed
    // in.
    panel.logInSprite = FindSprite("ui/button_green");
    panel.logOutSprite = FindSprite("ui/button_blue");
    panel.loginTemplate = [](Object& parent) -> Object& { return BuildLoginPanel(parent).object(); };
    panel.logoutTemplate = [](Object& parent) -> Object& { return BuildLogoutPanel(parent).object(); };
    panel.languagePanel = [](Object& parent) -> Object& { return BuildLanguagePanel(parent).object(); };
    // Returns the controller and not a plain Object, because OnClickDeleteAcc attaches its answers
    // to the panel's onConfirm and onCancel.
    panel.confirmPanel = [](Object& parent) -> ConfirmPanelController& {
        return BuildConfirmPanel(parent, Tr("settings_delete_question"));
    };

    Stack& body = kit::Dialog(root, Tr("settings_title", "Settings"), 800, kit::Secondary);
    body.align = Align::Center;
    body.gap = 18;

    Stack& switches = kit::Well(body, "Switches");
    switches.object().Get<Stack>()->flow = Stack::Flow::Row;
    switches.gap = 56;
    // Hands back the icon so that ShowSwitches can redraw it later without a search. The captures
    // by reference are fine because the lambda is used only inside this function.
    const auto addSwitch = [&](std::string name, std::string_view icon, Phrase caption,
                               void (SettingState::*change)()) {
        Button& button = Labelled(switches, std::move(name), kit::Secondary, icon, SWITCH_BUTTON, std::move(caption));
        button.onClick.Add(panel, change);
        return Ref<Image>(IconOf(button));
    };
    panel.musicIcon = addSwitch("Music", "ui/icon_music", Tr("settings_music", "Music"), &SettingState::ChangeMusic);
    panel.sfxIcon = addSwitch("Sound", "ui/icon_sound", Tr("settings_sound", "Sound"), &SettingState::ChangeSfx);
    panel.vibrationIcon = addSwitch("Vibration", "ui/icon_vibration", Tr("settings_vibration", "Vibration"),
                                    &SettingState::ChangeVibration);

    Stack& account = kit::Row(body, 24, "Account");
    // The caption and face are starting values; ShowAccount replaces them according to whether the
    // player is signed in.
    Button& log = CaptionAndIcon(account, "LogButton", kit::Primary, WIDE_BUTTON, Tr("save_progress", "Save Progress"),
                                 "ui/icon_cloud");
    log.onClick.Add(panel, &SettingState::OnClickLogBtn);
    panel.logBtn = log.object();
    // Not made with CaptionAndIcon, since here the icon comes before the text. The code starts
    // empty and is filled by ShowAccount.
    Button& language = kit::BlankButton(account, "Language", kit::Secondary, WIDE_BUTTON);
    language.object().Add<Stack>(Stack::Flow::Row, 14, Insets{18, 0, 18, 6});
    kit::Icon(language, "Icon", "ui/icon_globe", 52);
    panel.textLanguage = kit::Text(language, "Code", "", theme::BUTTON.Sized(32));
    Box::Of(*panel.textLanguage).Sized(88, 56);
    language.onClick.Add(panel, &SettingState::OnClickLanguageBtn);

    Stack& links = kit::Row(body, 30, "Links");
    Labelled(links, "Contact", kit::Secondary, "ui/icon_mail", LINK_BUTTON, Tr("settings_contact", "Contact"))
        .onClick.Add(panel, &SettingState::OnClickContactBtn);
    // The placeholder {0} takes the app's version, so version 1.2 would read "Version 1.2". The
    // click opens the store page.
    Labelled(links, "Version", kit::Secondary, "ui/icon_star", LINK_BUTTON,
             Tr("settings_version", "Version {0}").With(std::string(AppInfo::Version())))
        .onClick.Add(panel, &SettingState::OnClickVersionBtn);
    Labelled(links, "Privacy", kit::Secondary, "ui/icon_shield", LINK_BUTTON, Tr("settings_privacy", "Privacy"))
        .onClick.Add(panel, &SettingState::OnClickPrivacy);
    Button& gift =
        Labelled(links, "GiftCode", kit::Buy, "ui/icon_gift", LINK_BUTTON, Tr("settings_gift_code", "Gift Code"));
    gift.onClick.Add(panel, &SettingState::OnClickGiftCode);
    // This is the slot made by Labelled, not the button itself; hiding just the button would leave
    // its caption standing alone.
    panel.giftCodeBtn = *gift.object().parent();

    Button& remove = CaptionAndIcon(body, "DeleteAccount", kit::Danger, {360, 72},
                                    Tr("settings_delete_account", "Delete Account"), "ui/icon_trash");
    remove.onClick.Add(panel, &SettingState::OnClickDeleteAcc);
    // Shown by ShowAccount only while the player is signed in. The caption is inside this button,
    // so no slot is needed.
    panel.deleteAccBtn = remove.object();

    // Goes through the state's own handler, so the closing animation plays before the machine
    // moves on.
    kit::CloseButton(body).onClick.Add(panel, &SettingState::OnClickCloseBtn);
    return panel;
}

SaveProgressPanel& BuildLoginPanel(Object& parent) {
    SaveProgressPanel& panel =
        Prompt(parent, Tr("save_progress", "Save Progress"), "ui/icon_cloud", Tr("save_progress_text"));
    // Prompt returns the panel and not its body, so the body is found by name. It has to exist as
    // "Body" and carry a Stack, because the result is used directly.
    Stack& body = *panel.object().Find("Body")->Get<Stack>();
    kit::Button(body, "SignIn", kit::Primary, Tr("save_progress_sign_in", "Sign In"), panel,
                &SaveProgressPanel::OnClickSignIn);
    return panel;
}

SaveProgressPanel& BuildLogoutPanel(Object& parent) {
    // Shares the frame and the class with the sign-in prompt; the button's handler is what makes
    // it sign out.
    SaveProgressPanel& panel = Prompt(parent, Tr("sign_out", "Sign Out"), "ui/icon_sign_out", Tr("sign_out_text"));
    Stack& body = *panel.object().Find("Body")->Get<Stack>();
    kit::Button(body, "SignOut", kit::Secondary, Tr("sign_out", "Sign Out"), panel, &SaveProgressPanel::OnClickSignOut);
    return panel;
}

LanguagePanel& BuildLanguagePanel(Object& parent) {
    Object& root = kit::Screen(parent, "LanguagePanel", theme::POPUP);
    auto& panel = root.Add<LanguagePanel>();
    // Must come before the height and the rows, which read the languages and codes it fills.
    FillLanguages(panel);

    Stack& body = kit::Dialog(root, Tr("language_title", "Language"), 560, kit::Secondary);
    body.align = Align::Center;
    // As tall as its rows, up to four and a half of them.
    const float height = std::clamp(float(panel.languages.size()) * 86 + 8, 94.f, 390.f);
    ScrollView& list = kit::ScrollList(body, "Languages", {460, height});
    panel.languageToggles = list;
    Stack& rows = *list.object().Child(0).Get<Stack>();
    rows.gap = 10;
    for (std::size_t i = 0; i < panel.languages.size(); ++i) {
        // A copy for the click handler, which outlives this pass of the loop and captures the
        // string by value.
        const std::string language = panel.languages[i];
        Stack& row = kit::Card(rows, "Row_" + language);
        row.object().Get<Stack>()->flow = Stack::Flow::Row;
        row.gap = 18;
        Box::Of(row).Sized(420, 76);
        // Has to stay the row's first child, because LanguagePanel::OnEnable looks for the toggle
        // there; anything placed before it would leave the language without a tick.
        Toggle& toggle = kit::Checkbox(row, "Toggle", false);
        toggle.onClick.Add(panel, [&panel, language] { panel.OnClickChangeLanguage(language); });
        // The text key is built from the language, so "en" looks up "language_name_en", with the
        // code "EN" as the default.
        Box::Of(kit::Text(row, "Name", Tr("language_name_" + language, panel.languageCodes[i]),
                          theme::HEADING.Sized(30).Aligned(Align::Start)))
            .Sized(260, 50);
        kit::Text(row, "Code", panel.languageCodes[i], theme::HEADING.Sized(24).Colored(theme::MUTED));
        // Added once per language in list order, so that toggles[i] belongs to languages[i] when
        // OnEnable pairs them.
        panel.toggles.push_back(row.object());
    }
    kit::CloseButton(body).onClick.Add(panel, &LanguagePanel::OnClickClose);
    return panel;
}

}  // namespace corvessa
