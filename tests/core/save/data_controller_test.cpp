/*
 * Checks the player's record in memory and on disk: loading and migrating, saving, limits on
 * amounts, and what follows from a change. The setters of DataController save as they go, so tests
 * compare the live record with OnDisk, which decodes the file afresh. StartOn puts given bytes in
 * place of the file and restarts, which sends them through the normal loading path. Launch alone
 * leaves the record still loading until WaitForRecord, and some tests act in that gap.
 */
#include "core/save/data_controller.h"

#include <limits>

#include "core/config/player_classify_controller.h"
#include "core/messages/message_manager.h"
#include "core/save/save_file.h"
#include "core/small_game_test.h"
#include "core/utils.h"
#include "engine/storage/nrbf.h"
#include "engine/storage/preferences.h"
#include "support/test_data.h"

namespace corvessa {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr int MOST = std::numeric_limits<int>::max();
constexpr int CANDY = int(BoostType::Candy);

struct Inbox : Tracked, IMessageHandle {
    explicit Inbox(YarroMessageType type) { Subscribe(*this, {type}); }
    void Handle(const Message& message) override { messages.push_back(message); }
    std::vector<Message> messages;
};

class SaveStore : public SmallGameTest {
protected:
    Path File(std::string_view name = save_file::NAME) const { return folder.path() / name; }
    // The file must exist, so this can be used only after a save.
    GameData OnDisk() const { return save_file::Decode(ReadRequiredFile(File())); }
    void StartOn(std::string_view bytes) {
        ReplaceFile(File(), bytes);
        Restart();
    }
};

TEST_F(SaveStore, ANewPlayerHasNoFileUntilTheFirstSave) {
    EXPECT_EQ(data().Heart(), 5);
    EXPECT_EQ(levels().currentLevel->Name(), "1_1");
    EXPECT_EQ(record().giftBoxData.arrGiftBoxHotel.size(), HOTELS);
    EXPECT_EQ(ReadFile(File()), std::nullopt);

    data().SetCoin(7);
    // Comparing the whole record as JSON covers each serialised field of the round trip at once.
    const std::string written = ToJson(record());
    Restart();
    EXPECT_EQ(ToJson(record()), written);
}

TEST_F(SaveStore, LoadsAndMigratesFilesOfAnIndependentSerialiser) {
    for (const auto* name : {"save.dat", "save-with-tail.dat"}) {
        SCOPED_TRACE(name);
        StartOn(TestData(name));
        EXPECT_EQ(data().Coin(), 1250);
        EXPECT_THAT(record().packsHaveBuy, ElementsAre("café_東京_🎁"));
        EXPECT_EQ(ToJson(*record().GetItem(1100)), ToJson(ItemState{1100, 3, 852100000.5}));
        EXPECT_THAT(record().machines, IsEmpty());
        EXPECT_TRUE(data().HasItem(3200));
        EXPECT_EQ(levels().currentLevel->Name(), "2_1");
    }
}

TEST_F(SaveStore, LoadsARecordWithNegativeCoinsAsOneWithNone) {
    // Builds a save file by hand: the JSON text is XORed with the key and wrapped as an NRBF
    // string.
    StartOn(nrbf::WriteString(Utils::XOROperator(TestData("fuzz/save/negative-coins.json"), "Concierge")));
    EXPECT_EQ(std::pair(data().Coin(), data().Gem()), std::pair(0, 42));
    data().AddCoin(-5);
    EXPECT_EQ(OnDisk().coin, 0);
}

TEST_F(SaveStore, KeepsEveryFileThatItCouldNotRead) {
    // The first file is cut off, the second is encoded with another key, and the third decodes but
    // has text where coin needs a number. Each is kept under the next free name, and play goes on
    // with a new record of 5 hearts.
    const std::pair<std::string, std::string_view> cases[] = {
        {TestData("save.dat").substr(0, 100), "data.dat.unreadable"},
        {nrbf::WriteString(Utils::XOROperator(TestData("save.json"), "OtherKeys")), "data.dat.unreadable.2"},
        {nrbf::WriteString(Utils::XOROperator(R"({"coin":"many"})", "Concierge")), "data.dat.unreadable.3"},
        {"", "data.dat.unreadable.4"},
    };
    for (const auto& [bytes, keptAs] : cases) {
        StartOn(bytes);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("data.dat"))) << keptAs;
        data().AddCoin(1);
        EXPECT_EQ(std::pair(OnDisk().coin, OnDisk().heart), std::pair(1, 5));
    }
    // Compared only after the last case, so a later failure that overwrote an earlier copy would
    // be noticed.
    for (const auto& [bytes, keptAs] : cases) EXPECT_EQ(ReadFile(File(keptAs)), bytes);
}

