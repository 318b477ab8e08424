/*
 * Decodes the baked videos through PluginVideoDecoder and checks size, timing, repeatability and
 * brightness for each, then tries files that are damaged, absent or no video, and a decoder
 * without its plug-in. DecodeAll runs a stream to its end and keeps the time of each frame but
 * only two pictures. LogLines gathers what is logged meanwhile, as a failed Open returns nothing
 * and gives its reason in the log.
 */
#include "platform/plugin_video_decoder.h"

#include <gmock/gmock.h>

#include "engine/base/log.h"
#include "engine/storage/assets.h"
#include "lab/temporary_folder.h"

namespace corvessa {
namespace {

using testing::ElementsAre, testing::HasSubstr;

/// The lines of the log at that level, for as long as it lives.
class LogLines {
public:
    explicit LogLines(LogLevel level)
        : listener_([this, level](LogLevel heard, std::string_view line) {
              if (heard == level) lines.emplace_back(line);
          }) {}

    // Declared before the listener, so that it exists before the first line can arrive and goes
    // only after listening has ended.
    std::vector<std::string> lines;

private:
    LogListener listener_;
};

Path Creative(std::string_view name) {
    return Assets::DefaultFolder() / "creatives" / name;
}

struct Decoded {
    std::vector<double> seconds;
    Bitmap first, middle;
};

Decoded DecodeAll(VideoStream& stream) {
    Decoded decoded;
    // One buffer serves all the frames, so those to be kept are copied out of it.
    Bitmap frame;
    double seconds = 0;
    while (stream.NextFrame(frame, seconds)) {
        decoded.seconds.push_back(seconds);
        if (decoded.seconds.size() == 1) decoded.first = frame;
        // At 24 frames a second this one is shown at 99 / 24 = 4.125 s; a shorter stream leaves
        // the picture empty.
        if (decoded.seconds.size() == 100) decoded.middle = frame;
    }
    return decoded;
}

struct BakedVideo {
    const char* name;
    int width, height;

