#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <unordered_map>

#include "engine/graphics/sprite.h"

namespace corvessa {

enum class Weight { ExtraBold, Bold };

/// One weight of the game's typeface. Its measures are in ems, so text lays out the same at every resolution.
class Font {
public:
    static constexpr float LINE_HEIGHT = 1.2f;
    /// How far an outline reaches beyond its letter.
    static constexpr float OUTLINE = 0.11f;

    /// Loaded once a run. Throws `FileError` when the font is not among the assets.
    static Font& Get(Weight weight);

    explicit Font(const Path& file);
    ~Font();

    float Advance(char32_t character);
    /// Whether the typeface has the letter. What it lacks is drawn as a question mark.
    bool Draws(char32_t character) const;
    float CapitalHeight() const;

    /// The letter, or the larger shape behind it that makes its outline: white, with the coverage as its alpha.
    struct Picture {
        Bitmap bitmap;
        /// Of the bitmap's top left corner, from the pen's position on the baseline.
        Vec2 offset{0};
    };
    Picture Render(char32_t character, int pixelsPerEm, bool outline);

private:
    struct Face;

    std::unique_ptr<Face> face_;
    std::unordered_map<char32_t, float> advances_;
};

/// The letters drawn so far, packed into textures.
class GlyphAtlas {
public:
    /// A sprite whose lengths are ems and whose pivot is the pen's position, sharp at about `pixelsPerEm` on the
    /// screen. It lasts until the next frame.
    const Sprite& Glyph(Weight weight, char32_t character, int pixelsPerEm, bool outline);

    /// The size to ask for: one of a few steps, so that similar sizes share their letters.
    static int SizeFor(float pixelsPerEmOnScreen);

    /// Starts afresh once too many pages have filled up, as they do while a window is resized.
    void ForgetIfOvergrown();

private:
    Sprite Pack(const Font::Picture& picture, int pixelsPerEm);

    std::unordered_map<std::uint64_t, Sprite> glyphs_;
    std::deque<Texture> pages_;
    int penX_ = 0, shelfTop_ = 0, shelfHeight_ = 0;
};

}  // namespace corvessa
