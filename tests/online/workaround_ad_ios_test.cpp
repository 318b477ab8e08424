/*
 * Sends messages by method name to a WorkaroundAdIOS in a scene and checks which names it accepts,
 * that its object is held by the persistent scene, and which address reaches the device's list of
 * opened links.
 */
#include "online/ads/workaround_ad_ios.h"

#include "engine/runtime/object.h"
#include "support/runtime_test.h"

namespace corvessa {
namespace {

class LinkCallbacks : public RuntimeTest {};

TEST_F(LinkCallbacks, OnlyTheStoreLinkIsOpenedAndOtherMethodsAreRefused) {
    WorkaroundAdIOS* links = nullptr;
    BuildWhole([&] { links = &scene().AddChild("Links").Add<WorkaroundAdIOS>(); });
    driver.Step();
    EXPECT_TRUE(Scenes::Instance().persistent().Holds(links->object())) << "it outlasts scene loads";

    EXPECT_TRUE(links->ReceiveMessage("onInviteLinkGenerated", "https://invite.example/1"));
    EXPECT_TRUE(links->ReceiveMessage("onInviteLinkGeneratedFailure", "no network"));
    EXPECT_TRUE(links->ReceiveMessage("onOpenStoreLinkGenerated", "https://store.example/app"));
    EXPECT_FALSE(links->ReceiveMessage("onSomethingElse", "https://other.example"));
    // The invite message was accepted too, so the exact match proves that accepting a message does
    // not by itself open its address.
    EXPECT_THAT(driver.device().openedLinks, testing::ElementsAre("https://store.example/app"));
}

}  // namespace
}  // namespace corvessa
