#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/base/random.h"
#include "lab/driver.h"

namespace corvessa {

struct SceneThings;

/// How a bot plays: how often it may tap, how long a thing must have been on the screen before it reacts to it, and
/// whether it takes the most useful tap or a random one.
struct BotStyle {
    double secondsBetweenTaps = 1.0 / 3;
    double reactionSeconds = 0.4;
    /// Taps anything that answers to a tap, at random; for finding what gets stuck.
    bool random = false;
    /// Closes what a tutorial shows, and taps nothing else: a player who leaves the level to itself.
    bool idle = false;
    /// Up to this much longer between two taps than `secondsBetweenTaps`, drawn afresh from `seed` after each tap: the
    /// unevenness of a person's hand. It never makes the bot faster.
    double jitterSeconds = 0;
    std::uint64_t seed = 1;
};

/// What became of the level that the bot played.
struct BotResult {
    /// "won", "lost", or "secondChance" when the level offered one.
    std::string outcome;
    int taps = 0;
    /// By what was tapped: "checkin", "serve1010:1100", "line9900", ...
    std::map<std::string, int> tapsByCue;
    double virtualSeconds = 0;
};

/// A player of the open level, one frame at a time.
class Bot {
public:
    explicit Bot(BotStyle style = {});

    /// Looks at the frame that has just run and taps when it should. Returns the outcome once the level has ended or
    /// offers a second chance, else an empty text.
    std::string Act(Driver& driver);
    int taps() const { return taps_; }
    const std::map<std::string, int>& tapsByCue() const { return tapsByCue_; }

private:
    void Tapped(double now);

    BotStyle style_;
    RandomSource random_;
    std::map<std::string, double> firstSeen_;
    double lastTap_ = -1000;
    /// The pause before the next tap, `secondsBetweenTaps` and its jitter.
    double nextGap_ = 0;
    /// When the tutorial's present wish appeared, or -1.
    double tutorialSeen_ = -1;
    int taps_ = 0;
    std::map<std::string, int> tapsByCue_;
    /// What the scene holds, found once.
    std::shared_ptr<SceneThings> things_;
};

/// Plays the open level by taps through the real input path, as a player would: it reacts only to what the screen
/// shows (orders over rooms, the heads of the lines, dirty rooms, what the clerk holds) and taps things where they are
/// drawn. While a tutorial runs it follows the tutorial's hand and dialogs. Returns when the level has ended or offers
/// a second chance.
BotResult PlayLevel(Driver& driver, const BotStyle& style = {}, double limitSeconds = 900);

}  // namespace corvessa
