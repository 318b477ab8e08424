#pragma once

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/config/pack.h"
#include "engine/base/random.h"
#include "engine/runtime/scenes.h"
#include "engine/runtime/state_machine.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "liveops/market/market_data.h"
#include "widgets/currency/bar_mode.h"

namespace corvessa {

class PackButton;

/// A sale slot of the market: one daily pack of the catalogue, bought through its pack button. The slot marks itself
/// bought when the button reports the grant; crediting the pack is up to the button's other listener.
class MarketPackItem : public Component {
public:
    static constexpr std::string_view PACK_SAVE = "MarketItemPackSave_";
    static constexpr std::string_view BOUGHT = "HaveBuyItemDailyPackInDay";
    /// Icon places: one a boost, 1000000 to 5000000, and the unlimited hearts last.
    static constexpr int ICON_PLACES = 6, HEARTS_PLACE = 5;
    static constexpr double SHOW_DELAY = 0.3;

    Ref<Image> imageItemPack, imageBaner;
    Ref<Label> textNamePack, textCollected, textGem, textTagSale;
    /// One a place of `arrayItem`.
    std::vector<Ref<Label>> arrayTextAmountItem;
    std::vector<Ref<Object>> arrayItem;
    Ref<PackButton> buttonBuy;
    /// The rows behind the icons, two icons a row.
    std::vector<Ref<Object>> transformBgItems;
    Ref<Object> imageCollected;
    /// What is shown while the slot has nothing to offer.
    Ref<Object> content;
    Pack pack;
    /// Unique among the sale slots; names the slot's preferences.
    int idItem = 0;
    bool isSetUp = false;

    void OnFirstFrame() override;
    void OnDestroy() override;

    /// Today's offer after a roll: that daily pack, not bought.
    void ResetItem(int indexTypePack, int idPack);
    /// Today's offer as saved.
    void SetItem();
    void BuyComplete();
    static int GetIndexItem(int id);

    std::optional<Pack> PackSave() const;
    void SetPackSave(const Pack& saved) const;
    bool HaveBuyInDay() const;
    void SetHaveBuyInDay(bool bought) const;

private:
    /// The slot shows `shown`, which the catalogue must hold; else it is logged and the slot offers nothing.
    bool Offer(const Pack* shown);
    Routine SetUI();
};

/// An exchange slot of the market: one item for coins, gems or a rewarded video.
class MarketChangeItem : public Component {
public:
    static constexpr std::string_view ITEM_SAVE = "MarketItemChangeSave_";
    static constexpr std::string_view BOUGHT = "HaveBuyItemChangeInDay";
    /// Places the coin-shortfall panel under `parent` for `coinLack` missing coins, to run `purchase` once paid.
    using ShortfallPanel = std::function<void(Object& parent, int coinLack, std::function<void()> purchase)>;

    MarketChangeItemSave model;
    Ref<Image> imageItem, imageItemChange;
    Ref<Label> textAmountItem, textAmountItemChange, textName;
    Ref<Object> buttonChange, buttonAds;
    Ref<Object> textHaveChange, imageCollected, boughtMask;
    /// Coins, gems.
    std::array<const Sprite*, 2> spriteItemChange{};
    Template rewardPanel;
    ShortfallPanel noCoinPanelTemplate;
    /// Unique among the exchange slots; names the slot's preferences.
    int idItem = 0;
    std::string adsName = "market";

    /// Today's offer after a roll, its amount and price drawn.
    void ResetItem(const MarketModelChange& entry, RandomSource& random);
    void SetItem();
    void SetUI();
    void SetButton();
    void btnChange_Onclick();
    void btnAds_Onclick();
    static Pack getPack(const MarketChangeItemSave& itemSave);
    void PushFirebase() const;

    std::optional<MarketChangeItemSave> ItemSave() const;
    void SetItemSave(const MarketChangeItemSave& saved) const;
    bool HaveBuyInDay() const;
    void SetHaveBuyInDay(bool bought) const;

    /// How the analytics name an offer.
    static std::string_view OfferKind(const MarketChangeItemSave& offer);

private:
    /// Marks the offer taken and hands it out.
    void Take();
    void ShowReward();
};

/// The daily market: sale slots of daily packs and four exchange slots, rolled anew on the first opening of a day
/// and shown as saved, with what was taken, on the other openings of that day. It is the state "MarketState" of the
/// lobby's panel machine.
class Market : public State {
public:
    static constexpr double CLOSE_MS = 250;
    static constexpr int EXCHANGE_SLOTS = 4;
    /// The most sale slots that a roll can give distinct pack numbers.
    static constexpr int MOST_SALE_SLOTS = 5;

    std::vector<Ref<MarketPackItem>> arrayItemPackDaily;
    std::vector<Ref<MarketChangeItem>> arrayItemChange;
    Ref<Label> textTime;
    MarketData data;

    /// Today's sale offers as (type, pack number), one a slot: each type drawn by the class's weights and each number
    /// drawn again while an earlier slot has it.
    static std::vector<std::pair<int, int>> RollSalePacks(int slots, int playerClass, RandomSource& random);
    /// The offer of exchange slot 0 to 3. The last slot draws its list first; below class 3 it is a day without
    /// interstitial ads, for a video.
    static MarketModelChange RollExchange(const MarketData& data, int slot, int playerClass, RandomSource& random);
    static int PlayerClass();

    void SetPanel();
    void OnClickBack();

    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    void Roll(int today);
    Routine Leave();

    BarMode barMode;
    bool isLeaving = false;
};

}  // namespace corvessa
