/*
 * Reads commands line by line, carries each out on the driver, and answers with one line of JSON.
 * Drive passes each line to Commands::Run, which looks the first word up in a table and gives the
 * rest to the handler as Arguments. A handler adds members to the shared `answer_` or throws, and
 * Run turns the exception into an answer with "ok" false, so the session goes on after a failed
 * command.
 */
#include "lab/drive.h"

#include <cmath>
#include <iostream>
#include <limits>

#include <nlohmann/json.hpp>

#include "core/save/data_controller.h"
#include "engine/runtime/scenes.h"
#include "engine/storage/json.h"
#include "engine/ui/label.h"
#include "flow/game_controller.h"
#include "lab/bot.h"
#include "lab/driver.h"
#include "lab/screen_nodes.h"

namespace corvessa {
namespace {

/// What follows the name of a command.
class Arguments {
public:
    // Keeps views into the given text and copies nothing, so that text must outlive the object.
    // Empty words are dropped, so several spaces between two arguments count as one.
    explicit Arguments(std::string_view text) : text_(Trim(text)) {
        for (const std::string_view word : Split(text_, ' ')) {
            if (!word.empty()) words_.push_back(word);
        }
    }

    /// All of it; throws when there is none.
    std::string Text() const {
        if (text_.empty()) throw DriverError("the command needs an argument");
        return std::string(text_);
    }

    // True only if there are exactly `count` words and each of them parses as a number.
    bool AreNumbers(std::size_t count) const {
        return words_.size() == count &&
               std::ranges::all_of(words_, [](auto word) { return ParseDouble(word).has_value(); });
    }

    /// Throws unless it is exactly that many numbers.
    std::vector<double> Numbers(std::size_t count) const {
        if (!AreNumbers(count)) throw DriverError(fmt::format("expected {} number(s)", count));
        std::vector<double> numbers;
        numbers.reserve(count);
        for (const std::string_view word : words_) numbers.push_back(*ParseDouble(word));
        return numbers;
    }

    /// Takes a number off the end, if one stands there behind something else.
    std::optional<double> TakeLastNumber() {
        // A lone number is left in place, as it may be the argument itself: "WinState 30" gives 30
        // and leaves "WinState", while "30" gives nothing and stays.
        const auto number = words_.size() > 1 ? ParseDouble(words_.back()) : std::nullopt;
        // The text is trimmed, so it ends with the last word, and cutting off that word's length
        // removes just that. Building a new Arguments trims the space left behind and splits the
        // words again.
        if (number) *this = Arguments(text_.substr(0, text_.size() - words_.back().size()));
        return number;
    }

private:
    std::string_view text_;
    std::vector<std::string_view> words_;
};

/// Carries the commands out. Each may add members to the answer.
class Commands {
public:
    explicit Commands(Driver& driver) : driver_(driver) {}

    Json Run(std::string_view line) {
        static const NameMap<void (Commands::*)(const Arguments&)> BY_NAME = {
            {"wait", &Commands::Wait},
            {"until", &Commands::Until},
            {"tap", &Commands::Tap},
            {"drag", &Commands::Drag},
            {"type", &Commands::Type},
            {"tree", &Commands::Tree},
            {"shot", &Commands::Shot},
            {"save", &Commands::Save},
            {"coins", &Commands::Coins},
            {"journal", &Commands::Events},
            {"clock", &Commands::ShiftClock},
            {"background", &Commands::Background},
            {"foreground", &Commands::Foreground},
            {"network", &Commands::Network},
            {"bot", &Commands::Bot},
        };
        // Without a space, `find` gives npos and the whole line is the name; the arguments are
        // then empty.
        const std::string_view name = line.substr(0, line.find(' '));
        try {
            const auto command = BY_NAME.find(name);
            if (command == BY_NAME.end()) throw DriverError(fmt::format("there is no command {}", name));
            // Starts each answer afresh, so that no members of the previous command remain in it.
            answer_ = {{"ok", true}};
            (this->*command->second)(Arguments(line.substr(name.size())));
            return answer_;
        } catch (const std::exception& error) {
            // A new object is built, so whatever a handler had added before it failed is not sent.
            return {{"ok", false}, {"error", error.what()}};
        }
    }

private:
    static double Duration(double seconds) {
        if (seconds < 0) throw DriverError("time only runs forwards");
        return seconds;
    }

    void Wait(const Arguments& arguments) { driver_.Wait(Duration(arguments.Numbers(1)[0])); }

    void Until(const Arguments& given) {
        // Copied because taking the number off changes the arguments. It must come off before Text
        // is read, or it would be taken for part of the name. Without a number the driver's usual
        // patience applies.
        Arguments arguments = given;
        const double seconds = Duration(arguments.TakeLastNumber().value_or(Driver::PATIENCE_SECONDS));
        driver_.Until(arguments.Text(), seconds);
    }

