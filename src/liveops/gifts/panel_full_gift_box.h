#pragma once

#include <string_view>
#include <vector>

#include "core/config/gift_box_data.h"
#include "core/config/pack.h"
#include "engine/motion/rig.h"
#include "engine/runtime/scenes.h"
#include "engine/runtime/state_machine.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace corvessa {

/// The lobby's panel of a full gift box: a hotel's progress box whose level has been passed. It shows the box and its
/// place among the hotel's boxes, and after a moment grants the box's bonuses through the reward panel.
///
/// Each box (hotel and level) is granted once, however often it is queued: a box that has been granted before only
/// closes the panel and lets the popup queue go on. A box whose panel goes before its reward has come out, at the
/// app's quit or as the lobby is left, is credited there and then.
class PanelFullGiftBox : public State {
public:
    /// Game time from the panel's appearance to the reward.
    static constexpr float POP_UP_SECONDS = 2;
    static constexpr float FILL_SECONDS = 1;
    static constexpr std::string_view PACK_ID = "progress_box";

    /// The object of the popup-queue holder that opened the panel; may be none. Destroyed when the box has been
    /// claimed, which lets the queue go on.
    Ref<Object> popupHolder;
    Ref<Label> txtTitle, txtState, txtValueGiftBar;
    Ref<Image> imgItemHotel;
    /// The box, which waits closed and shakes as the bar fills.
    Ref<Rig> imgItemBox;
    /// A filled bar.
    Ref<Image> imgValueGiftBar;
    Template rewardPanelTemplate;
    /// By hotel id − 1.
    std::vector<const Sprite*> spriteItemHotel;
    /// The hotel of the box.
    int latestestPassHotel = 0;
    /// The box's place among its hotel's, from 0.
    int indexBox = 0;

    /// Called by the lobby's queued popup once it has switched its machine here, marked the box as claimed and set
    /// `popupHolder`.
    void SetPanel(const GiftBoxModel& giftBox, int indexBoxInMap, const GiftBoxHotel& giftBoxHotel);

    /// The bonuses of a box as a pack. Coins, gems and unlimited hearts go in their own fields, the last of each kind
    /// counting; boosts go in the items; a bonus that the record keeps no stock of is left out.
    static Pack BoxPack(const GiftBoxModel& giftBox);
    /// Whether that box has been handed out, here or at an earlier run.
    static bool IsGranted(int idHotel, int levelBonus);

    void OnDisable() override;
    void OnAppQuit() override;

private:
    Routine PopUp();
    /// Records the grant of the box now shown, and from then its reward is sure.
    void MarkGranted();
    /// Hands out a box whose reward has not come out yet, straight into the record.
    void CreditWaitingBox();
    static void LetQueueGoOn(Ref<Object> holder);
    /// Once the box shown has been claimed.
    void Hide();

    GiftBoxModel box;
    /// The holder of the box shown, which `popupHolder` may no longer be.
    Ref<Object> shownHolder;
    /// From `SetPanel` to the claim.
    bool showing = false;
    /// From `SetPanel` to the reward panel.
    bool waiting = false;
    /// Counts the boxes shown, so that a claim closes the panel only while it still shows that box.
    int shown = 0;
};

}  // namespace corvessa
