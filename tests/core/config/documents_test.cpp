/*
 * Checks how remote values are laid over the built-in JSON documents: a usable one takes effect,
 * an unusable one is logged and passed over, and test mode ignores them. The table-driven tests
 * patch one place in a copy of a built-in document, offer it through remote and restart so that
 * the controllers read it. They then compare one long string of serialised configuration with the
 * string taken before the first patch. Levels can also be updated without a restart.
 */
#include <nlohmann/json.hpp>

#include "core/config/boost_data_controller.h"
#include "core/config/pass_helper_controller.h"
#include "core/config/player_classify_controller.h"
#include "core/config/skin_data_controller.h"
#include "core/small_game_test.h"
#include "engine/storage/assets.h"

namespace corvessa {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class Documents : public SmallGameTest {
protected:
    /// Offers a built-in document as a remote one, with the value at a JSON pointer replaced, and starts again.
    void StartWithRemote(const std::string& name, const std::string& pointer, std::string_view value) {
        Json document = Json::parse(*FindDocument(name));
        // An empty pointer addresses the whole document, so a patch can replace it outright. An
        // index past the end of an array makes the array grow, with nulls in any gap.
        document[Json::json_pointer(pointer)] = Json::parse(value);
        // The assignment drops the values of an earlier call, so each start sees a single remote
        // document. Its key is the last part of the name: HotelsData/hotel_2 is offered as
        // hotel_2.
        remote.values = {{KeyOf(name), document.dump()}};
        Restart();
    }

    static std::string KeyOf(const std::string& name) { return Path(name).filename(); }

    /// What the controllers have made of all their documents.
    static std::string Configuration() {
        // Only the help for a streak of 4 and the ads entries of the current player class are
        // included, so a patch to another row of those documents would not show here.
        const auto classifier = PlayerClassifyController::Instance();
        return ToJson(hotels().hotelsData()) + ToJson(levels().levelsData()) +
               ToJson(BoostDataController::Instance()->Boosts()) + ToJson(SkinDataController::Instance()->skinData()) +
               ToJson(*PassHelperController::Instance()->GetHelperData(4)) +
               ToJson(GiftBoxData::Instance()->giftBoxDatas()) + ToJson(classifier->GetAdsSettings()) +
               ToJson(classifier->GetAdsFullCondition());
    }

