#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/config/level_data_controller.h"
#include "core/scenes/scene_controller.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/services/image_codec.h"
#include "scenes/game.h"
#include "simulation/stations/souvenir_stall.h"
#include "support/runtime_test.h"

namespace corvessa {
namespace {

/// The plum outline of a baked sprite, looked up by reference pixel about its pivot: the lines of a drawing whatever
/// its colours, so that a piece that is another hotel's recoloured shows the same ink.
class Ink {
public:
    explicit Ink(const Sprite& sprite) : sprite_(sprite), page_(sprite.texture->Pixels()) {}

    /// Its frame about the pivot, in reference pixels, y down.
    float Left() const { return -sprite_.pivot.x; }
    float Right() const { return sprite_.size.x - sprite_.pivot.x; }
    float Top() const { return sprite_.pivot.y - sprite_.size.y; }
    float Bottom() const { return sprite_.pivot.y; }

    /// Whether the texel under that point, from the pivot with y down, is outline.
    bool At(float x, float y) const {
        if (x < Left() || x >= Right() || y < Top() || y >= Bottom()) return false;
        const float u = sprite_.uv.min.x + (x - Left()) / sprite_.size.x * (sprite_.uv.max.x - sprite_.uv.min.x);
        const float v = sprite_.uv.max.y + (y - Top()) / sprite_.size.y * (sprite_.uv.min.y - sprite_.uv.max.y);
        const int tx = std::clamp(int(u * float(page_.width)), 0, page_.width - 1);
        const int ty = std::clamp(int(v * float(page_.height)), 0, page_.height - 1);
        const std::uint8_t* texel = &page_.pixels[(std::size_t(ty) * std::size_t(page_.width) + std::size_t(tx)) * 4];
        return texel[3] > 200 && std::abs(texel[0] - 0x43) < 28 && std::abs(texel[1] - 0x28) < 28 &&
               std::abs(texel[2] - 0x4a) < 28;
    }

private:
    const Sprite& sprite_;
    Bitmap page_;
};

/// How much of the two drawings' outline lies in the same places about their pivots: 1 for the same lines, near 0 for
/// drawings that have nothing in common. Sampled every half reference pixel.
float SharedInk(const Sprite& a, const Sprite& b) {
    const Ink one(a), other(b);
    int both = 0, either = 0;
    for (float y = std::min(one.Top(), other.Top()); y < std::max(one.Bottom(), other.Bottom()); y += 0.5f) {
        for (float x = std::min(one.Left(), other.Left()); x < std::max(one.Right(), other.Right()); x += 0.5f) {
            const bool inOne = one.At(x, y), inOther = other.At(x, y);
            both += inOne && inOther;
            either += inOne || inOther;
        }
    }
    return either ? float(both) / float(either) : 1;
}

class GizaLook : public RuntimeTest {
protected:
    void SetUp() override {
        driver.options().start = StartGame;
        driver.Restart();
        driver.Until("Splash");
    }
};

TEST_F(GizaLook, ItsPiecesAreDrawnAfreshRatherThanParisOrLosAngelesRecoloured) {
    struct Case {
        std::string giza, paris, losAngeles;
    };
    const std::vector<Case> cases = {
        {"kitchen_wall", "kitchen_wall", "kitchen_wall"},
        {"front_wall_left", "front_wall_left", "front_wall_left"},
        {"counter", "counter", "counter"},
        {"desk_1", "desk_1", "desk_1"},
        {"desk_4", "desk_4", "desk_4"},
        {"lamp_1", "lamp_1", "lamp_1"},
        {"lamp_4", "lamp_4", "lamp_4"},
        {"bed_lotus_1", "bed_rose_1", "bed_coral_1"},
        {"bed_lotus_4", "bed_rose_4", "bed_coral_4"},
        {"room_lotus", "room_rose", "room_coral"},
        {"room_closed", "room_closed", "room_closed"},
        {"room_divider", "room_divider", "room_divider"},
    };
    // A piece recoloured from Paris's shares nine tenths of its outline or more; a piece of its own, drawn at the same
    // size, still shares the edges of its frame, which for a room or a wall is much of what it has.
    for (const Case& test : cases) {
        SCOPED_TRACE(test.giza);
        const Sprite* giza = FindSprite("hotel_5/" + test.giza);
        const Sprite* paris = FindSprite("hotel_1/" + test.paris);
        const Sprite* losAngeles = FindSprite("hotel_2/" + test.losAngeles);
        ASSERT_TRUE(giza && paris && losAngeles);
        const float withParis = SharedInk(*giza, *paris), withLosAngeles = SharedInk(*giza, *losAngeles);
        EXPECT_LT(withParis, 0.8f);
        EXPECT_LT(withLosAngeles, 0.8f);
    }
}

TEST_F(GizaLook, TheStallShowsGizasOwnCharmsAndRefillChest) {
    const auto levels = LevelDataController::Instance();
    levels->currentLevel = levels->GetLevelData(5, 6);
    ASSERT_TRUE(levels->currentLevel);
    levels->boosts.clear();
    SceneController::Instance()->LoadScene("Hotel_5", false);
    driver.Until("TargetState");
    const auto stall = FindOfType<SouvenirStall>();
    ASSERT_TRUE(stall && stall->items && stall->refiller);
    ASSERT_GT(stall->items->ChildCount(), 0);
    for (const Object* piece : stall->items->Children()) {
        const Sprite* look = piece->Need<SpriteRenderer>().sprite();
        ASSERT_TRUE(look);
        EXPECT_EQ(look->name, "hotel_5/stall_stock");
    }
    const Sprite* chest = stall->refiller->object().Need<SpriteRenderer>().sprite();
    ASSERT_TRUE(chest);
    EXPECT_EQ(chest->name, "hotel_5/stall_refill");
}

}  // namespace
}  // namespace corvessa
