/*
 * Checks how game data gets to disk and back: binary and JSON encoding, file replacement,
 * preferences, settings, translated texts and the names reserved for game files. The plain TESTs
 * mostly call the conversions directly, while the TEST_F ones run a whole runtime through driver.
 * Those share a temporary folder and a files object that can make a chosen file operation fail. A
 * typical case arms such a failure, runs a frame or a restart, then compares the logged errors and
 * the file contents.
 */
#include <cmath>

#include "core/save/save_file.h"
#include "engine/services/download.h"
#include "engine/storage/assets.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/json.h"
#include "engine/storage/localization.h"
#include "engine/storage/nrbf.h"
#include "engine/storage/preferences.h"
#include "engine/ui/label.h"
#include "online/ads/ads_controller.h"
#include "platform/http_hosted_backend.h"
#include "platform/journal.h"
#include "sdk/ad_inhouse_controller.h"
#include "support/runtime_test.h"
#include "support/test_data.h"

namespace corvessa {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Nrbf, ReadsAndWritesWhatAnIndependentSerialiserWrote) {
    EXPECT_EQ(nrbf::ReadString(TestData("ads.dat")), TestData("ads.json"));
    EXPECT_EQ(nrbf::WriteString(TestData("ads.json")), TestData("ads.dat"));
    // This one's length takes two bytes.
    EXPECT_EQ(nrbf::WriteString(nrbf::ReadString(TestData("save-with-tail.dat"))), TestData("save.dat"));
}

TEST(Nrbf, RefusesEveryTruncationAndEveryWrongField) {
    const std::string whole = TestData("ads.dat");
    // The bound leaves out the full length, which is valid. Shorter prefixes, the empty one
    // included, must throw instead of yielding part of the text.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        EXPECT_THROW(nrbf::ReadString(whole.substr(0, length)), nrbf::FormatError) << length;
    }
    // An offset and the bytes written over the file there. The size stays the same, so these cases
    // are refused for their content and not for a missing end.
    const std::pair<std::size_t, std::string> damage[] = {
        {0, "\x01"},
        {1, "\x02"},
        {9, "\x02"},
        {17, "\x05"},
        {22, "\x7f"},
        {22, "\xff\xff\xff\xff\x7f"},
        {22, "\xff\xff\xff\xff\xff\x01"},
        {whole.size() - 1, "\x0a"},
    };
    for (const auto& [at, bytes] : damage) {
        EXPECT_THROW(nrbf::ReadString(std::string(whole).replace(at, bytes.size(), bytes)), nrbf::FormatError) << at;
    }
}

enum class Size { Small, Large };

struct Base {
    int id = 7;
    JSON_FIELDS(id)
};

struct Order : Base {
    std::string name;
    float price = 0;
    double stamp = 0;
    Size size = Size::Small;
    // One default element, so that a list left out of the text can be told from one that was
    // emptied.
    std::vector<Base> extras{{}};
    std::optional<Base> gift;
    JSON_FIELDS_AFTER(Base, name, price, stamp, size, extras, gift)
};

TEST(JsonRecords, AreWrittenInOrderWithShortestNumbersAndReadBack) {
    // Holds the awkward values: a quote, a backslash, a control character and a byte that is not
    // UTF-8, which comes out as U+FFFD. 0.1f must print as 0.1 and not with the digits of its
    // double, and the whole-valued stamp keeps its .0.
    const Order order{{1}, "caf\u00e9 \"\\\n\x01\xff", 0.1f, 4007700000, Size::Large, {{2}, {3}}};
    const std::string text = ToJson(order);
    EXPECT_EQ(text,
              "{\"id\":1,\"name\":\"caf\u00e9 \\\"\\\\\\n\\u0001\ufffd\",\"price\":0.1,\"stamp\":4007700000.0,"
              "\"size\":1,\"extras\":[{\"id\":2},{\"id\":3}],\"gift\":null}");
    // Texts are compared because the stray byte is already replaced in the first one, so the
    // record itself would not come back equal.
    EXPECT_EQ(ToJson(FromJson<Order>(text)), text);
    EXPECT_NO_THROW(FromJson<Order>(ToJson(Order{.price = INFINITY, .stamp = NAN})));
}

