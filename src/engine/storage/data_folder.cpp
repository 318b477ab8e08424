/*
 * Guards the player's folder with a lock that is held from construction to destruction, and passes
 * reads and writes on to the functions for whole files. A file reported as unreadable is renamed
 * out of the way. While that has not worked, its name stays in `stillToKeep_`, and the next write
 * must first move it.
 */
#include "engine/storage/data_folder.h"

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/base/log.h"

namespace corvessa {
namespace {

// Looks at the link itself, so a dangling link counts as taken as well.
bool IsTaken(const Path& path) {
    std::error_code ignored;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
}

/// Every file and folder that the game keeps here.
constexpr std::string_view GAME_FILES[] = {
    "lock",
    "data.dat",
    "preferences.json",
    "journal.jsonl",
    "activated_config.json",
    "local-backend",
    "ads_data.dat",
    "ads_inhouse_data.dat",
    "nuvex_ads_inhouse.json",
    "adinhouse",
    "nuvex_level_duration.dat",
    "nuvex_time_play.dat",
    "sharedImg.png",
    "nuvex_task_duration.dat",
    "consent.json",
};

}  // namespace

bool IsGameFileName(std::string_view name) {
    for (const std::string_view own : GAME_FILES) {
        // "data.dat" and "data.dat.tmp" match, "data.dat2" does not: after the own name the text
        // must end or go on with a dot.
        if (name.starts_with(own) && (name.size() == own.size() || name[own.size()] == '.')) return true;
    }
    return false;
}

DataFolder::DataFolder(Path path, FileOperations& operations) : path_(std::move(path)), operations_(operations) {
    constexpr std::string_view ACTION = "use the data folder";
    std::error_code error;
    std::filesystem::create_directories(path_, error);
    if (error) throw FileError(ACTION, path_, error.message());
    if (access(path_.c_str(), W_OK) != 0) throw FileError(ACTION, path_);

    // O_CLOEXEC keeps a started program from inheriting the descriptor, and with it the lock,
    // beyond the life of the game.
    lock_ = open((path_ / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (lock_ < 0) throw FileError(ACTION, path_);
    // Only EWOULDBLOCK means that another holder exists. After any other failure of `flock` the
    // folder is used without a lock.
    if (flock(lock_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor does not run for a constructor that throws, so the descriptor is closed
        // here.
        close(lock_);
        throw FileError(ACTION, path_, "another copy of the game is using it");
    }
}

DataFolder::~DataFolder() {
    // Closing releases the lock; the file "lock" itself stays.
    close(lock_);
}

std::optional<std::string> DataFolder::Read(std::string_view name) const {
    return ReadFile(path_ / name);
}

void DataFolder::Replace(std::string_view name, std::string_view bytes) {
    // Throws before anything is written if the old file still cannot be moved.
    if (stillToKeep_.contains(name)) MoveAside(name);
    ReplaceFile(path_ / name, bytes, operations_);
}

void DataFolder::KeepUnreadable(std::string_view name) {
    // Entered before the attempt, so that a failure leaves the name pending; `MoveAside` strikes
    // it out on success.
    stillToKeep_.emplace(name);
    try {
        MoveAside(name);
    } catch (const FileError& error) {
        Log::Error("{}", error.what());
    }
}

void DataFolder::MoveAside(std::string_view name) {
    Path kept = path_ / fmt::format("{}.unreadable", name);
    // A rename would silently overwrite an earlier kept copy, hence the search for a free name.
    for (int n = 2; IsTaken(kept); ++n) kept = path_ / fmt::format("{}.unreadable.{}", name, n);
    // ENOENT counts as done: there is no file left to keep.
    if (operations_.Rename(path_ / name, kept) != 0 && errno != ENOENT) throw FileError("set aside", path_ / name);
    stillToKeep_.erase(std::string(name));
}

}  // namespace corvessa
