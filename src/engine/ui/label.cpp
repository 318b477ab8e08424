/*
 * Turns a phrase into placed letters, redoing only the steps whose input has changed. `Shape`
 * looks up the text and shapes its letters, `Measure` tells layout how much room they want, and
 * `Set` breaks them into lines at a size that suits the box. The later steps call `Shape` first,
 * and it discards their stored results whenever the letters change. Extents are kept in ems and
 * multiplied by the font size when used.
 */
#include "engine/ui/label.h"

#include <limits>

#include "engine/runtime/runtime.h"

namespace corvessa {
namespace {

constexpr float UNLIMITED = std::numeric_limits<float>::infinity();
/// An outline sits this far below its letter, in ems, and so doubles as a shadow.
constexpr float OUTLINE_DROP = 0.035f;

}  // namespace

void Label::OnAttach() {
    Visual::OnAttach();
    Box::Of(object()).content = this;
}

void Label::SetText(Phrase phrase) {
    // An equal phrase keeps the shaped letters, so setting the same text repeatedly costs only
    // this comparison.
    if (phrase == phrase_) return;
    phrase_ = std::move(phrase);
    shapedFor_.reset();
}

const std::string& Label::text() {
    Shape();
    return text_;
}

void Label::SetStyle(const TextStyle& style) {
    style_ = style;
    shapedFor_.reset();
}

void Label::Shape() {
    const int revision = Localization::Instance().revision();
    // An empty `shapedFor_` equals no revision, so a new phrase or style forces a pass, as does a
    // new revision of the localization.
    if (std::exchange(shapedFor_, revision) == revision) return;
    text_ = phrase_.str();
    letters_ = ShapeText(text_, Font::Get(style_.weight), style_.readsTags);
    unwrappedExtent_ = TextExtent(BreakLines(letters_, UNLIMITED));
    // No real width is negative, so the next wrapped `Measure` breaks the lines anew.
    wrappedAt_ = AUTO;
    setting_ = {};
}

Vec2 Label::Measure(float maxWidth) {
    Shape();
    Vec2 extent = unwrappedExtent_;
    if (style_.wraps && extent.x * style_.size > maxWidth) {
        // Layout asks again and again, mostly with the same width, so the last wrapped extent is
        // kept along with its width. At size 30 a text of 10 ems wants 300; with a limit of 200 it
        // is broken at about 6.67 ems.
        if (std::exchange(wrappedAt_, maxWidth) != maxWidth) {
            wrappedExtent_ = TextExtent(BreakLines(letters_, maxWidth / style_.size));
        }
        extent = wrappedExtent_;
    }
    return {std::min(extent.x * style_.size, maxWidth), extent.y * style_.size};
}

const Label::Setting& Label::Set() {
    constexpr float SLACK = 0.5f;
    Shape();
    const Vec2 room = Bounds().Size();
    // Once shaped, the result depends on the room alone, so an unchanged box reuses it.
    if (std::exchange(setting_.boxSize, room) == room) return setting_;

    // Goes down in steps of 1 but never jumps past the minimum: from 20.5 with a minimum of 18 it
    // tries 20.5, 19.5, 18.5 and 18. Lines are broken again for each size, as smaller letters fit
    // more to a line. At the minimum it stops even if the text does not fit.
    for (setting_.size = style_.size;; setting_.size = std::max(style_.minSize, setting_.size - 1)) {
        setting_.lines = BreakLines(letters_, style_.wraps ? room.x / setting_.size : UNLIMITED);
        const Vec2 needed = TextExtent(setting_.lines) * setting_.size;
        // The slack lets a box sized by `Measure` pass in spite of rounding. A text without
        // letters fits any box.
        setting_.fits = letters_.empty() || (needed.x <= room.x + SLACK && needed.y <= room.y + SLACK);
        if (setting_.fits || setting_.size <= style_.minSize) return setting_;
    }
}

bool Label::IsClipped() {
    return !Set().fits;
}

void Label::Draw(const Pen& pen) {
    const Setting& setting = Set();
    // Sharp for the canvas's zoom alone: a panel that pops in would otherwise ask for every size on its way.
    const Vec2 zoom = Runtime::Current().screenSize() / REFERENCE_SCREEN;
    // The smaller factor is also the zoom of a screen canvas whose `match` is unset.
    const int pixelsPerEm = GlyphAtlas::SizeFor(setting.size * std::min(zoom.x, zoom.y));
    // Drawn first, so that the letters lie on top. A fully transparent outline is skipped.
    if (style_.outline.a > 0) DrawLetters(pen, setting, pixelsPerEm, true);
    DrawLetters(pen, setting, pixelsPerEm, false);
}

void Label::DrawLetters(const Pen& pen, const Setting& setting, int pixelsPerEm, bool outline) const {
    auto& atlas = ClassWide<GlyphAtlas>();
    const Rect area = Bounds();
    const float size = setting.size, lineHeight = Font::LINE_HEIGHT * size;
    const float top =
        area.max.y - (area.Size().y - lineHeight * float(setting.lines.size())) * Lead(style_.verticalAlign);
    // Capitals and figures sit in the middle of their line.
    float baseline = top - (lineHeight + Font::Get(style_.weight).CapitalHeight() * size) / 2;
    if (outline) baseline -= OUTLINE_DROP * size;

    for (const TextLine& line : setting.lines) {
        // Each line starts from its own width, so lines of different lengths are aligned one by
        // one.
        Vec2 at{area.min.x + (area.Size().x - line.width * size) * Lead(style_.align), baseline};
        // Lines hold positions in `letters_` and not letters, so they are good only for the
        // letters they were broken from.
        for (const Letter& letter : std::span(letters_).subspan(line.begin, line.end - line.begin)) {
            const Sprite& glyph = atlas.Glyph(style_.weight, letter.code, pixelsPerEm, outline);
            const Rect frame = glyph.Frame();
            // A letter's own colour replaces the style's, but not that of the outline. The label's
            // `color` then tints both.
            const Color ink = outline ? style_.outline : letter.color.value_or(style_.color);
            pen.Draw(glyph, {at + frame.min * size, at + frame.max * size}, ink * color);
            at.x += letter.advance * size;
        }
        baseline -= lineHeight;
    }
}

}  // namespace corvessa
