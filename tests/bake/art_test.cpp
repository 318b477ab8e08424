/*
 * Bakes small SVG sheets into atlas pages, decodes the PNG files again and compares single texels
 * with what was drawn. Bake has to come before Texel, since it loads the index that tells on which
 * page and in which rectangle a sprite lies. The index is thereby tested along with the picture: a
 * wrong rectangle shows as a wrong colour.
 */
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

#include "bake_test.h"

namespace corvessa::bake {
namespace {

using nlohmann::json;

class BakeArt : public BakeTest {
protected:
    // The sheet has one fixed name, so a second call replaces the first sheet and the index, while
    // the output folder stays as the first bake left it.
    void Bake(const std::string& body) {
        Write("ui/sheet.svg", Svg(body));
        BakeAtlas();
        index = json::parse(ReadFile(out / "ui.json"));
    }

    /// The texel at (x, y) from the top left of a sprite, as 0xRRGGBBAA.
    uint32_t Texel(const std::string& id, int x, int y) const {
        const json& sprite = index.at("sprites").at(id);
        const json& page = index.at("pages").at(sprite.at("page").get<int>());
        int width = 0;
        int height = 0;
        // The 4 makes stb_image return four channels whatever the file holds, which the offset
        // below relies on.
        const std::unique_ptr<stbi_uc[], decltype(&stbi_image_free)> texels(
            stbi_load((out / page.at("file")).c_str(), &width, &height, nullptr, 4), stbi_image_free);
        EXPECT_EQ(page.at("width"), width);
        EXPECT_EQ(page.at("height"), height);
        // Rows follow each other without gaps, four bytes a texel. For a rectangle at (2, 2) on a
        // page 24 wide, texel (8, 12) is at 4 * ((2 + 12) * 24 + 2 + 8) = 1384. Negative
        // coordinates reach the margin around the sprite.
        const stbi_uc* texel =
            &texels[4 * ((sprite["rect"][1].get<int>() + y) * width + sprite["rect"][0].get<int>() + x)];
        return texel[0] << 24 | texel[1] << 16 | texel[2] << 8 | texel[3];
    }

    json index;
};

TEST_F(BakeArt, CutsOutTheFrameAroundThePivot) {
    Bake(R"svg(<rect width="400" height="100"/>
        <g id="tile" data-frame="-4 -6 10 8" data-slice="1 2 3 4" transform="translate(50 50)">
          <rect width="1" height="1" fill="#f00"/>
          <rect x="-9" y="-9" width="6" height="4" fill="#fff" opacity=".2"/>
        </g>)svg");

    // The frame starts at (-4, -6), so the pivot is (4, 6) from its corner. At two texels a unit,
    // 10x8 becomes 20x16, and a margin of 2 on every side makes the page 24x20.
    EXPECT_EQ(index, json::parse(R"({"pages": [{"file": "ui-0.png", "width": 24, "height": 20}], "sprites": {"tile":
        {"page": 0, "rect": [2, 2, 20, 16], "size": [10, 8], "pivot": [4, 6], "slice": [1, 2, 3, 4]}}})"));
    // The pivot lies at texel (4 * 2, 6 * 2) = (8, 12), so the red unit square covers 8 to 9
    // across and 12 to 13 down. The translation of the group does not shift it.
    EXPECT_EQ(Texel("tile", 8, 12), 0xff0000ff);
    EXPECT_EQ(Texel("tile", 9, 13), 0xff0000ff);
    EXPECT_EQ(Texel("tile", 7, 12), 0);
    EXPECT_EQ(Texel("tile", 8, 11), 0);
    // The white shape reaches one unit into the frame's corner. An opacity of .2 is 51 of 255, or
    // 0x33, and the colour stays ff instead of being multiplied by it.
    EXPECT_EQ(Texel("tile", 0, 0), 0xffffff33) << "alpha is straight";
    EXPECT_EQ(Texel("tile", -2, -2), 0xffffff33) << "the edge is extruded";
}

TEST_F(BakeArt, SpritesShareStylesPaintsAndShapes) {
    // The name leaf stands for two things: the fill has to find the gradient in common.svg, and
    // the last href the sprite in this sheet.
    Bake(R"svg(<defs><rect id="box" width="4" height="4"/></defs>
        <use id="styled" data-frame="0 0 4 4" href="#box" class="blue"/>
        <use id="leaf" data-frame="0 0 4 4" href="#box" fill="url(#leaf)" transform="translate(20 0)"/>
        <use id="copy" data-frame="0 0 4 4" href="#leaf"/>)svg");

    // A 4x4 frame is 8x8 texels, so with the margin of 2 these are the outermost corners, -2 and 8
    // + 2 - 1 = 9.
    for (const int corner : {-2, 9}) {
        EXPECT_EQ(Texel("styled", corner, corner), 0x0000ffff);
        EXPECT_EQ(Texel("leaf", corner, corner), 0x00ff00ff);
        EXPECT_EQ(Texel("copy", corner, corner), 0x00ff00ff);
    }
}

TEST_F(BakeArt, SpillsOntoMorePagesAndRemovesThemAgain) {
    // With a scale of 1 a wall is 2044x1100 texels, or 2048x1104 with its margin. Two of them
    // would need 2208 down or 4096 across, and are expected on a page each.
    const auto wall = [](const char* id, const char* fill) {
        return fmt::format(
            "<rect id='{}' data-frame='0 0 2044 1100' data-scale='1' width='2044' height='1100' fill='{}'/>", id, fill);
    };
    Bake(wall("red", "#f00") + wall("blue", "#00f"));
    EXPECT_EQ(index["pages"].size(), 2);
    EXPECT_EQ(Texel("red", 2043, 1099), 0xff0000ff);
    EXPECT_EQ(Texel("blue", 2043, 1099), 0x0000ffff);

    // Baked into the same folder as before, where the second page of the first bake still lies.
    Bake(wall("red", "#f00"));
    EXPECT_FALSE(exists(out / "ui-1.png"));
}

}  // namespace
}  // namespace corvessa::bake
