/*
 * Builds the lobby scene as a tree of objects and connects it to one `LobbyState`. `BuildLobby`
 * creates that state early and passes it by reference to the helpers above it, which add the
 * buttons, store references to them in the lobby's fields and bind their clicks. It then builds
 * the panels under one state machine and the shop under a second, and hands these same two
 * machines to the parts that open panels. The order matters: the buttons come before the panels,
 * since the wheel's panel is tied to the wheel's button, and each machine exists before it is
 * copied anywhere. Worlds, tutorials and some popups are stored as builder functions, to be run
 * later.
 */
#include "screens/lobby/lobby_view.h"

#include <algorithm>

#include "core/config/hotel_data_controller.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/visual.h"
#include "engine/motion/animator.h"
#include "engine/ui/box.h"
#include "engine/ui/stack.h"
#include "flow/level/second_chance_state.h"
#include "liveops/daily_reward/daily_reward_controller.h"
#include "liveops/daily_reward/daily_reward_view.h"
#include "liveops/events/reputation_event.h"
#include "liveops/free_gems/free_gem_views.h"
#include "liveops/gifts/gift_code_panel.h"
#include "liveops/gifts/gift_views.h"
#include "liveops/market/market.h"
#include "liveops/market/market_view.h"
#include "liveops/missions/daily_mission_lobby.h"
#include "liveops/missions/daily_mission_view.h"
#include "liveops/offers/offer_views.h"
#include "liveops/offers/timed_offers.h"
#include "liveops/piggy/piggy_bank_screens.h"
#include "liveops/rewards/reward_panel.h"
#include "liveops/shop/shop_panel_state.h"
#include "liveops/vip/vip_member.h"
#include "liveops/vip/vip_member_view.h"
#include "liveops/wheel/lucky_wheel.h"
#include "liveops/wheel/lucky_wheel_view.h"
#include "online/ads/ad_view_templates.h"
#include "screens/hearts/refill_energy_state.h"
#include "screens/hearts/refill_energy_view.h"
#include "screens/lobby/lobby_effect.h"
#include "screens/lobby/lobby_state.h"
#include "screens/lock/lock_feature_view.h"
#include "screens/map/auto_change_world.h"
#include "screens/map/map_tutorial.h"
#include "screens/map/new_hotel_view.h"
#include "screens/map/select_hotel_view.h"
#include "screens/market/market_tutorial.h"
#include "screens/missions/mission_tutorial.h"
#include "screens/play/play_panel_view.h"
#include "screens/settings/save_progress_panel.h"
#include "screens/settings/setting_state.h"
#include "screens/settings/settings_view.h"
#include "screens/upgrades/no_coin_panel.h"
#include "screens/upgrades/unlock_feature_panel.h"
#include "screens/upgrades/upgrade_complete_panel.h"
#include "screens/upgrades/upgrade_complete_view.h"
#include "screens/upgrades/upgrade_panel_state.h"
#include "screens/upgrades/upgrade_panel_view.h"
#include "screens/wheel/lucky_wheel_tutorial.h"
#include "screens/worlds/world_view.h"
#include "widgets/currency/currency_state.h"
#include "widgets/effects/button_effect.h"
#include "widgets/effects/canvas_dynamic_adjust.h"
#include "widgets/kit.h"
#include "widgets/popup_queue/open_play_panel.h"

