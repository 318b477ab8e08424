/*
 * Checks the order in which the message bus calls its handlers and how it copes with changes,
 * errors, delays and shutdown. Three listeners subscribe one after another and write their letters
 * into one shared string, so the string shows who was called and in what order. Send announces a
 * message, returns that string and empties it for the next round.
 */
#include "core/messages/message_manager.h"

#include "support/game_test.h"

namespace corvessa {
namespace {

using enum YarroMessageType;
using testing::ElementsAre;
using testing::HasSubstr;

/// Writes its letter for each message, and does something more the first time.
struct Listener : Component, IMessageHandle {
    Listener(std::string& log, char name) : calls(log), letter(name) {}

    void OnEnable() override { Subscribe(*this, {OnGameStart}); }
    void Handle(const Message& /*message*/) override {
        calls += letter;
        // The action is cleared before it runs, because it may announce the same message again and
        // would otherwise call itself without end.
        if (once) std::exchange(once, nullptr)();
    }

    std::string& calls;
    char letter;
    std::function<void()> once;
};

class Bus : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        a = Add('a');
        b = Add('b');
        c = Add('c');
    }

    Listener& Add(char letter) { return scene().AddChild("Listener").Add<Listener>(calls, letter); }
    std::string Send() {
        Announce(OnGameStart);
        return std::exchange(calls, {});
    }

    std::string calls;
    Ref<Listener> a, b, c;
};

TEST_F(Bus, CallsEachHandlerOfTheTypeOnceAndTheLastSubscribedFirst) {
    // A repeated subscription neither adds a second call nor moves the handler: the result is cba,
    // not acb.
    Subscribe(*a, {OnGameStart});
    Announce(OnGameEnd);
    EXPECT_EQ(Send(), "cba");

    MessageManager::Instance()->RemoveSubcriber(OnGameStart, *a);
    MessageManager::Instance()->RemoveSubcriber(OnGamePause, *b);
    EXPECT_EQ(Send(), "cb");
}

TEST_F(Bus, FollowsChangesMadeDuringADispatch) {
    // The results fit a walk by index from the end of the list a, b, c. When b removes a, b slides
    // down to index 0 and is called again, hence cbb. When b sends, a full cba runs inside the
    // outer round, which then goes on with a: cb, cba, a.
    const struct {
        std::string_view what;
        std::function<void()> bDoes;
        std::string_view now, next;
    } cases[] = {
        {"adds a handler", [&] { Add('d'); }, "cba", "dcba"},
        {"removes itself", [&] { Unsubscribe(*b); }, "cba", "ca"},
        {"removes one already called", [&] { Unsubscribe(*c); }, "cba", "ba"},
        {"removes one still to come", [&] { Unsubscribe(*a); }, "cbb", "cb"},
        {"removes all", [&] { Unsubscribe(*a), Unsubscribe(*b), Unsubscribe(*c); }, "cb", ""},
        {"sends", [] { Announce(OnGameStart); }, "cbcbaa", "cba"},
    };
    for (const auto& [what, bDoes, now, next] : cases) {
        // Earlier cases add and remove handlers, so each one starts with new listeners.
        SetUp();
        b->once = bDoes;
        EXPECT_EQ(Send(), now) << what;
        EXPECT_EQ(Send(), next) << what;
    }
}

TEST_F(Bus, PassesOverADestroyedHandlerWithoutDisturbingTheRest) {
    // Listener does not unsubscribe when destroyed, so the bus has to notice by itself that the
    // handler is gone.
    Destroy(*a);
    driver.Step();
    c->once = [&] { Add('d'); };
    EXPECT_EQ(Send(), "cb");
    EXPECT_EQ(Send(), "dcb");
}

TEST_F(Bus, AHandlerThatThrowsDoesNotRobTheOthers) {
    b->once = [] { Message{OnGameStart}.Get<int>(); };
    EXPECT_EQ(Send(), "cba");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Listener")));
}

TEST_F(Bus, ADelayRunsOnGameTime) {
    Time::SetScale(0);
    driver.Step();
    MessageManager::Instance()->SendMessageWithDelay({OnGameStart}, 1);
    driver.Wait(3);
    Time::SetScale(1);
    // The 3 seconds at scale 0 do not count: 0.9 is still short of the delay of 1, and 0.9 + 0.2
    // is past it.
    driver.Wait(0.9);
    EXPECT_EQ(calls, "");
    driver.Wait(0.2);
    EXPECT_EQ(calls, "cba");
}

TEST_F(Bus, OutlivesItsSceneAndASecondBus) {
    const Ref second = scene().AddChild("Second").Add<MessageManager>();
    Scenes::Instance().Unload("Boot");
    driver.Step(3);
    EXPECT_FALSE(second);
    EXPECT_EQ(Send(), "cba");
}

TEST_F(Bus, CanBeLeftAndSpokenToWhileTheAppQuits) {
    struct Leaver : Listener {
        using Listener::Listener;
        void OnDestroy() override {
            Unsubscribe(*this);
            Announce(OnChangeScene);
            calls += "left";
        }
    };
    // The persistent scene keeps this object until the app quits, so its OnDestroy runs during the
    // shutdown.
    Scenes::Instance().persistent().AddChild("Leaver").Add<Leaver>(calls, 'l');
    driver.Quit();
    EXPECT_EQ(calls, "left");
}

}  // namespace
}  // namespace corvessa
