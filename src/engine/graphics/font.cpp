/*
 * Loads typefaces through FreeType, measures and renders their letters, and packs the pictures
 * into shared texture pages. Font::Get opens a weight on first use; advances and the capital
 * height are in ems, so they hold at any size. GlyphAtlas::Glyph looks a letter up by character,
 * size, weight and outline, and on a miss has Font render it and Pack place it. The pages only
 * fill up until ForgetIfOvergrown drops them together with the glyphs that use them.
 */
#include "engine/graphics/font.h"

#include <array>
#include <cstring>
#include <optional>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_STROKER_H

#include "engine/runtime/runtime.h"
#include "engine/storage/assets.h"

namespace corvessa {
namespace {

constexpr int PAGE_PIXELS = 1024, MOST_PAGES = 4;
/// Clear texels around each letter, so that filtering fades its edge out instead of cutting it off.
constexpr int MARGIN = 2;
/// In ems. The typeface's own space is so narrow that outlined words run together.
constexpr float SPACE = 0.25f;

/// The fonts loaded so far, one a weight.
struct LoadedFonts {
    std::array<std::optional<Font>, 2> byWeight;
};

Bitmap ClearWhite(int width, int height) {
    Bitmap bitmap(width, height);
    // Every fourth byte is alpha. Clear texels are white rather than black, so that filtering does
    // not darken a letter's edge.
    for (std::size_t i = 0; i < bitmap.pixels.size(); ++i) bitmap.pixels[i] = i % 4 == 3 ? 0 : 255;
    return bitmap;
}

}  // namespace

/// A font's face, its outline stroker and its measures.
struct Font::Face {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;
    float capitalHeight = 0;

    ~Face() {
        // The stroker belongs to the library and must go first; closing the library also releases
        // the face.
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(library);
    }

