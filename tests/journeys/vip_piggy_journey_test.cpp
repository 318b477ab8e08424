/*
 * Plays the lobby's VIP sale and its piggy bank as a player meets them, by taps, waits and clock
 * shifts on a driver that runs the whole game. Progress is written straight into the live save
 * record, then the lobby is entered anew, because that entry is where the offers and icons are
 * expected to appear or stay away. Restarting the game in mid-test shows what a purchase has
 * already saved. The last test reaches the piggy through a level that is really won, on a
 * different fixture.
 */
#include "core/config/gift_box_data.h"
#include "core/config/level_data_controller.h"
#include "core/constant.h"
#include "core/save/data_controller.h"
#include "core/scenes/scene_controller.h"
#include "core/utils.h"
#include "engine/motion/rig.h"
#include "engine/runtime/scenes.h"
#include "engine/storage/preferences.h"
#include "engine/ui/image.h"
#include "journeys/level_journey.h"
#include "liveops/piggy/piggy_bank_controller.h"
#include "liveops/piggy/piggy_bank_screens.h"
#include "liveops/vip/vip_member.h"
#include "liveops/vip/vip_member_data.h"
#include "scenes/game.h"
#include "screens/lobby/lobby_state.h"
#include "support/daily_reward_taken.h"
#include "support/lobby_play.h"
#include "support/ready_ads.h"
#include "support/runtime_test.h"
#include "widgets/currency/currency_state.h"

namespace corvessa {
namespace {

// In seconds, the unit of both ShiftClock and the piggy's end time stamp.
constexpr double HOUR = 3600;

/// The game from its title screen to the lobby, for a player with some levels passed.
class LiveOpsJourney : public RuntimeTest {
protected:
    // The start option is set before Launch, whose Restart is what begins the game.
    void SetUp() override {
        driver.options().start = StartGame;
        Launch();
    }

    // Tests call this again in mid-journey to stand for quitting and reopening the game. The ad
    // sources are taken away after each restart, since the earlier removal belonged to the run
    // before.
    void Launch() {
        driver.Restart();
        driver.Until("Splash");
        TakeAwayAdSources(driver);
    }

    /// Every level of the first hotel, and the second hotel's up to `secondHotel`.
    static void PassUpTo(int secondHotel) {
        // Levels are only ever raised to passed, so a test can call this again with a higher
        // number to move the same player on.
        for (LevelState& level : record().levels) {
            if (level.chapterId == 1 || (level.chapterId == 2 && level.id <= secondHotel)) level.level = 1;
        }
        // Los Angeles's welcome has been seen.
        record().tutorialsData.push_back(2);
        DataController::Instance()->SaveData();
    }
    /// The first `count` levels of the first hotel.
    static void PassFirstHotel(int count) {
        for (int id = 1; id <= count; ++id) DataController::Instance()->GetLevelById(1, id)->level = 1;
        DataController::Instance()->SaveData();
    }

    // The current level is worked out from the levels just marked as passed, so this follows
    // PassUpTo or PassFirstHotel. Today's reward and missions are dealt with at each entry,
    // because a test may have shifted the clock into another day since the last one. The closing
    // wait gives the lobby time to bring up what it shows by itself.
    void EnterLobby() {
        LevelDataController::Instance()->InitCurrentLevel();
        TakeTodaysDailyReward();
        SeeTodaysMissions();
        SceneController::Instance()->LoadScene(SceneName::MENU, false);
        driver.Until(SceneName::MENU);
        driver.Wait(1.5);
    }

