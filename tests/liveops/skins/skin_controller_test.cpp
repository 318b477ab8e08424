/*
 * Drives the skin picker through its button handlers and watches two results: the state it reports
 * to its host and the skin it stores as selected. SetUp opens the picker on the stored selection,
 * and paging then moves through the configured skins. Coming to an owned skin wears it at once,
 * while one that is not owned is shown without touching the selection. Ownership lives in the
 * player's record, and whether a skin is on offer follows from the player's latest level, so both
 * are arranged before the picker is opened.
 */
#include "liveops/skins/skin_controller.h"

#include <fmt/format.h>

#include "core/config/level_data_controller.h"
#include "liveops/skins/skin_picker_view.h"
#include "support/game_test.h"
#include "widgets/kit.h"

namespace corvessa {
namespace {

/// Stands in for the play panel, and keeps what the wardrobe told it.
class FakeHost : public Component, public ISkinHost {
public:
    std::vector<StateSkin> states;
    int tips = 0;

    void SetPlayInSkin(StateSkin stateSkin) override { states.push_back(stateSkin); }
    void ShowTipGetSkin() override { ++tips; }
    // Needs at least one report already made, because back() on an empty vector is undefined. Call
    // it after the picker's SetUp.
    StateSkin Last() const { return states.back(); }
};

/// Skins as the configuration might list them: the default, one from level 10 of the first hotel, one from the
/// second hotel, and a premium one on offer from the start.
constexpr std::string_view FOUR_SKINS = R"({"arrSkin": [
    {"idSkin": 0, "mapUplock": 1, "stageUnlock": 1, "arrStat": [0, 0, 0, 0]},
    {"idSkin": 1, "mapUplock": 1, "stageUnlock": 10, "arrStat": [10, 0, 5, 2.5]},
    {"idSkin": 2, "mapUplock": 2, "stageUnlock": 5, "arrStat": [15, 10, 10, 2]},
    {"idSkin": 3, "mapUplock": 1, "stageUnlock": 1, "arrStat": [20, 20, 20, 3]}]})";

/// The wardrobe on a screen of an empty scene, for a player whose next level is level 12 of the first hotel.
class Wardrobe : public GameTest {
protected:
    void SetUp() override {
        // The skin list must be installed before the base SetUp starts the game, which reads it.
        SetBuiltIn("skin_data", FOUR_SKINS);
        GameTest::SetUp();
        // Passing levels 1 to 11 makes level 12 the latest, which is past skin 1's level 10 and
        // short of skin 2's hotel. The assertion stops the test if that starting point ever
        // shifts, since the expected states rest on it.
        PassLevels(1, 11);
        ASSERT_EQ(LevelDataController::Instance()->GetLatestLevel()->id, 12);
        Owning({0});
        Object& screen = kit::Screen(scene(), "Screen", theme::PANEL);
        host = screen.Add<FakeHost>();
        picker = BuildSkinPicker(screen, *host);
    }

    // Replaces the whole list of owned skins, so the default skin 0 has to be named each time it
    // should stay owned.
    static void Owning(std::vector<int> skins) { record().skins = std::move(skins); }
    static int Selected() { return SkinDataController::Instance()->SkinSelect(); }
    static bool Shown(const auto& part) { return part->object().activeSelf(); }

    Ref<FakeHost> host;
    Ref<SkinController> picker;
};

TEST_F(Wardrobe, PagingShowsWhatEachSkinIsAndKeepsTheLastOwnedOneWorn) {
    SkinController& skins = *picker;
    skins.SetUp();
    EXPECT_EQ(skins.indexSkin, 0);
    EXPECT_EQ(host->Last(), StateSkin::User);
    EXPECT_FALSE(skins.btnBackSkin->interactable);
    EXPECT_TRUE(skins.btnNextSkin->interactable);
    EXPECT_TRUE(Shown(skins.txtInfoSkin));
    EXPECT_FALSE(skins.btnGetIt->activeSelf());
    EXPECT_TRUE(skins.lightSkin->activeSelf());

    const struct {
        int index;
        StateSkin state;
        bool getIt, lockedNote, grey;
    } pages[] = {
        {1, StateSkin::Unlock, true, false, false},
        // From the second hotel on.
        {2, StateSkin::Lock, false, true, true},
        // On offer from the start, but only to one who has bought it.
        {3, StateSkin::Lock, false, true, true},
    };
    // Each pass presses next once, so the table must list the pages in the order of the skins. The
    // selection stays at 0 throughout, since none of these three is owned.
    for (const auto& page : pages) {
        SCOPED_TRACE(page.index);
        skins.btnNextSkin_Onclick();
        EXPECT_EQ(skins.indexSkin, page.index);
        EXPECT_EQ(host->Last(), page.state);
        EXPECT_EQ(skins.btnGetIt->activeSelf(), page.getIt);
        EXPECT_EQ(Shown(skins.txtStateSkin), page.lockedNote);
        EXPECT_EQ(skins.imgCharacter->material, page.grey ? Material::Grey : Material::Normal);
        EXPECT_FALSE(Shown(skins.txtInfoSkin));
        EXPECT_FALSE(skins.lightSkin->activeSelf());
        EXPECT_EQ(Selected(), 0);
    }
    EXPECT_FALSE(skins.btnNextSkin->interactable);
    // Calling the handler directly gets round the disabled button, so the handler has to keep the
    // index in range by itself.
    skins.btnNextSkin_Onclick();
    EXPECT_EQ(skins.indexSkin, 3) << "the last skin stays on show";

    // One press more than needed: from 3 the index goes to 2, 1 and 0, and the fourth press must
    // leave it at 0.
    for (int back = 0; back < 4; ++back) skins.btnBackSkin_Onclick();
    EXPECT_EQ(skins.indexSkin, 0);
    EXPECT_EQ(host->Last(), StateSkin::User);
}

