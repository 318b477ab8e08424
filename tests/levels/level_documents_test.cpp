#include "levels/level_documents.h"

#include <gmock/gmock.h>

#include "core/config/document.h"
#include "engine/storage/assets.h"
#include "levels/level_maker.h"

namespace corvessa::levels {
namespace {

Path DataPath(std::string_view name) {
    return Assets::DefaultFolder() / "data" / name;
}

TEST(LevelDocuments, TheCommittedOnesAreWhatTheGeneratorWrites) {
    auto generated = MakeLevelDocuments(CORVESSA_CURVES, DataPath("HotelsData"));
    for (const Path& file : std::filesystem::directory_iterator(DataPath("LevelsData"))) {
        const auto document = generated.extract(file.filename());
        ASSERT_TRUE(document) << "No curve makes " << file.filename();
        EXPECT_EQ(ReadRequiredFile(file), document.mapped()) << "Run corvessa-levels to renew " << document.key();
    }
    EXPECT_THAT(generated, testing::IsEmpty()) << "Run corvessa-levels";
}

TEST(Curve, PressureClimbsToEachHardLevelAndFallsAfterIt) {
    Curve curve{.toothDepth = 0.5, .levels = {{}, {}, {.difficulty = 1}, {}, {}}};
    std::vector<double> pressures;
    for (int id = 1; id <= 5; ++id) pressures.push_back(curve.Pressure(id));
    EXPECT_THAT(pressures, testing::ElementsAre(0, 0.375, 0.75, 0.375, 1));
}

TEST(LevelMaker, RefusesACurveThatDoesNotFitItsHotel) {
    const auto hotel = FromJson<HotelData>(ReadRequiredFile(DataPath("HotelsData/hotel_1.json")));
    const auto sound = FromJson<Curve>(ReadRequiredFile(Path(CORVESSA_CURVES) / "hotel_1.json"));
    const std::vector<void (*)(Curve&)> faults = {
        [](Curve& curve) { curve.products.clear(); },
        [](Curve& curve) { curve.products[0].ingredientIds = {999}; },
        [](Curve& curve) { curve.objectiveWeights.clear(); },
        [](Curve& curve) { curve.levels[0].guests = 0; },
        [](Curve& curve) { curve.levels[0].objectiveId = -1; },
    };
    for (const auto spoil : faults) {
        Curve curve = sound;
        spoil(curve);
        EXPECT_THROW(MakeLevel(hotel, curve, 1), DocumentError);
    }
}

}  // namespace
}  // namespace corvessa::levels
