/*
 * Adds entries as lines to the end of a capped file. `Write` tells the listener first; then
 * `Append` makes room if needed and adds the line, closing a last line that was cut short.
 */
#include "platform/journal.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/runtime/time.h"

namespace corvessa {
namespace {

std::size_t SizeOf(const Path& file) {
    std::error_code missing;
    const auto size = std::filesystem::file_size(file, missing);
    return missing ? 0 : size;
}

/// As a kill or a full disk leaves it.
bool EndsInMidLine(const Path& file) {
    // Stays a line break when the file is missing or empty, so no blank line is put in front.
    char last = '\n';
    std::ifstream(file).seekg(-1, std::ios::end).get(last);
    return last != '\n';
}

}  // namespace

void Journal::Write(std::string_view kind, const Json& details) {
    Json members = {{"time", Time::Local().ToString()}, {"kind", kind}};
    members.update(details);
    const std::string entry = PrintJson(members);
    if (onEntry) onEntry(entry);

    try {
        Append(entry);
        failing_ = false;
    } catch (const FileError& error) {
        if (!std::exchange(failing_, true)) Log::Error("{}", error.what());
    }
}

void Journal::Append(const std::string& entry) const {
    // With a line break on either side.
    const std::size_t room = entry.size() + 2;
    // Dropping leaves less than half the cap in use, so an entry of up to half fits: with a cap of
    // 100, 48 bytes plus 2 pass and 49 do not.
    if (room > cap_ / 2) throw FileError("write", file_, "the entry is too long");
    if (SizeOf(file_) + room > cap_) DropOlderHalf();

    const std::string line = (EndsInMidLine(file_) ? "\n" : "") + entry + '\n';
    std::ofstream out(file_, std::ios::app);
    if (!(out << line << std::flush)) throw FileError("write", file_);
}

void Journal::DropOlderHalf() const {
    const std::string text = ReadRequiredFile(file_);
    // Searches from half a cap before the end and cuts after the next line break, so what is kept
    // starts with a whole line. `min` stops the subtraction from wrapping when the text is
    // shorter.
    const std::size_t cut = text.find('\n', text.size() - std::min(text.size(), cap_ / 2));
    ReplaceFile(file_, cut == std::string::npos ? "" : std::string_view(text).substr(cut + 1));
}

}  // namespace corvessa
