/*
 * Follows boosts through their whole life: picked on a toggle before the level or on the pause
 * panel, used up at the start or by a button in the level, and bought when the stock is empty. The
 * tests set the stock directly in the player's record, call the scripts' click handlers, then look
 * at rooms, guests, machines, texts and analytics events. The stock, the list of picks and the
 * time scale are shared by the whole run, so a test puts them in a known state before it acts.
 */
#include <array>

#include "core/messages/message_manager.h"
#include "flow/level/boost_controls.h"
#include "flow/level/buy_boost_panel.h"
#include "flow/level_test.h"
#include "flow/tutorial/lobby_tutorials.h"
#include "flow/tutorial/tutorial_views.h"
#include "liveops/rewards/reward_panel.h"
#include "simulation/stations/machine_base.h"

namespace corvessa {
namespace {

using testing::Contains;
using testing::ElementsAre;

class Boosts : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        // With the guest due so late, nobody turns up while a test looks at rooms and machines.
        level.customers = {{.appearDelay = 500, .roomId = 1010}};
        // Up to level 21 of the first hotel: every boost but Coin x2 (1_23) is unlocked.
        PassLevels(1, 20);
    }

    static void Stock(BoostType type, int quantity, bool firstTime = false) {
        // Adding nothing makes sure there is an entry, so the pointer from GetBoost can be
        // followed. The fields are then written directly, which also allows a negative stock.
        data().AddBoost(int(type), 0);
        BoostState& stock = *record().GetBoost(int(type));
        stock.quantity = quantity;
        stock.firstTime = firstTime;
    }
    static int StockOf(BoostType type) { return data().GetBoostQuantity(int(type)); }
    // The controller's live list, so tests can clear or fill it through this reference.
    static std::vector<BoostType>& Picked() { return LevelDataController::Instance()->boosts; }

    BoostScript& Toggle(BoostType type, Object* pauseScreen = nullptr) {
        return Instantiate([&](Object& parent) -> BoostScript& { return BuildBoostToggle(parent, type, pauseScreen); });
    }
    static BuyBoostPanel* OpenPanel() {
        BuyBoostPanel* panel = FindOfType<BuyBoostPanel>();
        // A closed panel can still be found until it is really destroyed, so a doomed one counts
        // as closed.
        return panel && !panel->object().Doomed() ? panel : nullptr;
    }
    BoostInGameScript& InLevelButton(BoostType type) const {
        return play->object().Need(fmt::format("Boost{}", int(type))).Need<BoostInGameScript>();
    }
    void BuildLevelWithButtons() {
        BuildLevel();
        InstantiateUnder(play->object(), [this](Object& parent) -> Object& {
            BuildInLevelBoosts(parent, *play);
            return parent;
        });
    }
    // Runs the button's handlers directly, without a pointer, a frame or a look at interactable.
    static void TapButton(Component& script) { script.object().Need<Button>().onClick(); }
    // Takes the events gathered so far. A call whose result is dropped clears them, so that the
    // next one holds just what the step under test has sent.
    std::vector<std::string> Analytics() { return TakeEvents(driver, "analytics", {"name", "parameters"}); }
};

TEST_F(Boosts, TheThreeLevelBoostsPickedOnTheirTogglesActForTheLevel) {
    const float speed = 6, work = 2;
    const struct {
        std::optional<BoostType> picked;
        float clerkSpeed, ovenSeconds;
        int coinFactor;
    } cases[] = {
        {std::nullopt, speed, work, 1},
        {BoostType::MoveSpeed, 2 * speed, work, 1},
        {BoostType::WorkSpeed, speed, work / 2, 1},
        {BoostType::DoubleCoin, speed, work, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picked ? int(*c.picked) : 0);
        Restart();
        // Coin x2 is still locked after the 20 levels of SetUp, so this case needs more of them
        // passed.
        PassLevels(1, 30);
        Picked().clear();
        if (c.picked) {
            Stock(*c.picked, 2);
            Toggle(*c.picked).OnClick();
            EXPECT_EQ(StockOf(*c.picked), 2) << "picking takes nothing";
        }
        BuildLevel();
        oven->isMachineUnlocked = true;
        oven->workDurationBase = work;
        Analytics();
        Begin();
        EXPECT_FLOAT_EQ(clerk->object().Need<NavAgent>().speed, c.clerkSpeed);
        // The duration is derived from the base set above: 2 stays 2, or becomes 1 when WorkSpeed
        // was picked.
        oven->RecomputeWorkDuration();
        EXPECT_FLOAT_EQ(oven->workDuration, c.ovenSeconds);
        EXPECT_EQ(MachineBase::CoinMultiplier(), c.coinFactor);
        if (!c.picked) continue;
        EXPECT_EQ(StockOf(*c.picked), 1) << "the level's start uses one";
        EXPECT_THAT(Analytics(), Contains(fmt::format("booster_use {{\"name\":\"{}\"}}", int(*c.picked))));
    }
}

