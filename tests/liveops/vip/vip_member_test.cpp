/*
 * Moves the VIP sale through its weekly cycle by rewriting its stored start time, then checks
 * which pack the popup offers and what a grant does. The start is kept as text in the preferences:
 * a check opens a new window when the last one began more than a week ago or never, and the window
 * stays open for two days. The popup picks its pack when it is shown, so the stored start has to
 * be written before Show. A purchase runs on into the reward panel, and the rest of the grant
 * completes once that has closed.
 */
#include "liveops/vip/vip_member.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/config/skin_data_controller.h"
#include "core/constant.h"
#include "core/utils.h"
#include "engine/runtime/runtime.h"
#include "engine/storage/preferences.h"
#include "liveops/gifts/menu_test.h"
#include "liveops/rewards/pack_button.h"
#include "liveops/vip/vip_member_data.h"
#include "widgets/currency/currency_state.h"

namespace corvessa {
namespace {

// In seconds, the unit of the stored start and of the countdown.
constexpr double DAY = 86400;

/// The VIP popup of the lobby, with the sale window opened a given time ago.
class Vip : public MenuTest {
protected:
    static void SaleOpened(double secondsAgo) {
        Prefs().SetString(VipMemberData::START_KEY, Utils::TimeStampToText(Utils::Now() - secondsAgo));
    }
    // A stored 0 stands for never, so the next check opens a window.
    static void NoSaleYet() { Prefs().SetString(VipMemberData::START_KEY, "0"); }
    static double SaleStart() { return VipMemberData::SaleStart(); }
    static GameData& record() { return data().gameData; }

