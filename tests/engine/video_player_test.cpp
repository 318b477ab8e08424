#include "engine/ui/video_player.h"

#include "engine/runtime/object.h"
#include "engine/storage/assets.h"
#include "engine/ui/image.h"
#include "support/runtime_test.h"

namespace corvessa {
namespace {

using testing::ElementsAre, testing::HasSubstr;

class Videos : public RuntimeTest {
protected:
    static Path Video() { return Assets::DefaultFolder() / "creatives/house_video_landscape.mp4"; }

    Bitmap Shown() const { return image.sprite->texture->Pixels(); }

    /// The file's frame of that index, decoded on its own.
    static Bitmap Frame(int index) {
        const std::unique_ptr<VideoStream> stream = Service<VideoDecoder>().Open(Video());
        Bitmap frame;
        double seconds = 0;
        for (int i = 0; i <= index; ++i) EXPECT_TRUE(stream->NextFrame(frame, seconds));
        return frame;
    }

    Object& screen = scene().AddChild("Screen");
    Image& image = screen.Add<Image>();
    VideoPlayer& player = screen.Add<VideoPlayer>();
};

TEST_F(Videos, PlayInRealTimeWhileTheGameStandsStillAndLoop) {
    Time::SetScale(0);
    player.Play(Video());
    ASSERT_TRUE(image.sprite);
    EXPECT_EQ(image.sprite->size, Vec2(640, 360));
    EXPECT_EQ(player.FramesShown(), 1);
    const Bitmap first = Shown();

    // Between frames 12 and 13, first in the first pass and then in the second, since the file lasts 9 s.
    driver.Wait(0.52);
    EXPECT_EQ(player.FramesShown(), 13);
    EXPECT_NE(Shown().pixels, first.pixels);
    const Bitmap early = Shown();
    driver.Wait(9);
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_EQ(player.FramesShown(), 216 + 13);
    EXPECT_EQ(Shown().pixels, early.pixels);
}

TEST_F(Videos, WithoutLoopingStopOnTheLastFrame) {
    player.loop = false;
    player.Play(Video());
    driver.Wait(10);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(player.FramesShown(), 216);
    EXPECT_EQ(Shown().pixels, Frame(215).pixels);
}

TEST_F(Videos, SkipFramesThatComeTooLateAndWaitOutALongGap) {
    // A frame that takes 0.2 s: frames 1 to 4 are due, and only the last is shown.
    player.Play(Video());
    driver.clock().Advance(0.2 - Driver::FRAME_SECONDS);
    driver.Step();
    EXPECT_EQ(player.FramesShown(), 2);
    EXPECT_EQ(Shown().pixels, Frame(4).pixels);

    // As after a while in the background: the video goes on where it was, a quarter of a second later.
    driver.clock().Advance(60);
    driver.Step();
    EXPECT_EQ(player.FramesShown(), 3);
    EXPECT_EQ(Shown().pixels, Frame(10).pixels);
}

TEST_F(Videos, AFileThatCannotBeOpenedShowsNothing) {
    player.Play(Video());
    player.Play(folder.path() / "absent.mp4");
    EXPECT_FALSE(image.sprite);
    EXPECT_FALSE(player.IsPlaying());
    driver.Wait(0.5);
    EXPECT_EQ(player.FramesShown(), 1);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("absent.mp4 cannot be played")));
}

}  // namespace
}  // namespace corvessa
