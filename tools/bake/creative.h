#pragma once

#include <filesystem>

namespace corvessa::bake {

/// Bakes one advert of a campaign's folder: `<name>.png.svg` or `<name>.jpg.svg` into a picture, and the storyboard
/// `<name>.mp4.json` into a video. Each is written as `<folder>_<name>.<ending>`, and may use what `common` and the
/// folder's sheets with a single ending (`parts.svg`) define. With a `preview` folder, a video also leaves a PNG of
/// its frame at each whole second there.
void BakeCreative(const std::filesystem::path& source, const std::filesystem::path& common,
                  const std::filesystem::path& out, const std::filesystem::path& preview);

}  // namespace corvessa::bake