    /// What the typeface lacks is shown as a question mark.
    FT_UInt IndexOf(char32_t character) const {
        // The no-break space and its narrow form are treated as plain spaces, so a font without
        // them does not show a question mark.
        const bool isFixedSpace = character == 0xa0 || character == 0x202f;
        const FT_UInt index = FT_Get_Char_Index(face, isFixedSpace ? U' ' : character);
        return index != 0 ? index : FT_Get_Char_Index(face, '?');
    }
};

Font& Font::Get(Weight weight) {
    std::optional<Font>& font = ClassWide<LoadedFonts>().byWeight.at(std::size_t(weight));
    if (!font) {
        const char* name = weight == Weight::Bold ? "Dosis-Bold.otf" : "Dosis-ExtraBold.otf";
        font.emplace(Runtime::Current().assets().folder() / "fonts" / name);
    }
    return *font;
}

Font::Font(const Path& file) : face_(std::make_unique<Face>()) {
    // FreeType returns nonzero on failure, and the chain stops at the first one, since each call
    // needs what the one before it made. The last loads the "H" that is measured below.
    if (FT_Init_FreeType(&face_->library) || FT_New_Face(face_->library, file.c_str(), 0, &face_->face) ||
        FT_Stroker_New(face_->library, &face_->stroker) || FT_Load_Char(face_->face, 'H', FT_LOAD_NO_SCALE)) {
        throw FileError("read the font", file, "it is missing or damaged");
    }
    // Unscaled, so both numbers are in font units: a height of 700 in an em of 1000 gives 0.7.
    face_->capitalHeight = float(face_->face->glyph->metrics.horiBearingY) / face_->face->units_per_EM;
}

Font::~Font() = default;

float Font::Advance(char32_t character) {
    const auto [entry, isNew] = advances_.try_emplace(character);
    if (isNew) {
        FT_Fixed units = 0;
        FT_Get_Advance(face_->face, face_->IndexOf(character), FT_LOAD_NO_SCALE, &units);
        entry->second = float(units) / face_->face->units_per_EM;
        // Comparing glyphs instead of characters gives the fixed spaces the same width as the
        // plain one.
        if (face_->IndexOf(character) == face_->IndexOf(' ')) entry->second = SPACE;
    }
    return entry->second;
}

bool Font::Draws(char32_t character) const {
    return character == 0xa0 || character == 0x202f || FT_Get_Char_Index(face_->face, character) != 0;
}

float Font::CapitalHeight() const {
    return face_->capitalHeight;
}

Font::Picture Font::Render(char32_t character, int pixelsPerEm, bool outline) {
    FT_Glyph glyph = nullptr;
    if (FT_Set_Pixel_Sizes(face_->face, 0, FT_UInt(pixelsPerEm)) ||
        FT_Load_Glyph(face_->face, face_->IndexOf(character), FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) ||
        FT_Get_Glyph(face_->face->glyph, &glyph)) {
        // An empty picture becomes an empty sprite in Pack, and the atlas remembers that like any
        // other, so a failure is not tried again for each frame.
        return {};
    }
    if (outline) {
        // The radius is in 64ths of a pixel: 3 pixels are 192.
        FT_Stroker_Set(face_->stroker, FT_Fixed(OUTLINE * float(pixelsPerEm) * 64), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        // `true` frees the old glyph and puts the new one in its place, as in the conversion
        // below, so a single release at the end is enough.
        FT_Glyph_Stroke(&glyph, face_->stroker, true);
    }

    Picture picture;
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        const auto* rendered = reinterpret_cast<FT_BitmapGlyph>(glyph);
        const FT_Bitmap& coverage = rendered->bitmap;
        picture = {ClearWhite(int(coverage.width), int(coverage.rows)), {rendered->left, rendered->top}};
        for (int y = 0; y < picture.bitmap.height; ++y) {
            for (int x = 0; x < picture.bitmap.width; ++x) {
                // Coverage becomes alpha. Rows are `pitch` bytes apart, which can be more than the
                // width.
                picture.bitmap.At(x, y)[3] = coverage.buffer[y * coverage.pitch + x];
            }
        }
    }
    FT_Done_Glyph(glyph);
    return picture;
}

int GlyphAtlas::SizeFor(float pixelsPerEmOnScreen) {
    // Half as large again as it is shown: letters then stay sharp wherever they fall between the screen's pixels.
    constexpr std::array STEPS = {16, 20, 25, 32, 40, 50, 64, 80, 100, 128, 160, 200};
    // The first step that is large enough: 30 pixels ask for 45 and get 50. Beyond the last step,
    // letters are enlarged from 200.
    const auto* step = std::ranges::lower_bound(STEPS, pixelsPerEmOnScreen * 1.5f);
    return step == STEPS.end() ? STEPS.back() : *step;
}

const Sprite& GlyphAtlas::Glyph(Weight weight, char32_t character, int pixelsPerEm, bool outline) {
    // The character fills the upper half; below it come the size, one bit for the weight and one
    // for the outline. Size 50 with weight 1 and an outline gives 200 + 2 + 1 = 203.
    const std::uint64_t key = std::uint64_t(character) << 32 | unsigned(pixelsPerEm << 2 | int(weight) << 1 | outline);
    if (const auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;
    return glyphs_[key] = Pack(Font::Get(weight).Render(character, pixelsPerEm, outline), pixelsPerEm);
}

Sprite GlyphAtlas::Pack(const Font::Picture& picture, int pixelsPerEm) {
    const Bitmap& letter = picture.bitmap;
    if (letter.pixels.empty()) return {};

    const int width = letter.width + 2 * MARGIN, height = letter.height + 2 * MARGIN;
    // Letters stand side by side on shelves as high as their tallest one. A full row starts the
    // next shelf below, and a shelf that would not fit starts a new page.
    if (penX_ + width > PAGE_PIXELS) {
        shelfTop_ += std::exchange(shelfHeight_, 0);
        penX_ = 0;
    }
    if (pages_.empty() || shelfTop_ + height > PAGE_PIXELS) {
        pages_.emplace_back(ClearWhite(PAGE_PIXELS, PAGE_PIXELS));
        penX_ = shelfTop_ = shelfHeight_ = 0;
    }
    Bitmap& page = pages_.back().Edit();
    for (int y = 0; y < letter.height; ++y) {
        std::memcpy(page.At(penX_ + MARGIN, shelfTop_ + MARGIN + y), letter.At(0, y), std::size_t(letter.width) * 4);
    }

    const Vec2 corner{penX_, shelfTop_};
    penX_ += width;
    shelfHeight_ = std::max(shelfHeight_, height);
    // Page rows run downwards and the sprite's y upwards, so `uv` begins at the bottom left. The
    // pivot is the letter's origin measured from that corner: with 20 rows, a top of 15 and a
    // margin of 2, it lies 7 pixels up.
    return {
        .texture = pages_.back(),
        .uv = {(corner + Vec2{0, height}) / float(PAGE_PIXELS), (corner + Vec2{width, 0}) / float(PAGE_PIXELS)},
        .size = Vec2{width, height} / float(pixelsPerEm),
        .pivot = (Vec2{MARGIN, MARGIN + letter.height} - picture.offset) / float(pixelsPerEm),
    };
}

void GlyphAtlas::ForgetIfOvergrown() {
    if (pages_.size() <= MOST_PAGES) return;
    glyphs_.clear();
    // The pen needs no reset here, as Pack starts afresh when there are no pages.
    pages_.clear();
}

}  // namespace corvessa
