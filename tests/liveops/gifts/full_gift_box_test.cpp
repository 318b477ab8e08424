/*
 * Tests the panel that opens a full gift box when its turn comes in the lobby's popup queue. Each
 * test queues a box through a popup holder; on its turn the panel fills its bar, then a reward
 * panel offers the bonuses as one pack, and the claim credits them and frees the queue. A box is
 * identified by its hotel and bonus level, and must be credited exactly once, even if it is queued
 * again, the game restarts or the panel closes early.
 */
#include "core/config/boost_type.h"
#include "engine/storage/preferences.h"
#include "liveops/gifts/menu_test.h"
#include "liveops/gifts/panel_full_gift_box.h"
#include "liveops/rewards/reward_panel.h"
#include "widgets/popup_queue/queue_popup.h"
#include "widgets/popup_queue/queue_popup_controller.h"

namespace corvessa {
namespace {

using testing::ElementsAre;

// Bonuses and boost stock are both looked up by plain integers, so the enum values are converted
// once here.
constexpr int WORK_SPEED = int(BoostType::WorkSpeed), DOUBLE_COIN = int(BoostType::DoubleCoin);

/// Three boxes of the second hotel; the one for level 15 holds one of each kind of reward.
GiftBoxHotel SecondHotel() {
    // Each bonus is a kind and an amount. As the tests below show, kind 0 adds coins, kind 1 gems,
    // a boost's number adds to that boost's stock, and 6000000 gives unlimited hearts in seconds,
    // here 1800.
    return {.idHotel = 2,
            .arrGiftBoxModel = {
                {.levelBonus = 8, .arrGiftBoxBonus = {{1, 5}}},
                {.levelBonus = 15, .arrGiftBoxBonus = {{0, 500}, {1, 20}, {WORK_SPEED, 2}, {6000000, 1800}}},
                {.levelBonus = 24, .arrGiftBoxBonus = {{0, 900}}},
            }};
}

class FullGiftBox : public MenuTest {
protected:
    /// As the lobby queues a full box: a holder whose turn switches the panel machine to the box, marks the box as
    /// claimed, hands it the holder and sets it up.
    static void Queue(GiftBoxHotel hotel, int index) {
        PopupHolder& holder = Instantiate(BuildPopupHolder);
        // The turn may come long after Queue has returned, so the lambda owns its copy of the
        // hotel, and the box it refers to lives inside that copy.
        holder.onStart.Add(holder, [&holder, hotel = std::move(hotel), index] {
            const GiftBoxModel& box = hotel.arrGiftBoxModel.at(std::size_t(index));
            Panels().ChangeState("FullGiftBoxState");
            // The claim mark is set before SetPanel on every turn, a repeated one too, so it
            // cannot tell the panel whether the box was already granted.
            GiftBoxData::Instance()->SetHaveClaim(hotel.idHotel, box.levelBonus);
            Panel().popupHolder = holder.object();
            Panel().SetPanel(box, index, hotel);
        });
    }
    static PanelFullGiftBox& Panel() {
        return FindObject("SubCanvas")->Need("FullGiftBoxState").Need<PanelFullGiftBox>();
    }
    static RewardPanel* Reward() { return FindOfType<RewardPanel>(); }
    static std::size_t Queued() { return QueuePopupController::Instance()->queuePopups.size(); }
    static int Stock(int boost) { return DataController::Instance()->GetBoostQuantity(boost); }

