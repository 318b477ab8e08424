/*
 * Follows reward packs from the catalogue text to the player's stored data, by two routes that
 * must stay apart. A tapped button books a purchase in the record, the preferences and on the
 * message bus but credits nothing, while the silent grant credits a pack's contents and books
 * nothing. The fixture installs its catalogue before the game starts, and tests that replace the
 * text restart so that it is read again. Several tests restart before their checks, so that those
 * values come from what was saved rather than from memory.
 */
#include <climits>

#include "core/config/boost_type.h"
#include "core/messages/message_manager.h"
#include "engine/storage/preferences.h"
#include "liveops/rewards/credit_pack.h"
#include "liveops/rewards/iap_pack_controller.h"
#include "liveops/rewards/iap_silent_processer.h"
#include "liveops/rewards/pack_button.h"
#include "liveops/rewards/reward_icon.h"
#include "support/game_test.h"
#include "widgets/kit.h"

namespace corvessa {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr int SPEED = int(BoostType::MoveSpeed), CANDY = int(BoostType::Candy);
// The quantity a new player already holds of the speed and candy boosts, so boost expectations are
// written as this plus what the pack gave.
constexpr int FIRST_STOCK = 3;

/// Notes the pack ids that are announced on the bus.
struct Purchases : Tracked, IMessageHandle {
    std::vector<std::string> ids;
    void Handle(const Message& message) override { ids.push_back(message.Get<std::string>()); }
};

class Rewards : public GameTest {
protected:
    // The catalogue has to be in place before SetUp starts the game. The second "bag" carries a
    // different price so that a lookup that took the last match would show, and "vip_member" has a
    // price but no contents.
    Rewards() {
        SetBuiltIn("iap_packs", R"({"packs": [
            {"id": "bag", "price": 2.5, "lifeTime": 60, "gem": 10, "coin": 200, "unlimitedHeartTime": 600,
             "skin2": true, "items": [1000000], "amounts": [2]},
            {"id": "bag", "price": 99},
            {"id": "vip_member", "price": 20}]})");
    }

    PackButton& ShowButton(const std::string& packId) {
        Subscribe(purchases, {YarroMessageType::OnBuyIAP});
        PackButton& button = Instantiate([&](Object& parent) -> PackButton& {
            return BuildPackButton(kit::Screen(parent, "Shop", theme::POPUP), "Buy", packId);
        });
        // One frame passes before the button is handed over, so that a test acts on a screen that
        // has already been stepped.
        driver.Step();
        return button;
    }

    /// Taps, and waits until the button will take the next tap.
    void Buy() {
        driver.Tap("Buy");
        driver.Wait(1.1);
    }

    /// Starts again with these packs waiting for the silent grant.
    void LaunchWithWaiting(const std::vector<std::string>& packIds) {
        // The hook runs inside Launch and fills the queue before the test moves time on. It holds
        // its own copy of the ids.
        extend = [this, packIds](Object& controllers) {
            processer = controllers.GetInChildren<IAPSilentProcesser>();
            processer->iapPacks = packIds;
        };
        Launch();
        // Cleared so that a later Restart in the same test does not queue the packs again, which
        // would double the amounts expected there.
        extend = {};
    }

    Purchases purchases;
    Ref<IAPSilentProcesser> processer;
};

TEST_F(Rewards, TheCatalogueGivesTheFirstPackOfAnId) {
    const Packs& packs = IAPPackController::Instance()->packs;
    EXPECT_EQ(packs.GetPackPrice("bag"), 2.5f);
    EXPECT_EQ(packs.GetPackLifeTime("bag"), 60);
    // Ids match by exact case. A miss is a null pointer from the lookup, but a plain 0 from the
    // price and life time getters, so a caller of those cannot tell a missing pack from a free
    // one.
    EXPECT_EQ(packs.GetPackById("Bag"), nullptr);
    EXPECT_EQ(packs.GetPackPrice("Bag"), 0);
    EXPECT_EQ(packs.GetPackLifeTime("Bag"), 0);
}

TEST_F(Rewards, AnUnusableCatalogueIsLoggedAndEmpty) {
    // In turn: text that is not JSON, items without their amounts, and an item id the catalogue
    // does not accept. One bad pack empties the whole list, with a single logged error that names
    // the catalogue.
    for (const char* text :
         {"{", R"({"packs": [{"items": [1000000]}]})", R"({"packs": [{"items": [6000000], "amounts": [1]}]})"}) {
        SetBuiltIn("iap_packs", text);
        Restart();
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("iap_packs"))) << text;
        EXPECT_THAT(IAPPackController::Instance()->packs.packs, IsEmpty());
    }
}

