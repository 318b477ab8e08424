#pragma once

#include <cerrno>

#include "engine/storage/files.h"

namespace corvessa {

/// File operations of which one can be made to fail. Writes go in small pieces, so that one can fail half way.
class FailingFiles final : public FileOperations {
public:
    static constexpr std::size_t PIECE = 512;

    /// Lets `count` more operations through, and fails the next.
    void FailAfter(int count) { countdown_ = count; }
    /// The failure has not come yet.
    bool Armed() const { return countdown_ >= 0; }
    void Disarm() { countdown_ = -1; }

    int Open(const Path& path, int flags) override { return Fails() ? -1 : FileOperations::Open(path, flags); }
    ssize_t Write(int file, std::string_view bytes) override {
        return Fails() ? -1 : FileOperations::Write(file, bytes.substr(0, PIECE));
    }
    int Sync(int file) override { return Fails() ? -1 : FileOperations::Sync(file); }
    int Close(int file) override {
        const int result = FileOperations::Close(file);
        return Fails() ? -1 : result;
    }
    int Rename(const Path& from, const Path& to) override { return Fails() ? -1 : FileOperations::Rename(from, to); }

private:
    bool Fails() {
        if (!Armed() || countdown_-- > 0) return false;
        errno = ENOSPC;
        return true;
    }

    int countdown_ = -1;
};

}  // namespace corvessa
