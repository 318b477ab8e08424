#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

/// MS-NRBF streams whose root is a single string: the envelope of the save file and the ad files.
namespace corvessa::nrbf {

/// A stream that does not hold what the format allows.
struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string WriteString(std::string_view text);

/// Throws `FormatError` on anything but a whole stream of that kind. Bytes after the end record are ignored.
std::string ReadString(std::string_view stream);

}  // namespace corvessa::nrbf
