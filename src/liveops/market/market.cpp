/*
 * Runs the daily market: sale slots that sell catalogue packs, and exchange slots that trade
 * coins, gems or a video for an item. `Market::SetPanel` compares the saved day with today and
 * either has the slots reload their saved offers or calls `Roll`, which draws new ones. Each slot
 * keeps its offer and its bought flag in the preferences under its own `idItem`, so a reopened
 * screen shows the same state. A purchase sets the flag first and redraws afterwards, because both
 * `SetUI` methods read it.
 */
#include "liveops/market/market.h"

#include <algorithm>
#include <exception>

#include "core/config/player_classify_controller.h"
#include "core/save/data_controller.h"
#include "core/utils.h"
#include "engine/base/log.h"
#include "engine/motion/animator.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/time.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "liveops/rewards/iap_pack_controller.h"
#include "liveops/rewards/pack_button.h"
#include "liveops/rewards/reward_panel.h"
#include "online/ads/ads_controller.h"
#include "online/hosted/firebase_service_controller.h"
#include "widgets/currency/currency_state.h"

namespace corvessa {
namespace {

constexpr std::string_view EVENT = "daily_market";
constexpr std::string_view LOG_SOURCE = "market";

// The slot number goes at the end, so slots sharing a prefix stay apart only while their `idItem`
// values differ.
std::string SlotKey(std::string_view prefix, int slot) {
    return std::string(prefix) + std::to_string(slot);
}

void LogMarket(const AnalyticsParameter& parameter) {
    if (!FirebaseServiceController::IsTestDevice()) FirebaseServiceController::LogEvent(EVENT, {parameter});
}

void PlayOn(Object& slot, std::string_view clip) {
    if (Animator* animator = slot.Get<Animator>()) animator->Restart(clip);
}

void Show(const Ref<Object>& part, bool shown) {
    if (part) part->SetActive(shown);
}

// A missing key and unreadable JSON both give an empty result; only the second is logged here, and
// the callers deal with the empty slot.
template <class T>
std::optional<T> ReadSaved(std::string_view key) {
    if (!Prefs().HasKey(key)) return std::nullopt;
    try {
        return FromJson<T>(Prefs().GetString(key));
    } catch (const std::exception& error) {
        Log::Error("The market's saved offer \"{}\" cannot be read: {}", key, error.what());
        return std::nullopt;
    }
}

}  // namespace

// A sale slot

void MarketPackItem::OnFirstFrame() {
    // Registered under this slot as owner, the same owner by which `OnDestroy` removes it, since
    // the handler captures `this`.
    if (buttonBuy) buttonBuy->onPackGranted.Add(*this, [this](const std::string&) { BuyComplete(); });
}

void MarketPackItem::OnDestroy() {
    if (buttonBuy) buttonBuy->onPackGranted.Remove(*this);
}

std::optional<Pack> MarketPackItem::PackSave() const {
    return ReadSaved<Pack>(SlotKey(PACK_SAVE, idItem));
}

void MarketPackItem::SetPackSave(const Pack& saved) const {
    Prefs().SetString(SlotKey(PACK_SAVE, idItem), ToJson(saved));
}

bool MarketPackItem::HaveBuyInDay() const {
    return Prefs().GetInt(SlotKey(BOUGHT, idItem), 0) == 1;
}

void MarketPackItem::SetHaveBuyInDay(bool bought) const {
    Prefs().SetInt(SlotKey(BOUGHT, idItem), bought ? 1 : 0);
}

// The icon place of an item: 3000000 gives 2. An id outside the list shares place 1 with 2000000.
int MarketPackItem::GetIndexItem(int id) {
    switch (id) {
        case 1000000: return 0;
        case 2000000: return 1;
        case 3000000: return 2;
        case 4000000: return 3;
        case 5000000: return 4;
        default: return 1;
    }
}

void MarketPackItem::ResetItem(int indexTypePack, int idPack) {
    // Cleared before `Offer`, whose `SetUI` reads the flag; left set, it would show the new pack
    // as already collected.
    SetHaveBuyInDay(false);
    const Pack* daily = MarketDataController::GetPackDaily(indexTypePack, idPack);
    if (!daily) {
        Log::Error("The catalogue has no daily pack \"{}\" for the market's sale slot {}",
                   MarketDataController::DailyPackId(indexTypePack, idPack), idItem);
        // The old offer goes too, or `SetItem` would bring yesterday's pack back at the next
        // opening.
        Prefs().DeleteKey(SlotKey(PACK_SAVE, idItem));
    } else {
        SetPackSave(*daily);
    }
    // Makes `Offer` refresh the price even if the new roll gives the same pack id as before.
    isSetUp = false;
    if (Offer(daily)) isSetUp = true;
}

void MarketPackItem::SetItem() {
    const std::optional<Pack> saved = PackSave();
    // What the slot shows is what its button grants: the catalogue's record of the saved id.
    const auto catalogue = IAPPackController::Find();
    // Only the id of the saved pack counts here. A missing save, a missing catalogue and an
    // unknown id all leave `shown` null, and `Offer` then empties the slot.
    const Pack* shown = saved && catalogue ? catalogue->GetPackById(saved->id) : nullptr;
    if (saved && !shown)
        Log::Error("The market's sale slot {} holds \"{}\", which the catalogue lacks", idItem, saved->id);
    if (!saved) Log::Error("The market's sale slot {} has no saved pack", idItem);
    Offer(shown);
}

// Puts a pack in the slot, or empties it on null: the content and the button are hidden, and the
// pack and the button's id are cleared, so nothing of the former offer remains. Returns whether
// there is a pack.
bool MarketPackItem::Offer(const Pack* shown) {
    Show(content, shown != nullptr);
    if (!shown) {
        pack = {};
        if (buttonBuy) buttonBuy->packId.clear();
        Show(buttonBuy ? Ref<Object>(buttonBuy->object()) : Ref<Object>{}, false);
        return false;
    }
    pack = *shown;
    // The price is refreshed only for a first set-up or a changed id, not at each opening of the
    // screen.
    if (buttonBuy && (!isSetUp || buttonBuy->packId != pack.id)) {
        buttonBuy->packId = pack.id;
        buttonBuy->RefreshPrice();
        isSetUp = true;
    }
    Start(SetUI());
    return true;
}

Routine MarketPackItem::SetUI() {
    // Taken at once, so that a second tap on the way out grants nothing.
    const bool bought = HaveBuyInDay();
    if (buttonBuy) {
        if (auto* tap = buttonBuy->object().Get<Button>()) tap->interactable = !bought;
    }
    co_await Seconds{SHOW_DELAY};
    // All icons are hidden first; `list` below then shows those that this pack uses.
    for (const Ref<Object>& place : arrayItem) Show(place, false);
    if (textTagSale) {
        const bool tagged = pack.tagSale > 0;
        if (Object* tag = textTagSale->object().parent()) tag->SetActive(tagged);
        if (tagged) textTagSale->SetText(Tr("market_tag", "{0}% off").With(int(pack.tagSale)));
    }
    // A pack without a name leaves the label as it was.
    if (textNamePack && !pack.name.empty()) textNamePack->SetText(Tr("pack_name_" + pack.id, pack.name));
    // The banner and the picture tell the kind of deal.
    const std::string prefix = MarketDataController::DailyPackPrefix();
    for (const std::string_view word : MarketDataController::SALE_WORDS) {
        // The id must begin with the common prefix followed directly by the sale word; a word that
        // does not match changes no picture.
        if (!pack.id.starts_with(prefix + std::string(word))) continue;
        if (imageBaner) {
            if (const Sprite* sprite = FindSprite("market/banner_" + std::string(word))) imageBaner->sprite = sprite;
        }
        if (imageItemPack) {
            if (const Sprite* sprite = FindSprite("market/pack_" + std::string(word))) imageItemPack->sprite = sprite;
        }
    }
    if (textGem) textGem->SetText(pack.gem > 0 ? std::to_string(pack.gem) : "0");
    std::vector<int> listed;
    // Shows one icon with its amount and notes its place. Places outside `arrayItem` are skipped
    // and not noted, so `listed` holds only valid indices, in the order shown.
    const auto list = [&](int place, int amount) {
        if (place < 0 || place >= int(arrayItem.size())) return;
        Show(arrayItem[std::size_t(place)], true);
        if (place < int(arrayTextAmountItem.size()) && arrayTextAmountItem[std::size_t(place)]) {
            arrayTextAmountItem[std::size_t(place)]->SetText("x" + std::to_string(amount));
        }
        listed.push_back(place);
    };
    for (std::size_t i = 0; i < pack.items.size(); ++i) list(GetIndexItem(pack.items[i]), pack.AmountAt(i));
    if (pack.unlimitedHeartTime > 0) list(HEARTS_PLACE, pack.unlimitedHeartTime);
    if (buttonBuy) buttonBuy->object().SetActive(!bought);
    if (textCollected) textCollected->object().SetActive(bought);
    Show(imageCollected, bought);
    // Gives the icons just shown or hidden a frame before their `layoutOrigin` is read below.
    co_await NextFrame{};
    for (std::size_t row = 0; row < transformBgItems.size(); ++row) {
        // A strip is shown for each full pair of icons: three listed give 3 / 2 = 1, so only row
        // 0; four give rows 0 and 1. This also keeps `2 * row` inside `listed`.
        const bool shown = int(listed.size()) / 2 > int(row);
        Show(transformBgItems[row], shown);
        // At the height of the first icon of its pair; its horizontal place stays.
        Object* strip = transformBgItems[row].get();
        const Object* first = shown ? arrayItem[std::size_t(listed[2 * row])].get() : nullptr;
        // Takes the two different origins into account: an icon at 100 − 20 = 80 and a strip with
        // origin 50 give the strip a position of 30, which is also 80.
        if (strip && first) strip->position.y = first->layoutOrigin.y + first->position.y - strip->layoutOrigin.y;
    }
}

// Runs after the button has granted the pack, so it only records and shows the purchase. The tap
// is disabled at once, and the flag is saved before `SetUI` starts, which would otherwise enable
// the tap again.
void MarketPackItem::BuyComplete() {
    if (buttonBuy) {
        if (auto* tap = buttonBuy->object().Get<Button>()) tap->interactable = false;
    }
    SetHaveBuyInDay(true);
    Start(SetUI());
    PlayOn(object(), "Taken");
    LogMarket({"market_accept", "offer_" + pack.id});
}

// An exchange slot

std::optional<MarketChangeItemSave> MarketChangeItem::ItemSave() const {
    return ReadSaved<MarketChangeItemSave>(SlotKey(ITEM_SAVE, idItem));
}

void MarketChangeItem::SetItemSave(const MarketChangeItemSave& saved) const {
    Prefs().SetString(SlotKey(ITEM_SAVE, idItem), ToJson(saved));
}

bool MarketChangeItem::HaveBuyInDay() const {
    return Prefs().GetInt(SlotKey(BOUGHT, idItem), 0) == 1;
}

void MarketChangeItem::SetHaveBuyInDay(bool bought) const {
    Prefs().SetInt(SlotKey(BOUGHT, idItem), bought ? 1 : 0);
}

// The payment decides the kind for coins and gems. For any other payment the item decides: a day
// without ads has a kind of its own.
std::string_view MarketChangeItem::OfferKind(const MarketChangeItemSave& offer) {
    switch (offer.idItemChange) {
        case MarketItem::PAY_COIN: return "offer3_gold_to_item";
        case MarketItem::PAY_GEM: return "offer2_gem_to_item";
        default: return offer.idItem == MarketItem::NO_ADS ? "offer4_ads_to_removead_or_reward" : "offer1_ads_to_item";
    }
}

void MarketChangeItem::ResetItem(const MarketModelChange& entry, RandomSource& random) {
    SetHaveBuyInDay(false);
    model = {.idPack = entry.idPack, .idItem = entry.idItem, .idItemChange = entry.idItemChange};
    // An offer without ads has no amounts to draw; they keep the defaults of the save record.
    if (entry.idItem != MarketItem::NO_ADS) {
        model.amountItem = DrawAmount(entry.amountItem, random);
        model.amountItemChange = DrawAmount(entry.amountItemChange, random);
    }
    // The drawn amounts are saved, not the ranges, so `SetItem` shows the same numbers for the
    // rest of the day.
    SetItemSave(model);
    SetButton();
    SetUI();
    if (entry.idItem != MarketItem::NO_ADS && model.idItemChange == MarketItem::PAY_VIDEO) {
        FirebaseServiceController::TrackAdShow(adsName);
    }
}

void MarketChangeItem::SetItem() {
    if (const auto saved = ItemSave()) {
        model = *saved;
    } else {
        Log::Error("The market's exchange slot {} has no saved offer", idItem);
        // An empty default offer replaces whatever the slot showed before.
        model = {};
    }
    SetUI();
}

void MarketChangeItem::SetButton() {
    const bool video = model.idItemChange == MarketItem::PAY_VIDEO;
    Show(buttonAds, video);
    Show(buttonChange, !video);
}

void MarketChangeItem::SetUI() {
    const bool bought = HaveBuyInDay();
    const bool video = model.idItemChange == MarketItem::PAY_VIDEO;
    Show(boughtMask, bought);
    Show(textHaveChange, bought);
    Show(imageCollected, bought);
    // An open offer shows exactly one of the two buttons, a bought one neither.
    Show(buttonAds, !bought && video);
    Show(buttonChange, !bought && !video);
    if (textAmountItem) {
        textAmountItem->object().SetActive(!bought);
        if (model.idItem == MarketItem::NO_ADS) {
            textAmountItem->SetText(Tr("market_one_day", "1 Day"));
        } else if (model.idItem == MarketItem::HEARTS) {
            // Hearts are shown in minutes: an amount of 1800 gives "x30m", and integer division
            // drops a remainder below 60.
            textAmountItem->SetText("x" + std::to_string(model.amountItem / 60) + "m");
        } else {
            textAmountItem->SetText("x" + std::to_string(model.amountItem));
        }
    }
    if (textAmountItemChange) textAmountItemChange->SetText(std::to_string(model.amountItemChange));
    // The payment kind serves as the array index, so only coins and gems may pass; for a video the
    // picture stays as it was.
    if (imageItemChange && (model.idItemChange == MarketItem::PAY_COIN || model.idItemChange == MarketItem::PAY_GEM)) {
        if (const Sprite* sprite = spriteItemChange[std::size_t(model.idItemChange)]) imageItemChange->sprite = sprite;
    }
    if (imageItem) {
        if (const Sprite* sprite = Utils::GetSpriteItem(model.idItem)) imageItem->sprite = sprite;
    }
    if (textName) textName->SetText(Utils::GetNameBoost(model.idItem));
}

// Hearts, gems and coins go in their own fields; any other item becomes a one-entry list with its
// amount. `ShowReward` gives the result to the reward panel.
Pack MarketChangeItem::getPack(const MarketChangeItemSave& itemSave) {
    Pack pack{.id = "market"};
    switch (itemSave.idItem) {
        case MarketItem::HEARTS: pack.unlimitedHeartTime = itemSave.amountItem; break;
        case MarketItem::GEM: pack.gem = itemSave.amountItem; break;
        case MarketItem::COIN: pack.coin = itemSave.amountItem; break;
        default: pack.items = {itemSave.idItem}; pack.amounts = {itemSave.amountItem};
    }
    return pack;
}

void MarketChangeItem::PushFirebase() const {
    LogMarket({"market_accept", std::string(OfferKind(model))});
}

void MarketChangeItem::btnChange_Onclick() {
    if (HaveBuyInDay()) return;
    if (!MarketItem::HasStock(model.idItem)) {
        return Log::Error("The market's exchange slot {} offers item {}, which nothing holds", idItem, model.idItem);
    }
    DataController& data = *DataController::Instance();
    // A negative saved price counts as 0, because subtracting it would add currency.
    const int price = std::max(model.amountItemChange, 0);
    if (model.idItemChange == MarketItem::PAY_GEM) {
        if (data.Gem() < price) {
            // With too few gems nothing is charged or taken, and the shop opens instead.
            if (Object* overlay = FindObject("Sub2Canvas")) overlay->Need<StateMachine>().ChangeState("ShopPanel");
        } else {
            data.SetGem(data.Gem() - price);
            FirebaseServiceController::LogGemSpend(LOG_SOURCE, price);
            Take();
        }
    } else if (model.idItemChange == MarketItem::PAY_COIN) {
        if (data.Coin() < price) {
            if (noCoinPanelTemplate) {
                Object* overlay = FindObject("Sub2Canvas");
                const Ref<MarketChangeItem> self = this;
                // The panel is told the shortfall: a price of 500 with 320 coins gives 180. Its
                // callback may run much later, so it checks that the slot still exists and has not
                // been taken meanwhile.
                noCoinPanelTemplate(overlay ? *overlay : object(), price - data.Coin(), [self] {
                    if (self && !self->HaveBuyInDay()) self->Take();
                });
            }
        } else {
            data.SetCoin(data.Coin() - price);
            FirebaseServiceController::LogCoinSpend(LOG_SOURCE, price);
            Take();
        }
    }
    PushFirebase();
}

void MarketChangeItem::btnAds_Onclick() {
    if (HaveBuyInDay()) return;
    if (!MarketItem::HasStock(model.idItem)) {
        return Log::Error("The market's exchange slot {} offers item {}, which nothing holds", idItem, model.idItem);
    }
    const Ref<AdsController> ads = AdsController::Instance();
    if (!ads) return Log::Warning("No ad manager: the market's video offer cannot be shown");
    // The placement keeps its own quota and pause, as every rewarded video does.
    if (!ads->IsRewardVideoAdsReady() || !ads->CanShowAds(adsName)) {
        return Log::Info("No video for the market's exchange slot {} now", idItem);
    }
    const Ref<MarketChangeItem> self = this;
    ads->ShowVideoReward([self] {
        // The offer may have been rolled away, or taken, while the video played.
        if (!self || self->HaveBuyInDay()) return;
        self->Take();
        // The ad manager is looked up again, as the one found before the video may be gone by now.
        if (const Ref<AdsController> shown = AdsController::Instance()) shown->OnWatchAdsCompleted(self->adsName);
    });
}

// The common end of the coin, gem and video paths. The flag is set before anything is shown, so a
// further tap is turned away by the `HaveBuyInDay` check in both button handlers.
void MarketChangeItem::Take() {
    SetHaveBuyInDay(true);
    PlayOn(object(), "Taken");
    if (model.idItem == MarketItem::NO_ADS) {
        // A day without interstitials is a flag of its own, not a reward to list.
        DataController::Instance()->SetRemoveAdsInDay(true);
        SetItem();
        return;
    }
    SetUI();
    ShowReward();
}

void MarketChangeItem::ShowReward() {
    const Ref<MarketChangeItem> self = this;
    RewardPanel::Spawn(
        rewardPanel ? rewardPanel : Template(RewardPanelTemplate), getPack(model), false,
        [self] {
            // On the panel's callback the slot is redrawn from its saved offer, provided it still
            // exists.
            if (self) self->SetItem();
        },
        true, false, "default", 2);
}

// The screen

int Market::PlayerClass() {
    const auto classes = PlayerClassifyController::Find();
    // Without a classifier the player counts as class 0, which also falls in the `playerClass <=
    // 2` case of `RollExchange`.
    return classes ? classes->GetPlayerClassifyLevel() : 0;
}

// Draws a type by the player's class and then a pack number, until there are enough slots. Numbers
// must differ even across types: after {0, 2} a roll of {1, 2} is thrown away. The loop ends only
// if the types within reach offer at least `count` different numbers, which limits
// `MOST_SALE_SLOTS`.
std::vector<std::pair<int, int>> Market::RollSalePacks(int slots, int playerClass, RandomSource& random) {
    std::vector<std::pair<int, int>> picked;
    const int count = std::min(slots, MOST_SALE_SLOTS);
    while (int(picked.size()) < count) {
        const int type =
            MarketDataController::PickSaleType(playerClass, random.Int(0, MarketDataController::WEIGHT_DRAWS));
        // The upper bound is exclusive and packs count from 1, so five packs of a type need
        // `Int(1, 6)`.
        const int number = random.Int(1, MarketDataController::PACKS_OF_TYPE[std::size_t(type)] + 1);
        const bool taken = std::ranges::any_of(picked, [number](const auto& slot) { return slot.second == number; });
        if (!taken) picked.emplace_back(type, number);
    }
    return picked;
}

MarketModelChange Market::RollExchange(const MarketData& data, int slot, int playerClass, RandomSource& random) {
    // Each slot but the last has its own list; the last draws one of lists 0, 1 and 2.
    const int list = slot < EXCHANGE_SLOTS - 1 ? slot : random.Int(0, 3);
    const std::vector<MarketModelChange>& offers = data.List(list);
    // An empty list gives a default offer, so `Int` is not asked for an index among none.
    MarketModelChange offer =
        offers.empty() ? MarketModelChange{} : offers[std::size_t(random.Int(0, int(offers.size())))];
    // For classes up to 2 the last slot always becomes a day without ads for a video. Only the
    // item and the payment are replaced; the pack id stays that of the drawn entry.
    if (slot == EXCHANGE_SLOTS - 1 && playerClass <= 2) {
        offer.idItem = MarketItem::NO_ADS;
        offer.idItemChange = MarketItem::PAY_VIDEO;
    }
    return offer;
}

void Market::OnEnable() {
    isLeaving = false;
    if (Animator* animator = object().Get<Animator>()) animator->Restart("Appear");
    SetPanel();
    // The slots fill in one after the other.
    int order = 0;
    // One count runs through both arrays: with three sale slots they take "Fill0" to "Fill2" and
    // the exchange slots go on from "Fill3". A missing slot uses up no number.
    for (const Ref<MarketPackItem>& slot : arrayItemPackDaily) {
        if (slot) PlayOn(slot->object(), "Fill" + std::to_string(order++));
    }
    for (const Ref<MarketChangeItem>& slot : arrayItemChange) {
        if (slot) PlayOn(slot->object(), "Fill" + std::to_string(order++));
    }
    barMode.Enter("GemCoinState");
    // Hidden while the market is open; `OnDisable` shows it again however the screen is left.
    if (const auto bar = CurrencyState::Find(); bar && bar->plusIcon) bar->plusIcon->SetActive(false);
}

void Market::OnDisable() {
    if (const auto bar = CurrencyState::Find(); bar && bar->plusIcon) bar->plusIcon->SetActive(true);
    barMode.Leave();
}

void Market::OnUpdate() {
    if (!textTime) return;
    textTime->SetText(Tr("market_new_deals", "NEW DEALS IN {0}")
                          .With(Utils::FormatTimeSecond(int(MarketDataController::TimeCountDown()))));
}

void Market::SetPanel() {
    const auto controller = MarketDataController::Find();
    // Without a controller `data` keeps what it held before.
    if (controller) data = controller->marketData;
    const int today = Time::Local().DayOfYear();
    // A saved day of 0 means that nothing has been rolled yet, so it never matches.
    if (MarketDataController::CountDay() != 0 && MarketDataController::CountDay() == today) {
        for (const Ref<MarketPackItem>& slot : arrayItemPackDaily) {
            if (slot) slot->SetItem();
        }
        for (const Ref<MarketChangeItem>& slot : arrayItemChange) {
            if (slot) slot->SetItem();
        }
        return;
    }
    Roll(today);
}

void Market::Roll(int today) {
    // Saved before the slots are rolled; from here on, openings on the same day reload the offers
    // instead of drawing again.
    MarketDataController::SetCountDay(today);
    const int playerClass = PlayerClass();
    RandomSource& random = Random();
    // One event a slot: parameters of one name in one event would keep only one value of the seven.
    std::vector<AnalyticsParameter> parameters;

    const auto sales = RollSalePacks(int(arrayItemPackDaily.size()), playerClass, random);
    for (std::size_t i = 0; i < arrayItemPackDaily.size(); ++i) {
        MarketPackItem* slot = arrayItemPackDaily[i].get();
        if (!slot) continue;
        if (i < sales.size()) {
            slot->ResetItem(sales[i].first, sales[i].second);
        } else {
            // Slots beyond the rolled packs, as when there are more than `MOST_SALE_SLOTS`, are
            // reset with type −1 and number 0, which `RollSalePacks` does not produce.
            slot->ResetItem(-1, 0);
        }
        // Read after `ResetItem`, which fills `pack`; an emptied slot reports the bare prefix.
        parameters.push_back({"market_init", "ofer_" + slot->pack.id});
    }
    for (std::size_t i = 0; i < arrayItemChange.size(); ++i) {
        MarketChangeItem* slot = arrayItemChange[i].get();
        if (!slot) continue;
        // Slots past the expected number are rolled as the last one is, which keeps the list index
        // in range.
        slot->ResetItem(RollExchange(data, int(std::min<std::size_t>(i, EXCHANGE_SLOTS - 1)), playerClass, random),
                        random);
        parameters.push_back({"market_init", std::string(MarketChangeItem::OfferKind(slot->model))});
    }
    for (const AnalyticsParameter& parameter : parameters) LogMarket(parameter);
}

void Market::OnClickBack() {
    // A second tap during the closing animation would start `Leave` twice; `OnEnable` clears the
    // flag for the next opening.
    if (isLeaving) return;
    isLeaving = true;
    Start(Leave());
}

Routine Market::Leave() {
    if (Animator* animator = object().Get<Animator>()) animator->Play("Disappear");
    co_await Milliseconds{CLOSE_MS};
    // The currency bar is given back before the state changes; `OnDisable` does it as well for
    // exits that do not come through here.
    barMode.Leave();
    machine().ChangeState(0);
}

}  // namespace corvessa
