/*
 * Presses the buttons of the cheat panel in a small game and checks the player's record, the
 * levels and the files on disk. Input goes in through the panel's public text fields and
 * callbacks. Several tests restart the game afterwards, which shows that a change was saved and
 * not just held in memory. The last test needs no game and checks on a folder of its own which
 * files a wipe deletes.
 */
#include "core/cheat/cheat_button.h"

#include "core/config/level_data_controller.h"
#include "core/save/player_wipe.h"
#include "core/small_game_test.h"
#include "engine/storage/preferences.h"

namespace corvessa {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The small game has no lobby, so that the load of "Menu" that ends a jump or a wipe shows in the log.
class CheatPanel : public SmallGameTest {
protected:
    // Each call adds another panel to the scene. The tester callback is set before the step, so it
    // is in place when the panel runs its first frame, and it holds its own copy of the flag
    // because it outlives this call.
    CheatButton& Panel(bool tester) {
        auto& cheat = scene().AddChild("CheatButton").Add<CheatButton>();
        cheat.isTester = [tester] { return tester; };
        driver.Step();
        return cheat;
    }
    // A level without an entry counts as not passed, and so does an entry whose level is 0.
    static bool Passed(int chapter, int id) {
        const LevelState* entry = record().GetLevel(chapter, id);
        return entry && entry->level > 0;
    }
    static std::vector<int> ItemLevels() {
        std::vector<int> levels;
        for (const ItemState& item : record().items) levels.push_back(item.level);
        return levels;
    }
};

TEST_F(CheatPanel, ShowsOnlyOnATestersDevice) {
    EXPECT_FALSE(Panel(false).object().activeSelf());
    EXPECT_TRUE(Panel(true).object().activeSelf());
}

TEST_F(CheatPanel, WinningSetsTheObjectivesCounterAndSpendsTheLevelsTime) {
    struct Case {
        int objectiveId;
        std::vector<int> counters;  // coins, likes, happy guests, served guests
    };
    // Objectives 0 to 3 each fill one counter with the 25 asked for and leave the others alone.
    // Objective 4 belongs to none of them, yet the click still succeeds and spends the time.
    for (const Case& test : {Case{0, {25, 0, 0, 0}}, Case{1, {0, 25, 0, 0}}, Case{2, {0, 0, 25, 0}},
                             Case{3, {0, 0, 0, 25}}, Case{4, {0, 0, 0, 0}}}) {
        SCOPED_TRACE(test.objectiveId);
        LevelData level = Level(1, 2);
        level.objectiveId = test.objectiveId;
        level.objective = 25;
        std::vector<int> counters(4, 0);
        double start = 500;
        CheatButton& cheat = Panel(true);
        // Hands out pointers to the variables of this pass of the loop, so the panel may be
        // clicked only within it.
        cheat.runningLevel = [&]() -> std::optional<CheatLevel> {
            return CheatLevel{&level, &counters[0], &counters[1], &counters[2], &counters[3], &start, 75};
        };
        EXPECT_TRUE(cheat.OnClickCheat());
        EXPECT_EQ(counters, test.counters);
        // The start moves back by the level's 75 seconds, 500 - 75 = 425, as if they had gone by.
        EXPECT_EQ(start, 425);
    }
    // This panel was given no running level, so there is nothing to win.
    EXPECT_FALSE(Panel(true).OnClickCheat());
}

TEST_F(CheatPanel, JumpsToATypedLevelWithAllBeforeItPassed) {
    // The progress begins beyond the target, so the jump also has to take passes away: those in
    // hotel 2 go, while all of hotel 1 counts as passed.
    PassLevels(2, 3);
    CheatButton& cheat = Panel(true);
    cheat.hotelText = "2";
    cheat.levelText = "1";
    ASSERT_TRUE(cheat.OnClickGoToLevel());
    for (int id = 1; id <= LEVELS_EACH; ++id) {
        EXPECT_TRUE(Passed(1, id));
        EXPECT_FALSE(Passed(2, id));
    }
    EXPECT_EQ(levels().currentLevel->Name(), "2_1");
    // A plain jump leaves no level as just won, unlike the jump after a win in the next test.
    EXPECT_EQ(levels().latestPassLevel, nullptr);
    EXPECT_EQ(levels().GetLatestLevel()->Name(), "2_1");
    driver.Wait(0.2);
    // The load comes a moment after the click. Its error is expected and has to be taken, or it
    // would count against the test.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no scene named Menu")));
    Restart();
    EXPECT_TRUE(Passed(1, 4));
    EXPECT_FALSE(Passed(2, 1));
}

TEST_F(CheatPanel, JumpsAsIfTheLevelBeforeHadJustBeenWon) {
    // Crossing into hotel 2 makes the last level of hotel 1 the one just won. Before the very
    // first level there is none, so the name is empty.
    for (const auto& [hotel, level, won] : {std::tuple{"2", "1", "1_4"}, {"1", "3", "1_2"}, {"1", "1", ""}}) {
        SCOPED_TRACE(fmt::format("{}_{}", hotel, level));
        // Cleared in each pass, so the 100 below comes from this jump alone and is not added up.
        levels().totalCoinGain = 0;
        CheatButton& cheat = Panel(true);
        cheat.hotelText = hotel;
        cheat.levelText = level;
        ASSERT_TRUE(cheat.OnClickGoToLevelAfterWin());
        EXPECT_EQ(levels().latestPassLevel ? levels().latestPassLevel->Name() : "", won);
        EXPECT_EQ(levels().totalCoinGain, 100);
    }
}

TEST_F(CheatPanel, RefusesALevelThatIsNotThere) {
    PassLevels(1, 2);
    // An empty field, a word, and a level and a hotel beyond the last one. A refusal has to leave
    // both the passed levels and the current one as they were.
    for (const auto& [hotel, level] : {std::pair{"", "1"}, {"1", ""}, {"x", "1"}, {"1", "9"}, {"4", "1"}}) {
        SCOPED_TRACE(fmt::format("'{}' '{}'", hotel, level));
        CheatButton& cheat = Panel(true);
        cheat.hotelText = hotel;
        cheat.levelText = level;
        EXPECT_FALSE(cheat.OnClickGoToLevel());
        EXPECT_TRUE(Passed(1, 2));
        EXPECT_EQ(levels().currentLevel->Name(), "1_1");
    }
}

TEST_F(CheatPanel, AddsTheTypedGems) {
    data().SetGem(10);
    CheatButton& cheat = Panel(true);
    // The gems carry over from row to row: 10 + 15 = 25, an empty field adds nothing, 25 - 30
    // stops at 0, and a word adds nothing either.
    for (const auto& [typed, gems] : {std::pair{"15", 25}, {"", 25}, {"-30", 0}, {"lots", 0}}) {
        SCOPED_TRACE(typed);
        cheat.gemAdd = typed;
        cheat.OnClickAddGem();
        EXPECT_EQ(data().Gem(), gems);
    }
    Restart();
    EXPECT_EQ(data().Gem(), 0);
}

TEST_F(CheatPanel, SetsEveryUpgradeToItsLowestOrHighestLevel) {
    // Level 2 lies between the lowest and the highest, so the first click has to change every
    // item. The time stamp is a value that neither click may touch.
    for (ItemState& item : record().items) {
        item.level = 2;
        item.timeStamp = 7.5;
    }
    CheatButton& cheat = Panel(true);
    cheat.OnClickMaxUpgrade();
    EXPECT_EQ(ItemLevels(), std::vector<int>(record().items.size(), 3));
    cheat.OnClickClearUpgrade();
    EXPECT_EQ(ItemLevels(), std::vector<int>(record().items.size(), 1));
    for (const ItemState& item : record().items) EXPECT_EQ(item.timeStamp, 7.5);
    Restart();
    EXPECT_EQ(ItemLevels(), std::vector<int>(record().items.size(), 1));
    // The buttons change the entries that are there and neither add nor drop one.
    EXPECT_EQ(record().items.size(), 3 * HOTELS);
}

TEST_F(CheatPanel, WipingStartsANewPlayer) {
    // Read before anything is changed, as the measure for the player after the wipe.
    const int newPlayersGems = data().Gem();
    PassLevels(1, 4);
    data().SetGem(newPlayersGems + 40);
    Prefs().SetInt("rate_us", 1);
    Prefs().Save();
    ReplaceFile(folder.path() / "ads_data.dat", "counters");
    ReplaceFile(folder.path() / "notes.txt", "kept");
    // The preference and the record file have to go at once, while the notes and the lock stay in
    // the folder.
    Panel(true).OnClickResetData();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no scene named Menu")));
    EXPECT_FALSE(Prefs().HasKey("rate_us"));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "ads_data.dat"));
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "notes.txt"));
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "lock"));
    // After a restart the game reads what is on disk, so this fails if the old progress was
    // written back after the wipe.
    Restart();
    EXPECT_EQ(data().Gem(), newPlayersGems);
    EXPECT_FALSE(Passed(1, 1));
    EXPECT_EQ(levels().currentLevel->Name(), "1_1");
}

