/*
 * Drives characters through their queue of commands, a ring of fixed size, and checks what is
 * played, how walks are labelled and how fast the clerk moves. Commands are added between frames
 * and taken up by the running loop, so the number of frames stepped decides how far the queue has
 * got. SetUp() puts the only guest 500 s away, which keeps guests out of the clerk's work.
 */
#include "core/config/boost_type.h"
#include "core/messages/message_manager.h"
#include "simulation/hotel_test.h"

namespace corvessa {
namespace {

class RingTest : public HotelTest {
protected:
    void SetUp() override {
        HotelTest::SetUp();
        level.customers = {{.appearDelay = 500, .roomId = 1010}};
    }

    /// A label over a station, as the clerk's walks number it.
    CommandIndexTag& Label(std::string name) {
        Object& holder = scene().AddChild(std::move(name));
        auto& tag = holder.Add<CommandIndexTag>();
        // The qualified name is needed because this method hides the type of the same name.
        tag.indexTag = holder.AddChild("Text").Add<corvessa::Label>();
        return tag;
    }
};

/// Counts how often it is asked to play "Idle".
class CountingCharacter : public CharacterBase {
public:
    int idles = 0;
    std::vector<std::string> played;

    void PlayAnimation(std::string_view animName, bool /*isFlip*/) override {
        played.emplace_back(animName);
        if (animName == IDLE) ++idles;
    }
    void Handle(const Message& /*message*/) override {}
    void OnEnable() override {
        // The ring must exist before the loop that takes commands from it starts.
        AllocateRing(commandLength);
        Start(PlayerLoop());
    }
};

TEST_F(RingTest, AFullRingDropsTheLastStepAndAnEmptyOnePlaysIdleOnce) {
    Build();
    auto& character = scene().AddChild("Character").Add<CountingCharacter>();
    driver.Step(5);
    EXPECT_EQ(character.idles, 1) << "once per stretch of emptiness";
    // The five are added with no frame between them, so none has left the ring when Step4 arrives
    // and finds the four places taken.
    for (int step = 0; step < 5; ++step) character.Add<AnimateCommand>(fmt::format("Step{}", step), false);
    driver.Step(8);
    EXPECT_THAT(character.played, testing::ElementsAre("Idle", "Step0", "Step1", "Step2", "Step3", "Idle"))
        << "the fifth of five steps in a ring of four is lost, one step starts a frame";
}

TEST_F(RingTest, StepLabelsNumberTheClerksWalksInTheOrderItMakesThem) {
    Build();
    game->StartGameLoop();
    driver.Step(3);
    CommandIndexTag &a = Label("A"), &b = Label("B");
    const auto walk = [&](CommandIndexTag& tag) {
        clerk->Add<MoveCommand>(tag.object().WorldPosition() + Vec2{3, 0}, Ref<CommandIndexTag>(tag));
        clerk->Add<NullCommand>();
    };
    // The walks are numbered 1, 2 and 3, and the null steps between them take no number, so A,
    // visited twice, reads 1+3.
    walk(a);
    walk(b);
    walk(a);
    driver.Step();
    EXPECT_EQ(a.indexTag->text(), "1+3");
    EXPECT_EQ(b.indexTag->text(), "2");
    // Once the clerk has reached A and goes on with the step behind the walk, A's walk is done.
    RunUntil([&] { return clerk->activeCommand && clerk->activeCommand->name == "Null"; });
    EXPECT_EQ(a.indexTag->text(), "2");
    EXPECT_EQ(b.indexTag->text(), "1");
}

TEST_F(RingTest, TheClerksSpeedIsDoubledByTheBoostOrTheBuffButNeverMore) {
    const struct {
        std::vector<BoostType> boosts;
        // A buff of 1 leaves the speed alone and 0 doubles it; with the boost as well the factor
        // is still 2, not 4.
        float buff;
        float factor;
    } cases[] = {
        {{}, 1, 1},
        {{BoostType::MoveSpeed}, 1, 2},
        {{}, 0, 2},
        {{BoostType::MoveSpeed}, 0, 2},
    };
    for (const auto& [boosts, buff, factor] : cases) {
        Restart();
        LevelDataController::Instance()->boosts = boosts;
        EnergyBuffValues().EnergyBuff = buff;
        Build();
        Announce(YarroMessageType::OnGamePlay);
        EXPECT_FLOAT_EQ(clerk->navAgent->speed, clerk->moveSpeedBase * factor);
    }
}

}  // namespace
}  // namespace corvessa
