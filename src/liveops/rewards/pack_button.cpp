/*
 * Books the purchase of a catalogue pack and tells the rest of the game. `Grant` notes the
 * spending and the day in the preferences and the id in the save, then announces the purchase and
 * raises `onPackGranted`. A `CustomPack` listens to that event while it is enabled.
 */
#include "liveops/rewards/pack_button.h"

#include "core/config/player_classify_controller.h"
#include "core/messages/message_manager.h"
#include "core/save/data_controller.h"
#include "engine/runtime/runtime.h"
#include "engine/storage/preferences.h"
#include "liveops/rewards/iap_pack_controller.h"

namespace corvessa {

void PackButton::RefreshPrice() {
    if (!priceText) return;
    const Pack* pack = IAPPackController::Instance()->GetPackById(packId);
    // A price of 4.9 reads "4.90", and an unknown id empties the caption.
    priceText->SetText(pack ? Tr("pack_price").With(fmt::format("{:.2f}", pack->price)) : Phrase{});
}

void PackButton::Grant() {
    // From here on the pack's own id is used, since a listener may point this button at another.
    const Pack* pack = IAPPackController::Instance()->GetPackById(packId);
    if (!pack) return Log::Error("There is no pack \"{}\" to grant", packId);

    constexpr std::string_view SPENT = PlayerClassifyController::TOTAL_IAP_SPENDED;
    Prefs().SetFloat(SPENT, Prefs().GetFloat(SPENT) + pack->price);
    Prefs().SetInt(pack->id + "_bought_time_stamp", Time::Local().DayOfYear());
    DataController& data = *DataController::Instance();
    data.gameData.packsHaveBuy.push_back(pack->id);
    // Saved before anyone is told, so listeners find the purchase on record.
    data.SaveData();

    Announce(YarroMessageType::OnBuyIAP, {pack->id});
    onPackGranted(pack->id);
}

void CustomPack::OnEnable() {
    if (buyButton) buyButton->onPackGranted.Add(*this, &CustomPack::OnPackGranted);
}

void CustomPack::OnDisable() {
    // Pairs with `OnEnable`, so a disabled `CustomPack` records nothing.
    if (buyButton) buyButton->onPackGranted.Remove(*this);
}

void CustomPack::OnPackGranted() {
    DataController::Instance()->gameData.packsHaveBuy.push_back(customPackId);
    Announce(YarroMessageType::OnBuyIAP, {customPackId});
}

}  // namespace corvessa