TEST(RewardIcons, NoItemIdFallsOutsideTheIcons) {
    EXPECT_EQ(IconOfItem(CANDY), RewardIcon::Candy);
    EXPECT_EQ(IconOfItem(int(BoostType::Heart)), RewardIcon::Heart);
    EXPECT_EQ(IconOfItem(9000000), std::nullopt);
    // A negative id must be refused as well as one that is too large, since either would otherwise
    // index outside the icons.
    EXPECT_EQ(IconOfItem(-SPEED), std::nullopt);
}

TEST_F(Rewards, CreditingMultipliesAndSavesEverythingButTheSkin) {
    // The multiplier applies to each amount, and an item listed twice is summed: speed gets (1 +
    // 3) * 2 = 8 and candy 2 * 2 = 4. The skin flag is ignored, so the record still holds skin 0
    // alone.
    CreditPack({.gem = 5,
                .coin = 70,
                .unlimitedHeartTime = 90,
                .skin1 = true,
                .items = {SPEED, CANDY, SPEED},
                .amounts = {1, 2, 3}},
               2);
    Restart();
    EXPECT_EQ(data().Gem(), 10);
    EXPECT_EQ(data().Coin(), 140);
    EXPECT_EQ(data().UnlimitedHeartDuration(), 180);
    EXPECT_EQ(data().GetBoostQuantity(SPEED), FIRST_STOCK + 8);
    EXPECT_EQ(data().GetBoostQuantity(CANDY), FIRST_STOCK + 4);
    EXPECT_THAT(record().skins, ElementsAre(0));
}

TEST_F(Rewards, CreditingSaturates) {
    const Pack huge{
        .gem = INT_MAX, .coin = INT_MAX, .unlimitedHeartTime = INT_MAX, .items = {SPEED}, .amounts = {INT_MAX}};
    // The first call overflows in the multiplication by 2, the second in the addition to a balance
    // already at INT_MAX. Both have to stop at the limit rather than wrap to a negative number.
    CreditPack(huge, 2);
    CreditPack(huge);
    for (const int sum :
         {data().Gem(), data().Coin(), data().UnlimitedHeartDuration(), data().GetBoostQuantity(SPEED)}) {
        EXPECT_EQ(sum, INT_MAX);
    }
}

TEST_F(Rewards, AFaultyPackGivesWhatItCanAndTakesNothing) {
    CreditPack({.gem = 9, .unlimitedHeartTime = 60});
    // Negative gems and heart time leave the balances from the first pack alone. Of the items, 42
    // is unknown and logged, the speed entry of -2 is passed over, the next one adds 1, and candy
    // has no matching amount and so adds nothing.
    CreditPack({.gem = -5, .unlimitedHeartTime = -30, .items = {42, SPEED, SPEED, CANDY}, .amounts = {1, -2, 1}});
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("42")));
    EXPECT_EQ(data().Gem(), 9);
    EXPECT_EQ(data().UnlimitedHeartDuration(), 60);
    EXPECT_EQ(data().GetBoostQuantity(SPEED), FIRST_STOCK + 1);
    EXPECT_EQ(data().GetBoostQuantity(CANDY), FIRST_STOCK);
}

TEST_F(Rewards, HeartTimeIsAddedToWhatIsLeft) {
    struct Case {
        double elapsed;
        int credited, expected;
    };
    // With 1000 s stored and 400.5 s gone, 599.5 s are left, which reads as 600, or 660 after
    // adding 60. Once the time has run out, a credit counts from now, so the result is 60 and not
    // a sum with a negative rest. A clock set back by 5000 s must not lengthen the time: 1000
    // stays 1000, plus 60.
    for (const Case c : {Case{400.5, 60, 660}, {400.5, 0, 600}, {5000, 60, 60}, {5000, 0, 0}, {-5000, 60, 1060}}) {
        data().SetUnlimitedHeartDuration(1000);
        driver.ShiftClock(c.elapsed);
        CreditPack({.unlimitedHeartTime = c.credited});
        EXPECT_EQ(data().UnlimitedHeartDuration(), c.expected) << c.elapsed << " s later, plus " << c.credited;
    }
}

