/*
 * Turns a floor plan document into a HotelPlan and refuses one with malformed coordinates. Of
 * makes a name, Named finds that document and passes it to Read, and Read throws JsonError, which
 * Named logs and turns into an empty optional. PointOf and RectOf are both the length check and
 * the converters the scene builders use.
 */
#include "scenes/hotel/hotel_plan.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/storage/assets.h"

namespace corvessa {
namespace {

void Need(const std::vector<float>& values, std::size_t length, std::string_view what) {
    if (values.size() != length)
        throw JsonError(fmt::format("{} needs {} numbers, not {}", what, length, values.size()));
}

}  // namespace

Vec2 PointOf(const std::vector<float>& xy) {
    Need(xy, 2, "a point");
    return {xy[0], xy[1]};
}

Rect RectOf(const std::vector<float>& corners) {
    Need(corners, 4, "a rectangle");
    return {{corners[0], corners[1]}, {corners[2], corners[3]}};
}

HotelPlan HotelPlan::Read(std::string_view text) {
    HotelPlan plan = FromJson<HotelPlan>(text);
    // The converted values are dropped; these calls are made for their exception, so a list of the
    // wrong length fails at load and not halfway through building.
    for (const auto& floor : plan.floors) RectOf(floor);
    for (const auto& obstacle : plan.obstacles) RectOf(obstacle);
    for (const auto* point : {&plan.spawn, &plan.dispose, &plan.reception.desk, &plan.reception.clerk,
                              &plan.reception.checkIn, &plan.reception.checkOut}) {
        PointOf(*point);
    }
    for (const Room& room : plan.rooms) PointOf(room.at);
    // A station's other points may be left empty, which PointOf would reject, so they are not
    // checked here.
    for (const Station& station : plan.stations) PointOf(station.at);
    for (const Decor& piece : plan.decor) PointOf(piece.at);
    return plan;
}

std::optional<HotelPlan> HotelPlan::Named(std::string_view name) {
    const auto text = FindDocument(fmt::format("floor_plans/{}", name));
    if (!text) {
        Log::Error("There is no floor plan {}", name);
        return std::nullopt;
    }
    try {
        return Read(*text);
    } catch (const JsonError& error) {
        Log::Error("The floor plan {} is unusable: {}", name, error.what());
        return std::nullopt;
    }
}

std::optional<HotelPlan> HotelPlan::Of(int chapter) {
    return Named(fmt::format("hotel_{}", chapter));
}

// The map is keyed by text, so item 12 is looked up as "12" and falls back to "items/item_12".
std::string HotelPlan::PictureOf(int item) const {
    const auto own = pictures.find(std::to_string(item));
    return own != pictures.end() ? own->second : fmt::format("items/item_{}", item);
}

}  // namespace corvessa
