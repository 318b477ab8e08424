/*
 * Reads a JSON storyboard into layers with keyed tracks and composes the film's frames from them
 * with cairo. Construction checks the whole file and gathers the sheets' definitions in one SVG
 * document. Prepare then walks through the film to find how large each drawing gets, and renders
 * each once into a picture of that resolution. Frame only transforms and blends those pictures, so
 * Prepare has to come before it. Both get their matrices and opacities from Place, which relies on
 * parents being listed before their children.
 */
#include "bake/storyboard.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include <nlohmann/json.hpp>

#include "bake/bake_error.h"
#include "bake/text.h"

namespace corvessa::bake {
namespace {

using nlohmann::json;

// With this value InBack dips to about -0.1 near t = 0.42, and OutBack rises to about 1.1 near t =
// 0.58.
constexpr double OVERSHOOT = 1.70158;
/// The least and most a drawing is rendered at, in pixels of the video a unit of the drawing.
constexpr double SMALLEST_RESOLUTION = 0.25, LARGEST_RESOLUTION = 4;
/// How much a layer may shrink, as a share of its area, and still be drawn.
constexpr double SMALLEST_AREA = 1e-4;
/// A transparent border around each rendered drawing, so that its edge is filtered smoothly.
constexpr double MARGIN_PIXELS = 2;

const std::map<std::string, Ease, std::less<>> EASES{
    {"linear", Ease::Linear},       {"in", Ease::In},         {"out", Ease::Out},
    {"inOut", Ease::InOut},         {"inBack", Ease::InBack}, {"outBack", Ease::OutBack},
    {"outBounce", Ease::OutBounce}, {"step", Ease::Step},
};

// Turns the share of time passed between two keys into the share of the change in value. Each
// curve starts at 0 and ends at 1, but the two Back curves leave that range in between, so a value
// may pass beyond its keys.
double Eased(Ease ease, double t) {
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::In: return t * t * t;
        case Ease::Out: return 1 - std::pow(1 - t, 3);
        case Ease::InOut: return t < 0.5 ? 4 * t * t * t : 1 - std::pow(2 - 2 * t, 3) / 2;
        case Ease::InBack: return (OVERSHOOT + 1) * t * t * t - OVERSHOOT * t * t;
        case Ease::OutBack: return 1 + (OVERSHOOT + 1) * std::pow(t - 1, 3) + OVERSHOOT * std::pow(t - 1, 2);
        case Ease::OutBounce: {
            // N is D squared, so the first arc reaches exactly 1 at t = 1 / D. The later arcs
            // start and end at 1 as well, and dip to 0.75, 0.9375 and 0.984375 between.
            constexpr double N = 7.5625, D = 2.75;
            if (t < 1 / D) return N * t * t;
            if (t < 2 / D) return N * (t - 1.5 / D) * (t - 1.5 / D) + 0.75;
            if (t < 2.5 / D) return N * (t - 2.25 / D) * (t - 2.25 / D) + 0.9375;
            return N * (t - 2.625 / D) * (t - 2.625 / D) + 0.984375;
        }
        case Ease::Step: return t < 1 ? 0 : 1;
    }
    return t;
}

/// Blames the storyboard, and the layer if there is one.
class Blame {
public:
    // Keeps a reference to the path, which must outlive this object, but its own copy of the
    // layer's name.
    Blame(const std::filesystem::path& file, std::string layer) : file_(file), layer_(std::move(layer)) {}

    // Returns the error instead of throwing it, so that the `throw` stands at the place of the
    // check.
    BakeError operator()(std::string_view problem) const {
        if (layer_.empty()) return {file_, problem};
        return {file_, fmt::format("layer '{}': {}", layer_, problem)};
    }

private:
    const std::filesystem::path& file_;
    std::string layer_;
};

double Number(const json& value, const Blame& blame, std::string_view what) {
    if (!value.is_number()) throw blame(fmt::format("{} is not a number", what));
    return value.get<double>();
}

// Reads a non-empty list of keys, so a track that is left empty is one the storyboard did not
// mention.
Track ReadTrack(const json& keys, const Blame& blame, std::string_view name) {
    if (!keys.is_array() || keys.empty()) throw blame(fmt::format("'{}' is not a list of keys", name));
    Track track;
    for (const json& key : keys) {
        if (!key.is_array() || key.size() < 2 || key.size() > 3) {
            throw blame(fmt::format("a key of '{}' is not [seconds, value] or [seconds, value, ease]", name));
        }
        // A key without a third member keeps the default ease of Key, InOut.
        Key& read = track.keys.emplace_back(Key{Number(key[0], blame, "a key's time"), Number(key[1], blame, name)});
        if (key.size() == 3) {
            const auto ease = key[2].is_string() ? EASES.find(key[2].get<std::string>()) : EASES.end();
            if (ease == EASES.end()) throw blame(fmt::format("'{}' is not an ease", key[2].dump()));
            read.ease = ease->second;
        }
    }
    // Equal times pass, and make the value jump. At looks keys up by binary search, which needs
    // this order.
    if (!std::ranges::is_sorted(track.keys, {}, &Key::seconds)) {
        throw blame(fmt::format("the keys of '{}' go back in time", name));
    }
    return track;
}

}  // namespace