TEST_F(Rewards, ATapBooksThePurchaseOnceAndCreditsNothing) {
    PackButton& button = ShowButton("bag");
    std::vector<std::string> granted;
    button.onPackGranted.Add(button, [&](const std::string& id) { granted.push_back(id); });
    EXPECT_EQ(driver.TextOf("Buy/Label"), "$2.50");

    driver.Tap("Buy");
    // This tap follows at once, before the button accepts another, and must not grant a second
    // time. After the wait the same pack can be bought again.
    driver.Tap(Vec2{640, 360});
    EXPECT_THAT(granted, ElementsAre("bag"));
    driver.Wait(1.1);
    Buy();
    EXPECT_THAT(granted, ElementsAre("bag", "bag"));
    EXPECT_THAT(purchases.ids, ElementsAre("bag", "bag"));

    Restart();
    EXPECT_THAT(record().packsHaveBuy, ElementsAre("bag", "bag"));
    // Two purchases at 2.50 add up to 5, and the gems below stay at 0 because crediting is left to
    // the listeners of onPackGranted.
    EXPECT_EQ(Prefs().GetFloat("total_spended"), 5);
    EXPECT_EQ(Prefs().GetInt("bag_bought_time_stamp"), 4);
    EXPECT_EQ(data().Gem(), 0);
}

TEST_F(Rewards, ListenersFindThePurchaseBookedAndHearTheIdThatWasGranted) {
    PackButton& button = ShowButton("vip_member");
    // Changing packId in the middle of the grant shows that the next listener still receives the
    // id the grant began with. The flag passed along with it is true only if the purchase was
    // booked before the listeners were called.
    button.onPackGranted.Add(button, [&](const std::string& /*id*/) { button.packId = "bag"; });
    testing::MockFunction<void(std::string, bool)> heard;
    button.onPackGranted.Add(button, [&](const std::string& id) { heard.Call(id, data().HaveUnlockInstantUpgrade()); });
    EXPECT_CALL(heard, Call("vip_member", true));
    Buy();
}

TEST_F(Rewards, AnUnknownPackIsLoggedAndGrantsNothing) {
    PackButton& button = ShowButton("missing");
    // No listener may run for an id the catalogue lacks, so this one fails the test if it is
    // called.
    button.onPackGranted.Add(button, [](const std::string& id) { ADD_FAILURE() << "Granted " << id; });
    Buy();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("missing")));
    EXPECT_THAT(record().packsHaveBuy, IsEmpty());
    EXPECT_THAT(purchases.ids, IsEmpty());
    EXPECT_FALSE(Prefs().HasKey("missing_bought_time_stamp"));
}

TEST_F(Rewards, ACustomPackRecordsItsIdOnlyWhileShown) {
    PackButton& button = ShowButton("bag");
    Object& alias = Instantiate([&](Object& parent) -> Object& {
        auto& custom = parent.AddChild("Alias").Add<CustomPack>();
        custom.customPackId = "alias";
        custom.buyButton = button;
        return custom;
    });
    // Shown, a tap records the button's own id and then the custom one; hidden, just the button's.
    // The three passes give bag and alias, then bag, then bag and alias, and the bus must carry
    // the same sequence.
    for (const bool shown : {true, false, true}) {
        alias.SetActive(shown);
        Buy();
    }
    EXPECT_THAT(record().packsHaveBuy, ElementsAre("bag", "alias", "bag", "bag", "alias"));
    EXPECT_EQ(purchases.ids, record().packsHaveBuy);
}

TEST_F(Rewards, TheSilentGrantCreditsCoinsTooButBooksNoPurchase) {
    LaunchWithWaiting({"bag", "missing", "bag"});
    // The grant falls between 0.9 s and 1.1 s after the launch. The processer is gone afterwards,
    // which empties the reference held by the fixture.
    driver.Wait(0.9);
    EXPECT_EQ(data().Gem(), 0);
    driver.Wait(0.2);
    EXPECT_FALSE(processer);

    Restart();
    // The unknown id in the middle does not stop the pack after it, so "bag" is credited twice: 2
    // * 10 gems, 2 * 200 coins, 2 * 600 s of hearts and 2 * 2 speed boosts.
    EXPECT_EQ(data().Gem(), 20);
    EXPECT_EQ(data().Coin(), 400);
    EXPECT_EQ(data().UnlimitedHeartDuration(), 1200);
    EXPECT_EQ(data().GetBoostQuantity(SPEED), FIRST_STOCK + 4);
    EXPECT_THAT(record().packsHaveBuy, IsEmpty());
    EXPECT_FALSE(Prefs().HasKey("total_spended"));
}

TEST_F(Rewards, TheSilentGrantWaitsUntilItIsAllowed) {
    LaunchWithWaiting({"bag"});
    // With no start-up steps recorded the packs stay queued, even well past the usual delay of
    // about a second. Setting canProcessIAP releases them on the next frame.
    data().startUpSteps.clear();
    driver.Wait(3);
    EXPECT_EQ(data().Gem(), 0);
    processer->canProcessIAP = true;
    driver.Step();
    EXPECT_EQ(data().Gem(), 10);
}

}  // namespace
}  // namespace corvessa
