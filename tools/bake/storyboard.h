#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "bake/image.h"
#include "bake/svg_file.h"

namespace corvessa::bake {

/// How a key is reached from the one before it.
enum class Ease { Linear, In, Out, InOut, InBack, OutBack, OutBounce, Step };

/// A key of an animated value: when, what, and how it eases to the next.
struct Key {
    double seconds = 0;
    double value = 0;
    Ease ease = Ease::InOut;
};

/// Values over time: the first key's before it, the last one's after it.
struct Track {
    std::vector<Key> keys;

    double At(double seconds, double resting) const;
};

/// One drawing of a storyboard, or an empty group that moves those that name it as their parent. Lengths are pixels
/// of the video with y down, angles degrees clockwise, as in SVG.
struct Layer {
    std::string name;
    /// The id of a drawing; its own origin is its pivot.
    std::string drawing;
    /// Listed before it; -1 for the frame itself.
    int parent = -1;
    double atX = 0, atY = 0;
    /// `x`, `y` and `rotation` are added to where it rests; the scales and `opacity` multiply.
    Track x, y, rotation, scale, scaleX, scaleY, opacity;
    /// Its tracks begin this late, and, when `repeat` is above 0, start again after that long.
    double delay = 0, repeat = 0;
};

/// A short animated film made of the drawings of SVG sheets, as a storyboard file describes it:
///
///     { "size": [640, 360], "seconds": 9,
///       "layers": [ { "name": "tray", "drawing": "tray", "parent": "oven", "at": [0, -20],
///                     "x": [[1.5, 0], [3, -150, "outBack"]], "repeat": 0, "delay": 0 } ] }
///
/// Layers are drawn in the order listed, each where its parents' motion and its own put it.
class Storyboard {
public:
    /// `sheets` are parsed SVG files whose definitions the layers draw.
    Storyboard(const std::filesystem::path& file, const std::vector<const SvgFile*>& sheets);

    int Width() const { return width; }
    int Height() const { return height; }
    int FrameCount(int framesASecond) const;

    /// Renders every drawing once, large enough for the largest it is shown at.
    void Prepare(int framesASecond);
    /// The film at that time; `Prepare` first.
    Image Frame(double seconds) const;

private:
    struct Placed {
        cairo_matrix_t toFrame;
        double opacity = 1;
    };

    struct Picture;

    void ReadLayers(const std::filesystem::path& file, const std::vector<const SvgFile*>& sheets);
    std::vector<Placed> Place(double seconds) const;
    /// A document of the drawing alone, in which it fills the picture.
    pugi::xml_document Alone(const std::string& drawing, const Picture& picture) const;

    std::filesystem::path file;
    int width = 0, height = 0;
    double seconds = 0;
    std::vector<Layer> layers;
    /// The sheets' definitions, and a <use> of each layer's drawing, to measure them.
    pugi::xml_document document;

    /// A layer's drawing, rendered: its image and where the image's top left lies in the drawing's own space.
    struct Picture {
        std::optional<Image> image;
        double left = 0, top = 0, resolution = 1;
    };
    std::vector<Picture> pictures;
};

}  // namespace corvessa::bake
