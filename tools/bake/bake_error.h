#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include <fmt/core.h>

namespace corvessa::bake {

/// Why a source cannot be baked, as one line that begins with the file to mend.
class BakeError : public std::runtime_error {
public:
    BakeError(const std::filesystem::path& file, std::string_view problem)
        : std::runtime_error(fmt::format("{}: {}", file.string(), FirstLine(problem))) {}

    BakeError(const std::filesystem::path& file, int line, std::string_view problem)
        : BakeError(fmt::format("{}:{}", file.string(), line), problem) {}

private:
    static std::string_view FirstLine(std::string_view text) { return text.substr(0, text.find('\n')); }
};

}  // namespace corvessa::bake
