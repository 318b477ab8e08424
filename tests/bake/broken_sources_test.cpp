/*
 * Gives the bakers one faulty source after another and checks how each is refused. The tests
 * differ in their sources and in the baker they pass; ExpectRefused writes a source, runs the
 * baker and checks the message and the output folder. Each case overwrites the one before under
 * the same name, but files that a test writes beforehand stay beside it, and some cases clash with
 * them or draw from them.
 */
#include "bake/bake_error.h"
#include "bake/creative.h"
#include "bake/documents.h"
#include "bake/sound.h"
#include "bake_test.h"

namespace corvessa::bake {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;
using testing::ThrowsMessage;

// The complaint is a part of the message, not the whole. One such as ":2: bad XML" pins the line
// number together with the words.
struct Case {
    std::string source;
    std::string complaint;
};

class BakeBrokenSources : public BakeTest {
protected:
    /// Each source, written to `name`, must fail with one line that names the file, and bake nothing.
    void ExpectRefused(const char* name, const std::vector<Case>& cases, auto bake) const {
        // The file's name is checked at the very start of the message, also for bakers that are
        // given a folder and have to find the faulty file themselves.
        for (const auto& [source, complaint] : cases) {
            const std::filesystem::path file = Write(name, source);
            EXPECT_THAT(
                [&] { bake(file); },
                ThrowsMessage<BakeError>(AllOf(StartsWith(file.string()), HasSubstr(complaint), Not(HasSubstr("\n")))))
                << source;
            // remove_all returns how many things it deleted, so 0 means that the output folder was
            // not even created. If a case does leave something, it is gone before the next one
            // runs.
            EXPECT_EQ(remove_all(out), 0) << source;
        }
    }
};

TEST_F(BakeBrokenSources, Sheets) {
    // Builds a sheet with one sprite that draws a circle of radius 4 around the origin. A case
    // then spoils the attributes or the body and leaves the rest valid.
    const auto key = [](const std::string& attributes, const std::string& body = "<circle r='4'/>") {
        return Svg("<g id='key' " + attributes + ">" + body + "</g>");
    };
    const std::string frame = "data-frame='0 0 8 8' ";
    // A valid sheet that stays beside the faulty one, since the atlas is baked from the whole
    // folder. It holds the id that a case below takes again.
    Write("ui/a.svg", Svg("<circle id='taken' data-frame='0 0 8 8' r='4'/>"));
    // Some cases turn on numbers or on common.svg. A slice of 5 and 4 needs 9 units of a frame of
    // 8, a frame 1023 wide makes 2046 texels, and one that starts at (20, 20) misses the circle.
    // The id leaf is taken by the gradient that BakeAtlas writes. Doubling the frame repeats an
    // attribute, which XML forbids.
    const std::vector<Case> cases{
        {key(frame, "\n<g>"), ":2: bad XML"},
        {key(frame + frame), "XML"},
        {Svg("<circle r='4'/>"), "has no sprite"},
        {Svg("<g data-frame='0 0 8 8'/>"), "has no id"},
        {Svg("<circle id='taken' data-frame='0 0 8 8' r='4'/>"), "'taken': the id is taken, in a.svg"},
        {key(frame, "<circle id='key' r='4'/>"), "'key': the id 'key' is taken"},
        {key(frame, "<circle id='leaf' r='4'/>"), "'key': the id 'leaf' is taken"},
        {key("", "<g id='inner' data-frame='0 0 8 8'/>"), "'inner': is not a child of the root"},
        {key("data-frame='0 0 8'"), "'key': data-frame"},
        {key("data-frame='0 0 8 8px'"), "'key': data-frame"},
        {key("data-frame='0 0 8 0'"), "'key': data-frame"},
        {key(frame + "data-slice='5 0 4 0'"), "'key': data-slice"},
        {key(frame + "data-slice='0 -1 0 0'"), "'key': data-slice"},
        {key(frame + "data-scale='0'"), "'key': data-scale"},
        {key("data-frame='0 0 1023 8'"), "'key': 2046x16 texels is too large"},
        {key(frame, "\n\n<use href='#gone'/>"), ":3: sprite 'key': '#gone'"},
        {key(frame, "<use href='../common.svg#leaf'/>"), "'key': '../common.svg#leaf'"},
        {key(frame + "style='fill:url(#leaf);stroke:url(\"#gone\")'"), "'key': '#gone'"},
        {key(frame, "<style>g{fill:url(#gone)}</style>"), "'#gone'"},
        {key(frame + "fill='var(--ink)'"), "'key': var()"},
        {key("data-frame='20 20 8 8'"), "'key': nothing is drawn"},
    };
    ExpectRefused("ui/b.svg", cases, [this](auto&) { BakeAtlas(); });
}

TEST_F(BakeBrokenSources, Tunes) {
    const std::string head = "X:1\nM:2/4\nL:1/4\nQ:1/4=240\nK:C\n";
    const std::vector<Case> cases{
        {"Not a tune\n", "tune"},
        {head + "CD | E | FG | AB |\n", "Bar 1 has 1"},
        {head + "CD | E ? F |\n", "line-char 6"},
        {head + "V:1\nCD | EF |\nV:2\nCD |\n", "quarter notes long"},
        {head + "CD | E\n", "whole bars"},
        {head + "CD |\nQ:1/4=100\nEF |\n", "one tempo"},
        {head + "z2 | z2 |\n", "no sound"},
    };
    ExpectRefused("waltz.abc", cases, [this](auto& file) { BakeSound(file, out); });
}

TEST_F(BakeBrokenSources, Recipes) {
    const std::vector<Case> cases{
        {"# Nothing yet\n", "no sound"},
        {"\nwhistle 0 0 1", ":2: 'whistle' is not"},
        {"synth 0 0 0.1", ":1: the wave is missing"},
        {"synth -1 0 0.1 sine 440", ":1: the start is '-1'"},
        {"level 1 2", ":1: '2' is one word too many"},
        {"synth 0 0 0.1 sine 440 vol 0", ":1: there is no sound"},
        {"synth 0 0 0.1 sine 440; ls", ":1: sox"},
        {"synth 0 0 0.1 sine 440 vol 2", "clipped"},
        {"notes 0 0 12 C ? E", ":1: abc2midi"},
        {"level 20\nsynth 0 0 0.2 sine 440", "too high"},
    };
    ExpectRefused("tap.sfx", cases, [this](auto& file) { BakeSound(file, out); });
}

TEST_F(BakeBrokenSources, Adverts) {
    // The paper is exactly as large as the boards and pictures below, so it covers them until
    // something moves it.
    const std::filesystem::path common =
        Write("creatives/common.svg", Svg("<rect id='paper' width='64' height='36'/>"));
    // Lies in the advert's own folder, from where the picture below takes its dot.
    Write("creatives/c/parts.svg", Svg("<defs><circle id='dot' r='2'/></defs>"));
    const auto bake = [&](auto& file) { BakeCreative(file, common, out, {}); };
    // The defaults make a valid board, so a case changes just what it is about. Doubled braces are
    // how fmt writes a single one.
    const auto board = [](const std::string& layers, const std::string& size = "[64, 36]", double seconds = 0.5) {
        return fmt::format(R"({{"size": {}, "seconds": {}, "layers": [{}]}})", size, seconds, layers);
    };
    // In the parent case, b is listed only after the layer that names it. In the last case the
    // paper slides 8 units to the side by the end of the half second and uncovers a strip of the
    // board.
    ExpectRefused("creatives/c/film.mp4.json",
                  {
                      {board(R"({"drawing": "gone"})"), "no sheet defines the drawing 'gone'"},
                      {board(R"({"drawing": "paper"})", "[64]"), "'size' is not"},
                      {board(R"({"drawing": "paper"})", "[64, 36]", 0), "'seconds' is not above 0"},
                      {board(R"({"name": "a", "parent": "b"}, {"name": "b"})"), "layer 'a': its parent"},
                      {board(R"({"drawing": "paper", "colour": 1})"), "'colour' is not a member"},
                      {board(R"({"drawing": "paper", "x": [[1, 0], [0, 4]]})"), "go back in time"},
                      {board(R"({"drawing": "paper", "x": [[0, 0], [1, 4, "wobble"]]})"), "not an ease"},
                      {board(R"({"drawing": "paper", "x": [[0, 0], [0.5, 8]]})"), "is not opaque"},
                  },
                  bake);
    const auto picture = [](const std::string& size, const std::string& body) {
        return "<svg xmlns='http://www.w3.org/2000/svg' " + size + ">" + body + "</svg>";
    };
    // The dot has a radius of 2 and leaves most of the 64x36 picture bare.
    ExpectRefused("creatives/c/still.jpg.svg",
                  {
                      {picture("width='64' height='36'", "<use href='#dot'/>"), "is not opaque"},
                      {picture("width='64.5' height='36'", "<use href='#paper'/>"), "whole number"},
                      {picture("width='64' height='36'", "<use href='#gone'/>"), "'#gone'"},
                  },
                  bake);
    ExpectRefused("creatives/c/still.png.svg", {{picture("width='64' height='36'", ""), "draws nothing"}}, bake);
}

TEST_F(BakeBrokenSources, Documents) {
    ExpectRefused("data/levels/1.json", {{"{\n\"guests\": 3,\n}", "line 3"}, {"", "unexpected end"}},
                  [this](auto&) { CopyDocuments(scratch.Path("data"), out); });
}

}  // namespace
}  // namespace corvessa::bake
