/*
 * Prepares the files that the backend inside a game finds in its data folder, and turns the
 * driver's events into lines of text that a test can compare.
 */
#include "support/outside_services.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "lab/driver.h"

namespace corvessa {

void WriteRemoteConfig(const Path& dataFolder, std::string_view text) {
    std::filesystem::create_directories(dataFolder / "local-backend");
    ReplaceFile(dataFolder / "local-backend/remote_config.json", text);
}

void WriteDevelopmentSwitch(const Path& dataFolder, bool development) {
    std::filesystem::create_directories(dataFolder / "local-backend");
    ReplaceFile(dataFolder / "local-backend" / "sdk.json",
                fmt::format(R"({{"development": {}}})", development ? "true" : "false"));
}

std::vector<std::string> TakeEvents(Driver& driver, std::string_view kind, const std::vector<std::string>& members) {
    std::vector<std::string> lines;
    // Taking the events empties the driver's store, so those of other kinds are dropped here and a
    // later call cannot return them.
    for (const Json& event : driver.TakeEvents()) {
        if (event.at("kind").get<std::string>() != kind) continue;
        std::string& line = lines.emplace_back();
        for (const std::string& member : members) {
            const Json& value = event.at(member);
            // Strings go in without quotes, other values as JSON: "coin" and 5 become "coin 5".
            line += (line.empty() ? "" : " ") + (value.is_string() ? value.get<std::string>() : PrintJson(value));
        }
    }
    return lines;
}

}  // namespace corvessa
