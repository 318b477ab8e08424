/*
 * Builds the courtyard's interface: a row of buttons, an advert column, a set of panels under a
 * state machine, and the currency bar. A wish at the fountain plays one of the bar's gain effects,
 * and a delayed routine then refreshes the bar and shows a toast. Notices go through popup
 * holders, which open their panel when they start and are destroyed once it has gone. The play
 * button leaves the courtyard by working out the current level and loading the scene of its hotel.
 */
#include "scenes/courtyard/showcase.h"

#include "core/audio/audio_controller.h"
#include "core/config/hotel_data_controller.h"
#include "core/config/level_data_controller.h"
#include "core/scenes/scene_controller.h"
#include "flow/level/second_chance_state.h"
#include "liveops/rewards/gift_code_reward.h"
#include "liveops/rewards/reward_panel.h"
#include "online/ads/ad_view_templates.h"
#include "online/ads/velmora_ad_views.h"
#include "screens/hearts/refill_energy_state.h"
#include "screens/hearts/refill_energy_view.h"
#include "screens/map/new_hotel_view.h"
#include "screens/map/select_hotel_view.h"
#include "sdk/nuvex_ad_views.h"
#include "widgets/currency/currency_state.h"
#include "widgets/effects/canvas_dynamic_adjust.h"
#include "widgets/kit.h"
#include "widgets/panels/confirm_panel.h"
#include "widgets/panels/message_popup.h"
#include "widgets/panels/rate_panel.h"
#include "widgets/panels/simple_panel.h"
#include "widgets/popup_queue/queue_popup.h"