TEST_F(Wardrobe, AnOwnedSkinIsWornWhenItIsOnShowAndTheNextOpeningStartsThere) {
    // Skin 2 is left out so that paging crosses a gap: the selection goes to 1, stays 1 on page 2,
    // and becomes 3 on page 3.
    Owning({0, 1, 3});
    SkinController& skins = *picker;
    skins.SetUp();
    skins.btnNextSkin_Onclick();
    EXPECT_EQ(Selected(), 1);
    EXPECT_EQ(host->Last(), StateSkin::User);
    EXPECT_TRUE(skins.lightSkin->activeSelf());
    skins.btnNextSkin_Onclick();
    EXPECT_EQ(Selected(), 1) << "skin 2 is not owned";
    skins.btnNextSkin_Onclick();
    EXPECT_EQ(Selected(), 3);
    EXPECT_EQ(host->Last(), StateSkin::User) << "the premium skin, once bought";

    // A selection stored from outside moves nothing on the open picker until SetUp reads it again.
    SkinDataController::Instance()->SetSkinSelect(1);
    skins.SetUp();
    EXPECT_EQ(skins.indexSkin, 1);
    EXPECT_EQ(skins.txtNameSkin->text(), "Valentine Uniform");
}

TEST_F(Wardrobe, OnlyTheBonusesASkinHasAreListedEachWithItsFigureInGreen) {
    SkinController& skins = *picker;
    skins.SetUp();
    // The default skin's four figures are all 0, so no line is shown.
    for (int line = 0; line < 4; ++line) EXPECT_FALSE(Shown(skins.TextInfo[std::size_t(line)])) << line;
    skins.btnNextSkin_Onclick();
    const struct {
        bool shown;
        const char* text;
    } lines[] = {
        {true, "<color=#42BF00>+10% </color>Movespeed"},
        {false, nullptr},
        {true, "<color=#42BF00>+5% </color>Coin bonus"},
        {true, "<color=#42BF00>+2.5s </color>Green time bonus"},
    };
    for (std::size_t line = 0; line < std::size(lines); ++line) {
        SCOPED_TRACE(line);
        EXPECT_EQ(Shown(skins.TextInfo[line]), lines[line].shown);
        if (lines[line].text) EXPECT_EQ(skins.TextInfo[line]->text(), lines[line].text);
    }
}

TEST_F(Wardrobe, ASkinIsOnOfferFromItsLevelOfItsHotelAndInEveryLaterHotel) {
    const SkinModel fromHotel2Level5{.mapUplock = 2, .stageUnlock = 5};
    const struct {
        int chapter, level;
        // The hotel decides first and the level counts only within the same hotel: level 1 of
        // hotel 3 is enough although 1 is below 5, while level 30 of hotel 1 is not.
        bool unlocked;
    } cases[] = {{2, 5, true}, {2, 6, true}, {3, 1, true}, {2, 4, false}, {1, 30, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(SkinController::IsUnlocked(fromHotel2Level5, c.chapter, c.level), c.unlocked)
            << c.chapter << "_" << c.level;
    }
}

TEST_F(Wardrobe, GetItHintsAtTheDailySkinAndTheVipSkinIsWornOnceTheMembershipIsGranted) {
    // Here both further skins are on offer from the first level, so the hint and the VIP offer can
    // be compared. The empty and one-figure stat lists show that a skin may have fewer than four
    // figures.
    SetBuiltIn("skin_data", R"({"arrSkin": [
        {"idSkin": 0, "mapUplock": 1, "stageUnlock": 1, "arrStat": []},
        {"idSkin": 1, "mapUplock": 1, "stageUnlock": 1, "arrStat": []},
        {"idSkin": 2, "mapUplock": 1, "stageUnlock": 1, "arrStat": [15]}]})");
    // The new list is read at the restart. The screen, host and picker are then built again for
    // the restarted game, in place of those made in SetUp.
    Restart();
    Owning({0});
    Object& screen = kit::Screen(scene(), "Screen", theme::PANEL);
    auto& panel = screen.Add<FakeHost>();
    SkinController& skins = BuildSkinPicker(screen, panel);
    skins.SetUp();
    skins.btnNextSkin_Onclick();
    skins.btnGetItSkin_Onclick();
    EXPECT_EQ(panel.tips, 1);
    skins.btnNextSkin_Onclick();
    EXPECT_EQ(panel.Last(), StateSkin::Unlock);
    skins.btnGetItSkin_Onclick();
    EXPECT_EQ(panel.tips, 1) << "the VIP skin has the VIP offer, not the hint";

    // What the membership does when it is granted from that offer.
    record().skins.push_back(SkinDataController::VIP_SKIN);
    // The skin is already owned at this point, and this call alone, with no paging, must select
    // it, show it as worn and take the offer away.
    skins.OnVipMemberGranted();
    EXPECT_EQ(Selected(), SkinDataController::VIP_SKIN);
    EXPECT_EQ(panel.Last(), StateSkin::User);
    EXPECT_FALSE(skins.btnGetIt->activeSelf());
    EXPECT_TRUE(skins.lightSkin->activeSelf());
}

TEST_F(Wardrobe, AStoredChoiceBeyondTheConfiguredSkinsShowsTheLastOne) {
    SkinDataController::Instance()->SetSkinSelect(9);
    picker->SetUp();
    // Four skins are configured, so 9 is brought back to index 3. That skin is reported as locked,
    // because a stored selection does not make a skin owned.
    EXPECT_EQ(picker->indexSkin, 3);
    EXPECT_EQ(host->Last(), StateSkin::Lock);
}

}  // namespace
}  // namespace corvessa