TEST(JsonRecords, KeepDefaultsSkipStrangersAndSaturate) {
    // 1e300 fits a double but not a float, and 1e12 exceeds an int: both are clamped to the
    // member's type, not refused.
    const auto order = FromJson<Order>(R"({"name": null, "other": [1], "price": 1e300, "gift": {"id": 1e12}})");
    EXPECT_EQ(order.id, 7);
    EXPECT_EQ(order.extras.size(), 1);
    EXPECT_TRUE(std::isfinite(order.price));
    EXPECT_EQ(order.gift->id, 2147483647);
}

TEST(JsonRecords, SayWhereATextDoesNotFit) {
    // The message gives the path to the fault, with list positions counted from 0. 1e999 is too
    // large even for a double and is refused, unlike the 1e300 that is clamped above.
    const std::pair<std::string, const char*> cases[] = {
        {"", "not valid JSON"},
        {"null", "expected an object"},
        {R"({"extras": [{}, {"id": "2"}]})", "extras: 1: id: expected a number"},
        {R"({"stamp": 1e999})", "out of range"},
        {std::string(100'000, '['), "nested too deeply"},
    };
    for (const auto& [text, complaint] : cases) {
        EXPECT_THAT([&] { FromJson<Order>(text); }, ThrowsMessage<JsonError>(HasSubstr(complaint)));
    }
}

using Files = RuntimeTest;

TEST_F(Files, WhicheverStepOfAReplacementFailsItIsReportedAndTheFileIsWhole) {
    const Path path = folder.path() / "file";
    const std::string before(2000, 'a'), after(1500, 'b');
    int step = 0;
    // Lets the replacement fail at operation 0, then 1 and so on, until a run gets through without
    // an exception. The number of operations is not fixed here, so ReplaceFile may gain or lose
    // steps.
    for (;; ++step) {
        ReplaceFile(path, before);
        files.FailAfter(step);
        try {
            ReplaceFile(path, after, files);
            break;
        } catch (const FileError&) {
            EXPECT_THAT(ReadRequiredFile(path), testing::AnyOf(before, after)) << step;
            EXPECT_FALSE(std::filesystem::exists(folder.path() / "file.tmp"));
        }
    }
    // A failure that is still armed was not reached, so the loop ended past the last operation.
    // Had it gone off, ReplaceFile would have swallowed an error.
    EXPECT_TRUE(files.Armed()) << "step " << step << " failed unnoticed";
    EXPECT_EQ(ReadRequiredFile(path), after);
    files.Disarm();
}

TEST_F(Files, AFolderThatIsInUseOrCannotBeMadeIsRefused) {
    EXPECT_THAT([&] { DataFolder second(folder.path()); }, ThrowsMessage<FileError>(HasSubstr("another copy")));
    // The lock is a file in the data folder, so no folder can be made beneath it.
    EXPECT_THROW(DataFolder(folder.path() / "lock/below a file"), FileError);
}

TEST_F(Files, AnUnreadableFileIsNeverOverwrittenEvenIfItCannotBeMovedAtFirst) {
    DataFolder& data = driver.runtime().dataFolder();
    data.Replace("file", "first");
    data.KeepUnreadable("file");
    data.Replace("file", "second");
    // The move aside fails this time, and the unreadable second version stays under its own name.
    files.FailAfter(0);
    data.KeepUnreadable("file");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("set aside")));
    files.FailAfter(0);
    // Replace has to retry the move first. That fails too, so it throws rather than write over the
    // only copy. The next call succeeds and numbers the copy .2, as the first name is taken.
    EXPECT_THROW(data.Replace("file", "third"), FileError);
    data.Replace("file", "third");

    EXPECT_EQ(data.Read("file.unreadable"), "first");
    EXPECT_EQ(data.Read("file.unreadable.2"), "second");
    EXPECT_EQ(data.Read("file"), "third");
}

using PreferenceStore = RuntimeTest;

TEST_F(PreferenceStore, ChangesAreOnDiskAfterTheFrameAndAKeyHasOneType) {
    Prefs().SetInt("key", 3);
    // The float replaces the int under this key, so GetInt falls back to -1 below. The literal
    // rounds to 852112768, since floats of this size lie 64 apart, and that value has to survive
    // the file.
    Prefs().SetFloat("key", 852112800.f);
    Prefs().SetString("name", "Zo\u00eb");
    Prefs().SetInt("gone", 1);
    Prefs().DeleteKey("gone");
    driver.Step();

    // A second store over the same folder sees what is on disk and not what the running one holds
    // in memory.
    const Preferences reread(driver.runtime().dataFolder());
    EXPECT_EQ(reread.GetInt("key", -1), -1);
    EXPECT_EQ(reread.GetFloat("key"), 852112800.f);
    EXPECT_EQ(reread.GetString("name"), "Zo\u00eb");
    EXPECT_FALSE(reread.HasKey("gone"));
}

TEST_F(PreferenceStore, AFailedWriteIsLoggedOnceAndMadeUpAtTheQuit) {
    Prefs().SetInt("key", 3);
    // Lets one operation pass and fails the next. The wait spans many frames yet one error is
    // expected, so the failure must not be reported anew in each of them.
    files.FailAfter(1);
    driver.Wait(1);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("not saved")));
    driver.Restart();
    EXPECT_EQ(Prefs().GetInt("key"), 3);
}

