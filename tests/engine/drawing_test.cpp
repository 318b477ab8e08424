/*
 * Checks what a frame hands to the renderer: the order of objects, the grouping of shapes into
 * batches, and the area that fills and masks leave. The tests build objects in the scene, call
 * ObjectsInDrawOrder or DrawFrame, and inspect the resulting list instead of pixels. DrawFrame
 * replaces the contents of the list, so the fixture can use one list for several frames.
 */
#include "engine/graphics/draw_order.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "support/runtime_test.h"

namespace corvessa {
namespace {

using testing::ElementsAre;

class Drawing : public RuntimeTest {
protected:
    void Put(const Sprite& sprite, Vec2 at) { scene().AddChild("sprite", at).Add<SpriteRenderer>(&sprite); }

    /// In square pixels, over all triangles.
    float AreaDrawn() {
        driver.Step();
        DrawFrame(list);
        float area = 0;
        for (const DrawList::Batch& batch : list.batches()) {
            for (std::size_t i = 0; i < batch.indices.size(); i += 3) {
                const auto corner = [&](std::size_t k) { return batch.vertices.at(batch.indices[i + k]).position; };
                // The determinant of two edges is twice the signed area, so the sign is dropped
                // and the sum halved. Overlapping triangles count twice.
                area += std::abs(Transform{corner(1) - corner(0), corner(2) - corner(0)}.Determinant()) / 2;
            }
        }
        return area;
    }

    const Texture pageA{Bitmap(1, 1)}, pageB{Bitmap(1, 1)};
    Sprite a = Sprite::Whole(pageA, Vec2{72}), b = Sprite::Whole(pageB, Vec2{72});
    DrawList list;
};

TEST_F(Drawing, GroupsSortByOrderThenByHeightAndKeepTheirChildrenTogether) {
    scene().AddChild("bar").Add<Canvas>(100);
    scene().AddChild("low", {0, -1}).Add<SortingGroup>().object().AddChild("hat", {0, 5});
    scene().AddChild("high", {0, 1}).Add<SortingGroup>().object().AddChild("clock").Add<SortingGroup>(10);
    scene().AddChild("floor", {0, -9}).Add<SortingGroup>(-10);
    scene().AddChild("off").SetActive(false);

    std::vector<std::string> names;
    for (const Placed& placed : ObjectsInDrawOrder()) names.push_back(placed.object->name);
    // The hat stays with low in spite of its own height of 5. The clock has order 10 of its own,
    // so it leaves high and is drawn after everything of order 0.
    EXPECT_THAT(names, ElementsAre("floor", "Persistent", "Test", "high", "low", "hat", "clock", "bar"));
}

TEST_F(Drawing, ShapesShareABatchUnlessThatWouldChangeThePicture) {
    for (int x = -6; x <= 6; x += 3) {
        Put(a, {x, 0});
        Put(b, {x, 0});
    }
    // This one is out of view: the first batch still holds 5 * 4 vertices, not 24.
    Put(a, {99, 0});
    DrawFrame(list);
    ASSERT_EQ(list.batches().size(), 2);
    EXPECT_EQ(list.batches()[0].vertices.size(), 5 * 4);

    // It overlaps the b at the origin. Joining the first batch would put it underneath, so it
    // needs a third.
    Put(a, {0.5f, 0.5f});
    DrawFrame(list);
    ASSERT_EQ(list.batches().size(), 3);
    EXPECT_EQ(list.batches()[2].texture, &pageA);
}

TEST_F(Drawing, FillsAndMasksCoverTheirShare) {
    Box& mask = Box::Of(scene().AddChild("Canvas").Add<Canvas>(0).object().AddChild("mask")).Sized(100, 50);
    auto& image = mask.object().AddChild("image").Add<Image>(&a);
    Box::Of(image).Sized(200, 200);
    a.slice = 20;
    EXPECT_NEAR(AreaDrawn(), 200 * 200, 1);

    // Three eighths suits the radial fill too: 135 degrees from an axis of a square sweep exactly
    // three of its eight equal triangles. At most other amounts the angle and the area differ.
    image.fillAmount = 0.375f;
    for (const auto fill : {Image::Fill::Horizontal, Image::Fill::Vertical, Image::Fill::Radial}) {
        image.fill = fill;
        EXPECT_NEAR(AreaDrawn(), 0.375 * 200 * 200, 1) << int(fill);
    }

    image.fill = Image::Fill::Whole;
    image.object().rotation = 30;
    mask.masks = true;
    // The turned image still covers the whole mask: its edges stay 100 from the centre, and the
    // corners of the mask are only about 56 away.
    EXPECT_NEAR(AreaDrawn(), 100 * 50, 1);
    mask.object().opacity = 0;
    EXPECT_EQ(AreaDrawn(), 0);
}

}  // namespace
}  // namespace corvessa
