/*
 * Reads and lists the baked assets below one folder, which is found from the program's own place
 * on disk. Document lookups go through the running game's `Assets` and add the "data/" prefix and
 * the ending. A file that is not there gives nothing; reporting it is a separate call.
 */
#include "engine/storage/assets.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/runtime/runtime.h"

namespace corvessa {

Path Assets::FolderBesideProgram() {
    // A program at /opt/game/bin/run gives /opt/game/share/corvessa.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/corvessa";
}

Path Assets::DefaultFolder() {
    const Path folder = FolderBesideProgram();
    if (!std::filesystem::is_directory(folder))
        throw FileError("find the assets in", folder, "there is no such folder");
    return folder;
}

std::optional<std::string> Assets::Read(std::string_view file) const {
    // An absolute path has to be refused here, since `/` would drop `folder_` in its favour. Names
    // such as "a..b" are refused too.
    if (file.starts_with('/') || Contains(file, "..")) return std::nullopt;
    return ReadFile(folder_ / file);
}

std::vector<std::string> Assets::List(std::string_view subfolder) const {
    std::vector<std::string> names;
    std::error_code noSuchFolder;
    // With the error code, a subfolder that cannot be opened gives an empty list instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder_ / subfolder, noSuchFolder)) {
        if (entry.is_regular_file()) names.push_back(entry.path().stem());
    }
    std::ranges::sort(names);
    return names;
}

void Assets::ReportMissing(std::string_view kind, std::string_view name, LogLevel level) {
    // The set holds one entry per kind and name, so the level of a repeated report has no effect.
    const auto [entry, isNew] = missing_.insert(fmt::format("{} \"{}\"", kind, name));
    if (isNew) Log::Write(level, fmt::format("Missing {}", *entry));
}

std::optional<std::string> FindDocument(std::string_view name) {
    const Assets& assets = Runtime::Current().assets();
    // JSON wins when both files exist; only the plain text is trimmed.
    if (auto text = assets.Read(fmt::format("data/{}.json", name))) return text;
    if (const auto text = assets.Read(fmt::format("data/{}.txt", name))) return std::string(Trim(*text));
    return std::nullopt;
}

std::vector<std::string> ListDocuments(std::string_view folder) {
    return Runtime::Current().assets().List(fmt::format("data/{}", folder));
}

}  // namespace corvessa