    // Looked up at each call, so after a Launch it gives the record that the restarted game holds.
    static GameData& record() { return DataController::Instance()->gameData; }
    static void SeenPiggyIntroduction() { record().tutorialsData.push_back(PiggyBankController::TUTORIAL_ID); }
    static VipMember& Vip() { return CurrencyState::Instance()->popUpVipMember->Need<VipMember>(); }
    static bool VipShown() { return Vip().object().activeSelf(); }
};

// Follows one player through the whole life of the offer: too early, first shown, held back, shown
// again, bought and gone.
TEST_F(LiveOpsJourney, TheVipSaleComesByItselfAtMostEverySixHoursAndEndsWithTheMembership) {
    // One level short, nothing of the membership shows.
    PassUpTo(14);
    SeenPiggyIntroduction();
    EnterLobby();
    EXPECT_FALSE(VipShown());
    EXPECT_FALSE(driver.IsShown("VipButton"));

    PassUpTo(15);
    EnterLobby();
    EXPECT_TRUE(VipShown()) << "the first entry opens a sale window and shows it";
    EXPECT_EQ(Vip().typePack, VipMember::TypePack::SALE);
    // The window lasts two days. A moment after it opens, just under 48 hours are left, which
    // reads as 1 day 23 hours here and as 47 hours on the lobby's button. Only the leading
    // characters are compared, so the seconds spent on the way do not matter.
    EXPECT_EQ(driver.TextOf("TextTime").substr(0, 7), "01d:23h");
    driver.Tap("VipMember/Window/Close");
    driver.Wait(0.5);
    EXPECT_FALSE(VipShown());
    EXPECT_TRUE(driver.IsShown("VipButton"));
    EXPECT_TRUE(driver.IsShown("TagVipIcon"));
    EXPECT_EQ(FindObject("LobbyState")->Need<LobbyState>().textCountDownVip->text().substr(0, 3), "47:");

    // Within six hours it waits for the button.
    driver.ShiftClock(5 * HOUR);
    EnterLobby();
    EXPECT_FALSE(VipShown());
    driver.Tap("VipButton");
    driver.Wait(0.6);
    EXPECT_TRUE(VipShown());
    driver.Tap("VipMember/Window/Close");
    driver.Wait(0.5);

    // Now 6.5 hours have passed since the sale showed itself, but only 1.5 since the player opened
    // it by the button. That it shows again means that opening it by hand does not restart the six
    // hours.
    driver.ShiftClock(1.5 * HOUR);
    EnterLobby();
    EXPECT_TRUE(VipShown()) << "six hours on, while the window is open";

    // Read before the purchase, so that the pack's gems can be checked as a difference whatever
    // the player started with.
    const int gems = DataController::Instance()->Gem();
    driver.Tap("BuyVipSale");
    driver.Until("Continue", 5);
    driver.Tap("Continue");
    driver.Wait(3);
    EXPECT_FALSE(VipShown());
    EXPECT_TRUE(DataController::Instance()->HaveUnlockInstantUpgrade());
    EXPECT_EQ(DataController::Instance()->Gem(), gems + Vip().pack.gem);
    EXPECT_FALSE(driver.IsShown("VipButton")) << "a member is offered it no more";

    // Long enough for another showing, and at 13.5 hours in all still inside the two-day window,
    // so it is the membership that keeps the sale away.
    driver.ShiftClock(7 * HOUR);
    EnterLobby();
    EXPECT_FALSE(VipShown());
    EXPECT_FALSE(driver.IsShown("VipButton"));
}

// The game is restarted while the reward still waits for its Continue tap, so the membership has
// to be saved by the purchase and not by the end of the reward screen.
TEST_F(LiveOpsJourney, QuittingOnTheVipRewardKeepsTheMembershipAndItsSkin) {
    PassUpTo(15);
    SeenPiggyIntroduction();
    EnterLobby();
    ASSERT_TRUE(VipShown());
    driver.Tap("BuyVipSale");
    driver.Until("Continue", 5);
    Launch();
    EXPECT_TRUE(DataController::Instance()->HaveUnlockInstantUpgrade());
    // Exactly one: the skin is neither lost by the restart nor handed out a second time.
    EXPECT_EQ(std::ranges::count(record().skins, SkinDataController::VIP_SKIN), 1);
}

TEST_F(LiveOpsJourney, ThePiggyIsIntroducedOncePastEighteenLevelsAndBreaksForItsGemsOnce) {
    // Eighteen passed levels are not yet enough; the nineteenth brings the introduction.
    PassFirstHotel(18);
    EnterLobby();
    EXPECT_FALSE(driver.IsShown("PiggyBankTutorial"));
    EXPECT_FALSE(driver.IsShown("PiggyBankIcon"));

    PassFirstHotel(19);
    EnterLobby();
    ASSERT_TRUE(driver.IsShown("PiggyBankTutorial"));
    EXPECT_TRUE(driver.IsShown("PiggyBankIcon"));
    EXPECT_FALSE(driver.IsShown("PiggyBankIconSlot/CountDown")) << "no deadline yet";
    driver.Tap("Open");
    driver.Wait(0.8);
    ASSERT_TRUE(driver.IsShown("PiggyBankPanel"));
    EXPECT_EQ(driver.TextOf("CurrentGem"), "0");
    EXPECT_FALSE(driver.IsShown("CountDownPanel"));
    driver.Tap("PiggyBankPanel/Window/Close");
    driver.Wait(0.5);
    EXPECT_FALSE(driver.IsShown("PiggyBankPanel"));
    EnterLobby();
    EXPECT_FALSE(driver.IsShown("PiggyBankTutorial")) << "once";

    // Past its first milestone, with most of the day left.
    PiggyProgress& piggy = *record().piggyProgress;
    // The reference points into the live record, so the next lobby entry shows these values.
    piggy.progress = 90;
    piggy.endEstimateTimeStamp = Utils::Now() + 20 * HOUR;
    EnterLobby();
    // Entering the lobby uses up a little of the 20 hours, so the countdown has already dropped to
    // 19 and some minutes.
    EXPECT_EQ(driver.TextOf("PiggyBankIconSlot/CountDown").substr(0, 3), "19:");
    const int gems = DataController::Instance()->Gem();
    driver.Tap("PiggyBankIcon");
    driver.Wait(0.8);
    driver.Tap("BtnBuy");
    driver.Wait(0.5);
    // The piggy pays out its progress, 90, one gem for each point, and the counter has the full
    // sum half a second after the tap, before the gems have flown.
    EXPECT_EQ(DataController::Instance()->Gem(), gems + 90);
    EXPECT_FALSE(driver.IsShown("PiggyBankPanel"));
    EXPECT_FALSE(driver.IsShown("PiggyBankIcon")) << "a bought piggy hides";
    driver.Wait(8);

    // The breaking has played out by now. The restart then shows that the gems were saved and are
    // not paid again.
    Launch();
    EXPECT_EQ(DataController::Instance()->Gem(), gems + 90);
    EXPECT_TRUE(record().piggyProgress->hasBought);
}

TEST_F(LiveOpsJourney, ABoughtPiggyBreaksOnScreenAndItsGemsFlyToTheGemCounter) {
    PassFirstHotel(19);
    // With the introduction marked as seen, it does not open over the icon that the test taps.
    SeenPiggyIntroduction();
    EnterLobby();
    PiggyProgress& piggy = *record().piggyProgress;
    piggy.progress = 90;
    piggy.endEstimateTimeStamp = Utils::Now() + 20 * HOUR;
    EnterLobby();
    // The gem pictures that the lobby shows by itself.
    std::vector<Object*> lobby;
    // Collected before the purchase, so that any gem picture not in this list must come from the
    // burst.
    for (Image* image : Scenes::Instance().Active().GetAllInChildren<Image>()) lobby.push_back(&image->object());
    driver.Tap("PiggyBankIcon");
    driver.Wait(0.8);
    driver.Tap("BtnBuy");
    // Far enough into the purchase for the break clip to be playing, and well before the gems
    // burst.
    driver.Wait(1.7);
    Object* rig = FindObject("PiggyBankInteraction");
    ASSERT_TRUE(rig);
    EXPECT_EQ(rig->Need("PiggyRig").Need<Rig>().CurrentClip(), "break");

    Object& counter = *CurrencyState::Instance()->gemIcon;
    // Finds the burst's gems by name, leaving out inactive ones and the lobby's own. It searches
    // the scene afresh at each call, so gems that have arrived drop out of the result.
    const auto flying = [&lobby] {
        std::vector<Object*> gems;
        for (Image* image : Scenes::Instance().Active().GetAllInChildren<Image>()) {
            Object& gem = image->object();
            if (gem.name == "Gem" && gem.active() && !std::ranges::count(lobby, &gem)) gems.push_back(&gem);
        }
        return gems;
    };
    // The overlay fades some 5.7 s after the purchase, and the gems burst from the piggy's belly; 0.78 s later all
    // of them are on their way to the counter.
    for (int frame = 0; frame < 200 && flying().empty(); ++frame) driver.Wait(0.05);
    // The loop above looks every 0.05 s, for 10 s at most, so this wait counts from the burst
    // itself to within one step.
    driver.Wait(0.78);
    std::vector<Vec2> before;
    for (Object* gem : flying()) before.push_back(gem->WorldPosition());
    // The full number, so none is still to come and none has arrived yet.
    ASSERT_EQ(before.size(), std::size_t(PiggyBankInteractionPanel::BURST_GEMS));
    driver.Wait(0.15);
    const std::vector<Object*> after = flying();
    // The two lists are compared index by index, which only makes sense while they hold the same
    // gems.
    ASSERT_EQ(after.size(), before.size());
    const Vec2 target = counter.WorldPosition();
    for (std::size_t i = 0; i < after.size(); ++i) {
        // Over 0.15 s each gem must head within about 8 degrees of the counter (a cosine above
        // 0.99) and lose more than a tenth of its distance, say from 500 to under 450. A gem that
        // stood still would fail as well, since normalizing a zero vector gives no valid
        // direction.
        const Vec2 moved = after[i]->WorldPosition() - before[i];
        EXPECT_GT(glm::dot(glm::normalize(moved), glm::normalize(target - before[i])), 0.99f) << "straight at it " << i;
        EXPECT_LT(glm::distance(after[i]->WorldPosition(), target), glm::distance(before[i], target) * 0.9f) << i;
    }
    driver.Wait(1);
    EXPECT_TRUE(flying().empty()) << "each goes as it arrives";
    EXPECT_FALSE(FindObject("PiggyBankInteraction"));
}

/// A player who has seen the levels' tutorials, and plays a level by taps.
class PiggyLevelJourney : public LevelJourney {};

TEST_F(PiggyLevelJourney, APiggyFilledInALevelIsShownFullInTheLobbyThatFollows) {
    // Nineteen levels passed, with the second, an easy one, still to play.
    DataController& data = *DataController::Instance();
    // Twenty levels with one left open make the nineteen that the piggy asks for, and leave level
    // 2 to be won.
    for (int id = 1; id <= 20; ++id) data.GetLevelById(1, id)->level = id == 2 ? 0 : 1;
    // Every gift box of the first hotel is marked as claimed, so none is left to come between the
    // win and the piggy.
    for (const GiftBoxModel& box : GiftBoxData::Instance()->giftBoxDatas().arrGiftBoxHotel.at(0).arrGiftBoxModel) {
        GiftBoxData::Instance()->SetHaveClaim(1, box.levelBonus);
    }
    data.gameData.tutorialsData.push_back(PiggyBankController::TUTORIAL_ID);
    TakeTodaysDailyReward();
    SeeTodaysMissions();
    LevelDataController::Instance()->InitCurrentLevel();
    SceneController::Instance()->LoadScene(SceneName::MENU, false);
    driver.Until(SceneName::MENU);
    driver.Wait(3.5);
    // A copy, so both milestone figures below stay those of the pack that was current before the
    // level.
    const PiggyPack tier = *PiggyBankController::Instance()->CurrentPack();
    // One short of the second milestone, so that a single won level is enough to fill the piggy.
    data.gameData.piggyProgress->progress = tier.milestone2 - 1;
    data.SaveData();

    // A fatal failure inside the helper would only leave the helper; the macro ends this test too.
    ASSERT_NO_FATAL_FAILURE(WinNextLevelFromLobby(driver));
    EXPECT_EQ(data.gameData.piggyProgress->progress, tier.milestone2);
    // The lobby shows the piggy taking its last gem, and leaves its full panel open.
    EXPECT_TRUE(driver.RunUntil([this] { return driver.IsShown("PiggyBankPanelFull"); }, 8));
}

}  // namespace
}  // namespace corvessa
