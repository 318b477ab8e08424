#pragma once

#include <map>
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
        /// The middle of its front edge.
        std::vector<float> at;
        /// Its guest rests in view on the bed rather than behind the closed door.
        bool rest = false;
        JSON_FIELDS(id, colour, at, rest)
    };
    /// What stands where, and how it looks: an animated `rig` with a skin a level, or a `sprite` whose name ends in
    /// the level; `locked` is the look before its unlock level.
    struct Station {
        std::string kind;
        int id = 0, item = 0, input = 0;
        /// A converter's inputs and the outputs of the same index.
        std::vector<int> inputs, outputs;
        std::string rig, sprite, locked;
        std::vector<float> at;
        /// The head of a line station's line, or the centre of a line on both sides.
        std::vector<float> queue;
        /// Where served guests leave the float storage; the taxi's stop, and where taxis come from and go.
        std::vector<float> exit, stop, from, to;
        /// The souvenir stall's refill point, and what the clerk brings there.
        std::vector<float> refill;
        int refillItem = 0;
        /// The stall's look of one piece of its stock and of its refill point, when the hotel draws its own.
        std::string stockSprite, refillSprite;
        /// The stock station behind a pickup point.
        int producer = 0;
        /// Where the clerk stands to work it, when not just in front of it.
        std::vector<float> target;
        JSON_FIELDS(kind, id, item, input, inputs, outputs, rig, sprite, locked, at, queue, exit, stop, from, to,
                    refill, refillItem, stockSprite, refillSprite, producer, target)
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
    /// Where the walls between a side's upper and lower rooms stand, along x.
    std::vector<float> dividers = {-6.825f, 6.825f};
    Reception reception;
    Cleaning cleaning;
    std::vector<Room> rooms;
    std::vector<Station> stations;
    std::vector<FoodBaseData> products;
    /// By item id, the picture of an item whose own ("items/item_<id>") it lacks.
    std::map<std::string, std::string, std::less<>> pictures;
    std::vector<Decor> decor;
    JSON_FIELDS(chapter, art, music, clearance, floors, obstacles, spawn, dispose, dividers, reception, cleaning, rooms,
                stations, products, pictures, decor)

    /// Throws `JsonError` for a plan that does not fit, or a point or a rectangle of the wrong length.
    static HotelPlan Read(std::string_view text);
    /// The built-in plan "floor_plans/<name>", or none.
    static std::optional<HotelPlan> Named(std::string_view name);
    /// The built-in plan of a hotel, or none.
    static std::optional<HotelPlan> Of(int chapter);
    std::string PictureOf(int item) const;
};

Vec2 PointOf(const std::vector<float>& xy);
Rect RectOf(const std::vector<float>& corners);

}  // namespace corvessa