    // GoogleTest finds this by its name and prints the file's name for a parameter instead of its
    // bytes.
    friend void PrintTo(const BakedVideo& video, std::ostream* out) { *out << video.name; }
};

class BakedVideos : public testing::TestWithParam<BakedVideo> {};

TEST_P(BakedVideos, GiveEveryFrameInTurnAndStartAgain) {
    const auto [name, width, height] = GetParam();
    EXPECT_LT(std::filesystem::file_size(Creative(name)), 1'500'000);
    PluginVideoDecoder decoder;
    const std::unique_ptr<VideoStream> stream = decoder.Open(Creative(name));
    ASSERT_TRUE(stream);
    EXPECT_EQ(stream->Width(), width);
    EXPECT_EQ(stream->Height(), height);

    const Decoded pass = DecodeAll(*stream);
    // Videos last 8 to 10 s, which is 192 to 240 frames. The test stops here if there are fewer,
    // as the checks below need the first and the 100th.
    ASSERT_GE(pass.seconds.size(), 8u * 24);
    EXPECT_LE(pass.seconds.size(), 10u * 24);
    EXPECT_DOUBLE_EQ(pass.seconds.front(), 0);
    for (std::size_t i = 1; i < pass.seconds.size(); ++i)
        EXPECT_NEAR(pass.seconds[i] - pass.seconds[i - 1], 1.0 / 24, 1e-6);
    EXPECT_EQ(pass.first.width, width);
    EXPECT_EQ(pass.first.At(width / 2, height / 2)[3], 255);
    // A decoder that gave the same picture over and over would pass all the checks above.
    EXPECT_NE(pass.first.pixels, pass.middle.pixels);

    // The second pass has to match the first in times and pixels, so nothing may be left over from
    // having reached the end.
    ASSERT_TRUE(stream->Rewind());
    const Decoded again = DecodeAll(*stream);
    EXPECT_EQ(again.seconds, pass.seconds);
    EXPECT_EQ(again.first.pixels, pass.first.pixels);
    EXPECT_EQ(again.middle.pixels, pass.middle.pixels);
}

/// The mean brightness of a frame, from 0 to 1, as the eye weighs the three colours.
double Brightness(const Bitmap& frame) {
    double sum = 0;
    // Four bytes make a pixel, of which the fourth, the opacity, is left out of the sum.
    for (std::size_t at = 0; at + 3 < frame.pixels.size(); at += 4) {
        sum += 0.2126 * frame.pixels[at] + 0.7152 * frame.pixels[at + 1] + 0.0722 * frame.pixels[at + 2];
    }
    // The three weights add up to 1, so a white pixel adds 255 and an all-white frame gives
    // exactly 1. The frame must have at least one pixel, as their number is the divisor.
    return sum / 255 / (double(frame.pixels.size()) / 4);
}

TEST_P(BakedVideos, NoFrameSinksFarBelowTheBrightnessOfTheFirst) {
    // The end card once lay under a shade that took away over a third of the light; a sunset takes less.
    PluginVideoDecoder decoder;
    const std::unique_ptr<VideoStream> stream = decoder.Open(Creative(GetParam().name));
    ASSERT_TRUE(stream);
    Bitmap frame;
    double seconds = 0;
    ASSERT_TRUE(stream->NextFrame(frame, seconds));
    const double first = Brightness(frame);
    double darkest = first, darkestAt = 0;
    while (stream->NextFrame(frame, seconds)) {
        // The time is kept with the value so that a failure tells where in the video to look.
        if (const double brightness = Brightness(frame); brightness < darkest) {
            darkest = brightness;
            darkestAt = seconds;
        }
    }
    // If the first frame has a brightness of 0.6, for example, none may fall below 0.45.
    EXPECT_GE(darkest, 0.75 * first) << "at " << darkestAt << " s";
}

// The tests are named after the file without its extension, as in house_video_landscape, because a
// test name may not contain a dot.
INSTANTIATE_TEST_SUITE_P(
    Creatives, BakedVideos,
    testing::Values(BakedVideo{"house_video_landscape.mp4", 640, 360}, BakedVideo{"house_video_portrait.mp4", 360, 640},
                    BakedVideo{"tide_video_landscape.mp4", 640, 360}, BakedVideo{"tide_video_portrait.mp4", 360, 640}),
    [](const testing::TestParamInfo<BakedVideo>& info) { return std::string(Path(info.param.name).stem()); });

TEST(VideoFiles, ThoseThatAreNoVideoDoNotOpenAndACutOneEndsEarly) {
    const TemporaryFolder folder;
    const std::string video = ReadFile(Creative("house_video_landscape.mp4")).value();
    ReplaceFile(folder.path() / "text.mp4", "not a video at all");
    ReplaceFile(folder.path() / "empty.mp4", "");
    // The first half of a real video, which still opens but runs out of frames early.
    ReplaceFile(folder.path() / "cut.mp4", video.substr(0, video.size() / 2));

    PluginVideoDecoder decoder;
    const LogLines errors(LogLevel::Error);
    for (const char* file : {"absent.mp4", "text.mp4", "empty.mp4"}) EXPECT_FALSE(decoder.Open(folder.path() / file));
    EXPECT_THAT(errors.lines,
                ElementsAre(HasSubstr("absent.mp4 cannot be played"), HasSubstr("text.mp4 cannot be played"),
                            HasSubstr("empty.mp4 cannot be played")));

    const std::unique_ptr<VideoStream> cut = decoder.Open(folder.path() / "cut.mp4");
    ASSERT_TRUE(cut);
    const Decoded decoded = DecodeAll(*cut);
    // More than one second of frames but less than the shortest whole video: what is there gets
    // played, and then NextFrame returns false as at a normal end.
    EXPECT_GT(decoded.seconds.size(), 24u);
    EXPECT_LT(decoded.seconds.size(), 8u * 24);
}

TEST(VideoFiles, WithoutThePlugInNoneOpensAndThatIsSaidOnce) {
    const TemporaryFolder folder;
    // The folder is new and empty, so there is no library at this path to load.
    PluginVideoDecoder decoder(folder.path() / "libcorvessa-video.so");
    const LogLines warnings(LogLevel::Warning);
    EXPECT_FALSE(decoder.Open(Creative("house_video_landscape.mp4")));
    EXPECT_FALSE(decoder.Open(Creative("house_video_portrait.mp4")));
    // Two failed openings but one warning, so the missing plug-in does not fill the log with a
    // line for each video.
    EXPECT_THAT(warnings.lines, ElementsAre(HasSubstr("Videos cannot be played")));
}

}  // namespace
}  // namespace corvessa