TEST_F(Boosts, MagicAndCandyActInTheLevelWhileTheStockHoldsOne) {
    BuildLevelWithButtons();
    Begin();
    oven->isMachineUnlocked = true;
    const struct {
        BoostType type;
        int stock;
        bool acts;
    } cases[] = {
        {BoostType::Magic, 1, true},
        {BoostType::Magic, 0, false},
        {BoostType::Candy, 1, true},
        {BoostType::Candy, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.type) << " " << c.stock);
        Stock(c.type, c.stock);
        room->MakeRoomDirty();
        // A dirty room with 4 on its clock tells the two boosts apart: Magic cleans it and leaves
        // the 4, while Candy sets the clock to 0 and leaves the dirt.
        room->timeEslapse = 4;
        TapButton(InLevelButton(c.type));
        if (c.type == BoostType::Magic) {
            EXPECT_EQ(room->state == RoomState::Idle, c.acts);
            EXPECT_EQ(room->timeEslapse, 4);
        } else {
            EXPECT_EQ(room->state, RoomState::Dirt);
            EXPECT_EQ(room->timeEslapse == 0, c.acts);
        }
        // Zero in all four cases: a stock of one is used up, and an empty one does not fall below
        // zero.
        EXPECT_EQ(StockOf(c.type), 0);
        // An empty stock sells instead, with the level held still until the panel closes.
        BuyBoostPanel* panel = OpenPanel();
        EXPECT_EQ(panel != nullptr, !c.acts);
        if (panel) {
            EXPECT_EQ(panel->boostType, c.type);
            driver.Step();
            EXPECT_EQ(Time::Scale(), 0);
            panel->OnClickClose();
            driver.Wait(0.4);
            EXPECT_EQ(Time::Scale(), 1);
            EXPECT_FALSE(OpenPanel()) << "the panel is gone";
        }
    }
}

TEST_F(Boosts, CandyPleasesOnlyGuestsWhoHaveWaitedButEveryRoom) {
    level.customers = {{.appearDelay = 0, .roomId = 1010}};
    BuildLevel();
    Begin();
    RunUntil([this] { return Guest() != nullptr; });
    Stock(BoostType::Candy, 1);
    for (const float waited : {0.05f, 3.f}) {
        Guest()->timeEslapse = waited;
        Guest()->isLike = false;
        room->timeEslapse = 2;
        // Called without the button, this takes nothing from the stock, so the one Candy serves
        // both rounds. A wait of 0.05 is too short and leaves the guest as it was, while 3 is long
        // enough; the room's clock is reset either way.
        play->OnClickCandyBtn(0);
        EXPECT_EQ(Guest()->isLike, waited > 0.1f);
        EXPECT_EQ(Guest()->timeEslapse == 0, waited > 0.1f);
        EXPECT_EQ(room->timeEslapse, 0);
    }
    Stock(BoostType::Candy, 0);
    Guest()->timeEslapse = 3;
    // The argument decides: with 0 the stock is asked first, with -1 it is not.
    play->OnClickCandyBtn(0);
    EXPECT_EQ(Guest()->timeEslapse, 3) << "an empty stock pleases nobody";
    play->OnClickCandyBtn(-1);
    EXPECT_EQ(Guest()->timeEslapse, 0) << "the second chance's call always acts";
}

TEST_F(Boosts, MagicLeavesLockedStationsAlone) {
    BuildLevel();
    Begin();
    Stock(BoostType::Magic, 1);
    // Locked comes first, when the 5 must stay untouched. Unlocked, the same call with the same
    // stock has to cut it.
    for (const bool unlocked : {false, true}) {
        oven->isMachineUnlocked = unlocked;
        oven->state = MachineStates::Working;
        oven->timeRemain = 5;
        play->OnClickMagicBtn(0);
        EXPECT_EQ(oven->timeRemain < 5, unlocked);
    }
}

