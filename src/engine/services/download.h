#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/base/future.h"
#include "engine/storage/files.h"

namespace corvessa {

/// The most that one downloaded file of content, such as an advert's picture or video, may hold.
inline constexpr std::size_t MAX_DOWNLOAD_BYTES = std::size_t{8} << 20;

/// Whether an address from the network may be fetched: http or https, nothing else.
bool IsFetchableUrl(std::string_view url);

/// The last component of a file name that came from the network, or empty text when that is empty, "." or "..", so
/// that the file always lands inside the folder it is meant for.
std::string LastPathComponent(std::string_view name);

/// How a download ended.
struct Downloaded {
    /// The answer arrived whole.
    bool fetched = false;
    /// Empty when the file was written; otherwise why not.
    std::string error;

    bool Succeeded() const { return fetched && error.empty(); }
};

/// Fetches `url` into `file` through the game's HTTP client. The answer must fit in `maxBytes`; the file is replaced
/// whole, with its folder made if need be, so that half a file never stands under the name. Nothing is written when
/// the fetch fails.
Future<Downloaded> DownloadFile(std::string url, Path file, std::size_t maxBytes = MAX_DOWNLOAD_BYTES);

}  // namespace corvessa