// With the keys [1.5, 0] and [3, -150, "outBack"], 2.25 seconds is t = 0.5, which eases to about
// 1.088 and gives about -163. A track without keys gives `resting`.
double Track::At(double seconds, double resting) const {
    if (keys.empty()) return resting;
    if (seconds <= keys.front().seconds) return keys.front().value;
    // The first key strictly later than `seconds`. The one before it is therefore not later, which
    // keeps the divisor below above 0 even where keys share a time.
    const auto next = std::ranges::upper_bound(keys, seconds, {}, &Key::seconds);
    if (next == keys.end()) return keys.back().value;
    const Key& before = *std::prev(next);
    const double t = (seconds - before.seconds) / (next->seconds - before.seconds);
    // The ease is that of the later key, so the first key's own ease has no effect.
    return before.value + (next->value - before.value) * Eased(next->ease, t);
}

Storyboard::Storyboard(const std::filesystem::path& source, const std::vector<const SvgFile*>& sheets) : file(source) {
    ReadLayers(source, sheets);
}

// Fills the size, the length, the layers and `document` in one pass. The sheets are only read
// here, and their nodes copied, so they need not outlive the call.
void Storyboard::ReadLayers(const std::filesystem::path& source, const std::vector<const SvgFile*>& sheets) {
    json board;
    try {
        board = json::parse(ReadFile(source));
    } catch (const json::exception& error) {
        throw BakeError(source, error.what());
    }
    const Blame blameBoard(source, "");
    // A missing member becomes null, which fails the check below like any other wrong type.
    const json& size = board.value("size", json());
    if (!size.is_array() || size.size() != 2 || !size[0].is_number_integer() || !size[1].is_number_integer() ||
        size[0].get<int>() <= 0 || size[1].get<int>() <= 0) {
        throw blameBoard("'size' is not [width, height] in whole pixels");
    }
    width = size[0].get<int>();
    height = size[1].get<int>();
    seconds = Number(board.value("seconds", json()), blameBoard, "'seconds'");
    if (seconds <= 0) throw blameBoard("'seconds' is not above 0");
    if (!board.value("layers", json()).is_array()) throw blameBoard("'layers' is not a list");

    Ids drawings;
    pugi::xml_node root = document.append_child("svg");
    root.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
    root.append_attribute("width") = width;
    root.append_attribute("height") = height;
    pugi::xml_node definitions = root.append_child("defs");
    for (const SvgFile* sheet : sheets) {
        // Inside <defs> nothing is drawn by itself, but a <use> can name any drawing by its id,
        // whichever sheet it came from.
        for (const pugi::xml_node child : sheet->Root().children()) definitions.append_copy(child);
        drawings.insert(sheet->OwnIds().begin(), sheet->OwnIds().end());
    }

    std::map<std::string, int, std::less<>> named;
    for (const json& entry : board["layers"]) {
        Layer& layer = layers.emplace_back();
        // A layer without a name is called by its place counted from 1, so the first is "#1".
        // Others can name it as their parent by that.
        layer.name = entry.value("name", fmt::format("#{}", layers.size()));
        const Blame blame(source, layer.name);
        if (!entry.is_object()) throw blame("is not an object");
        static const Ids MEMBERS{"name",  "drawing", "parent", "at",      "x",     "y",     "rotation",
                                 "scale", "scaleX",  "scaleY", "opacity", "delay", "repeat"};
        // A misspelt member stops the bake instead of being passed over.
        for (const auto& [member, value] : entry.items()) {
            if (!MEMBERS.contains(member)) throw blame(fmt::format("'{}' is not a member of a layer", member));
        }
        // Maps the name to the layer's index. The layer itself is now in the map, so the search
        // for its parent has to rule it out.
        if (!named.emplace(layer.name, int(layers.size()) - 1).second) throw blame("the name is taken");
        layer.drawing = entry.value("drawing", "");
        if (!layer.drawing.empty() && !drawings.contains(layer.drawing)) {
            throw blame(fmt::format("no sheet defines the drawing '{}'", layer.drawing));
        }
        if (entry.contains("parent")) {
            const auto parent = named.find(entry["parent"].is_string() ? entry["parent"].get<std::string>() : "");
            if (parent == named.end() || parent->second == int(layers.size()) - 1) {
                throw blame("its parent is not a layer listed before it");
            }
            // Always a smaller index than the layer's own, which also rules out cycles.
            layer.parent = parent->second;
        }
        if (entry.contains("at")) {
            const json& at = entry["at"];
            if (!at.is_array() || at.size() != 2) throw blame("'at' is not [x, y]");
            layer.atX = Number(at[0], blame, "'at'");
            layer.atY = Number(at[1], blame, "'at'");
        }
        const std::pair<const char*, Track Layer::*> tracks[] = {
            {"x", &Layer::x},
            {"y", &Layer::y},
            {"rotation", &Layer::rotation},
            {"scale", &Layer::scale},
            {"scaleX", &Layer::scaleX},
            {"scaleY", &Layer::scaleY},
            {"opacity", &Layer::opacity},
        };
        // Tracks that are not mentioned stay empty, and At then gives the resting value that Place
        // passes.
        for (const auto& [name, track] : tracks) {
            if (entry.contains(name)) layer.*track = ReadTrack(entry[name], blame, name);
        }
        layer.delay = entry.contains("delay") ? Number(entry["delay"], blame, "'delay'") : 0;
        layer.repeat = entry.contains("repeat") ? Number(entry["repeat"], blame, "'repeat'") : 0;
        if (layer.repeat < 0) throw blame("'repeat' is below 0");

        // The id carries the index counted from 0, by which Prepare finds it again. The <use> has
        // no transform, so it is measured in the drawing's own space. Groups get none.
        if (!layer.drawing.empty()) {
            pugi::xml_node use = root.append_child("use");
            use.append_attribute("id") = fmt::format("layer.{}", layers.size() - 1).c_str();
            use.append_attribute("href") = ("#" + layer.drawing).c_str();
        }
    }
    if (layers.empty()) throw blameBoard("has no layers");
}

