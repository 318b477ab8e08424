#pragma once

#include <string>
#include <vector>

#include "engine/graphics/visual.h"
#include "engine/storage/localization.h"
#include "engine/ui/stack.h"
#include "engine/ui/text_layout.h"

namespace corvessa {

/// How a label sets its text. Sizes are reference pixels to the em.
struct TextStyle {
    float size = 24;
    /// It shrinks down to this to fit its box.
    float minSize = 18;
    Color color = WHITE;
    Color outline = CLEAR;
    Weight weight = Weight::ExtraBold;
    Align align = Align::Center;
    Align verticalAlign = Align::Center;
    bool wraps = false;
    /// Off for text that the player has typed.
    bool readsTags = true;

    template <class T>
    constexpr TextStyle With(T TextStyle::* field, T value) const {
        TextStyle changed = *this;
        changed.*field = value;
        return changed;
    }
    constexpr TextStyle Sized(float pixels) const { return With(&TextStyle::size, pixels); }
    constexpr TextStyle Colored(Color face) const { return With(&TextStyle::color, face); }
    constexpr TextStyle Aligned(Align side) const { return With(&TextStyle::align, side); }
    constexpr TextStyle Wrapping(bool on = true) const { return With(&TextStyle::wraps, on); }
};

/// Shows a text in its object's box. `Visual::color` tints the whole of it, outline included.
class Label final : public Visual, public BoxContent {
public:
    explicit Label(Phrase phrase = {}, const TextStyle& style = {}) : phrase_(std::move(phrase)), style_(style) {}

    void SetText(Phrase phrase);
    /// In the current language, with its tags.
    const std::string& text();

    const TextStyle& style() const { return style_; }
    void SetStyle(const TextStyle& style);

    /// It does not fit its box even at its smallest size.
    bool IsClipped();

    Vec2 Measure(float maxWidth) override;
    void Draw(const Pen& pen) override;
    Rect Bounds() const override { return object().box->rect(); }

protected:
    void OnAttach() override;

private:
    /// The text as set into a box of some size.
    struct Setting {
        Vec2 boxSize{AUTO};
        float size = 0;
        bool fits = true;
        std::vector<TextLine> lines;
    };

    void Shape();
    const Setting& Set();
    void DrawLetters(const Pen& pen, const Setting& setting, int pixelsPerEm, bool outline) const;

    Phrase phrase_;
    TextStyle style_;

    /// The revision of the language in which the text was shaped; none when it has to be shaped again.
    std::optional<int> shapedFor_;
    std::string text_;
    std::vector<Letter> letters_;
    Vec2 unwrappedExtent_{0}, wrappedExtent_{0};
    float wrappedAt_ = AUTO;
    Setting setting_;
};

}  // namespace corvessa
