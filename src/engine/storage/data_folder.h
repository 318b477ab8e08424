#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/storage/files.h"

namespace corvessa {

/// Whether a name is one of the files or folders that the game itself keeps in its data folder, or one of their
/// temporary and set-aside copies. Nothing that came from the network may take such a name.
bool IsGameFileName(std::string_view name);

/// The folder that holds a player's files, locked against a second copy of the game for as long as this lives.
class DataFolder {
public:
    /// Creates the folder if need be. Throws `FileError` when it cannot be written or is in use.
    explicit DataFolder(Path path, FileOperations& operations = FileOperations::System());
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const Path& path() const { return path_; }

    /// As `ReadFile`.
    std::optional<std::string> Read(std::string_view name) const;
    /// As `ReplaceFile`.
    void Replace(std::string_view name, std::string_view bytes);

    /// Moves a file that could not be understood to "<name>.unreadable" (or "<name>.unreadable.2", and so on), where
    /// no later write destroys it. If even that fails, `Replace` refuses the name until it succeeds.
    void KeepUnreadable(std::string_view name);

private:
    void MoveAside(std::string_view name);

    Path path_;
    FileOperations& operations_;
    int lock_ = -1;
    std::set<std::string, std::less<>> stillToKeep_;
};

}  // namespace corvessa
