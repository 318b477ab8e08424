#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/config/pack.h"
#include "core/config/skin_data_controller.h"
#include "engine/runtime/component.h"
#include "engine/runtime/scenes.h"
#include "engine/ui/label.h"
#include "liveops/vip/vip_member_data.h"

namespace corvessa {

class PackButton;

/// The VIP membership's popup, the object that the currency bar keeps as `popUpVipMember`: switched on, it shows the
/// VIP skin with its bonuses and the membership at the regular price, or at the sale price while a sale window is open,
/// with the window's countdown. Switched off, it lets the popup queue go on when the queue opened it.
///
/// Membership grants the VIP skin and the pack's rewards, and finishes every running upgrade at once.
class VipMember : public Component {
public:
    enum class TypePack { DEFAULT = 0, SALE = 1 };
    using Callback = std::function<void()>;

    static constexpr double CLOSE_MS = 250;
    /// An upgrade time stamp above this is a running upgrade; the grant sets it to `FINISHED_STAMP`.
    static constexpr double RUNNING_STAMP = 0.1, FINISHED_STAMP = 1.1;

    /// The queue entry that opened the popup, if any.
    Ref<Object> popupHolder;
    TypePack typePack = TypePack::DEFAULT;
    Ref<Label> txtNameSkin, TextTime;
    /// One line a bonus, in the order of the skin's stats.
    std::vector<Ref<Label>> TextInfo;
    Ref<Object> ImageSale, ItemCountDownSaleOff;
    /// Asked before closing, when set.
    Template confirmPanelTemplate;
    Ref<PackButton> buttonBuy, buttonBuySale;
    Template rewardPanel;
    SkinData skinData;
    int indexSkin = SkinDataController::VIP_SKIN;
    double deltaTimeSale = VipMemberData::DEFAULT_DELTA_TIME_SALE;
    double timeSaleOff = VipMemberData::DEFAULT_TIME_SALE_OFF;
    /// The pack on offer.
    Pack pack;
    Callback evtInSelectPlay;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    /// Run once the reward of a membership granted from this showing has closed. The skin panel sets it right after
    /// switching the popup on.
    void SetInSelectPlay(Callback callback) { evtInSelectPlay = std::move(callback); }
    void OnClickClose();
    /// The grant, when either membership pack has been granted.
    void BuyComplete();

    /// Seconds left of the sale window on show.
    double SaleLeft() const;
    /// The line of the VIP skin's bonus `stat` (0 to 3), with its figure in the popup's green; empty for a later stat.
    static std::string BonusLine(std::size_t stat, float value);

private:
    void ShowSkin();
    void CheckSaleAndButtons();
    void Close();
    Routine HideLater();

    bool counting = false;
    double lastLeft = 0;
    /// A grant whose reward has not closed yet: a second grant while it shows is not credited again.
    bool granting = false;
    bool closing = false;
    RoutineHandle hideRoutine;
};

}  // namespace corvessa