namespace corvessa {
namespace {

constexpr int NOTICES = 2;
constexpr Vec2 TOAST_SPOT{0, -2.6f};
/// The house's gift code that every player may redeem once.
constexpr std::string_view WELCOME_CODE = "WELCOME";

/// The dialog of the kit's controls.
class ControlsPanel : public BarHidingPopup {
public:
    void OnFirstFrame() override { HideBar(); }
    void OnClickClose() { Close(); }
};

/// A row with an icon and a caption, at whose end a control goes.
Stack& Line(Object& parent, std::string_view icon, Phrase caption) {
    Stack& line = kit::Row(parent, 12);
    Box::Of(line).Sized(AUTO, 56);
    kit::Icon(line, "Icon", icon, 48);
    // The caption grows to take up the free width, which pushes a control added after it to the
    // far end of the row.
    Box::Of(kit::Text(line, "Caption", std::move(caption), theme::HEADING.Aligned(Align::Start))).Grow();
    return line;
}

void BuildSwitches(Object& parent) {
    Stack& well = kit::Well(parent);
    Box::Of(well).Sized(390, AUTO);
    well.align = Align::Stretch;
    // The three switches open on the audio controller's current values and pass changes straight
    // back to it, so they are real settings. The checkbox below them is tied to nothing and is
    // there for show.
    AudioController& audio = *AudioController::Instance();
    kit::Switch(Line(well, "ui/icon_music", Tr("music")), "Music", audio.Music())
        .onValueChanged.Add(audio, &AudioController::SetMusic);
    kit::Switch(Line(well, "ui/icon_sound", Tr("sound")), "Sound", audio.SFX())
        .onValueChanged.Add(audio, &AudioController::SetSFX);
    kit::Switch(Line(well, "ui/icon_vibration", Tr("vibration")), "Vibration", audio.Vibration())
        .onValueChanged.Add(audio, &AudioController::SetVibration);
    kit::Checkbox(Line(well, "ui/icon_bell", Tr("courtyard_wake_up")), "WakeUp", true);

    Stack& line = Line(well, "ui/icon_like", Tr("courtyard_tip"));
    Slider& slider = kit::Slider(line, "Tip", 190);
    Image& bar = kit::Bar(well, "Mood", 346);
    slider.onValueChanged.Add(bar, [&bar](float value) { bar.fillAmount = value; });
    // Set after the handler has been added, so that a change raised by this call reaches the bar
    // as well.
    slider.SetValue(0.6f);
}

void BuildGuestBook(Object& parent) {
    Stack& column = kit::Column(parent);
    kit::TextField(column, "Name", 350, Tr("courtyard_your_name")).characterLimit = 20;
    Stack& well = kit::Well(column);
    well.padding = 8;
    ScrollView& list = kit::ScrollList(well, "Rooms", {334, 300});
    for (int room = 1; room <= 8; ++room) {
        Stack& card = kit::Card(*list.content);
        card.align = Align::Stretch;
        Stack& line = Line(card, "ui/icon_key", Tr("courtyard_room").With(100 + room));
        // The rooms read 101 to 108. Odd ones carry a mail badge that counts one more than the
        // loop's number, so room 101 shows 2 and room 107 shows 8.
        if (room % 2 == 1) kit::Badge(kit::Icon(line, "Mail", "ui/icon_mail", 48), "Letters", std::to_string(room + 1));
    }
}

ControlsPanel& BuildControlsPanel(Object& parent) {
    Object& root = kit::Screen(parent, "ControlsPanel", theme::POPUP);
    auto& panel = root.Add<ControlsPanel>();
    Stack& body = kit::Dialog(root, Tr("courtyard_desk"), 852, kit::Primary);
    Stack& halves = kit::Row(body);
    BuildSwitches(halves);
    BuildGuestBook(halves);
    kit::CloseButton(body).onClick.Add(panel, &ControlsPanel::OnClickClose);
    return panel;
}

void AskToRing() {
    auto& panel = Instantiate(BuildConfirmPanel, Tr("courtyard_ring_question"));
    panel.onConfirm.Add(panel, [] { AudioController::Instance()->PlaySfx(FindSound("sfx/bell")); });
}

}  // namespace

void Showcase::OnFirstFrame() {
    // Left to the first frame because BuildShowcase adds this component before it builds the
    // currency bar.
    CurrencyState::Instance()->ChangeState("CoinGemEnergyState", true);
}

void Showcase::MakeWish() {
    CurrencyState& bar = *CurrencyState::Instance();
    const Vec2 from = spout->WorldPosition();
    // The count goes up after it is read, so the first wish takes case 0, the fifth falls to the
    // default, and the sixth starts again with coins.
    switch (wishes++ % 5) {
        case 0: bar.IncreaseCoinEffect(from, 50); break;
        case 1: bar.IncreaseGemEffect(from, 5); break;
        case 2: bar.IncreaseHeartEffect(from, 1); break;
        case 3: bar.IncreaseCoinCurveEffect(from, 80, 8, Spline({from, from + Vec2{3, 1.5f}, from})); break;
        default: bar.UnlimitedHeart(from); break;
    }
    // A new wish restarts the three-second wait. Several quick wishes are therefore taken back
    // together, once, after the last of them; without the stop, an earlier wait would refresh the
    // bar in the middle of a later flight.
    takingBack.Stop();
    takingBack = Start(TakeWishBack());
}

Routine Showcase::TakeWishBack() {
    co_await Seconds{3};
    CurrencyState::Instance()->UpdateStatus();
    MessagePopup::Spawn(TOAST_SPOT, Tr("courtyard_only_a_wish"));
}

void Showcase::QueueNotices() {
    for (int number = 1; number <= NOTICES; ++number) {
        PopupHolder& holder = Instantiate(BuildPopupHolder);
        // The holders are made together, but a panel is not opened until its holder starts. The
        // number is copied into the handler, as the loop variable may be gone by then.
        holder.onStart.Add(*this, [this, &holder, number] { ShowNotice(holder.object(), number); });
    }
}

Async Showcase::ShowNotice(Ref<Object> holder, int number) {
    // The reference tests false once the panel has been destroyed, so the loop below looks at it
    // frame by frame until the player has closed it. The holder goes after that, and so outlasts
    // its panel.
    const Ref panel = Instantiate(BuildSimplePanel);
    panel->descriptionText = Tr("courtyard_notice").With(number, NOTICES);
    while (panel) co_await NextFrame{};
    Destroy(*holder);
}

Showcase& BuildShowcase(Object& parent) {
    Object& screen = kit::Screen(parent, "Showcase", theme::SCREEN);
    screen.Add<CanvasDynamicAdjust>();
    auto& showcase = screen.Add<Showcase>();

    Stack& row = kit::Row(screen, 14);
    Box::Of(row).At(Anchor::BOTTOM, {0, 4});
    const auto add = [&](std::string name, kit::Style style, std::string_view icon, std::function<void()> action) {
        // The text's key comes from the button's name: "Info" looks up "courtyard_button_info", so
        // a new button needs a text to match. This has to come before the name is moved into the
        // button.
        Phrase caption = Tr("courtyard_button_" + ToLowerAscii(name));
        kit::CaptionedButton(row, std::move(name), style, icon, std::move(caption))
            .onClick.Add(showcase, std::move(action));
    };
    add("Info", kit::Secondary, "ui/icon_info",
        [] { Instantiate(BuildSimplePanel).descriptionText = Tr("courtyard_information"); });
    add("Greet", kit::Secondary, "ui/icon_hand", [] { MessagePopup::Spawn(TOAST_SPOT, Tr("courtyard_welcome")); });
    add("Ring", kit::Secondary, "ui/icon_bell", AskToRing);
    add("Post", kit::Secondary, "ui/icon_mail", [&showcase] { showcase.QueueNotices(); });
    add("Review", kit::Secondary, "ui/icon_star", [] { Instantiate(BuildRatePanel); });
    add("Desk", kit::Secondary, "ui/icon_settings", [] { Instantiate(BuildControlsPanel); });
    add("Gift", kit::Secondary, "ui/icon_gift", [] {
        RedeemGiftCodeReward(std::string(WELCOME_CODE), RewardPanelTemplate,
                             [](const std::string& reason) { MessagePopup::Spawn(TOAST_SPOT, reason); });
    });
    // Until the lobby opens, the courtyard leads to the next level.
    add("Play", kit::Primary, "ui/icon_play", [] {
        const auto levels = LevelDataController::Instance();
        levels->InitCurrentLevel();
        // No boost is picked here, so none of the last level's acts again.
        levels->boosts.clear();
        const LevelData* next = levels->currentLevel;
        // There may be no current level, or no hotel for its chapter; in either case the tap does
        // nothing. Otherwise the scene's name is the hotel's name followed by the level's suffix.
        const HotelData* hotel = next ? HotelDataController::Instance()->GetHotelDataById(next->chapter) : nullptr;
        if (hotel) SceneController::Instance()->LoadScene(hotel->sceneName + next->suffix, true);
    });

    // The maker's adverts: the backend's own icon, and the cross-promotion's.
    Stack& adverts = kit::Column(screen, 16, "Adverts");
    Box::Of(adverts).At(Anchor::RIGHT, {-24, 40});
    BuildNuvexAdsIcon(adverts.object());
    BuildVelmoraAdsIcon(adverts.object());

    // The lobby's panel machine, with the refill panel alone so far; the bar's heart opens it.
    Object& panels = kit::Screen(parent, "SubCanvas", theme::PANEL);
    kit::Group(panels, "EmptyState");
    RefillEnergyState& refill = BuildRefillEnergyState(panels);
    BuildSelectHotelState(panels);
    BuildNewHotelState(panels);
    BuildComingSoonState(panels);
    // The machine is added last, when the states it is to switch between have been built under the
    // same object.
    panels.Add<StateMachine>();
    // The shop overlay is built under the parent, outside this canvas, so the refill panel needs a
    // direct link to it.
    refill.sub2StateMachine = BuildShopOverlay(parent);

    for (Button* plus : BuildCurrencyBar(parent).object().GetAllInChildren<Button>()) {
        // The heart's button is passed over because it has a panel to open. The bar's other
        // buttons answer with a toast 1.4 units below themselves.
        if (plus->object().name == "HeartPlus") continue;
        plus->onClick.Add(showcase, [plus] {
            MessagePopup::Spawn(plus->object().WorldPosition() - Vec2{0, 1.4f}, Tr("courtyard_shop_closed"));
        });
    }
    return showcase;
}

}  // namespace corvessa