TEST(RecordFiles, AreFoundByTheirOwnNameNotByTheFoldersPath) {
    const TemporaryFolder root;
    // The folder's own name contains ".dat", so a search through the whole path would match every
    // file in it.
    const Path folder = root.path() / "my.data";
    // A folder that is named like a record. It has to stay, together with the record-like file
    // inside it.
    std::filesystem::create_directories(folder / "old.dat");
    std::filesystem::create_directories(folder / "local-backend");
    // The flag tells whether the file is kept. Names that merely contain ".dat", such as
    // data.datum, are kept; the ending decides.
    const std::vector<std::pair<std::string, bool>> files = {
        {"data.dat", false},
        {"ads_data.dat", false},
        {"ads_inhouse_data.dat", false},
        {"nuvex_time_play.dat", false},
        {"lock", true},
        {"preferences.json", true},
        {"journal.jsonl", true},
        {"data.dat.unreadable", true},
        {"data.datum", true},
        {"old.dat/inner.dat", true},
        {"local-backend/sdk.json", true},
    };
    for (const auto& [name, kept] : files) ReplaceFile(folder / name, name);
    ReplaceFile(root.path() / "beside.dat", "outside");
    // A link goes, but not what it points to.
    std::filesystem::create_symlink(root.path() / "beside.dat", folder / "linked.dat");

    // Four records and the link make 5.
    EXPECT_EQ(DeleteRecordFiles(folder), 5);
    // symlink_status looks at the link itself. A plain exists would follow it and answer for the
    // file it points to.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(folder / "linked.dat")));
    for (const auto& [name, kept] : files) EXPECT_EQ(std::filesystem::exists(folder / name), kept) << name;
    EXPECT_TRUE(std::filesystem::exists(root.path() / "beside.dat"));
}

}  // namespace
}  // namespace corvessa