    /// Until the reward panel offers its claim, and then the claim.
    void Claim() {
        // A failed ASSERT here returns from this helper only, and the calling test carries on. The
        // six seconds have to cover the bar, the opening box and the reveal.
        ASSERT_TRUE(driver.RunUntil([] { return Reward() && Reward()->claimBtn->active(); }, 6));
        driver.Wait(0.5);
        driver.Tap("Continue");
        driver.Wait(0.5);
    }
    /// The amounts that the reward panel lists.
    static std::vector<std::string> Listed() {
        std::vector<std::string> amounts;
        for (const Ref<RewardElement>& slot : Reward()->rewardElements) {
            if (slot->object().activeSelf()) amounts.push_back(slot->rewardAmount->text());
        }
        return amounts;
    }
};

TEST_F(FullGiftBox, ShowsTheBoxAndItsPlaceThenGrantsItsBonusesAsAPack) {
    const int gems = data().Gem(), coins = data().Coin(), speed = Stock(WORK_SPEED);
    Queue(SecondHotel(), 1);
    // Stops as soon as the panel opens, while the bar is still empty, so that its filling can be
    // seen afterwards.
    ASSERT_TRUE(driver.RunUntil([] { return OpenPanel() == "FullGiftBoxState"; }, 3));
    PanelFullGiftBox& panel = Panel();
    EXPECT_EQ(panel.txtTitle->text(), "Hotel 2");
    EXPECT_EQ(panel.txtState->text(), "State 2 of 3");
    EXPECT_EQ(panel.txtValueGiftBar->text(), "15/15");
    EXPECT_EQ(panel.imgItemHotel->sprite, panel.spriteItemHotel.at(1));
    EXPECT_FLOAT_EQ(panel.imgValueGiftBar->fillAmount, 0);
    driver.Wait(1.5);
    EXPECT_FLOAT_EQ(panel.imgValueGiftBar->fillAmount, 1) << "the bar fills before the box opens";
    EXPECT_EQ(Reward(), nullptr);

    // The reward must come within a second after the check above, so about two and a half seconds
    // after the panel opens.
    ASSERT_TRUE(driver.RunUntil([] { return Reward() != nullptr; }, 1));
    EXPECT_EQ(Reward()->pack.id, "progress_box");
    EXPECT_EQ(Reward()->panelStates->currentState()->name, "Reveal");
    Claim();
    EXPECT_EQ(data().Gem(), gems + 20);
    EXPECT_EQ(data().Coin(), coins + 500);
    EXPECT_EQ(Stock(WORK_SPEED), speed + 2);
    // The unlimited time is already running down when it is read, hence the two seconds of
    // tolerance.
    EXPECT_NEAR(data().UnlimitedHeartDuration(), 1800, 2);
    EXPECT_EQ(Prefs().GetInt("CountClaim_GiftBox_2"), 2);
    EXPECT_EQ(OpenPanel(), "EmptyState");
    EXPECT_EQ(Queued(), 0u) << "the holder is gone, and the queue goes on";
}

TEST_F(FullGiftBox, ABoxIsGrantedOnceHoweverOftenItIsQueued) {
    const int gems = data().Gem();
    // The entry sequence ran twice while the box waited its turn.
    Queue(SecondHotel(), 1);
    Queue(SecondHotel(), 1);
    Claim();
    EXPECT_EQ(data().Gem(), gems + 20);
    // The second comes up, gives nothing, and leaves the queue.
    driver.Wait(3.5);
    EXPECT_EQ(Reward(), nullptr);
    EXPECT_EQ(OpenPanel(), "EmptyState");
    EXPECT_EQ(Queued(), 0u);
    EXPECT_EQ(data().Gem(), gems + 20);

    // Nor at a later run.
    Restart();
    Queue(SecondHotel(), 1);
    driver.Wait(4);
    EXPECT_EQ(Reward(), nullptr);
    EXPECT_EQ(Queued(), 0u);
    EXPECT_EQ(data().Gem(), gems + 20);
    // Another box of the same hotel is a box of its own.
    Queue(SecondHotel(), 0);
    Claim();
    // 20 gems from the box for level 15 and 5 from the one for level 8.
    EXPECT_EQ(data().Gem(), gems + 25);
}

TEST_F(FullGiftBox, ABonusThatTheRecordKeepsNoStockOfIsLeftOutAndTheRestIsClaimed) {
    const int gems = data().Gem(), doubles = Stock(DOUBLE_COIN);
    GiftBoxHotel hotel{
        .idHotel = 1,
        .arrGiftBoxModel = {
            {.levelBonus = 6, .arrGiftBoxBonus = {{2, 1}, {7000000, 5}, {1, 10}, {DOUBLE_COIN, 1}, {99, 3}}}}};
    // Kinds 2, 7000000 and 99 are dropped. The ten gems are credited below but do not appear among
    // the items, which hold just the boost.
    EXPECT_THAT(PanelFullGiftBox::BoxPack(hotel.arrGiftBoxModel[0]).items, ElementsAre(DOUBLE_COIN));
    Queue(hotel, 0);
    Claim();
    EXPECT_EQ(data().Gem(), gems + 10);
    EXPECT_EQ(Stock(DOUBLE_COIN), doubles + 1);
    EXPECT_EQ(OpenPanel(), "EmptyState");
}

TEST_F(FullGiftBox, ABoxWhosePanelGoesBeforeItsRewardIsCreditedThenAndOnce) {
    const struct {
        const char* how;
        bool quit;
    } cases[] = {{"the app quits", true}, {"the panel machine is switched elsewhere", false}};
    // Moves on by one for each case, because a box granted in the first case would give nothing in
    // the second.
    int box = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        const int gems = data().Gem(), coins = data().Coin();
        const GiftBoxHotel hotel = SecondHotel();
        Queue(hotel, box);
        ASSERT_TRUE(driver.RunUntil([] { return OpenPanel() == "FullGiftBoxState"; }, 3));
        // One second in, the bar has started but no reward panel has come, so there is no claim
        // yet that could have credited the box.
        driver.Wait(1);
        const GiftBoxModel& model = hotel.arrGiftBoxModel[std::size_t(box)];
        // The expected amounts: 5 gems and no coins for the first box, 20 gems and 500 coins for
        // the second.
        const Pack pack = PanelFullGiftBox::BoxPack(model);
        if (c.quit) {
            Restart();
        } else {
            Panels().ChangeState(0);
            driver.Wait(0.5);
            // Closing the panel early must also release its holder, or later popups would wait
            // behind it.
            EXPECT_EQ(Queued(), 0u);
        }
        EXPECT_EQ(data().Gem(), gems + pack.gem);
        EXPECT_EQ(data().Coin(), coins + pack.coin);
        EXPECT_TRUE(PanelFullGiftBox::IsGranted(2, model.levelBonus));
        // Longer than an undisturbed box takes to bring its reward, so a late reward panel or a
        // second credit would show up here.
        driver.Wait(3);
        EXPECT_EQ(Reward(), nullptr);
        EXPECT_EQ(data().Gem(), gems + pack.gem);
        ++box;
    }
}

}  // namespace
}  // namespace corvessa