TEST_F(PreferenceStore, AnUnreadableFileIsKeptAside) {
    // The runtime must be down first, or its own write could replace the damaged file.
    driver.Quit();
    ReplaceFile(folder.path() / Preferences::FILE_NAME, "{\"ints\": {\"ke");
    driver.Launch();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot be read")));
    Prefs().SetInt("key", 1);
    driver.Step();
    EXPECT_EQ(ReadFile(folder.path() / "preferences.json.unreadable"), "{\"ints\": {\"ke");
}

TEST(SettingsFiles, OverrideSingleMembersAndAreRefusedWhenMalformed) {
    const TemporaryFolder folder;
    const Path file = folder.path() / "settings.json";
    Settings settings;
    settings.Set("host", "a");
    settings.Set("key", "b");
    EXPECT_THROW(settings.Merge(file), FileError);
    for (const char* text : {"{", "[]", R"({"host": 5})", R"({"more": {}})"}) {
        ReplaceFile(file, text);
        EXPECT_THAT([&] { settings.Merge(file); }, ThrowsMessage<FileError>(HasSubstr("settings.json"))) << text;
    }
    ReplaceFile(file, R"({"host": "c"})");
    settings.Merge(file);
    EXPECT_EQ(settings.Text("host") + settings.Text("key"), "cb");
}

// Runs the game on a small asset folder of its own. French lacks "yes" and swaps the two
// placeholders, which gives the tests a gap and an order to check.
class Languages : public RuntimeTest {
protected:
    Languages() {
        std::filesystem::create_directory(assets.path() / "text");
        std::filesystem::create_directory_symlink(Assets::DefaultFolder() / "fonts", assets.path() / "fonts");
        ReplaceFile(assets.path() / "text/en.json", R"({"level": "Level {0} of {1}", "yes": "Yes"})");
        ReplaceFile(assets.path() / "text/fr.json", R"({"level": "{1}, niveau {0}"})");
        driver.options().adjustSetup = [this](RuntimeSetup& setup) { setup.assetFolder = assets.path(); };
        // The asset folder is taken at launch, and the base class has launched already. The option
        // stays set, so later restarts use this folder as well.
        driver.Restart();
    }

    TemporaryFolder assets;
};

