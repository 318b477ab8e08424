/*
 * Checks that the codec returns a PNG unchanged, reads a JPEG within a tolerance, and gives
 * nothing for bytes it cannot decode.
 */
#include "platform/sdl_image_codec.h"

#include <numeric>

#include <gtest/gtest.h>

#include "support/test_data.h"

namespace corvessa {
namespace {

TEST(Pictures, PngKeepsEveryByteJpegIsReadAndTheRestIsRefused) {
    const SdlImageCodec codec;
    Bitmap picture(5, 3);
    // Five by three texels of four bytes count from 0 to 59, so swapped channels or rows would
    // show.
    std::iota(picture.pixels.begin(), picture.pixels.end(), 0);
    const std::string png = codec.EncodePng(picture);
    EXPECT_EQ(codec.Decode(png).value().pixels, picture.pixels);

    const Bitmap photo = codec.Decode(TestData("red.jpg")).value();
    EXPECT_EQ(photo.width, 8);
    EXPECT_NEAR(photo.At(4, 4)[0], 200, 4);
    EXPECT_EQ(photo.At(4, 4)[3], 255);

    for (const std::string& bytes : {std::string(), std::string("P6 1 1 255 abc"), png.substr(0, 40)}) {
        EXPECT_FALSE(codec.Decode(bytes));
    }
}

}  // namespace
}  // namespace corvessa