TEST_F(Boosts, AToggleShowsItsBoostAndPicksWithoutSpending) {
    Stock(BoostType::MoveSpeed, 3);
    Stock(BoostType::WorkSpeed, 0);
    BoostScript& speed = Toggle(BoostType::MoveSpeed);
    BoostScript& time = Toggle(BoostType::WorkSpeed);
    BoostScript& coins = Toggle(BoostType::DoubleCoin);
    EXPECT_EQ(speed.txtAmount->text(), "3");
    EXPECT_EQ(time.txtAmount->text(), "+");
    EXPECT_EQ(coins.unlockText->text(), "Level 1_23 Unlock");
    EXPECT_TRUE(coins.unlockText->object().active());
    EXPECT_FALSE(coins.object().Child(1).active());
    EXPECT_FALSE(coins.object().Need<Button>().interactable);

    speed.OnClick();
    EXPECT_THAT(Picked(), ElementsAre(BoostType::MoveSpeed));
    EXPECT_TRUE(speed.tickItem->active());
    EXPECT_FALSE(speed.amountItem->active());
    EXPECT_TRUE(speed.effect->active());
    EXPECT_EQ(speed.object().Need<Image>().sprite, speed.boostSelectSprite);
    speed.OnClick();
    EXPECT_TRUE(Picked().empty());
    EXPECT_EQ(StockOf(BoostType::MoveSpeed), 3);

    // This goes past the button, which is already switched off, so the script itself has to refuse
    // as well.
    coins.OnClick();
    EXPECT_TRUE(Picked().empty()) << "a locked boost ignores taps";
    time.OnClick();
    EXPECT_TRUE(Picked().empty());
    ASSERT_TRUE(OpenPanel()) << "an empty stock opens the buy panel";
    EXPECT_EQ(OpenPanel()->boostType, BoostType::WorkSpeed);

    // Bought boosts reach every toggle.
    data().AddBoost(int(BoostType::WorkSpeed), 3);
    // The stock was changed behind the toggle's back; on this message it reads the number again.
    Announce(YarroMessageType::OnDataChange);
    EXPECT_EQ(time.txtAmount->text(), "3");
}

TEST_F(Boosts, OnThePausePanelBoostsPickedBeforeTheLevelStay) {
    Stock(BoostType::MoveSpeed, 3);
    Stock(BoostType::Candy, 3);
    // Has to be set before the toggles are built: a boost that is already in the list then counts
    // as picked earlier and is locked.
    Picked() = {BoostType::MoveSpeed};
    Object& pause = scene().AddChild("PauseState");
    BoostScript& before = Toggle(BoostType::MoveSpeed, &pause);
    BoostScript& now = Toggle(BoostType::Candy, &pause);
    EXPECT_TRUE(before.isLocked);
    before.OnClick();
    EXPECT_THAT(Picked(), ElementsAre(BoostType::MoveSpeed));
    now.OnClick();
    EXPECT_THAT(Picked(), ElementsAre(BoostType::MoveSpeed, BoostType::Candy));
    now.OnClick();
    EXPECT_THAT(Picked(), ElementsAre(BoostType::MoveSpeed)) << "picked on the panel itself, it can be dropped";
}

TEST_F(Boosts, TheFirstUnlockedShowingStartsTheBoostsTutorialOnceAndHandsItTheToggle) {
    int tutorials = 0;
    Ref<BoosterTutorial> made;
    // Stands in for the real tutorial: it counts how often one is made and keeps hold of the
    // latest.
    const Template tutorial = [&](Object& parent) -> Object& {
        ++tutorials;
        Object& copy = parent.AddChild("Tutorial");
        made = copy.Add<BoosterTutorial>();
        return copy;
    };
    std::array<Ref<BoostScript>, 2> shown;
    for (Ref<BoostScript>& showing : shown) {
        // The same boost is shown twice in turn. The first showing marks the tutorial as seen, so
        // the second must not make another.
        showing = &Instantiate([&](Object& parent) -> BoostScript& {
            BoostScript& toggle = BuildBoostToggle(parent, BoostType::Candy);
            toggle.tutorialTemplate = tutorial;
            return toggle;
        });
    }
    EXPECT_EQ(tutorials, 1);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->booster.get(), shown[0].get());
    // The new run has to load the record again, so the mark must have been saved and not just held
    // in memory.
    Restart();
    EXPECT_THAT(record().tutorialsData, Contains(int(BoostType::Candy)));
}

TEST_F(Boosts, NoBoostTutorialStartsWhileAnotherTutorialRunsButItCountsAsSeen) {
    // This name belongs to no boost; that some tutorial is running is enough to hold back the
    // toggle's own.
    Instantiate(BuildTutorialNamed, std::string("none of ours"));
    int tutorials = 0;
    Instantiate([&](Object& parent) -> Object& {
        BoostScript& toggle = BuildBoostToggle(parent, BoostType::Candy);
        toggle.tutorialTemplate = [&tutorials](Object& under) -> Object& {
            ++tutorials;
            return under.AddChild("Tutorial");
        };
        return toggle;
    });
    EXPECT_EQ(tutorials, 0);
    // Marked although it was not shown, so it will not turn up at a later showing either.
    EXPECT_THAT(record().tutorialsData, Contains(int(BoostType::Candy)));
}