TEST_F(Languages, ALabelFollowsTheLanguageAndTheChoiceOutlastsTheRun) {
    auto& label = scene().AddChild("label").Add<Label>(Tr("level").With(3, "Paris"));
    EXPECT_EQ(label.text(), "Level 3 of Paris");
    EXPECT_FALSE(Localization::Instance().SetLanguage("../fr"));
    EXPECT_TRUE(Localization::Instance().SetLanguage("fr"));
    EXPECT_EQ(label.text(), "Paris, niveau 3");
    driver.Restart();
    EXPECT_EQ(Localization::Instance().language(), "fr");
}

TEST_F(Languages, TheDevicesLanguageIsTheFirstAndGapsFallBack) {
    std::vector<std::string> warnings;
    const LogListener listener([&warnings](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning) warnings.emplace_back(line);
    });
    // Set after the launch and still in effect, as the language is settled no sooner than the
    // first text asked for.
    driver.device().language = "fr";
    EXPECT_EQ(Tr("level").With(2, "Rome").str(), "Rome, niveau 2");
    EXPECT_EQ(Tr("other", "Default").str(), "Default");
    EXPECT_EQ(Tr("yes").str(), "Yes");
    EXPECT_EQ(Tr("yes").str(), "Yes");
    EXPECT_EQ(Tr("raw").str(), "raw");
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("(fr) \"other\""), HasSubstr("(fr) \"yes\"")))
        << "each gap of the translation is told once";
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("\"raw\""))) << "only a text that is nowhere is an error";
    EXPECT_THAT(driver.runtime().assets().missing(), testing::Contains(HasSubstr("\"yes\"")))
        << "the gallery counts the gap";
}

TEST_F(Languages, InEnglishABuiltInDefaultIsNoGap) {
    EXPECT_EQ(Tr("other", "Default").str(), "Default");
    EXPECT_THAT(driver.runtime().assets().missing(), testing::IsEmpty());
}

TEST(Placeholders, ArePaddedOnRequestAndLeftAloneWhenUnknown) {
    EXPECT_EQ(FillPlaceholders("{0:0}:{1:00}:{2:D3} {3} {x} {", {"12", "-5", "7"}), "12:-05:007 {3} {x} {");
    // Inserted values are not searched again: the {1} that came from the first value stays.
    EXPECT_EQ(FillPlaceholders("{0}{1}", {"{1}", "b"}), "{1}b");
}

}  // namespace
}  // namespace corvessa

namespace corvessa {
namespace {

TEST(DataFolderNames, TheGamesOwnFilesAndTheirCopiesAreReserved) {
    for (const std::string_view own :
         {save_file::NAME, Preferences::FILE_NAME, Journal::FILE_NAME, HttpRemoteConfig::FILE_NAME,
          AdsController::FILE_NAME, AdInhouseController::INDEX_FILE, std::string_view("ads_inhouse_data.dat")}) {
        EXPECT_TRUE(IsGameFileName(own)) << own;
        EXPECT_TRUE(IsGameFileName(std::string(own) + ".tmp")) << own;
        EXPECT_TRUE(IsGameFileName(std::string(own) + ".unreadable.2")) << own;
    }
    // Names that merely resemble a reserved one stay free, and so does the empty name.
    for (const std::string_view other : {"data.datx", "tide_icon.png", "locker", "adinhouse2", ""}) {
        EXPECT_FALSE(IsGameFileName(other)) << other;
    }
    const struct {
        // Both kinds of slash separate components, and a last component of . or .. gives an empty
        // name instead of a step to another folder.
        std::string_view name, file;
    } components[] = {{"a/b/c.png", "c.png"}, {"..\\..\\x.mp4", "x.mp4"}, {"/", ""}, {"a/..", ""}, {".", ""}, {"", ""}};
    for (const auto& [name, file] : components) EXPECT_EQ(LastPathComponent(name), file) << name;
}

}  // namespace
}  // namespace corvessa
