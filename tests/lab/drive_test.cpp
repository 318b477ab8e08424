/*
 * Sends text commands to the lab's drive loop and checks its JSON answers and what they did to the
 * game. Most tests share a small scene with one button and a cover that can be switched on over
 * it, so that tapping, hiding and covering can be told apart. The coin commands run on another
 * fixture, which has a save file on disk.
 */
#include "lab/drive.h"

#include <sstream>

#include <nlohmann/json.hpp>

#include "core/save/save_file.h"
#include "engine/storage/json.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "support/game_test.h"

namespace corvessa {
namespace {

using testing::HasSubstr;

// Parses the whole output as a single JSON value, so it takes one command at a time.
Json Ask(Driver& driver, const std::string& command) {
    std::istringstream commands(command);
    std::ostringstream answers;
    Drive(driver, commands, answers);
    return Json::parse(answers.str());
}

class DriveCommands : public RuntimeTest {
protected:
    DriveCommands() {
        Object& canvas = scene().AddChild("Canvas").Add<Canvas>(0);
        Object& button = Box::Of(canvas.AddChild("Play")).Sized(200, 100).At(Anchor::TOP_LEFT, {10, -20}).object();
        button.Add<Button>().onClick.Add(button, [this] { ++clicks; });
        button.AddChild("Label").Add<Label>("Go");
        cover = Box::Of(canvas.AddChild("Dimmer")).Fill().object();
        // Once active, the cover takes the taps over the whole canvas; it starts hidden.
        cover->box->blocksInput = true;
        cover->SetActive(false);
        driver.Step();
    }

    // The qualified name is needed because this member hides the free function.
    Json Ask(const std::string& command) { return corvessa::Ask(driver, command); }

    bool Ok(const std::string& command) { return Ask(command)["ok"]; }

    Ref<Object> cover;
    int clicks = 0;
};

TEST_F(DriveCommands, TheTreeTellsWhatIsShownAndWhatCanBeTapped) {
    const Json tree = Ask("tree");
    EXPECT_EQ(tree["scene"], "Test");
    ASSERT_EQ(tree["nodes"].size(), 3);
    // The button's offset of -20 from the top left corner is reported as 20, since the answer
    // counts y downwards.
    EXPECT_EQ(PrintJson(tree["nodes"][1]), R"({"path":"Test/Canvas/Play","rect":[10,20,200,100],"tappable":true})");
    EXPECT_EQ(tree["nodes"][2]["text"], "Go");
    cover->SetActive(true);
    driver.Step();
    EXPECT_EQ(Ask("tree")["nodes"][1]["tappable"], false);
}

TEST_F(DriveCommands, ATapGoesByNamePathOrPlaceAndFailsOnWhatIsHiddenOrCovered) {
    // The point 20, 30 lies in the button's area of 10 to 210 by 20 to 120, and a tap on the label
    // reaches the button around it.
    for (const char* command : {"tap Play", "tap Canvas/Play", "tap Label", "tap 20 30"})
        EXPECT_TRUE(Ok(command)) << command;
    EXPECT_FALSE(Ok("tap Dimmer"));
    // Part of a name does not match.
    EXPECT_FALSE(Ok("tap lay"));
    cover->SetActive(true);
    driver.Step();
    EXPECT_THAT(Ask("tap Play")["error"], HasSubstr("covered by Test/Canvas/Dimmer"));
    EXPECT_FALSE(Ok("tap Label"));
    EXPECT_EQ(clicks, 4);
}

TEST_F(DriveCommands, TimeTheBackgroundAndTheNetworkDoAsTold) {
    EXPECT_FALSE(Ok("until Dimmer 2"));
    EXPECT_NEAR(Time::RealNow(), 2, 0.05);
    for (const char* command : {"until Play", "clock -86400", "background", "wait 58", "network off"}) {
        EXPECT_TRUE(Ok(command)) << command;
    }
    // The 2 s of waiting for Dimmer and the 58 s in the background make one minute, and the clock
    // command takes off a day. Game time below still stands at 2, as it does not run in the
    // background.
    EXPECT_EQ(Time::Local().ToString(), "2027-01-03T10:01:00");
    EXPECT_NEAR(Time::Now(), 2, 0.05);
    EXPECT_FALSE(Service<Device>().IsNetworkReachable());
    EXPECT_FALSE(Ok("tap Play"));
    EXPECT_TRUE(Ok("foreground") && Ok("tap Play"));
}

TEST_F(DriveCommands, NonsenseGetsAnErrorAndNothingWorse) {
    // The last entry is a byte that is not valid UTF-8, and its answer must still parse as JSON.
    for (const char* command : {"dance", "wait", "wait -1", "wait nan", "tap", "drag 1 2 3", "type x", "network maybe",
                                "save", "coins 5", "\xff"}) {
        EXPECT_NE(Ask(command).value("error", ""), "") << command;
    }
}

using DriveTheSaveStore = GameTest;

TEST_F(DriveTheSaveStore, CoinsAreOnDiskByTheAnswer) {
    EXPECT_EQ(Ask(driver, "coins 70")["coins"], 70);
    EXPECT_EQ(save_file::Decode(ReadRequiredFile(folder.path() / save_file::NAME)).coin, 70);
    // 3000000000 is beyond a 32-bit int. None of these may change the balance of 70.
    for (const char* wrong : {"coins", "coins -1", "coins 1.5", "coins 3000000000", "coins many"}) {
        EXPECT_FALSE(Ask(driver, wrong)["ok"]) << wrong;
    }
    EXPECT_EQ(data().Coin(), 70);
}

}  // namespace
}  // namespace corvessa
