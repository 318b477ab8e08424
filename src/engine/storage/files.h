#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <sys/types.h>

namespace corvessa {

using Path = std::filesystem::path;

/// A file could not be read or written. The message names the file and the reason.
struct FileError : std::runtime_error {
    FileError(std::string_view action, const Path& path, std::string_view reason);
    /// With the reason that `errno` gives.
    FileError(std::string_view action, const Path& path);
};

/// The system calls that replace a file, with their usual results. Tests derive from this to make them fail.
class FileOperations {
public:
    static FileOperations& System();

    virtual ~FileOperations() = default;
    virtual int Open(const Path& path, int flags);
    virtual ssize_t Write(int file, std::string_view bytes);
    virtual int Sync(int file);
    virtual int Close(int file);
    virtual int Rename(const Path& from, const Path& to);
};

/// The whole file, or nothing when there is none. Throws `FileError` when it is there but cannot be read.
std::optional<std::string> ReadFile(const Path& path);

/// The whole of a file that has to be there. Throws `FileError`.
std::string ReadRequiredFile(const Path& path);

/// Writes a temporary file, syncs it and renames it over `path`, so that a kill or a full disk leaves the old contents
/// or the new, never a mixture. Throws `FileError`.
void ReplaceFile(const Path& path, std::string_view bytes, FileOperations& operations = FileOperations::System());

}  // namespace corvessa