    void Tap(const Arguments& arguments) {
        // Exactly two numbers are a point on the screen; anything else is a name in full, spaces
        // included. "100 200" is thus always a point.
        if (!arguments.AreNumbers(2)) return driver_.Tap(arguments.Text());
        const auto at = arguments.Numbers(2);
        driver_.Tap(Vec2{at[0], at[1]});
    }

    void Drag(const Arguments& arguments) {
        const auto at = arguments.Numbers(4);
        driver_.Drag({at[0], at[1]}, {at[2], at[3]});
    }

    void Type(const Arguments& arguments) { driver_.Type(arguments.Text()); }

    void Tree(const Arguments& /*none*/) {
        answer_["scene"] = Scenes::Instance().Active().name;
        answer_["timeScale"] = Time::Scale();
        Json& nodes = answer_["nodes"] = Json::array();
        const ScreenNodes screen;
        for (const ScreenNode& node : screen.all()) {
            // Corner and size are rounded separately: a node from 10.4 with a width of 20.4 is
            // given as 10 and 20, so the far edge worked out from them can be a pixel off.
            const glm::ivec2 corner = glm::round(node.rect.min), size = glm::round(node.rect.Size());
            nodes.push_back({{"path", node.object->Path()},
                             {"rect", {corner.x, corner.y, size.x, size.y}},
                             {"tappable", screen.IsTappable(node)}});
            // The text goes to the node just added; nodes without a label have no such member.
            if (Label* label = node.object->Get<Label>()) nodes.back()["text"] = label->text();
        }
    }

    void Shot(const Arguments& arguments) {
        ReplaceFile(arguments.Text(), Service<ImageCodec>().EncodePng(driver_.Shot()));
    }

    void Save(const Arguments& /*none*/) {
        const auto data = DataController::Find();
        if (!data || !data->IsLoaded()) throw DriverError("the save record has not been loaded yet");
        // The record is written as text and parsed again, so that it stands in the answer as an
        // object and not as a quoted string.
        answer_["save"] = *ParseJson(ToJson(data->gameData));
    }

    /// The save store has written the record by the time this answers.
    void Coins(const Arguments& arguments) {
        const auto data = DataController::Find();
        if (!data || !data->IsLoaded()) throw DriverError("the save record has not been loaded yet");
        const double coins = arguments.Numbers(1)[0];
        // Checked while still a double, because converting a value that an int cannot hold is
        // undefined. The comparison with its floor turns away 12.5, and also a value that is not a
        // number, as that equals nothing.
        if (coins < 0 || coins > std::numeric_limits<int>::max() || coins != std::floor(coins)) {
            throw DriverError("expected a whole number of coins");
        }
        data->SetCoin(int(coins));
        // Read back from the record, not repeated from the argument.
        answer_["coins"] = data->Coin();
    }

    void Events(const Arguments& /*none*/) { answer_["events"] = driver_.TakeEvents(); }
    void ShiftClock(const Arguments& arguments) { driver_.ShiftClock(arguments.Numbers(1)[0]); }
    void Background(const Arguments& /*none*/) { driver_.runtime().SetPaused(true); }
    void Foreground(const Arguments& /*none*/) { driver_.runtime().SetPaused(false); }

    void Network(const Arguments& arguments) {
        const std::string state = arguments.Text();
        // Any other word throws before the device is changed.
        if (state != "on" && state != "off") throw DriverError("expected on or off");
        driver_.device().reachable = state == "on";
    }

    void Bot(const Arguments& /*none*/) {
        // Without a game the bot would find nothing to do and PlayLevel would step on until its
        // time limit.
        if (!GameController::Find()) throw DriverError("no level is open");
        // Plays in the default style and with the default limit, so the outcome can also be
        // "unfinished" or "secondChance".
        const BotResult result = PlayLevel(driver_);
        answer_["outcome"] = result.outcome;
        answer_["taps"] = result.taps;
        answer_["seconds"] = result.virtualSeconds;
    }

    Driver& driver_;
    Json answer_;
};

}  // namespace

void Drive(Driver& driver, std::istream& commands, std::ostream& answers) {
    Commands runner(driver);
    for (std::string line; std::getline(commands, line);) {
        // A blank line gets no answer, so answers match the commands that are not blank. Each is
        // flushed at once, for a reader that waits for the answer before it sends the next
        // command.
        if (!Trim(line).empty()) answers << PrintJson(runner.Run(Trim(line))) << '\n' << std::flush;
    }
}

}  // namespace corvessa
