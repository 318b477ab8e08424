#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace corvessa::bake {

/// A temporary folder, and the outside programs that work in it. None is run through a shell.
class Workshop {
public:
    Workshop();
    ~Workshop();
    Workshop(const Workshop&) = delete;
    Workshop& operator=(const Workshop&) = delete;

    std::filesystem::path Path(std::string_view name) const { return folder / name; }

    /// Returns what the program printed, and throws if it failed.
    std::string Run(const std::vector<std::string>& command) const;

    /// For a program told to be quiet, which may well exit with 0 after a fault: anything it prints is a failure.
    void RunQuietly(const std::vector<std::string>& command) const;

private:
    std::filesystem::path folder;
};

}  // namespace corvessa::bake