TEST_F(SaveStore, AFailureOfAnyFileOperationLeavesTheOldOrTheNewRecordWhole) {
    int failures = 0;
    // Each round lets one more file operation succeed before the failure. The loop ends when a
    // save finishes with the failure still armed, which means that there was no operation left to
    // fail.
    for (;; ++failures) {
        data().SetCoin(1);
        const std::string before = ToJson(OnDisk());
        ASSERT_EQ(OnDisk().coin, 1) << "the save after a failed one goes through";

        files.FailAfter(failures);
        data().SetCoin(2);
        if (files.Armed()) break;

        const std::string after = ToJson(OnDisk());
        EXPECT_EQ(data().Coin(), 2);
        // A failure late in the save may come when the new record is already in place, so both
        // outcomes are allowed. The record in memory keeps the new value either way.
        EXPECT_THAT(after, testing::AnyOf(before, ToJson(record()))) << failures;
        const std::vector<std::string> errors = TakeErrors();
        if (after == before) EXPECT_THAT(errors, ElementsAre(HasSubstr("No space left"))) << failures;
    }
    files.Disarm();
    EXPECT_GE(failures, 6) << "open, several writes, sync, close and rename";
}

TEST_F(SaveStore, NothingIsWrittenBeforeTheRecordHasLoaded) {
    data().SetCoin(500);
    Launch();
    driver.Wait(0.45);
    ASSERT_FALSE(data().IsLoaded());
    // This coin is lost on purpose: saving now would overwrite the 500 on disk with a record that
    // has not been loaded.
    data().AddCoin(1);
    WaitForRecord();
    EXPECT_EQ(data().Coin(), 500);
}

TEST_F(SaveStore, StartUpStepsRunInOrderWhateverOneOfThemThrows) {
    std::vector<int> seen;
    Launch();
    auto& steps = data().startUpSteps;
    // The step goes in front of the others and asks for the player class before it can be known,
    // which throws. The steps after it must still run, as the 5 hearts and level 1 seen by the
    // last one show.
    steps.insert(steps.begin(), {"too early", [] { PlayerClassifyController::Instance()->GetPlayerClassifyLevel(); }});
    steps.push_back({"last", [&] { seen = {data().Heart(), levels().currentLevel->id}; }});
    WaitForRecord();
    EXPECT_THAT(seen, ElementsAre(5, 1));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("too early")));
}

TEST_F(SaveStore, ARecordFromElsewhereIsMigratedAndNotSaved) {
    // The text names only gems; the 3 boosts and item 1100 are filled in by the migration.
    data().ReplaceData(FromJson<GameData>(R"({"gem":9})"));
    EXPECT_EQ(std::tuple(data().Gem(), data().GetBoostQuantity(CANDY), data().HasItem(1100)), std::tuple(9, 3, true));
    EXPECT_EQ(ReadFile(File()), std::nullopt);
}

TEST_F(SaveStore, PushesOnceTheSavesHaveSettledAndOnlyIfSignedInThen) {
    bool signedIn = true;
    int pushes = 0;
    data().isLoggedIn = [&] { return signedIn; };
    data().postData = [&] { ++pushes; };

    data().SaveData();
    driver.Wait(3);
    data().SaveData();
    // The second save restarts the wait: 3 + 4.9 = 7.9 seconds after the first there is still no
    // push. Time at scale 0 does not count, and 0.2 more makes 5.1 seconds since the second save,
    // which is enough.
    driver.Wait(4.9);
    Time::SetScale(0);
    driver.Wait(10);
    EXPECT_EQ(pushes, 0);
    Time::SetScale(1);
    driver.Wait(0.2);
    EXPECT_EQ(pushes, 1);

    // The sign-in is checked when the wait ends, and a push missed then is not made up for after
    // signing in.
    signedIn = false;
    data().SaveData();
    driver.Wait(10);
    signedIn = true;
    driver.Wait(10);
    EXPECT_EQ(pushes, 1);
}

TEST_F(SaveStore, SumsStopAtTheirEnds) {
    const auto addToAll = [](int amount) {
        data().AddCoin(amount);
        data().AddGem(amount);
        data().AddUnlimitedHeartDuration(amount);
    };
    const auto saved = [this] { return std::tuple(OnDisk().coin, OnDisk().gem, OnDisk().unlimitedHeartDuration); };
    addToAll(-5);
    EXPECT_EQ(saved(), std::tuple(0, 0, 0));
    addToAll(5);
    // 5 plus the largest int would overflow, so the sum has to stop at that value.
    addToAll(MOST);
    EXPECT_EQ(saved(), std::tuple(MOST, MOST, MOST));
    EXPECT_EQ(OnDisk().unlimitedHeartTimeStamp, Utils::Now());

    data().AddBoost(CANDY, MOST);
    EXPECT_EQ(OnDisk().GetBoost(CANDY)->quantity, MOST);
}