// Rounds to the nearest frame: 9 seconds at 30 frames a second make 270, and a film shorter than
// half a frame has none.
int Storyboard::FrameCount(int framesASecond) const {
    return int(std::lround(seconds * framesASecond));
}

// Gives each layer's matrix to the frame and its opacity, in the order of `layers`, for one moment
// of the film.
std::vector<Storyboard::Placed> Storyboard::Place(double time) const {
    std::vector<Placed> placed(layers.size());
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const Layer& layer = layers[i];
        double local = time - layer.delay;
        // With a delay of 1 and a repeat of 2, time 5.5 is 4.5 on the layer's clock and wraps to
        // 0.5. Before the delay the clock is negative and stays so, which holds the tracks at
        // their first keys.
        if (layer.repeat > 0 && local > 0) local = std::fmod(local, layer.repeat);
        const double scale = layer.scale.At(local, 1);
        cairo_matrix_t own;
        // Cairo applies the last call first: a point is scaled, then rotated about the drawing's
        // origin, then moved.
        cairo_matrix_init_translate(&own, layer.atX + layer.x.At(local, 0), layer.atY + layer.y.At(local, 0));
        cairo_matrix_rotate(&own, layer.rotation.At(local, 0) * std::numbers::pi / 180);
        cairo_matrix_scale(&own, scale * layer.scaleX.At(local, 1), scale * layer.scaleY.At(local, 1));
        // An ease that overshoots may leave the range. With each factor clamped, the product with
        // the parent's opacity stays within 0 and 1 too.
        placed[i].opacity = std::clamp(layer.opacity.At(local, 1), 0.0, 1.0);
        if (layer.parent < 0) {
            placed[i].toFrame = own;
        } else {
            // Already complete, as a parent comes earlier in the list, and it includes the
            // parent's own ancestors.
            const Placed& parent = placed[std::size_t(layer.parent)];
            // The layer's own matrix acts first and the parent's after it, so a child moves in its
            // parent's space.
            cairo_matrix_multiply(&placed[i].toFrame, &own, &parent.toFrame);
            placed[i].opacity *= parent.opacity;
        }
    }
    return placed;
}