    static VipMember& Popup() { return CurrencyState::Instance()->popUpVipMember->Need<VipMember>(); }
    VipMember& Show() {
        Popup().object().SetActive(true);
        driver.Step();
        return Popup();
    }
    static bool Shown(const auto& part) { return part && part->object().activeSelf(); }
    // Objects answer for themselves, while the template above goes through a component's object.
    // For a Ref<Object> this overload is preferred, and in both an empty reference counts as not
    // shown.
    static bool Shown(const Ref<Object>& part) { return part && part->activeSelf(); }
};

TEST_F(Vip, TheSaleWindowOpensWhenACheckFindsAWeekGoneAndLastsTwoDays) {
    const struct {
        const char* what;
        // A negative age marks the case with no stored start. Between the second and the seventh
        // day the sale is closed and the start is left alone; after eight days the check writes a
        // new one.
        double openedAgo;
        bool open, opensAnew;
    } windows[] = {
        {"never opened", -1, true, true},
        {"opened a day ago", DAY, true, false},
        {"a second before it closes", 2 * DAY - 1, true, false},
        {"two days and a second ago", 2 * DAY + 1, false, false},
        {"six days ago", 6 * DAY, false, false},
        {"eight days ago", 8 * DAY, true, true},
    };
    for (const auto& row : windows) {
        SCOPED_TRACE(row.what);
        row.openedAgo < 0 ? NoSaleYet() : SaleOpened(row.openedAgo);
        // Read back after writing rather than taken from the value written, so that rounding in
        // the text form cannot upset the exact comparison below.
        const double before = SaleStart();
        EXPECT_EQ(VipMemberData::Instance()->CheckSaleOff(), row.open);
        if (row.opensAnew) {
            EXPECT_NEAR(SaleStart(), Utils::Now(), 1);
        } else {
            EXPECT_EQ(SaleStart(), before);
        }
    }
}

TEST_F(Vip, TheStartUpCountsDownTheOpenWindowAndNothingOnceItHasClosed) {
    const struct {
        const char* what;
        double openedAgo, left;
    } starts[] = {
        {"an hour into the window", 3600, 2 * DAY - 3600},
        {"a day after the window closed", 3 * DAY, 0},
        {"eight days on, when a new window opens", 8 * DAY, 2 * DAY},
    };
    VipMemberData& sale = *VipMemberData::Instance();
    for (const auto& row : starts) {
        SCOPED_TRACE(row.what);
        // The instance counts down a window already, as one does that began its run during a sale.
        SaleOpened(60);
        // Called by hand to repeat what the start-up does, without restarting the game.
        sale.OnRegistered();
        ASSERT_NEAR(sale.timeCountDown, 2 * DAY - 60, 2);
        SaleOpened(row.openedAgo);
        // The second call must replace the countdown left by the first. For the closed window the
        // result has to be 0, not the two days less a minute that were still running.
        sale.OnRegistered();
        EXPECT_NEAR(sale.timeCountDown, row.left, 2);
        driver.Wait(1);
        // The expected value is held at 0, since a finished countdown must not go negative.
        EXPECT_NEAR(sale.timeCountDown, std::max(0.0, row.left - 1), 2) << "and it goes on from there";
    }
}

TEST_F(Vip, AStoredStartWrittenWithADecimalCommaStillReads) {
    Prefs().SetString(VipMemberData::START_KEY, "852112800,5");
    // The half second is kept, which shows that the comma is read as the decimal point and that
    // reading does not just stop there.
    EXPECT_EQ(SaleStart(), 852112800.5);
    Prefs().SetString(VipMemberData::START_KEY, "not a time");
    EXPECT_EQ(SaleStart(), 0) << "unreadable counts as never, which opens a window at the next check";
}

TEST_F(Vip, DuringTheSaleOnlyTheSalePackIsOfferedWithTheWindowCountingDown) {
    NoSaleYet();
    VipMember& popup = Show();
    EXPECT_EQ(popup.typePack, VipMember::TypePack::SALE);
    EXPECT_EQ(popup.pack.id, Constant::IdPackVipmemberSale);
    EXPECT_TRUE(Shown(popup.buttonBuySale));
    EXPECT_FALSE(Shown(popup.buttonBuy));
    EXPECT_TRUE(Shown(popup.ImageSale));
    EXPECT_TRUE(Shown(popup.ItemCountDownSaleOff));
    // One frame has already passed, so just under two days are left and the text, which drops
    // fractions, starts a second below 02d. After 61 s more, 23h:59m:59s becomes 23h:58m:58s.
    EXPECT_EQ(popup.TextTime->text(), "01d:23h:59m:59s");
    driver.Wait(61);
    EXPECT_EQ(popup.TextTime->text(), "01d:23h:58m:58s");
    // The VIP skin's bonuses, one line each, and only those above 0.
    int lines = 0;
    // Counts the visible lines, to be compared with the number of figures above 0 in the
    // configured skin. The test therefore follows the configuration if those figures change.
    for (const Ref<Label>& line : popup.TextInfo) lines += Shown(line) ? 1 : 0;
    const auto& stats = SkinDataController::Instance()->skinData().arrSkin.at(2).arrStat;
    EXPECT_EQ(lines, std::ranges::count_if(stats, [](float stat) { return stat > 0; }));
    // In the popup's own green, which is not the skin panel's.
    ASSERT_GE(stats.size(), 4u);
    EXPECT_EQ(popup.TextInfo[0]->text(), fmt::format("<color=#00ff00ff>+{}% </color>Movespeed", stats[0]));
    EXPECT_EQ(popup.TextInfo[3]->text(), fmt::format("<color=#00ff00ff>+{}s </color>Green time bonus", stats[3]));
}

TEST_F(Vip, AfterTheWindowTheRegularPackIsOfferedAndAWeekLaterTheSaleComesBack) {
    SaleOpened(2 * DAY + 1);
    VipMember& popup = Show();
    EXPECT_EQ(popup.typePack, VipMember::TypePack::DEFAULT);
    EXPECT_EQ(popup.pack.id, Constant::IdPackVipmember);
    EXPECT_TRUE(Shown(popup.buttonBuy));
    EXPECT_FALSE(Shown(popup.buttonBuySale));
    EXPECT_FALSE(Shown(popup.ImageSale));
    // Hidden first so that the next Show really activates the popup again, which is when it
    // chooses its offer.
    popup.object().SetActive(false);

    SaleOpened(8 * DAY);
    Show();
    EXPECT_EQ(Popup().typePack, VipMember::TypePack::SALE);
    EXPECT_NEAR(SaleStart(), Utils::Now(), 1);
}

TEST_F(Vip, TheGrantGivesTheSkinAndThePackOnceAndFinishesOnlyRunningUpgrades) {
    // The window closed a day ago, so the popup offers the regular pack, whose button is the one
    // tapped below.
    SaleOpened(3 * DAY);
    // Item 1 has no upgrade running, marked by a stamp of 0, and item 2 began one a minute ago.
    // The grant must finish the second and leave the 0 as it is.
    record().items = {{.id = 1, .level = 1, .timeStamp = 0}, {.id = 2, .level = 2, .timeStamp = Utils::Now() - 60}};
    VipMember& popup = Show();
    bool selected = false;
    popup.SetInSelectPlay([&selected] { selected = true; });
    const int gems = data().Gem();
    driver.Tap("BuyVip");
    // The second tap comes straight after the first and must have no effect: the skin is in the
    // record once, and the gems are credited once.
    driver.Tap("BuyVip");
    EXPECT_TRUE(SkinDataController::Instance()->CheckUnlockUseSkin(SkinDataController::VIP_SKIN));
    EXPECT_EQ(std::ranges::count(record().skins, SkinDataController::VIP_SKIN), 1);
    EXPECT_EQ(record().items[0].timeStamp, 0);
    EXPECT_EQ(record().items[1].timeStamp, VipMember::FINISHED_STAMP);
    EXPECT_TRUE(data().HaveUnlockInstantUpgrade());

    // Waits for the reward panel's button to appear, since the panel does not open at the moment
    // of the tap.
    driver.Until("Continue", 5);
    driver.Tap("Continue");
    driver.Wait(3);
    EXPECT_EQ(data().Gem(), gems + popup.pack.gem) << "credited once";
    EXPECT_FALSE(popup.object().activeSelf());
    EXPECT_TRUE(selected) << "the skin panel's callback runs once the reward has closed";
}

TEST_F(Vip, TheCloseButtonHidesThePopupAfterItsAnimation) {
    VipMember& popup = Show();
    popup.OnClickClose();
    // The popup has to stay active while its closing animation plays: it is still there after 0.1
    // s and gone by 0.4 s.
    driver.Wait(0.1);
    EXPECT_TRUE(popup.object().activeSelf());
    driver.Wait(0.3);
    EXPECT_FALSE(popup.object().activeSelf());
}

}  // namespace
}  // namespace corvessa
