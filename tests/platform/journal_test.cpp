/*
 * Checks the journal, a file with one JSON object a line, from three sides: its exact text after
 * events go through the services, its size under a cap, and what the lab's journal command reads
 * back. The tests share one path in the test's folder, so they can damage or block the file that
 * the running services write to.
 */
#include "platform/journal.h"

#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/services/analytics.h"
#include "lab/drive.h"
#include "support/runtime_test.h"

namespace corvessa {
namespace {

using testing::ElementsAre, testing::HasSubstr;

class Journals : public RuntimeTest {
protected:
    const Path file = folder.path() / Journal::FILE_NAME;
};

TEST_F(Journals, EachEntryIsALineOfItsOwnEvenAfterATornOne) {
    // A line cut off in mid-write, without a line break. An entry appended straight to it would be
    // lost along with it.
    ReplaceFile(file, R"({"time":"20)");
    // The number needs more than 32 bits, the line break must stay escaped to keep the entry on
    // one line, and "z" before "a" shows that parameters keep their order.
    Service<Analytics>().LogEvent("won", {{"z", 5'000'000'000}, {"a", "two\nlines"}, {"m", 0.5}});
    Service<Analytics>().SetUserProperty("hotel", "2");
    EXPECT_EQ(ReadFile(file), R"({"time":"20
{"time":"2027-01-04T10:00:00","kind":"analytics","name":"won","parameters":{"z":5000000000,"a":"two\nlines","m":0.5}}
{"time":"2027-01-04T10:00:00","kind":"user_property","name":"hotel","value":"2"}
)");
}

TEST_F(Journals, StaysBelowItsCapAndKeepsTheNewestEntriesWhole) {
    constexpr std::size_t CAP = 1000;
    constexpr int COUNT = 100;
    for (int n = 0; n < COUNT; ++n) {
        // A new Journal for each entry, so the cap has to hold by what is in the file and not by
        // what one object remembers.
        Journal(file, CAP).Write("count", {{"n", n}});
        ASSERT_LE(std::filesystem::file_size(file), CAP);
    }
    // The text alone fills the cap, so the entry is refused with an error, and the checks below
    // show that the older entries survive it.
    Journal(file, CAP).Write("huge", {{"text", std::string(CAP, 'x')}});
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("too long")));

    const std::string text = ReadRequiredFile(file);
    const auto lines = Split(Trim(text), '\n');
    EXPECT_GE(text.size(), CAP / 2);
    // With 18 lines left, for example, they must count from 100 - 18 = 82 up to 99: the newest, in
    // order and without a gap.
    int expected = COUNT - int(lines.size());
    for (const std::string_view line : lines) EXPECT_EQ(ParseJson(line)->at("n").get<int>(), expected++);
}

TEST_F(Journals, AFileThatCannotBeWrittenIsLoggedOnce) {
    // A folder in the file's place makes the writes fail. Two events are lost with one error
    // between them, and writing goes on once the folder is gone.
    std::filesystem::create_directory(file);
    for (const char* name : {"lost", "lost too"}) Service<Analytics>().LogEvent(name);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("journal.jsonl")));

    std::filesystem::remove(file);
    Service<Analytics>().LogEvent("kept");
    EXPECT_THAT(ReadRequiredFile(file), HasSubstr("kept"));
}

TEST_F(Journals, TheLabTellsEachEventOnceAndInOrderAcrossRestarts) {
    Service<Analytics>().LogEvent("before");
    Service<Device>().OpenLink("https://example.com");
    driver.Restart();
    Log::Error("oh dear");
    Service<Analytics>().LogEvent("after");
    TakeErrors();

    // The first command hands over the events from both sides of the restart, so the second finds
    // none left.
    std::istringstream commands("journal\njournal\n");
    std::ostringstream answers;
    Drive(driver, commands, answers);
    EXPECT_EQ(ReplaceAll(answers.str(), R"("time":"2027-01-04T10:00:00",)", ""),
              R"({"ok":true,"events":[{"kind":"analytics","name":"before","parameters":{}},)"
              R"({"kind":"link","url":"https://example.com"},{"kind":"error","line":"oh dear"},)"
              R"({"kind":"analytics","name":"after","parameters":{}}]})"
              "\n"
              R"({"ok":true,"events":[]})"
              "\n");
}

}  // namespace
}  // namespace corvessa
