#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/graphics/sprite.h"
#include "engine/graphics/texture.h"
#include "engine/services/image_codec.h"
#include "support/runtime_test.h"

namespace corvessa {
namespace {

/// The plum outline of a baked sprite, texel by texel, placed about its pivot: the lines of the drawing whatever its
/// colours, so that a piece that is another hotel's recoloured shows the same ink.
struct Ink {
    int width = 0, height = 0;
    float texelsPerPixel = 1;
    Vec2 pivot{0};  // in reference pixels from the top left
    std::vector<bool> mask;

    explicit Ink(const Sprite& sprite) {
        const Bitmap page = sprite.texture->Pixels();
        const int left = int(std::lround(sprite.uv.min.x * float(page.width)));
        const int top = int(std::lround(sprite.uv.max.y * float(page.height)));
        width = int(std::lround(sprite.uv.max.x * float(page.width))) - left;
        height = int(std::lround(sprite.uv.min.y * float(page.height))) - top;
        texelsPerPixel = float(width) / sprite.size.x;
        pivot = {sprite.pivot.x, sprite.size.y - sprite.pivot.y};
        mask.resize(std::size_t(width) * height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const std::uint8_t* texel = page.At(left + x, top + y);
                const bool plum = texel[3] > 200 && std::abs(texel[0] - 0x43) < 28 && std::abs(texel[1] - 0x28) < 28 &&
                                  std::abs(texel[2] - 0x4a) < 28;
                mask[std::size_t(y) * width + x] = plum;
            }
        }
    }

    /// Whether the other drawing has ink at the point that lies where this one's texel does, about their pivots.
    bool At(Vec2 fromPivot) const {
        const int x = int(std::floor((fromPivot.x + pivot.x) * texelsPerPixel));
        const int y = int(std::floor((fromPivot.y + pivot.y) * texelsPerPixel));
        return x >= 0 && y >= 0 && x < width && y < height && mask[std::size_t(y) * width + x];
    }

    Vec2 FromPivot(int x, int y) const { return Vec2{float(x) + .5f, float(y) + .5f} / texelsPerPixel - pivot; }
};

/// How much of the two outlines coincides: the texels inked in both over those inked in either.
float SharedInk(const Ink& a, const Ink& b) {
    int both = 0, either = 0;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            const bool inA = a.mask[std::size_t(y) * a.width + x];
            const bool inB = b.At(a.FromPivot(x, y));
            both += inA && inB;
            either += inA || inB;
        }
    }
    // What the other drawing inks outside this one's frame counts against them being alike as well.
    for (int y = 0; y < b.height; ++y) {
        for (int x = 0; x < b.width; ++x) {
            if (b.mask[std::size_t(y) * b.width + x] && !a.At(b.FromPivot(x, y))) {
                const Vec2 p = b.FromPivot(x, y) + a.pivot;
                const bool insideA = p.x >= 0 && p.y >= 0 && p.x * a.texelsPerPixel < float(a.width) &&
                                     p.y * a.texelsPerPixel < float(a.height);
                either += !insideA;
            }
        }
    }
    return either == 0 ? 1.f : float(both) / float(either);
}

struct Likeness {
    std::string tokyo;
    std::vector<std::string> others;  // Paris's and Los Angeles's pieces in the same place
};

class TokyoLook : public RuntimeTest {};

// A redrawn piece shares well under half its outline with the piece it replaces; a recoloured copy shares nearly all.
// Floors, carpets and mats are flat fills without an outline, and are not measured so.
constexpr float MOST_THAT_MAY_BE_SHARED = 0.45f;

TEST_F(TokyoLook, ItsLobbyRoomsAndStationsAreDrawnAfresh) {
    std::vector<Likeness> cases = {
        {"kitchen_wall", {"hotel_1/kitchen_wall", "hotel_2/kitchen_wall"}},
        {"counter", {"hotel_1/counter", "hotel_2/counter"}},
        {"front_wall_left", {"hotel_1/front_wall_left", "hotel_2/front_wall_left"}},
        {"facade", {"hotel_1/facade", "hotel_2/facade"}},
        {"roofs", {"hotel_1/roofs", "hotel_2/roofs"}},
        {"room_sakura", {"hotel_1/room_rose", "hotel_2/room_coral"}},
        {"door_sakura", {"hotel_1/door_rose", "hotel_2/door_coral"}},
        {"room_divider", {"hotel_1/room_divider", "hotel_2/room_divider"}},
    };
    for (int level = 1; level <= 4; ++level) {
        cases.push_back({fmt::format("desk_{}", level),
                         {fmt::format("hotel_1/desk_{}", level), fmt::format("hotel_2/desk_{}", level)}});
        cases.push_back({fmt::format("lamp_{}", level),
                         {fmt::format("hotel_1/lamp_{}", level), fmt::format("hotel_2/lamp_{}", level)}});
        cases.push_back({fmt::format("bed_sakura_{}", level),
                         {fmt::format("hotel_1/bed_rose_{}", level), fmt::format("hotel_2/bed_coral_{}", level)}});
        cases.push_back({fmt::format("whisk_{}_body", level), {fmt::format("hotel_2/juicer_{}_body", level)}});
        cases.push_back({fmt::format("cart_{}", level), {fmt::format("hotel_2/cart_{}", level)}});
        cases.push_back({fmt::format("yuzu_{}_counter", level), {fmt::format("hotel_2/avocado_{}_counter", level)}});
        cases.push_back({fmt::format("taxi_stand_{}", level), {fmt::format("stations/taxi_stand_{}", level)}});
    }
    for (int level = 1; level <= 5; ++level) {
        cases.push_back({fmt::format("sushi_{}_body", level), {fmt::format("hotel_2/grill_{}_body", level)}});
    }

    for (const Likeness& likeness : cases) {
        const Sprite* tokyo = FindSprite("hotel_6/" + likeness.tokyo);
        ASSERT_NE(tokyo, nullptr) << likeness.tokyo;
        const Ink ours(*tokyo);
        for (const std::string& name : likeness.others) {
            const Sprite* other = FindSprite(name);
            ASSERT_NE(other, nullptr) << name;
            EXPECT_LT(SharedInk(ours, Ink(*other)), MOST_THAT_MAY_BE_SHARED) << likeness.tokyo << " against " << name;
        }
    }
}

// The measure itself: a piece shares all its outline with itself, and a recoloured copy nearly all of it.
TEST_F(TokyoLook, ARecolouredCopySharesNearlyAllItsInk) {
    const Ink wall(*FindSprite("hotel_6/kitchen_wall"));
    EXPECT_FLOAT_EQ(SharedInk(wall, wall), 1.f);
    const Ink bed(*FindSprite("hotel_2/bed_coral_1"));
    EXPECT_FLOAT_EQ(SharedInk(bed, bed), 1.f);
    EXPECT_GT(SharedInk(Ink(*FindSprite("hotel_2/bed_coral_1")), Ink(*FindSprite("hotel_2/bed_palm_1"))), 0.9f);
}

}  // namespace
}  // namespace corvessa
