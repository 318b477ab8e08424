/*
 * Shows one full gift box at a time and sees that its bonuses are handed out once. `SetPanel`
 * records the grant and starts `PopUp`, which fills the bar and after two seconds passes the box
 * to the reward panel. Until then `waiting` is set, and whatever cuts the wait short (another box,
 * the panel's disabling, the app's quit) goes through `CreditWaitingBox` instead. `shown` and
 * `shownHolder` tie a late claim to its own box, since the other fields may describe a newer one
 * by then.
 */
#include "liveops/gifts/panel_full_gift_box.h"

#include <fmt/format.h>

#include "core/config/boost_type.h"
#include "core/lookup.h"
#include "engine/base/log.h"
#include "engine/motion/tween.h"
#include "engine/runtime/runtime.h"
#include "engine/storage/preferences.h"
#include "liveops/rewards/reward_panel.h"

namespace corvessa {
namespace {

constexpr int BOX_SKIN = 2;
/// The item ids that a box gives in a pack's own fields.
constexpr int COIN = 0, GEM = 1, UNLIMITED_HEARTS = 6000000;
/// Game time before the bar begins to fill.
constexpr float FILL_DELAY = 0.3f;

// Hotel 3 and level 40 give "GrantedGiftBox_3_40". Saved grants are found by this text, so another
// format would let boxes already granted be granted again.
std::string GrantKey(int idHotel, int levelBonus) {
    return fmt::format("GrantedGiftBox_{}_{}", idHotel, levelBonus);
}

}  // namespace

Pack PanelFullGiftBox::BoxPack(const GiftBoxModel& giftBox) {
    Pack pack;
    pack.id = PACK_ID;
    for (const GiftBoxBonus& bonus : giftBox.arrGiftBoxBonus) {
        switch (bonus.idBonus) {
            case UNLIMITED_HEARTS: pack.unlimitedHeartTime = bonus.amount; break;
            case GEM: pack.gem = bonus.amount; break;
            case COIN: pack.coin = bonus.amount; break;
            default:
                if (!Holds(STOCKED_BOOSTS, BoostType(bonus.idBonus))) {
                    Log::Warning(
                        "The gift box for level {} holds item {}, of which the record keeps no stock: it is "
                        "left out",
                        giftBox.levelBonus, bonus.idBonus);
                    break;
                }
                // `items` and `amounts` run in parallel, so both must grow together.
                pack.items.push_back(bonus.idBonus);
                pack.amounts.push_back(bonus.amount);
        }
    }
    return pack;
}

bool PanelFullGiftBox::IsGranted(int idHotel, int levelBonus) {
    return Prefs().GetInt(GrantKey(idHotel, levelBonus)) != 0;
}

void PanelFullGiftBox::MarkGranted() {
    Prefs().SetInt(GrantKey(latestestPassHotel, box.levelBonus), 1);
}

void PanelFullGiftBox::SetPanel(const GiftBoxModel& giftBox, int indexBoxInMap, const GiftBoxHotel& giftBoxHotel) {
    const Ref<Object> holder = popupHolder;
    if (IsGranted(giftBoxHotel.idHotel, giftBox.levelBonus)) {
        Log::Info("The gift box of hotel {} for level {} has been granted before", giftBoxHotel.idHotel,
                  giftBox.levelBonus);
        // A box that the lobby has queued once more: its place in the queue is given up, and a box that is still
        // shown goes on as it was.
        if (holder != shownHolder) LetQueueGoOn(holder);
        // Back to the holder of the box last shown, or to none, since the repeated box's holder
        // has just been given up.
        popupHolder = shownHolder;
        if (!showing && machine().currentState() == &object()) machine().ChangeState(0);
        return;
    }
    // Another box while one has not come out yet: that one is credited first.
    if (waiting) CreditWaitingBox();

    // The fields may change only now: `CreditWaitingBox` above still reads those of the box
    // before.
    box = giftBox;
    indexBox = indexBoxInMap;
    latestestPassHotel = giftBoxHotel.idHotel;
    shownHolder = holder;
    ++shown;
    showing = waiting = true;
    // Marked before the reward is out, so that the same box queued during the wait is refused. It
    // needs `box` and `latestestPassHotel` already set.
    MarkGranted();

    if (imgValueGiftBar) imgValueGiftBar->fillAmount = 0;
    // Ends an earlier box's `PopUp`, which would otherwise go on to spawn a reward for the new
    // box.
    StopAllRoutines();
    Start(PopUp());
    if (txtValueGiftBar) txtValueGiftBar->SetText(fmt::format("{}/{}", giftBox.levelBonus, giftBox.levelBonus));
    // Hotel 1 takes picture 0. An id of 0 wraps to the largest `size_t`, fails the bound check and
    // leaves the picture as it was.
    const std::size_t picture = std::size_t(giftBoxHotel.idHotel - 1);
    if (imgItemHotel && picture < spriteItemHotel.size()) imgItemHotel->sprite = spriteItemHotel[picture];
    if (txtState) {
        txtState->SetText(
            Tr("gift_box_state", "State {0} of {1}").With(indexBox + 1, giftBoxHotel.arrGiftBoxModel.size()));
    }
    if (txtTitle) txtTitle->SetText(Tr("gift_box_hotel", "Hotel {0}").With(giftBoxHotel.idHotel));
}

Routine PanelFullGiftBox::PopUp() {
    if (auto* animator = object().Get<Animator>()) animator->Restart("Appear");
    if (imgItemBox) imgItemBox->SetAnimation(0, "Wait", true);
    co_await Seconds{FILL_DELAY};
    if (imgValueGiftBar) {
        const Ref<Image> bar = imgValueGiftBar;
        tween::Value(*bar, 0, 1, {.seconds = FILL_SECONDS, .ease = Ease::InOut}, [bar](double fill) {
            if (bar) bar->fillAmount = float(fill);
        });
    }
    co_await Seconds{FILL_SECONDS};
    if (imgItemBox) {
        imgItemBox->SetAnimation(0, "Hop", false);
        imgItemBox->AddAnimation(0, "Wait", true);
    }
    // The rest of the two seconds: 2 − 0.3 − 1 = 0.7.
    co_await Seconds{POP_UP_SECONDS - FILL_DELAY - FILL_SECONDS};

    // Cleared before the reward panel is spawned, so that a disabling from here on does not credit
    // the box a second time.
    waiting = false;
    GiftBoxData::Instance()->updateCountClaim(latestestPassHotel, indexBox + 1);
    // Copies for the claim, which may come when the panel is gone or shows another box: the holder
    // is destroyed either way, but `Hide` runs only while the number still matches.
    const Ref<PanelFullGiftBox> self = this;
    const Ref<Object> holder = shownHolder;
    const int which = shown;
    RewardPanel::Spawn(
        rewardPanelTemplate, BoxPack(box), true,
        [self, holder, which] {
            if (self && self->shown == which) self->Hide();
            if (holder) Destroy(*holder);
        },
        true, false, "default", BOX_SKIN);
}

void PanelFullGiftBox::Hide() {
    showing = false;
    shownHolder = {};
    popupHolder = {};
    if (machine().currentState() == &object()) machine().ChangeState(0);
}

void PanelFullGiftBox::CreditWaitingBox() {
    waiting = false;
    Log::Info("The gift box of hotel {} for level {} is credited without its panel", latestestPassHotel,
              box.levelBonus);
    CreditReward(BoxPack(box), 1);
    GiftBoxData::Instance()->updateCountClaim(latestestPassHotel, indexBox + 1);
    LetQueueGoOn(std::exchange(shownHolder, {}));
}

void PanelFullGiftBox::LetQueueGoOn(Ref<Object> holder) {
    if (holder) Destroy(*holder);
}

void PanelFullGiftBox::OnDisable() {
    if (waiting) CreditWaitingBox();
    showing = false;
}

void PanelFullGiftBox::OnAppQuit() {
    if (waiting) CreditWaitingBox();
}

}  // namespace corvessa
