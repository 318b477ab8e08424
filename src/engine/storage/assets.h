#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/log.h"
#include "engine/storage/files.h"

namespace corvessa {

/// The folder of baked assets, and the list of those that the game asked for in vain. See docs/assets.md.
class Assets {
public:
    /// share/corvessa, beside the folder of the running program. Throws `FileError` when it is not there.
    static Path DefaultFolder();
    /// The same, whether it is there or not.
    static Path FolderBesideProgram();

    explicit Assets(Path folder) : folder_(std::move(folder)) {}

    const Path& folder() const { return folder_; }

    /// A file by its path in the folder, or nothing. A path that would lead out of the folder gives nothing.
    std::optional<std::string> Read(std::string_view file) const;
    /// The names of the files in a subfolder, without their endings, sorted.
    std::vector<std::string> List(std::string_view subfolder) const;

    /// Logs it the first time, as an error unless told otherwise, and remembers it for the gallery.
    void ReportMissing(std::string_view kind, std::string_view name, LogLevel level = LogLevel::Error);
    const std::set<std::string>& missing() const { return missing_; }

private:
    Path folder_;
    std::set<std::string> missing_;
};

/// The text of a built-in document, such as "boost_data" or "HotelsData/hotel_1", or nothing.
std::optional<std::string> FindDocument(std::string_view name);

/// The names of the built-in documents in a folder, such as "HotelsData", without the folder, sorted.
std::vector<std::string> ListDocuments(std::string_view folder);

}  // namespace corvessa
