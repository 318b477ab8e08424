/*
 * Checks, once the splash is up, that the art holds a sprite for every level of every upgrade
 * entry in the configured hotels.
 */
#include <string>
#include <vector>

#include "core/config/hotel_data_controller.h"
#include "scenes/game.h"
#include "screens/upgrades/upgrade_list.h"
#include "support/runtime_test.h"

namespace corvessa {
namespace {

using testing::IsEmpty;

/// The game as far as its splash, when the hotels' documents and the art are loaded.
class UpgradePictures : public RuntimeTest {
protected:
    void SetUp() override {
        driver.options().start = StartGame;
        driver.Restart();
        driver.Until("Splash");
    }
};

TEST_F(UpgradePictures, EveryHotelHasAPictureOfEachLevelOfEachItemThatItSells) {
    const auto hotels = HotelDataController::Instance();
    // Without this and the check for empty entries below, a configuration that failed to load
    // would pass, as the loops would have nothing to look at.
    ASSERT_GE(hotels->hotelsData().size(), 2u) << "Paris and Los Angeles are configured";
    std::vector<std::string> missing;
    for (const HotelData& hotel : hotels->hotelsData()) {
        const std::vector<UpgradeEntry> entries = UpgradeEntries(hotel);
        EXPECT_FALSE(entries.empty()) << hotel.hotelName << " sells upgrades";
        for (const UpgradeEntry& entry : entries) {
            // Levels count from 1, so an entry with three sprites is checked for levels 1, 2 and
            // 3.
            for (int level = 1; level <= int(entry.sprites.size()); ++level) {
                const std::string name = UpgradeSpriteName(hotel.id, entry.id, level);
                // Collects the names, so one run reports all the missing pictures together.
                if (!FindOptionalSprite(name)) missing.push_back(name);
            }
        }
    }
    EXPECT_THAT(missing, IsEmpty());
}

}  // namespace
}  // namespace corvessa
