/*
 * Brings a folder's copies up to date with their sources, one file at a time. A copy whose bytes
 * already match is left untouched, and new or changed JSON is parsed before it is written.
 */
#include "bake/documents.h"

#include <nlohmann/json.hpp>

#include "bake/bake_error.h"
#include "bake/text.h"

namespace corvessa::bake {
namespace {

namespace fs = std::filesystem;

void CheckJson(const fs::path& file, const std::string& content) {
    try {
        std::ignore = nlohmann::json::parse(content);
    } catch (const nlohmann::json::exception& error) {
        throw BakeError(file, error.what());
    }
}

void CopyDocument(const fs::path& file, const fs::path& copy) {
    const std::string content = ReadFile(file);
    if (exists(copy) && ReadFile(copy) == content) return;
    // Parsing comes before the write, so a broken document stops the bake while the earlier copy
    // stays as it was.
    if (file.extension() == ".json") CheckJson(file, content);
    fs::create_directories(copy.parent_path());
    WriteFile(copy, content);
}

}  // namespace

void CopyDocuments(const fs::path& source, const fs::path& folder) {
    if (!is_directory(source)) return CopyDocument(source, folder / source.filename());
    for (const fs::path& file : fs::recursive_directory_iterator(source)) {
        if (is_directory(file) || file.filename().string().starts_with('.')) continue;
        // With the source `data`, `data/rooms/one.json` lands in `rooms/one.json` below the
        // folder.
        CopyDocument(file, folder / file.lexically_relative(source));
    }
}

}  // namespace corvessa::bake
