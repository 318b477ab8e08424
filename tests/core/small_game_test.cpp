/*
 * Replaces the built-in hotel, level and gift box documents with small generated ones, in the
 * fixture's constructor and so ahead of the test body.
 */
#include "core/small_game_test.h"

namespace corvessa {
namespace {

ItemData Item(int id) {
    return {.id = id, .upgradePrices = {0, 10, 20}, .upgradeDuration = {0, 1, 2}};
}

}  // namespace

SmallGameTest::SmallGameTest() {
    // Without this, built-in hotels and levels whose names are not written below would stay beside
    // the generated ones.
    ClearBuiltIn("HotelsData");
    ClearBuiltIn("LevelsData");
    GiftBoxDatas giftBoxes;
    for (int hotel = 1; hotel <= HOTELS; ++hotel) {
        SetBuiltIn(fmt::format("HotelsData/hotel_{}", hotel), ToJson(Hotel(hotel)));
        for (int id = 1; id <= LEVELS_EACH; ++id) {
            SetBuiltIn(fmt::format("LevelsData/level_{}_{}", hotel, id), ToJson(Level(hotel, id)));
        }
        // One box at level 2, with 100 of reward 0.
        giftBoxes.arrGiftBoxHotel.push_back({hotel, {{2, {{0, 100}}}}});
    }
    SetBuiltIn("gift_box_data", ToJson(giftBoxes));
}

HotelData SmallGameTest::Hotel(int id) {
    return {.id = id,
            .requirement = 3,
            .hotelName = fmt::format("Hotel {}", id),
            .sceneName = fmt::format("Hotel_{}", id),
            .rooms = {{Item(id * 1000 + 1), {1, 2, 3}, {4, 5, 6}, {7, 8, 9}}},
            .ingredients = {{Item(id * 1000 + 200), {1, 2, 3}}},
            .machines = {{Item(id * 1000 + 100), {3, 2, 1}, {1, 1, 2}}}};
}

LevelData SmallGameTest::Level(int chapter, int id) {
    // The guest's room and the order use the ids that Hotel derives from the same number, so the
    // formulas must change together.
    return {.chapter = chapter,
            .id = id,
            .limitTime = 60,
            .customers = {{.roomId = chapter * 1000 + 1, .totalOrder = 1}},
            .orders = {{{chapter * 1000 + 100}}}};
}

}  // namespace corvessa