void Storyboard::Prepare(int framesASecond) {
    // How large each drawing is ever shown: the length that a unit of it takes in the video.
    std::vector<double> largest(layers.size(), 0);
    for (int frame = 0; frame < FrameCount(framesASecond); ++frame) {
        const std::vector<Placed> placed = Place(double(frame) / framesASecond);
        for (std::size_t i = 0; i < layers.size(); ++i) {
            const cairo_matrix_t& m = placed[i].toFrame;
            // The longer of the two unit axes after the transform. Rotation does not change it:
            // scales of 2 and 3 give 3 at any angle.
            const double stretch = std::sqrt(std::max(m.xx * m.xx + m.yx * m.yx, m.xy * m.xy + m.yy * m.yy));
            // Frames in which the layer is invisible do not raise its resolution.
            if (placed[i].opacity > 0) largest[i] = std::max(largest[i], stretch);
        }
    }

    const Renderer renderer = LoadSvg(document, file);
    // The same size as the document, so that a measured unit is one unit of the drawing.
    const RsvgRectangle viewport{0, 0, double(width), double(height)};
    // Groups keep a picture without an image, which Frame skips.
    pictures.resize(layers.size());
    for (std::size_t i = 0; i < layers.size(); ++i) {
        if (layers[i].drawing.empty()) continue;
        const Blame blame(file, layers[i].name);
        const std::string id = fmt::format("#layer.{}", i);
        RsvgRectangle ink, logical;
        g_autoptr(GError) error = nullptr;
        // The ink box takes in strokes, which the logical box leaves out. It therefore bounds all
        // that is painted.
        if (!rsvg_handle_get_geometry_for_layer(renderer.get(), id.c_str(), &viewport, &ink, &logical, &error)) {
            throw blame(error->message);
        }
        if (ink.width <= 0 || ink.height <= 0) throw blame(fmt::format("the drawing '{}' is empty", layers[i].drawing));

        Picture& picture = pictures[i];
        picture.resolution = std::clamp(largest[i], SMALLEST_RESOLUTION, LARGEST_RESOLUTION);
        // The border is fixed in pixels, so in units it shrinks as the resolution grows. Ink 100
        // units wide at resolution 2 gets a margin of 1 unit on each side, and an image of 204
        // pixels.
        const double margin = MARGIN_PIXELS / picture.resolution;
        picture.left = ink.x - margin;
        picture.top = ink.y - margin;
        picture.image.emplace(int(std::ceil((ink.width + 2 * margin) * picture.resolution)),
                              int(std::ceil((ink.height + 2 * margin) * picture.resolution)));
        // Rendered from a document of its own, whose viewport is the picture: librsvg would leave out some of what
        // lies outside the film's.
        const pugi::xml_document alone = Alone(layers[i].drawing, picture);
        const RsvgRectangle area{0, 0, double(picture.image->Width()), double(picture.image->Height())};
        if (!rsvg_handle_render_document(LoadSvg(alone, file).get(), picture.image->Draw().get(), &area, &error)) {
            throw blame(error->message);
        }
    }
}

// The picture must already have its image and resolution, as its size sets the viewport. The
// viewBox is that size divided by the resolution, so 204 pixels at 2 show 102 units, and the scale
// is the same both ways.
pugi::xml_document Storyboard::Alone(const std::string& drawing, const Picture& picture) const {
    pugi::xml_document alone;
    pugi::xml_node root = alone.append_child("svg");
    root.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
    root.append_attribute("width") = picture.image->Width();
    root.append_attribute("height") = picture.image->Height();
    root.append_attribute("viewBox") =
        fmt::format("{} {} {} {}", picture.left, picture.top, picture.image->Width() / picture.resolution,
                    picture.image->Height() / picture.resolution)
            .c_str();
    root.append_copy(document.document_element().child("defs"));
    root.append_child("use").append_attribute("href") = ("#" + drawing).c_str();
    return alone;
}

Image Storyboard::Frame(double time) const {
    Image frame(width, height);
    const Canvas canvas = frame.Draw();
    const std::vector<Placed> placed = Place(time);
    for (std::size_t i = 0; i < layers.size(); ++i) {
        // Throws std::out_of_range if Prepare has not run.
        const Picture& picture = pictures.at(i);
        // A layer scaled to all but nothing is left out: cairo would fail on it, and refuse all drawing after it.
        const cairo_matrix_t& m = placed[i].toFrame;
        // The determinant is the share of its area that the layer keeps, negative when mirrored.
        // Scaled to 0.005 both ways it is 0.000025, and the layer is left out.
        if (!picture.image || placed[i].opacity <= 0 || std::abs(m.xx * m.yy - m.xy * m.yx) < SMALLEST_AREA) continue;
        // Replaces the matrix of the layer before, so nothing has to be saved and restored. The
        // two calls below then lead from pixels of the picture to units of the drawing: with a
        // resolution of 2 and `left` at -11, pixel 2 becomes 1 and then -10.
        cairo_set_matrix(canvas.get(), &placed[i].toFrame);
        cairo_translate(canvas.get(), picture.left, picture.top);
        cairo_scale(canvas.get(), 1 / picture.resolution, 1 / picture.resolution);
        // Has to follow the transforms, since cairo fixes a source to the matrix in force when it
        // is set.
        cairo_set_source_surface(canvas.get(), picture.image->Surface(), 0, 0);
        cairo_pattern_set_filter(cairo_get_source(canvas.get()), CAIRO_FILTER_GOOD);
        cairo_paint_with_alpha(canvas.get(), placed[i].opacity);
    }
    return frame;
}

}  // namespace corvessa::bake