namespace corvessa {
namespace {

/// Room for four of the lobby's side buttons; more make the bar scroll.
constexpr Vec2 SIDE_BAR{124, 412};

/// A bar of buttons at one side, with the arrows that show once it scrolls.
ScrollView& SideBar(Object& screen, std::string name, Vec2 anchor, Vec2 offset, Ref<Object>& up, Ref<Object>& down,
                    Ref<Object>& backdrop) {
    // The three reference parameters are outputs: the callers pass the lobby's own fields, so the
    // arrows and the backdrop of each bar land there without a second lookup.
    Object& holder = screen.AddChild(name + "Holder");
    // The holder is 64 taller than the list, 476 against 412, which leaves room for the arrows. At
    // the offset of 86 that both callers use, a bar 124 wide stands 86 − 62 = 24 from the screen's
    // edge.
    Box::Of(holder.Add<Box>()).Sized(SIDE_BAR.x, SIDE_BAR.y + 64).CenteredOn(anchor, offset);
    holder.Add<Animator>("side_bar", TimeBase::Real);
    Image& well = kit::Picture(holder, "Backdrop", "ui/well");
    Box::Of(well).Fill();
    backdrop = well.object();
    ScrollView& bar = kit::ScrollList(holder, std::move(name), SIDE_BAR);
    bar.content->object().Need<Stack>().gap = 8;
    Image& upArrow = kit::Icon(holder, "ArrowUp", "ui/icon_back", 36);
    // One picture serves both arrows, given a quarter turn one way here and the opposite way for
    // the lower one.
    upArrow.object().rotation = -90;
    Box::Of(upArrow).CenteredOn(Anchor::TOP, {0, -14});
    Image& downArrow = kit::Icon(holder, "ArrowDown", "ui/icon_back", 36);
    downArrow.object().rotation = 90;
    Box::Of(downArrow).CenteredOn(Anchor::BOTTOM, {0, 14});
    up = upArrow.object();
    down = downArrow.object();
    return bar;
}

/// A finger that taps on Play, for a player who has not yet found it.
Object& SuggestPlay(Object& parent) {
    // The animator sits on `Look`, not on the root that is returned, so whoever places the hint
    // can move the root without touching the animated object.
    Object& hint = parent.AddChild("SuggestPlayTut");
    Object& look = hint.AddChild("Look");
    look.Add<Animator>("tutorial_hand", TimeBase::Real);
    // At their own size, with the finger's tip on the pivot.
    look.AddChild("Ring").Add<SpriteRenderer>(FindSprite("tutorial/tap_ring"), 1);
    look.AddChild("Hand").Add<SpriteRenderer>(FindSprite("tutorial/hand"), 1);
    return hint;
}

// Besides returning the button, this fills the lobby's `levelText`, `playBtn`, `suggestPlayTut`
// and `playIcons`.
Button& PlayButton(Object& parent, LobbyState& lobby) {
    Button& play = kit::BlankButton(parent, "Play", kit::Primary, {300, 104});
    play.object().Add<Stack>(Stack::Flow::Row, 14, Insets{22, 0, 22, 8});
    kit::Icon(play, "Icon", "ui/icon_play", 60);
    Stack& words = kit::Column(play, -8, "Words");
    kit::Text(words, "Caption", Tr("play", "Play"), theme::BUTTON.Sized(44));
    lobby.levelText = kit::Text(words, "LevelText", "", theme::ON_COLOR.Sized(26));
    // The label is still empty here, so its size is set outright instead of being left to its
    // text.
    Box::Of(*lobby.levelText).Sized(170, 32);
    // A click goes to the `OpenPlayPanel` component on the button, not straight to
    // `LobbyState::OnClickPlay` as the other buttons' clicks go to their handlers.
    auto& gate = play.object().Add<OpenPlayPanel>();
    play.onClick.Add(gate, &OpenPlayPanel::OnClickPlay);
    lobby.playBtn = play.object().Get<Image>();
    lobby.suggestPlayTut = SuggestPlay;
    // The position is the level's difficulty: 0 is green, 1 gold, 2 red. Reordering the list
    // changes which levels get which colour.
    lobby.playIcons = {FindSprite("ui/button_green"), FindSprite("ui/button_gold"), FindSprite("ui/button_red")};
    return play;
}

/// The like that flies from Play to the left bar after a win that counts for a reputation event.
Object& LikeProp(Object& parent) {
    constexpr float LIKE_UNITS = 0.8f;
    Object& like = parent.AddChild("LikeProp").Add<SortingGroup>(theme::FLIGHTS);
    auto& picture = like.Add<SpriteRenderer>(FindSprite("ui/icon_like"));
    const Vec2 size = picture.Bounds().Size();
    // Scales by the longer side, so the picture keeps its proportions whatever its size. Bounds of
    // 160 by 120 give 0.8 × `PIXELS_PER_UNIT` / 160, and the like comes out 0.8 ×
    // `PIXELS_PER_UNIT` wide and 0.6 × `PIXELS_PER_UNIT` high.
    like.scale = Vec2{LIKE_UNITS * PIXELS_PER_UNIT / std::max(size.x, size.y)};
    return like;
}

/// A side button with a bar under it, whose filling is "ProgressFill", and the count "ProgressNumber" on the bar.
Button& ProgressButton(Object& parent, std::string name, kit::Style style, std::string_view icon) {
    // The slot wraps button and bar together. Callers reach it as the button's parent, and hiding
    // it hides both.
    Stack& slot = kit::Column(parent, 2, name + "Slot");
    slot.align = Align::Center;
    Button& button = kit::IconButton(slot, std::move(name), style, icon, 72);
    Image& fill = kit::Bar(slot, "Progress", 100, kit::Buy);
    fill.object().name = "ProgressFill";
    // Added beside the filling, under the same parent, and not inside it, so that the count does
    // not depend on how far the bar is filled.
    Label& number = kit::Text(*fill.object().parent(), "ProgressNumber", "", theme::ON_COLOR.Sized(18));
    Box::Of(number).Sized(100, 24).floating = true;
    return button;
}

void BuildReputationButtons(Object& bar, LobbyState& lobby) {
    Button& event = ProgressButton(bar, "ReputationEvent", kit::Buy, "events/icon_reputation");
    event.onClick.Add(lobby, &LobbyState::OnClickReputationEvent);
    // Starts with the first chest, the same picture that goes into `rewardSprite[0]` below.
    Image& chest = kit::Icon(event, "Reward", "events/reward_1", 40);
    Box::Of(chest).CenteredOn(Anchor::BOTTOM_RIGHT, {-6, 10});
    Object& slot = *event.object().parent();
    // When the time is over the countdown hides its parent, the whole button.
    Box::Of(kit::Text(slot, "Countdown", "", theme::ON_COLOR.Sized(18))).Sized(104, 24);
    // The lobby keeps the slot, not the button, so switching it off also takes away the bar and
    // the countdown.
    lobby.reputationBtn = slot;
    lobby.reputationBtn->SetActive(false);
    // Files are numbered from 1 and the array from 0: index 0 takes `events/reward_1`, index 2
    // takes `events/reward_3`. The bound must stay equal to the array's size.
    for (int milestone = 0; milestone < 3; ++milestone) {
        lobby.rewardSprite[std::size_t(milestone)] = FindSprite("events/reward_" + std::to_string(milestone + 1));
    }

    Button& notice = ProgressButton(bar, "ReputationNoti", kit::Secondary, "events/icon_reputation");
    notice.onClick.Add(lobby, &LobbyState::OnClickReputationNoti);
    kit::Badge(notice, "Soon", "!", kit::Secondary);
    lobby.reputationNotiBtn = *notice.object().parent();
    lobby.reputationNotiBtn->SetActive(false);
}

void BuildButtons(Object& screen, LobbyState& lobby) {
    // Along the top, beside the currency bar: the settings and the sign-in.
    Stack& top = kit::Row(screen, 12, "TopSideBtns");
    top.align = Align::Start;
    Box::Of(top).At(Anchor::TOP_LEFT, {24, -12});
    top.object().Add<Animator>("side_bar", TimeBase::Real);
    kit::IconButton(top, "Setting", kit::Secondary, "ui/icon_settings", 68)
        .onClick.Add(lobby, &LobbyState::OnClickSetting);
    Button& signIn = kit::CaptionedButton(top, "SignIn", kit::Secondary, "lobby/icon_cloud", Tr("sign_in", "Sign in"));
    signIn.onClick.Add(lobby, &LobbyState::OnClickLogBtn);
    // The button's parent is kept, here and for the other captioned buttons, because the caption
    // hangs there beside the button and has to disappear with it.
    lobby.facebookBtn = *signIn.object().parent();
    lobby.topSideBtns = top.object();

    // On the left, what the player earns each day.
    ScrollView& left = SideBar(screen, "LeftSideBtns", Anchor::LEFT, {86, 0}, lobby.leftSideArrowUp,
                               lobby.leftSideArrowDown, lobby.leftSideBg);
    Object& leftButtons = left.content->object();
    // The event's, at the top: a won level's like flies there.
    BuildReputationButtons(leftButtons, lobby);
    Button& freeGem =
        kit::CaptionedButton(leftButtons, "FreeGem", kit::Primary, "free_gems/video_gems", Tr("free_gem", "Free Gems"));
    freeGem.onClick.Add(lobby, &LobbyState::OnClickFreeGem);
    lobby.freeGemBtn = *freeGem.object().parent();
    Ref<Button> missions;
    // The builder hands the button back through `missions`, so it has to run before the click is
    // bound on the next line.
    lobby.missionIcon = BuildDailyMissionLobby(leftButtons, screen, missions).object();
    missions->onClick.Add(lobby, &LobbyState::OnClickDailyMission);
    Button& vip = kit::CaptionedButton(leftButtons, "VipButton", kit::Buy, "vip/icon_vip", Tr("vip_button", "VIP"));
    vip.onClick.Add(lobby, &LobbyState::OnClickVIP);
    lobby.vipIcon = *vip.object().parent();
    Label& saleTag = kit::Badge(vip, "TagVipIcon", Tr("vip_sale", "SALE"));
    // `Badge` returns the label on the tag. Its parent is the tag itself, which is what must be
    // shown or hidden.
    lobby.tagVipIcon = *saleTag.object().parent();
    lobby.tagVipIcon->SetActive(false);
    // In a holder of its own: when no sale runs the countdown hides its parent, and the button has to stay.
    Object& saleTimer = lobby.vipIcon->AddChild("CountDownVip");
    Box::Of(saleTimer.Add<Box>()).Sized(110, 26);
    Label& saleTime = kit::Text(saleTimer, "TextCountDownVip", "", theme::ON_COLOR.Sized(20));
    Box::Of(saleTime).Fill();
    lobby.textCountDownVip = saleTime;
    // Hidden until `CheckShowIconVip` decides. The sale tag was switched off separately, so
    // showing the button does not bring the tag with it.
    lobby.vipIcon->SetActive(false);
    Button& subscribe =
        kit::CaptionedButton(leftButtons, "Subscribe", kit::Secondary, "ui/icon_mail", Tr("subscribe", "Subscribe"));
    subscribe.onClick.Add(lobby, &LobbyState::OnClickSubscribe);
    lobby.subscribeBtn = *subscribe.object().parent();
    const LobbyOffers offers = BuildLobbyOffers(screen, leftButtons);
    lobby.flashPackController = *offers.flash;
    lobby.dailyPackController = *offers.daily;
    lobby.weekendPackController = *offers.weekend;
    lobby.starterPackController = *offers.starter;
    lobby.leftSideBtns = left;

    // On the right, the map and what the player spends on.
    ScrollView& right = SideBar(screen, "RightSideBtns", Anchor::RIGHT, {-86, 0}, lobby.rightSideArrowUp,
                                lobby.rightSideArrowDown, lobby.rightSideBg);
    Object& rightButtons = right.content->object();
    Button& map = kit::CaptionedButton(rightButtons, "MapButton", kit::Secondary, "lobby/icon_map", Tr("map", "Map"));
    map.onClick.Add(lobby, &LobbyState::OnClickChangeWorld);
    Object& mapSlot = *map.object().parent();
    // From here on the caption is found as `txtName`; looking it up as `Caption` in this slot
    // would no longer work.
    mapSlot.Need("Caption").name = "txtName";
    // The constant counts passed levels while the text names the level to reach: 12 passed shows
    // "Level 13".
    Label& lock =
        kit::Text(mapSlot, "LockCaption", Tr("lock_feature_level", "Level {0}").With(LobbyState::MAP_PASSED + 1),
                  theme::ON_COLOR.Sized(20));
    Box::Of(lock).Sized(104, 28);
    lobby.textLevelUnlockMap = lock;
    Label& dot = kit::Badge(map, "RedDot", "!");
    lobby.reputationNotiWorld = *dot.object().parent();
    lobby.reputationNotiWorld->SetActive(false);
    lobby.switchWorldBtn = mapSlot;
    // `BuildLobby` dereferences `itemSpin` when it builds the wheel's panel, so this must be set
    // before then.
    lobby.itemSpin = BuildSpinButton(rightButtons);
    BuildPiggyBankIcon(rightButtons);
    Button& market = BuildMarketButton(rightButtons);
    market.onClick.Add(lobby, &LobbyState::OnClickMarket);
    Object& marketSlot = *market.object().parent();
    lobby.marketIcon = marketSlot;
    // These lookups rely on the names given by `BuildMarketButton`: the countdown lies under the
    // button, the lock caption beside it in the slot.
    lobby.textTimeMarket = market.object().Need("CountDown").Need("Label").Get<Label>();
    lobby.textLevelUnlockMarket = marketSlot.Need("LockCaption").Get<Label>();
    // 26 passed levels give "Level 27", counted as on the map's button.
    lobby.textLevelUnlockMarket->SetText(Tr("lock_feature_level", "Level {0}").With(LobbyState::MARKET_PASSED + 1));
    kit::CaptionedButton(rightButtons, "Shop", kit::Buy, "ui/icon_shop", Tr("shop", "Shop"))
        .onClick.Add(lobby, &LobbyState::OnClickShop);
    lobby.rightSideBtns = right;
    // Stored, not called: the icons are made at each entry to the lobby, one for each running
    // offer.
    lobby.progressPackControllerTemplate = BuildProgressPackIcon;

    // Along the bottom: the upgrades, and the next level.
    Object& bottom = screen.AddChild("BotSideBtns");
    // Covers the whole screen, so the two buttons can be anchored to its opposite corners while
    // one animator moves them together.
    Box::Of(bottom.Add<Box>()).Fill();
    bottom.Add<Animator>("side_bar", TimeBase::Real);
    Button& upgrades = kit::Button(bottom, "Upgrade", kit::Buy, Tr("upgrades", "Upgrades"));
    kit::WithIcon(upgrades, "lobby/icon_upgrade");
    // Offsets are to the button's centre: 160 − 250 / 2 leaves 35 to the left edge, and 66 − 84 /
    // 2 leaves 24 below.
    Box::Of(upgrades).Sized(250, 84).CenteredOn(Anchor::BOTTOM_LEFT, {160, 66});
    upgrades.onClick.Add(lobby, &LobbyState::OnClickUpgrade);
    lobby.upgradeBtn = upgrades.object();
    Box::Of(PlayButton(bottom, lobby)).CenteredOn(Anchor::BOTTOM_RIGHT, {-184, 72});
    lobby.botSideBtns = bottom;

    // The maker's adverts: the backend's own icon, and the cross-promotion's.
    Stack& adverts = kit::Row(screen, 12, "Adverts");
    Box::Of(adverts).At(Anchor::TOP_RIGHT, {-24, -10});
    BuildNuvexAdsIcon(adverts.object());
    BuildVelmoraAdsIcon(adverts.object());
}

}  // namespace

LobbyState& BuildLobby(Object& scene) {
    // The world stands behind everything.
    Object& worlds = kit::Screen(scene, "WorldCanvas", theme::GROUND);

    Object& main = kit::Screen(scene, "MainCanvas", theme::SCREEN);
    main.Add<CanvasDynamicAdjust>();
    Object& screen = kit::Group(main, "LobbyState");
    screen.Add<LobbyEffect>();
    auto& lobby = screen.Add<LobbyState>();
    screen.Get<LobbyEffect>()->likeProp = LikeProp;
    main.Add<StateMachine>();
    lobby.worldCanvas = worlds;
    const int hotels = int(HotelDataController::Instance()->hotelsData().size());
    // Takes the larger count, so a world without hotel data still gets a builder: with 3 hotels
    // and `WORLDS` at 5 there would be five. Starting at 1 and appending puts hotel 1 at index 0,
    // as `worlds` requires.
    for (int hotel = 1; hotel <= std::max(hotels, WORLDS); ++hotel) {
        // `hotel` is captured by value, because the builder runs long after the loop variable is
        // gone.
        lobby.worlds.emplace_back([hotel](Object& parent) -> Object& { return BuildWorld(parent, hotel); });
    }
    lobby.autoChangeWorld = BuildAutoChangeWorld;
    lobby.mapTut = BuildMapTutorial;
    lobby.luckyWheelTut = BuildLuckyWheelTutorial;
    // `BuildDailyRewardPanel` returns a component while a template must return the object, hence
    // the wrapper. The login, logout and gift code panels are wrapped likewise.
    lobby.dailyRewardTemplate = [](Object& parent) -> Object& { return BuildDailyRewardPanel(parent).object(); };
    lobby.missionTut = BuildMissionTutorial;
    lobby.marketTut = BuildMarketTutorial;
    lobby.musicClip = FindSound("music/lobby");
    BuildButtons(screen, lobby);

    Object& panels = kit::Screen(scene, "SubCanvas", theme::PANEL);
    kit::Group(panels, "EmptyState");
    // Kept in a variable because its link to the shop's machine can be made only after the overlay
    // is built, further down.
    RefillEnergyState& refill = BuildRefillEnergyState(panels);
    lobby.upgradePanel = BuildUpgradePanelState(panels);
    BuildSettingState(panels).giftCodePanelTemplate = [](Object& parent) -> Object& {
        return BuildGiftCodePanel(parent).object();
    };
    BuildPlayPanelState(panels);
    BuildSelectHotelState(panels);
    BuildNewHotelState(panels);
    BuildComingSoonState(panels);
    BuildFullGiftBoxState(panels);
    BuildSubscribeState(panels);
    BuildLockFeatureState(panels);
    BuildFreeGemState(panels);
    LuckyWheel& wheel = BuildLuckyWheelState(panels);
    wheel.noCoinPanelTemplate = OpenWheelShortfall;
    AddLuckyWheelTargets(wheel, *lobby.itemSpin);
    BuildDailyMissionState(panels);
    for (const Ref<MarketChangeItem>& slot : BuildMarketState(panels).arrayItemChange) {
        // Slots may be null and are skipped.
        if (slot) slot->noCoinPanelTemplate = OpenMarketShortfall;
    }
    lobby.loginTemplate = [](Object& parent) -> Object& { return BuildLoginPanel(parent).object(); };
    lobby.logoutTemplate = [](Object& parent) -> Object& { return BuildLogoutPanel(parent).object(); };
    // Added once the panels above are in place as children of the same object. The wheel's buttons
    // take their reference to it afterwards.
    lobby.subStateMachine = panels.Add<StateMachine>();
    StateMachine& overlay = BuildShopOverlay(scene);
    lobby.sub2StateMachine = overlay;
    // The refill panel shares the lobby's overlay machine.
    refill.sub2StateMachine = lobby.sub2StateMachine;
    lobby.itemSpin->panels = lobby.subStateMachine;
    // The shop's own row for the wheel, which it shows from level 17 of the first hotel.
    const Ref<ShopPanelState> shop = overlay.object().GetInChildren<ShopPanelState>();
    // Without a shop panel the wheel's row is left out, and the spin callback below takes its
    // other branch.
    if (shop) {
        ItemSpin& row = BuildShopSpinRow(shop->object().Need("Spins"));
        row.panels = lobby.subStateMachine;
        row.overlay = overlay;
        shop->itemsSpin.push_back(row.object());
        // The shop passes a plain object, so the component is looked up and a row without an
        // `ItemSpin` is ignored.
        shop->setItem = [](Object& spinRow) {
            if (auto* item = spinRow.Get<ItemSpin>()) item->SetItem();
        };
    }
    // The callback holds its own copies of the two references and tests them at each spin. The
    // currency bar is looked up at that moment because it is not built yet when this is assigned.
    wheel.onSpin = [item = lobby.itemSpin, shop] {
        if (item) item->SetItem();
        if (shop) {
            shop->SetStateBtnSpin();
        } else if (const auto bar = CurrencyState::Find()) {
            bar->SetNotiShop();
        }
    };

    // Over the panels, under the bar: what keeps the finger off while the lobby is busy.
    Object& cover = kit::Screen(scene, "Cover", theme::OVERLAY);
    lobby.blockRayCast = kit::Blocker(cover, "BlockRayCast");
    lobby.blockRayCast->SetActive(false);
    lobby.fog = BuildFog(scene);

    // Kept switched off: the entry sequence shows copies of them.
    lobby.upgradeCompletePanel = BuildUpgradeCompleteTemplate(scene);
    lobby.unlockFeaturePanel = BuildUnlockFeatureTemplate(scene);

    // Comes after the lobby and its machines, since the bar is given the lobby, and then the VIP
    // popup built just below.
    CurrencyState& bar = BuildCurrencyBar(scene);
    bar.lobbyState = lobby;
    VipMember& vip = BuildVipMember(scene);
    vip.rewardPanel = RewardPanelTemplate;
    bar.popUpVipMember = vip.object();
    return lobby;
}

}  // namespace corvessa
