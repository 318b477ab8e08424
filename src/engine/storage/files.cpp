/*
 * Reads whole files and replaces them in steps that can each fail and are each checked. A
 * replacement goes through `OpenFile` to a temporary file, then a rename, then a sync of the
 * folder. These steps run through `FileOperations`, so a derived class can make them fail, while
 * `ReadFile` goes straight to the C library. Failures surface as `FileError`, whose shorter
 * constructor takes its reason from `errno`.
 */
#include "engine/storage/files.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

namespace corvessa {
namespace {

/// A file that is open for writing or syncing; every step is checked.
class OpenFile {
public:
    // `path_` has to be declared before `file_`: members are initialised in that order, and the
    // parameter has been moved from by the time the file is opened.
    OpenFile(Path path, int flags, FileOperations& operations)
        : path_(std::move(path)), operations_(operations), file_(operations.Open(path_, flags)) {
        if (file_ < 0) throw FileError("open", path_);
    }
    ~OpenFile() {
        // Reached with an open file only when an earlier step threw, so the result of closing no
        // longer matters.
        if (file_ >= 0) operations_.Close(file_);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    void Write(std::string_view bytes) {
        // A write may take only part of the bytes: if 4 of 10 are written, the loop goes on with
        // the remaining 6.
        while (!bytes.empty()) {
            const ssize_t written = operations_.Write(file_, bytes);
            if (written < 0 && errno == EINTR) continue;
            // Zero counts as a failure too, as the loop might otherwise never end.
            if (written <= 0) throw FileError("write", path_);
            bytes.remove_prefix(std::size_t(written));
        }
    }

    void SyncAndClose() {
        // EINVAL: this kind of file system has nothing to sync.
        if (operations_.Sync(file_) != 0 && errno != EINVAL) throw FileError("sync", path_);
        // The descriptor is given up before the call, so that the destructor cannot close the same
        // number again when this one fails. By then the number may belong to another file.
        if (operations_.Close(std::exchange(file_, -1)) != 0) throw FileError("close", path_);
    }

private:
    Path path_;
    FileOperations& operations_;
    int file_;
};

}  // namespace

FileError::FileError(std::string_view action, const Path& path, std::string_view reason)
    : std::runtime_error(fmt::format("cannot {} {}: {}", action, path.string(), reason)) {}

// Construct it right after the failed call, before anything else can change `errno`.
FileError::FileError(std::string_view action, const Path& path)
    : FileError(action, path, std::generic_category().message(errno)) {}

FileOperations& FileOperations::System() {
    static FileOperations system;
    return system;
}

int FileOperations::Open(const Path& path, int flags) {
    // The mode matters only when the flags create the file, and the process's umask narrows it.
    return open(path.c_str(), flags | O_CLOEXEC, 0666);
}

ssize_t FileOperations::Write(int file, std::string_view bytes) {
    return write(file, bytes.data(), bytes.size());
}

int FileOperations::Sync(int file) {
    return fsync(file);
}

int FileOperations::Close(int file) {
    return close(file);
}

int FileOperations::Rename(const Path& from, const Path& to) {
    return std::rename(from.c_str(), to.c_str());
}

std::optional<std::string> ReadFile(const Path& path) {
    const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rbe"), &std::fclose);
    // Only a missing file gives nothing; one that may not be opened throws.
    if (!file && errno == ENOENT) return std::nullopt;
    if (!file) throw FileError("read", path);

    std::string bytes;
    std::array<char, 16384> block;
    while (const std::size_t count = std::fread(block.data(), 1, block.size(), file.get())) {
        bytes.append(block.data(), count);
    }
    // A count of zero ends the loop both at the end of the file and on an error. A folder, for
    // example, can be opened on Linux but fails here.
    if (std::ferror(file.get())) throw FileError("read", path);
    return bytes;
}

std::string ReadRequiredFile(const Path& path) {
    auto bytes = ReadFile(path);
    if (!bytes) throw FileError("read", path, "there is no such file");
    return std::move(*bytes);
}

// An exception from the final sync of the folder comes after the rename, so `path` then already
// names the new contents.
void ReplaceFile(const Path& path, std::string_view bytes, FileOperations& operations) {
    // Beside the target, since a rename cannot cross file systems.
    const Path temporary = Path(path) += ".tmp";
    try {
        OpenFile file(temporary, O_WRONLY | O_CREAT | O_TRUNC, operations);
        file.Write(bytes);
        // Must come before the rename, or a power cut could leave `path` naming a file whose bytes
        // never reached the disk.
        file.SyncAndClose();
        if (operations.Rename(temporary, path) != 0) throw FileError("replace", path);
    } catch (const FileError&) {
        // `errno` may change here, but the exception already holds its message.
        unlink(temporary.c_str());
        throw;
    }
    // The rename itself survives a power cut only once its folder is synced.
    OpenFile(path.has_parent_path() ? path.parent_path() : ".", O_RDONLY | O_DIRECTORY, operations).SyncAndClose();
}

}  // namespace corvessa
