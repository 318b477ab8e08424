/*
 * Opens the subscription page inside a running menu, taps its controls and checks what follows:
 * the open panel, the links handed to the device, the popup queue and the currency bar. Both tests
 * start with Open(), which goes through a popup holder, so closing the page must also release that
 * holder. The bar's active states are compared before, during or after the visit, since the page
 * hides the bar and has to bring it back.
 */
#include "liveops/gifts/subscribe_state.h"

#include "engine/runtime/runtime.h"
#include "liveops/gifts/menu_test.h"
#include "widgets/currency/currency_state.h"
#include "widgets/effects/button_effect.h"
#include "widgets/popup_queue/queue_popup.h"
#include "widgets/popup_queue/queue_popup_controller.h"

namespace corvessa {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SubscribePage : public MenuTest {
protected:
    /// As the lobby opens it, through the popup queue.
    SubscribeState& Open() {
        PopupHolder& holder = Instantiate(BuildPopupHolder);
        // The handler is only registered here. The page opens once the holder starts, which is why
        // Open() then runs the game until the panel has changed.
        holder.onStart.Add(holder, [&holder] {
            Panels().ChangeState("SubscribeState");
            Page().popupHolder = holder.object();
        });
        EXPECT_TRUE(driver.RunUntil([] { return OpenPanel() == "SubscribeState"; }, 3));
        driver.Wait(0.5);
        return Page();
    }
    static SubscribeState& Page() { return FindObject("SubCanvas")->Need("SubscribeState").Need<SubscribeState>(); }
    static std::size_t Queued() { return QueuePopupController::Instance()->queuePopups.size(); }
    static bool Sendable(const SubscribeState& page) {
        // The button's own flag and its effect's flag must agree; either one being off counts as
        // not sendable.
        return page.sendBtn->interactable && page.sendBtn->object().Need<ButtonEffect>().IsEnable;
    }
    std::vector<std::string>& Links() { return driver.device().openedLinks; }
};

TEST_F(SubscribePage, SendWaitsForTheTermsThenClosesThePageAndOpensTheSubscriptionPage) {
    EXPECT_EQ(CurrencyState::Instance()->ActiveStates(), "GemCoinEnergy");
    SubscribeState& page = Open();
    EXPECT_EQ(CurrencyState::Instance()->ActiveStates(), "Empty") << "the bar is out of the way";
    EXPECT_FALSE(page.confirm->IsOn());
    EXPECT_FALSE(Sendable(page));
    driver.Tap("Send");
    driver.Wait(0.5);
    EXPECT_EQ(OpenPanel(), "SubscribeState");
    EXPECT_THAT(Links(), IsEmpty());

    driver.Tap("Confirm");
    EXPECT_TRUE(Sendable(page));
    driver.Tap("Confirm");
    EXPECT_FALSE(Sendable(page)) << "only while the box is ticked";
    // The second tap cleared the box, so a third is needed before Send can work.
    driver.Tap("Confirm");
    driver.Wait(1.2);
    driver.Tap("Send");
    EXPECT_THAT(Links(), ElementsAre(AppSettings().Text("subscribeUrl")));
    driver.Wait(0.5);
    EXPECT_EQ(OpenPanel(), "EmptyState");
    EXPECT_EQ(Queued(), 0u) << "the holder is gone, and the queue goes on";
    EXPECT_EQ(CurrencyState::Instance()->ActiveStates(), "GemCoinEnergy");
    EXPECT_FALSE(data().gameData.hasSubscribe) << "the page records nothing, so the lobby goes on offering it";

    // Opened again, it asks again.
    Open();
    EXPECT_FALSE(Sendable(Page()));
}

TEST_F(SubscribePage, ThePolicyOpensThePrivacyPageAndTheCrossClosesWithoutALink) {
    Open();
    driver.Tap("Policy");
    EXPECT_THAT(Links(), ElementsAre(AppSettings().Text("privacyUrl")));
    driver.Wait(0.5);
    EXPECT_EQ(OpenPanel(), "SubscribeState");
    driver.Tap("Close");
    driver.Wait(0.2);
    EXPECT_EQ(OpenPanel(), "SubscribeState") << "it waits for its closing animation";
    driver.Wait(0.2);
    EXPECT_EQ(OpenPanel(), "EmptyState");
    EXPECT_EQ(Queued(), 0u);
    // Still the one link from Policy, so Close added none.
    EXPECT_THAT(Links(), ElementsAre(AppSettings().Text("privacyUrl")));
    EXPECT_EQ(CurrencyState::Instance()->ActiveStates(), "GemCoinEnergy");
}

}  // namespace
}  // namespace corvessa