    const std::string hotel = "HotelsData/hotel_2", level = "LevelsData/level_2_3";
};

TEST_F(Documents, ARemoteValueReplacesTheBuiltInOneExceptInTestMode) {
    const std::pair<std::string, std::string> places[] = {
        {hotel, "/rooms/0/unlock"},
        {level, "/limitTime"},
        {"boost_data", "/boosts/5"},
        {"skin_data", "/arrSkin/1/coinBonus"},
        {"guarantee_pass_data", "/passHelpers/4/speedMult"},
        {"gift_box_data", "/arrGiftBoxHotel/0/arrGiftBoxModel/0/levelBonus"},
        {"player_classify_data", "/adsFullConditions/0/level"},
    };
    const std::string builtIn = Configuration();
    for (const auto& [name, pointer] : places) {
        remote.isTestMode = false;
        // An entry of boosts is an object, so it is replaced whole, with 98765 as its id; the
        // other places hold plain numbers.
        StartWithRemote(name, pointer, name == "boost_data" ? R"({"id":98765,"unlock":"1_1"})" : "98765");
        EXPECT_THAT(Configuration(), HasSubstr("98765")) << name;
        remote.isTestMode = true;
        // The patched document is still on offer, so only test mode can bring the built-in
        // configuration back.
        Restart();
        EXPECT_EQ(Configuration(), builtIn) << name;
    }
}

TEST_F(Documents, ARemoteValueThatItsReadersCouldNotUseIsLoggedAndPassedOver) {
    // Each row holds the document, the place to patch, the JSON put there and a part of the
    // expected complaint. Some values are wrong only in relation to others: hotel_2 may not have
    // the id 7, and a guest of level 2_3 may not ask for room 1001, which belongs to hotel 1.
    const std::array<std::string, 4> faults[] = {
        {hotel, "", "[]", "expected an object"},
        {hotel, "/id", "7", "id must be 2"},
        {hotel, "/sceneName", R"("Nowhere")", "sceneName"},
        {hotel, "/machines", "[]", "2100 is missing"},
        {hotel, "/machines/0/workTimes", "[1, 2]", "workTimes"},
        {hotel, "/machines/0/count", "[]", "count"},
        {hotel, "/machines/0/activeTimes", "[]", "activeTimes"},
        {hotel, "/machines/0/upgradeGem", "[0]", "upgradeGem"},
        {hotel, "/ingredients/0/golds", "[]", "golds"},
        {hotel, "/ingredients/0/level", "4", "starts at level 4"},
        {hotel, "/rooms/0/upgradeDuration", "[]", "0 levels"},
        {hotel, "/rooms/0/upgradePrices", "[0, 1, 2, 3]", "upgradePrices"},
        {hotel, "/rooms/0/checkInRewards", "[]", "checkInRewards"},
        {hotel, "/rooms/0/checkoutReward", "[]", "checkoutReward"},
        {hotel, "/rooms/0/ordersWaitTime", "[]", "ordersWaitTime"},
        {hotel, "/upgradeRecommends", R"("1_2100_2-3_2100")", "3_2100"},
        {level, "/limitTime", R"("long")", "limitTime"},
        {level, "/difficulty", "3", "difficulty 3"},
        {level, "/objectiveId", "4", "objective 4"},
        {level, "/conditions", "[0, -1]", "condition -1"},
        {level, "/maxQueueCount", "0", "maxQueueCount"},
        {level, "/suffix", R"("_9")", "suffix"},
        {level, "/customers", "[]", "no guests"},
        {level, "/customers/0/roomId", "1001", "no room 1001"},
        {level, "/customers/0/totalOrder", "-1", "totalOrder"},
        {level, "/orders/0/orderIds", "[]", "no orders"},
        {"boost_data", "/boosts/0/id", "7", "is missing"},
        {"boost_data", "/boosts/0/unlock", R"("1_x")", "unlock"},
        {"skin_data", "/arrSkin", R"([{"idSkin":0},{"idSkin":1}])", "skin 2"},
        {"skin_data", "/arrSkin/1/idSkin", "2", "skin 1"},
        {"skin_data", "/arrSkin/1/arrStat", "[1, 2, 3, 4, 5]", "stats"},
        {"guarantee_pass_data", "/passHelpers/4/id", "5", "streak of 4"},
        {"gift_box_data", "/arrGiftBoxHotel", "[{}, {}]", "hotel 3"},
        {"player_classify_data", "/levelThresholds", "[1]", "levelThresholds"},
        {"player_classify_data", "/moneyThresholds", "[1, 2]", "moneyThresholds"},
        {"player_classify_data", "/adsSettingsCollection", "[{}, {}, {}, {}, {}, {}]", "adsSettingsCollection"},
        {"player_classify_data", "/adsFullConditions", "[]", "adsFullConditions"},
    };
    const std::string builtIn = Configuration();
    for (const auto& [name, pointer, value, complaint] : faults) {
        SCOPED_TRACE(name + pointer);
        StartWithRemote(name, pointer, value);
        // A single matcher in ElementsAre demands exactly one error, so one fault must not set off
        // further complaints.
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr('"' + KeyOf(name) + '"'), HasSubstr(complaint))));
        EXPECT_EQ(Configuration(), builtIn);
    }
}

TEST_F(Documents, ARemoteLevelNeedsItsWordInTheKeyAndABuiltInTwin) {
    LevelData changed = Level(1, 2);
    changed.limitTime = 77;
    const std::string builtIn = Configuration();
    // Held across both updates to show that a remote level is written into the existing object, so
    // pointers handed out earlier see the new values.
    const LevelData* const held = levels().GetLevelData(1, 2);

    remote.values = {{"stage_1_2", ToJson(changed)}, {"level_9_1", ToJson(Level(9, 1))}, {"level_", ""}};
    levels().UpdateRemoteConfig();
    EXPECT_EQ(Configuration(), builtIn);

    // The key only has to contain the word; easier_level_b names no hotel or number, so these come
    // from the document itself. The document that breaks off does not keep the other from being
    // applied.
    remote.values = {{"a_level_cut_short", "{"}, {"easier_level_b", ToJson(changed)}};
    levels().UpdateRemoteConfig();
    EXPECT_EQ(held->limitTime, 77);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("a_level_cut_short")));
}

TEST_F(Documents, ABrokenBuiltInDocumentIsLoggedOnceAndTheGameStarts) {
    SetBuiltIn("HotelsData/hotel_3", "{");
    SetBuiltIn("boost_data", "{}");
    Restart();
    // The first document does not parse and the second parses but lacks its boosts. The broken
    // hotel is left out of the list, and a boost without data counts as locked.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("hotel_3"), HasSubstr("boost_data")));
    EXPECT_EQ(hotels().hotelsData().size(), 2);
    EXPECT_FALSE(BoostDataController::Instance()->IsBoostUnlocked(BoostType::Candy));
}

}  // namespace
}  // namespace corvessa
