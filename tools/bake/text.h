#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvessa::bake {

std::string ReadFile(const std::filesystem::path& file);
void WriteFile(const std::filesystem::path& file, std::string_view content);

/// The non-empty pieces of `text` between any of the `separators`.
std::vector<std::string> Split(std::string_view text, std::string_view separators = " \t\r\n");

/// The finite number that is the whole of `word`, if it is one.
std::optional<double> ParseNumber(std::string_view word);

}  // namespace corvessa::bake