TEST_F(SaveStore, TheRefillClockRestartsWhenHeartsRiseOrTheFirstIsSpent) {
    const Inbox inbox(YarroMessageType::OnDataChange);
    // The hearts start at 5. Going to 4 spends the first and starts the clock, going on to 3 lets
    // it run, and a rise restarts it. 7 is cut to 5 and still counts as a rise from 4, while 5
    // again changes nothing. The drop from 5 straight to 0 does not restart the clock.
    const struct {
        int set, stored;
        bool restamps;
    } steps[] = {{4, 4, true}, {3, 3, false}, {4, 4, true}, {7, 5, true}, {5, 5, false}, {-1, 0, false}};
    for (const auto& [set, stored, restamps] : steps) {
        // Moves the clock on so that an old stamp cannot equal the present time by chance.
        driver.ShiftClock(60);
        data().SetHeart(set);
        EXPECT_EQ(OnDisk().heart, stored);
        EXPECT_EQ(record().heartTimeStamp == Utils::Now(), restamps) << set;
    }
    EXPECT_EQ(inbox.messages.size(), std::size(steps));
}

TEST_F(SaveStore, TheFirstUseOfABoostIsFreeAndUnreported) {
    const Inbox inbox(YarroMessageType::OnProgressingMission);
    std::vector<std::string> events;
    data().logBoostUse = [&](auto event, auto level) { events.push_back(fmt::format("{} {}", event, level)); };
    levels().currentLevel = levels().GetLevelData(2, 3);

    data().UseBoost(CANDY);
    EXPECT_EQ(data().GetBoostQuantity(CANDY), 3);
    EXPECT_EQ(ReadFile(File()), std::nullopt);

    data().UseBoost(CANDY);
    EXPECT_EQ(OnDisk().GetBoost(CANDY)->quantity, 2);
    EXPECT_THAT(events, ElementsAre("used_booster_candy 2_3"));
    ASSERT_EQ(inbox.messages.size(), 1);
    EXPECT_EQ(inbox.messages[0].data, (std::vector<Message::Value>{11, 1}));

    // Only 2 are left for these three uses, so the last one shows that the stock does not go below
    // 0.
    for (int use = 0; use < 3; ++use) data().UseBoost(CANDY);
    EXPECT_EQ(data().GetBoostQuantity(CANDY), 0);
}

TEST_F(SaveStore, ABoostWithoutASavedStockHasNoneUntilItIsGivenSome) {
    // Under another id the saved stock no longer belongs to this boost, and loading does not
    // replace it with the usual 3.
    record().GetBoost(CANDY)->id = 9000000;
    data().SaveData();
    Restart();
    EXPECT_EQ(data().GetBoostQuantity(CANDY), 0);
    data().AddBoost(CANDY, 2);
    EXPECT_EQ(data().GetBoostQuantity(CANDY), 2);

    data().AddBoost(42, 1);
    EXPECT_EQ(record().GetBoost(42), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("42")));
}

TEST_F(SaveStore, ItemLevelsStayWithinTheirArrays) {
    // Two limits apply: storing cuts 9 to 5, and reading cuts that to the 3 levels the item has
    // and writes the 3 back into the record.
    data().SetItemLevel(1100, 9);
    EXPECT_EQ(record().GetItem(1100)->level, 5);
    EXPECT_EQ(data().GetItemLevel(1100), 3);
    EXPECT_EQ(record().GetItem(1100)->level, 3);

    record().GetItem(1100)->level = -4;
    EXPECT_EQ(data().GetItemLevel(1100), 1);
    data().SetItemLevel(42, 2);
    EXPECT_EQ(data().GetItemLevel(42), 1);
}

TEST_F(SaveStore, AFinishedUpgradeIsFlaggedForItsStation) {
    data().SetItemStamp(1100, 123);
    EXPECT_FALSE(Prefs().HasKey("1100"));
    data().SetItemStamp(1100, 0);
    EXPECT_EQ(Prefs().GetInt("1100"), 1);
}

TEST_F(SaveStore, ADayWithoutAdsEndsAtTheFirstStartOnAnotherDay) {
    data().SetRemoveAdsInDay(true);
    Restart();
    EXPECT_TRUE(data().RemoveAdsInDay());
    driver.ShiftClock(DateTime::SECONDS_PER_DAY);
    // Launch without WaitForRecord is enough here, so the flag is cleared without waiting for the
    // record.
    Launch();
    EXPECT_FALSE(data().RemoveAdsInDay());
    EXPECT_EQ(Prefs().GetInt("DayPlayGame"), 5);
}

}  // namespace
}  // namespace corvessa
