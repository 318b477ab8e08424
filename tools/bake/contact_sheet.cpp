/*
 * Lays the sprites out in rows of fixed width, then draws each one with its id centred beneath it.
 * `LayOut` measures the labels and fixes the position of every cell before the image exists,
 * because the lowest cell decides its height. The cells point into the caller's `sprites`, which
 * must stay unchanged until the drawing is done.
 */
#include "bake/contact_sheet.h"

#include <algorithm>
#include <cmath>

namespace corvessa::bake {
namespace {

constexpr int SHEET_WIDTH = 1800;
constexpr int LARGEST_PICTURE = 640;
constexpr int GAP = 14;
constexpr int FONT_SIZE = 17;
// The baseline lies `FONT_SIZE` below the picture, which leaves 5 pixels for letters that reach
// under it.
constexpr int LABEL_HEIGHT = 22;

/// Where a sprite and its label stand on the contact sheet.
struct Cell {
    const Sprite* sprite = nullptr;
    double zoom = 1;
    int labelWidth = 0;
    int x = 0;
    int y = 0;

    int PictureWidth() const { return std::ceil(sprite->image.Width() * zoom); }
    int PictureHeight() const { return std::ceil(sprite->image.Height() * zoom); }
    int Width() const { return std::max(PictureWidth(), labelWidth); }
    int Bottom() const { return y + PictureHeight() + LABEL_HEIGHT; }
};

// Used both for measuring and for drawing, so that the measured widths hold for the drawn labels.
Canvas LabelCanvas(Image& image) {
    Canvas canvas = image.Draw();
    cairo_select_font_face(canvas.get(), "Dosis", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(canvas.get(), FONT_SIZE);
    return canvas;
}

Cell Measure(cairo_t* ruler, const Sprite& sprite) {
    cairo_text_extents_t label;
    cairo_text_extents(ruler, sprite.id.c_str(), &label);
    const double longestSide = std::max(sprite.image.Width(), sprite.image.Height());
    // Shrinks but never enlarges: 1280 x 400 gets zoom 0.5 and becomes 640 x 200, while 100 x 50
    // keeps zoom 1.
    return {&sprite, std::min(1.0, LARGEST_PICTURE / longestSide), static_cast<int>(label.x_advance)};
}

std::vector<Cell> LayOut(const std::vector<Sprite>& sprites) {
    Image scrap(1, 1);
    const Canvas ruler = LabelCanvas(scrap);
    std::vector<Cell> cells;
    int x = GAP;
    int y = GAP;
    int bottom = 0;
    for (const Sprite& sprite : sprites) {
        Cell& cell = cells.emplace_back(Measure(ruler.get(), sprite));
        // Pictures 640 wide stand at 14 and 668; a third at 1322 would need 1976 pixels, so it
        // starts a new row. If the very first cell is too wide, `bottom` is still 0 and `y` stays
        // at `GAP`, which leaves no empty row.
        if (x + cell.Width() + GAP > SHEET_WIDTH) {
            x = GAP;
            y = bottom + GAP;
        }
        cell.x = x;
        cell.y = y;
        x += cell.Width() + GAP;
        bottom = std::max(bottom, cell.Bottom());
    }
    return cells;
}

void DrawCell(cairo_t* canvas, const Cell& cell) {
    const int labelLeft = cell.x + (cell.Width() - cell.labelWidth) / 2;
    cairo_set_source_rgb(canvas, 1, 1, 1);
    cairo_move_to(canvas, labelLeft, cell.y + cell.PictureHeight() + FONT_SIZE);
    cairo_show_text(canvas, cell.sprite->id.c_str());

    const int pictureLeft = cell.x + (cell.Width() - cell.PictureWidth()) / 2;
    // The shift and the zoom are undone by the restore, or they would carry over into the next
    // cell. The pale frame is drawn before the zoom, in whole pixels of the sheet.
    cairo_save(canvas);
    cairo_translate(canvas, pictureLeft, cell.y);
    cairo_set_source_rgba(canvas, 1, 1, 1, 0.1);
    cairo_rectangle(canvas, 0, 0, cell.PictureWidth(), cell.PictureHeight());
    cairo_fill(canvas);
    cairo_scale(canvas, cell.zoom, cell.zoom);
    cairo_set_source_surface(canvas, cell.sprite->image.Surface(), 0, 0);
    cairo_paint(canvas);
    cairo_restore(canvas);
}

}  // namespace

Image DrawContactSheet(const std::vector<Sprite>& sprites) {
    const std::vector<Cell> cells = LayOut(sprites);
    // There must be at least one sprite, since the maximum of an empty range is undefined.
    Image image(SHEET_WIDTH, std::ranges::max(cells, {}, &Cell::Bottom).Bottom() + GAP);
    const Canvas canvas = LabelCanvas(image);
    cairo_set_source_rgb(canvas.get(), 0.44, 0.50, 0.58);
    cairo_paint(canvas.get());
    for (const Cell& cell : cells) DrawCell(canvas.get(), cell);
    return image;
}

}  // namespace corvessa::bake