TEST_F(Boosts, TheInLevelCountReadsPlusHundredOrMore) {
    BuildLevelWithButtons();
    BoostInGameScript& magic = InLevelButton(BoostType::Magic);
    const struct {
        int stock;
        std::string shown;
        // The plus sign is drawn at twice the normal size. The 7 comes after it on the same
        // button, so the text must also shrink back. 100 is still written out, and 101 is the
        // first to read 99+.
        float size;
    } cases[] = {{0, "+", 2 * magic.size},
                 {-2, "+", 2 * magic.size},
                 {7, "7", magic.size},
                 {100, "100", magic.size},
                 {101, "99+", magic.size}};
    for (const auto& c : cases) {
        Stock(BoostType::Magic, c.stock);
        magic.ShowBoostQuantity();
        EXPECT_EQ(magic.count->text(), c.shown);
        EXPECT_EQ(magic.count->style().size, c.size);
    }
}

TEST_F(Boosts, TheFirstInLevelUseEverTakesNothing) {
    BuildLevelWithButtons();
    Begin();
    // With firstTime set the first tap is free and the stock stays at 2. That tap also clears the
    // mark, so the second one leaves 1.
    Stock(BoostType::Magic, 2, true);
    TapButton(InLevelButton(BoostType::Magic));
    EXPECT_EQ(StockOf(BoostType::Magic), 2);
    TapButton(InLevelButton(BoostType::Magic));
    EXPECT_EQ(StockOf(BoostType::Magic), 1);
}

TEST_F(Boosts, TheBuyPanelSellsForGemsOrAVideo) {
    BuyBoostPanel& panel = Instantiate(BuildBuyBoostPanel);
    panel.Init(BoostType::Magic, {});
    EXPECT_EQ(panel.tittle->text(), "Magic Hat");
    Stock(BoostType::Magic, 0);
    // Drops what opening the panel has reported, so the later check sees the purchase.
    Analytics();

    // One gem short of the price of 20: nothing is taken, nothing is given and the panel stays
    // open.
    data().SetGem(19);
    panel.OnClickBuyBoostLessAmount(1);
    EXPECT_EQ(data().Gem(), 19) << "short of gems, the shop is asked for";
    EXPECT_EQ(StockOf(BoostType::Magic), 0);
    EXPECT_TRUE(OpenPanel());

    // What was bought is credited when the reward panel that shows it is claimed.
    const auto claim = [this] {
        EXPECT_TRUE(driver.RunUntil([] { return FindOfType<RewardPanel>() != nullptr; }, 2));
        // A failed EXPECT does not end the test, so the panel is looked up again and tested before
        // use.
        if (RewardPanel* reward = FindOfType<RewardPanel>()) reward->OnClickReceiveReward();
        driver.Wait(0.4);
    };
    data().SetGem(20);
    panel.OnClickBuyBoostLessAmount(1);
    // The gems go at once, while the boost arrives with the claim below.
    EXPECT_EQ(data().Gem(), 0);
    claim();
    EXPECT_EQ(StockOf(BoostType::Magic), 1);
    EXPECT_THAT(Analytics(), testing::IsSupersetOf({"buy_booster_purchase {\"4000000\":1}"}));
    driver.Wait(0.4);
    EXPECT_FALSE(OpenPanel()) << "a purchase closes the panel";

    VideosReady();
    // The purchase closed the first panel, so the video is tried on a new one.
    BuyBoostPanel& again = Instantiate(BuildBuyBoostPanel);
    again.Init(BoostType::Candy, {});
    EXPECT_THAT(Analytics(), Contains("buy_booster_open {\"5000000\":1}"));
    Stock(BoostType::Candy, 0);
    again.ClickAd();
    // Switched off as soon as the video is asked for, so a second tap cannot start another.
    EXPECT_FALSE(again.adsBtn->Need<Button>().interactable);
    claim();
    // The credit may take some frames after the claim, so this waits for it, for 5 seconds at
    // most.
    RunUntil([] { return StockOf(BoostType::Candy) == 1; }, 5);
    EXPECT_EQ(AdsController::Instance()->adsDataCollection.GetAdsDataByName("freeBoost").adsCount, 1);
}

}  // namespace
}  // namespace corvessa
