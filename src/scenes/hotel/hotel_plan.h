#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/config/food_base_data.h"
#include "engine/base/geometry.h"
#include "engine/storage/json.h"

namespace corvessa {

/// Where a hotel's things stand, read from its floor plan in assets/data/floor_plans. Points are [x, y] and
/// rectangles [left, bottom, right, top], in world units.
struct HotelPlan {
    struct Reception {
        int id = 0;
        std::vector<float> desk, clerk, checkIn, checkOut;
        JSON_FIELDS(id, desk, clerk, checkIn, checkOut)
    };
    struct Cleaning {
        int station = 0, item = 0;
        JSON_FIELDS(station, item)
    };
    struct Room {
        int id = 0;
        std::string colour;
        std::vector<float> at, mat;
        JSON_FIELDS(id, colour, at, mat)
    };
    struct Station {
        std::string kind;
        int id = 0, item = 0, input = 0;
        std::string look;
        std::vector<float> at;
        JSON_FIELDS(kind, id, item, input, look, at)
    };
    struct Decor {
        std::string sprite;
        std::vector<float> at;
        bool mirror = false;
        JSON_FIELDS(sprite, at, mirror)
    };

    int chapter = 0;
    std::string art, music;
    float clearance = 0.2f;
    std::vector<std::vector<float>> floors, obstacles;
    std::vector<float> spawn, dispose;
    Reception reception;
    Cleaning cleaning;
    std::vector<Room> rooms;
    std::vector<Station> stations;
    std::vector<FoodBaseData> products;
    std::vector<Decor> decor;
    JSON_FIELDS(chapter, art, music, clearance, floors, obstacles, spawn, dispose, reception, cleaning, rooms, stations,
                products, decor)

    /// Throws `JsonError` for a plan that does not fit, or a point or a rectangle of the wrong length.
    static HotelPlan Read(std::string_view text);
    /// The built-in plan of a hotel, or none.
    static std::optional<HotelPlan> Of(int chapter);
};

Vec2 PointOf(const std::vector<float>& xy);
Rect RectOf(const std::vector<float>& corners);

}  // namespace corvessa
