/*
 * Runs the VIP popup from its showing to the grant. Switching it on fills in the skin's name and
 * bonuses, then decides between the regular and the sale offer, which also picks the pack that a
 * grant pays out. During a sale, each frame refreshes the countdown, and its end leads back to the
 * same decision. A grant saves the lasting benefits first and opens the reward panel afterwards;
 * when that closes, the popup switches itself off and the waiting callback runs.
 */
#include "liveops/vip/vip_member.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/format.h>

#include "core/constant.h"
#include "core/messages/message_manager.h"
#include "core/save/data_controller.h"
#include "core/utils.h"
#include "engine/base/log.h"
#include "engine/motion/animator.h"
#include "liveops/rewards/iap_pack_controller.h"
#include "liveops/rewards/pack_button.h"
#include "liveops/rewards/reward_panel.h"
#include "widgets/panels/confirm_panel.h"

namespace corvessa {
namespace {

void Show(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

/// How the popup words a bonus of one kind.
struct BonusWords {
    std::string_view unit, key, fallback;
};
constexpr std::array<BonusWords, 4> BONUSES{{
    {"% </color>", "info_skin_1", "movespeed"},
    {"% </color>", "info_skin_2", "work time"},
    {"% </color>", "info_skin_3", "coin bonus"},
    {"s </color>", "info_skin_4", "green time bonus"},
}};

// Returns a copy, so the offer does not depend on the catalogue's storage. When the catalogue or
// the pack is missing, the error is logged and a pack that carries just the id comes back, so
// callers need no null check.
Pack CataloguePack(std::string_view id) {
    const auto catalogue = IAPPackController::Find();
    const Pack* found = catalogue ? catalogue->GetPackById(id) : nullptr;
    if (!found) {
        Log::Error("The pack catalogue has no {}", id);
        return Pack{.id = std::string(id)};
    }
    return *found;
}

}  // namespace

void VipMember::OnCreate() {
    if (const auto skins = SkinDataController::Find()) skinData = skins->skinData();
}

void VipMember::OnEnable() {
    // Drops a callback left from an earlier showing. `SetInSelectPlay` therefore has to be called
    // after the switch-on: a callback set before it is lost here.
    evtInSelectPlay = nullptr;
    closing = false;
    if (Animator* animator = object().Get<Animator>()) animator->Restart("VipmemberAppear");
    ShowSkin();
    CheckSaleAndButtons();
}

void VipMember::ShowSkin() {
    if (txtNameSkin) {
        txtNameSkin->SetText(Tr("nameSkinCharacter_" + std::to_string(indexSkin + 1), "Valentine Uniform"));
    }
    // The lines go dark first, so that neither the early return nor a skipped stat leaves the text
    // of an earlier showing.
    for (const Ref<Label>& label : TextInfo) {
        if (label) label->object().SetActive(false);
    }
    if (indexSkin < 0 || indexSkin >= int(skinData.arrSkin.size())) return;
    const std::vector<float>& stats = skinData.arrSkin[std::size_t(indexSkin)].arrStat;
    for (std::size_t stat = 0; stat < stats.size() && stat < TextInfo.size(); ++stat) {
        const Ref<Label>& label = TextInfo[stat];
        const std::string line = BonusLine(stat, stats[stat]);
        if (!label || stats[stat] <= 0 || line.empty()) continue;
        label->object().SetActive(true);
        label->SetText(line);
    }
}

std::string VipMember::BonusLine(std::size_t stat, float value) {
    if (stat >= BONUSES.size()) return {};
    const BonusWords& words = BONUSES[stat];
    // With the fallback wording, stat 0 at 12.5 reads "+12.5% movespeed", where the colour covers
    // the figure and its unit alone.
    return fmt::format("<color=#00ff00ff>+{}{}{}", value, words.unit,
                       Tr(std::string(words.key), std::string(words.fallback)).str());
}

double VipMember::SaleLeft() const {
    return timeSaleOff - (Utils::Now() - VipMemberData::SaleStart());
}

void VipMember::CheckSaleAndButtons() {
    // `CheckSale` may open a new window and store its start, so it has to run before `SaleLeft`
    // reads that start.
    typePack = VipMemberData::CheckSale(deltaTimeSale, timeSaleOff) ? TypePack::SALE : TypePack::DEFAULT;
    const bool sale = typePack == TypePack::SALE;
    counting = sale;
    lastLeft = sale ? SaleLeft() : 0;
    Show(ImageSale, sale);
    Show(ItemCountDownSaleOff, sale);
    if (buttonBuy) buttonBuy->object().SetActive(!sale);
    if (buttonBuySale) buttonBuySale->object().SetActive(sale);
    pack = CataloguePack(sale ? Constant::IdPackVipmemberSale : Constant::IdPackVipmember);
    if (sale) OnUpdate();
}

void VipMember::OnUpdate() {
    if (!counting) return;
    // Tests the value from the update before, so the countdown gets to show its zero before the
    // offer is decided anew.
    if (lastLeft <= 0) {
        counting = false;
        CheckSaleAndButtons();
        return;
    }
    lastLeft = SaleLeft();
    const float left = float(std::max(0.0, lastLeft));
    if (TextTime) {
        TextTime->SetText(Tr("vip_sale_countdown", "{0:D2}d:{1:D2}h:{2:D2}m:{3:D2}s")
                              .With(Utils::GetDays(left), Utils::GetHoursInDay(left), Utils::GetMinutes(left),
                                    Utils::GetSeconds(left)));
    }
}

void VipMember::BuyComplete() {
    // A second grant while the first one's reward is still on screen would hand out the pack twice.
    if (granting) return;
    granting = true;
    DataController& data = *DataController::Instance();
    if (const auto skins = SkinDataController::Find();
        skins && !skins->CheckUnlockUseSkin(SkinDataController::VIP_SKIN)) {
        skins->UnlockUseSkin(SkinDataController::VIP_SKIN);
    }
    for (ItemState& item : data.gameData.items) {
        // A stamp of 0 stays as it is; 1.1 is above the threshold too and is just written again.
        if (item.timeStamp > RUNNING_STAMP) item.timeStamp = FINISHED_STAMP;
    }
    // The skin and the finished upgrades are kept at once: a player who quits on the reward keeps them.
    data.SaveData();
    const Ref<VipMember> self(this);
    RewardPanel::Spawn(
        rewardPanel ? rewardPanel : Template(RewardPanelTemplate), pack, true,
        [self] {
            if (!self) return;
            self->granting = false;
            // Taken out of the field first, so that it runs once at most. If it switches the popup
            // on again, the reset in `OnEnable` then cannot destroy the function while it is
            // running.
            Callback after = std::move(self->evtInSelectPlay);
            self->object().SetActive(false);
            if (after) after();
        },
        true, false, "default", SkinDataController::VIP_SKIN);
    Announce(YarroMessageType::OnBuyIAP);
}

void VipMember::OnClickClose() {
    if (closing) return;
    if (confirmPanelTemplate) {
        auto& confirm = Instantiate(confirmPanelTemplate);
        if (auto* panel = confirm.Get<ConfirmPanelController>()) {
            panel->onConfirm.Add(*this, [this] { Close(); });
            return;
        }
    }
    Close();
}

void VipMember::Close() {
    closing = true;
    if (Animator* animator = object().Get<Animator>()) animator->Play("VipmemberDisappear");
    // The object stays on for another 250 ms, as switching it off at once would cut the animation
    // short.
    hideRoutine = Start(HideLater());
}

Routine VipMember::HideLater() {
    co_await Milliseconds{CLOSE_MS};
    object().SetActive(false);
}

void VipMember::OnDisable() {
    counting = false;
    closing = false;
    if (popupHolder) {
        Destroy(*popupHolder);
        popupHolder = {};
    }
}

}  // namespace corvessa
