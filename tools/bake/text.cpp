/*
 * Reads and writes whole files as bytes, blaming the file on failure, and takes text apart into
 * words and numbers.
 */
#include "bake/text.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "bake/bake_error.h"

namespace corvessa::bake {

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw BakeError(file, "cannot be read");
    std::ostringstream content;
    content << stream.rdbuf();
    return std::move(content).str();
}

void WriteFile(const std::filesystem::path& file, std::string_view content) {
    std::ofstream stream(file, std::ios::binary);
    stream << content;
    // Closing flushes what is buffered, so a late failure such as a full disk shows in the check
    // below.
    stream.close();
    if (!stream) throw BakeError(file, "cannot be written");
}

std::vector<std::string> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    for (size_t start = text.find_first_not_of(separators); start != std::string_view::npos;) {
        const size_t end = text.find_first_of(separators, start);
        pieces.emplace_back(text.substr(start, end - start));
        // After the last piece `end` is npos, which makes this npos too and ends the loop.
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

std::optional<double> ParseNumber(std::string_view word) {
    double number = 0;
    const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
    // "1.5px" fails because the parse stops at the "p". "inf" and "nan" parse, so they are refused
    // separately.
    if (error != std::errc() || end != word.end() || !std::isfinite(number)) return std::nullopt;
    return number;
}

}  // namespace corvessa::bake
