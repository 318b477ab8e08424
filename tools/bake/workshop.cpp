/*
 * Makes a temporary folder, runs programs in it, and removes it with all its content on
 * destruction. What a program prints becomes the result or, on failure, the message of the
 * exception.
 */
#include "bake/workshop.h"

#include <stdexcept>

#include <fmt/core.h>
#include <glib.h>

#include "bake/text.h"

namespace corvessa::bake {
namespace {

// Keeps the first non-empty line, and puts the program's name before it unless it is there
// already.
std::runtime_error Complaint(const std::string& program, std::string_view output) {
    const std::vector<std::string> lines = Split(output, "\n");
    if (lines.empty()) return std::runtime_error(program + " failed");
    return std::runtime_error(lines[0].starts_with(program) ? lines[0] : fmt::format("{}: {}", program, lines[0]));
}

}  // namespace

Workshop::Workshop() {
    g_autoptr(GError) error = nullptr;
    g_autofree const char* made = g_dir_make_tmp("corvessa-bake-XXXXXX", &error);
    if (!made) throw std::runtime_error(error->message);
    folder = made;
}

Workshop::~Workshop() {
    // Taking the error code keeps remove_all from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

std::string Workshop::Run(const std::vector<std::string>& command) const {
    // One more than the command, as the list must end in a null pointer.
    std::vector<char*> arguments(command.size() + 1);
    for (size_t i = 0; i < command.size(); ++i) arguments[i] = const_cast<char*>(command[i].c_str());

    g_autofree char* out = nullptr;
    g_autofree char* err = nullptr;
    g_autoptr(GError) error = nullptr;
    int status = 0;
    // Relative paths in a command are resolved in the temporary folder, not the caller's.
    if (!g_spawn_sync(folder.c_str(), arguments.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, &out, &err,
                      &status, &error)) {
        throw Complaint(command[0], error->message);
    }
    // Errors go first, so that Complaint quotes them before ordinary output.
    std::string output = std::string(err) + out;
    if (status != 0) throw Complaint(command[0], output);
    return output;
}

void Workshop::RunQuietly(const std::vector<std::string>& command) const {
    const std::string output = Run(command);
    if (!output.empty()) throw Complaint(command[0], output);
}

}  // namespace corvessa::bake
