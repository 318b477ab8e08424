/*
 * Plays the levels of one hotel or of all of them with the bot, from a fresh data folder, and sums
 * up the results. For each level RunCampaign may first spend the purse through BuyRecommended,
 * then loads the scene, lets PlayLevel play it, and turns the result and the game's counters into
 * a row. The purse and the upgraded items carry over from level to level and hotel to hotel, so
 * the order of play affects later results. MarginsOf condenses a hotel's rows once its last level
 * is done.
 */
#include "lab/campaign.h"

#include <chrono>

#include "core/config/hotel_data_controller.h"
#include "core/config/level_data_controller.h"
#include "core/save/data_controller.h"
#include "core/scenes/scene_controller.h"
#include "engine/services/image_codec.h"
#include "engine/storage/files.h"
#include "flow/game_controller.h"
#include "lab/bot.h"
#include "lab/driver.h"
#include "lab/temporary_folder.h"
#include "scenes/game.h"

namespace corvessa {
namespace {

/// Buys, one step at a time and in their order, the recommended upgrades of the levels up to `levelId` that the purse
/// can pay for; returns how many it bought, and counts those it could not pay for.
int BuyRecommended(const HotelData& hotel, int levelId, int& purse, int& unpaid) {
    // Steps are paid from `purse`, the campaign's own tally; the coins in the save record are
    // neither read nor changed here, only the item levels.
    const auto data = DataController::Instance();
    int bought = 0;
    for (const UpgradeRecommend& entry : hotel.Recommends()) {
        // Skips rather than stops, so the recommendations need not be sorted by level.
        if (entry.levelId > levelId) continue;
        const ItemData* item = HotelDataController::Instance()->GetItemDataById(entry.itemId);
        if (!item) continue;
        while (data->GetItemLevel(entry.itemId) < entry.itemLevel) {
            const int from = data->GetItemLevel(entry.itemId);
            const int price = UpgradeFrom(item->upgradePrices, from);
            // Ends only this entry; a later, cheaper one may still be bought. With an item at
            // level 1, level 3 recommended, steps of 100 and 150 and a purse of 220, the first
            // step is bought, 120 is left, and the second is not.
            if (price > purse) break;
            purse -= price;
            data->SetItemLevel(entry.itemId, from + 1);
            ++bought;
        }
        // Counts only the entries of this very level. One left over from an earlier level is tried
        // again each time but not counted again.
        if (entry.levelId == levelId && data->GetItemLevel(entry.itemId) < entry.itemLevel) ++unpaid;
    }
    return bought;
}

// Fields that are not named keep the defaults of BotStyle, so "slow" still reacts after 0.4 s. An
// unknown name throws before any level is played.
BotStyle StyleNamed(const std::string& name, std::uint64_t seed) {
    if (name == "player") return {.jitterSeconds = 0.1, .seed = seed};
    if (name == "slow") return {.secondsBetweenTaps = 1.5, .seed = seed};
    if (name == "idle") return {.idle = true, .seed = seed};
    throw DriverError(fmt::format("there is no bot style \"{}\"", name));
}

HotelMargins MarginsOf(int hotel, const std::vector<CampaignRow>& rows) {
    HotelMargins margins{.hotel = hotel, .levels = int(rows.size())};
    std::vector<int> above;
    for (const CampaignRow& row : rows) {
        if (row.outcome != "won") continue;
        ++margins.won;
        // Works in whole per cent: a gain of 450 against a goal of 400 gives 12, the half being
        // cut off. A level without a goal counts as won but has no margin, which also avoids a
        // division by zero.
        if (row.objective > 0) above.push_back((row.gain - row.objective) * 100 / row.objective);
    }
    if (!above.empty()) {
        std::ranges::sort(above);
        margins.lowest = above.front();
        // For an even number of values this is the upper of the middle two: of four, the third.
        // Without any margin, both figures stay 0.
        margins.median = above[above.size() / 2];
    }
    return margins;
}

}  // namespace

CampaignReport RunCampaign(const CampaignOptions& options, const std::function<void(const CampaignRow&)>& row) {
    // Declared before the driver, so that the folder is removed only after the driver is gone.
    TemporaryFolder folder;
    DriverOptions run;
    run.dataFolder = folder.path();
    run.seed = options.seed;
    run.start = StartGame;
    Driver driver(run);
    driver.Until("Splash");
    const BotStyle style = StyleNamed(options.style, options.seed);
    CampaignReport report;
    const auto levels = LevelDataController::Instance();
    std::vector<const HotelData*> hotels;
    for (const HotelData& hotel : HotelDataController::Instance()->hotelsData()) {
        if (options.hotel == 0 || hotel.id == options.hotel) hotels.push_back(&hotel);
    }
    if (hotels.empty()) throw DriverError(fmt::format("there is no hotel {}", options.hotel));
    const auto began = std::chrono::steady_clock::now();
    double played = 0;
    // The coins won so far, carried from one hotel to the next.
    int purse = 0;
    for (const HotelData* hotel : hotels) {
        std::vector<CampaignRow> rows;
        const int last = options.last > 0 ? options.last : levels->GetTotalHotelLevels(hotel->id);
        // A first level below 1 is raised to 1.
        for (int id = std::max(options.first, 1); id <= last; ++id) {
            const LevelData* level = levels->GetLevelData(hotel->id, id);
            // A `last` beyond the hotel's levels just ends this hotel; the rows so far still go
            // into its margins.
            if (!level) break;
            const int upgraded = options.upgrades ? BuyRecommended(*hotel, id, purse, report.unpaid) : 0;
            levels->currentLevel = level;
            // The level is set and the boosts are cleared before the scene is loaded, so no boost
            // is carried over from the level before.
            levels->boosts.clear();
            SceneController::Instance()->LoadScene(hotel->sceneName + level->suffix, false);
            driver.Until("TargetState");
            driver.Tap("Start");
            BotResult result;
            // Plays the rest and joins it to what came before: 40 taps in 60 s followed by 55 in
            // 90 s make 95 in 150 s. The outcome is replaced by the later one. The counts by cue
            // are not joined, as the row does not use them.
            const auto playOn = [&driver, &result, &style] {
                const BotResult rest = PlayLevel(driver, style);
                result.outcome = rest.outcome;
                result.taps += rest.taps;
                result.virtualSeconds += rest.virtualSeconds;
            };
            if (!options.pictures.empty()) {
                // A minute of play, then a picture, then the rest.
                result = PlayLevel(driver, style, 60);
                // If the level ends within the minute, the picture shows its end instead.
                ReplaceFile(fmt::format("{}/level-{}-{:02}.png", options.pictures, hotel->id, id),
                            Service<ImageCodec>().EncodePng(driver.Shot()));
                // Only a level cut off by the limit is played on here; an offered second chance is
                // left to the loop below.
                if (result.outcome == "unfinished") playOn();
            } else {
                result = PlayLevel(driver, style);
            }
            // Offered to play on, the bot declines.
            while (result.outcome == "secondChance") {
                driver.Tap("Close");
                playOn();
            }
            const auto game = GameController::Find();
            CampaignRow line{.hotel = hotel->id,
                             .level = id,
                             .outcome = result.outcome,
                             .objective = level->objective,
                             .taps = result.taps,
                             .seconds = result.virtualSeconds,
                             .upgraded = upgraded};
            // If no game is found, the counters in the row stay 0.
            if (game) {
                line.gain = game->GetObjectiveGain();
                line.coins = game->coinGain;
                line.guestOut = game->guestOut;
                line.throwCount = game->throwCount;
                line.noServeCount = game->noServeCount;
            }
            // A win pays at least the coins earned in the level; the win screen's bonuses are left out.
            if (game && result.outcome == "won") purse += game->coinGain;
            // Taken after a win has been added, so it is what the next level's upgrades can draw
            // on.
            line.purse = purse;
            played += result.virtualSeconds;
            ++report.levels;
            if (result.outcome == "won") ++report.won;
            rows.push_back(line);
            row(line);
        }
        report.hotels.push_back(MarginsOf(hotel->id, rows));
    }
    // The divisor is the real time of the whole run, with loading, buying and pictures, not of the
    // play alone.
    report.speed = played / std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    return report;
}

}  // namespace corvessa
