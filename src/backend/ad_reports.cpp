/*
 * Appends a report to the journal, then raises its tally in the counts file, which is read,
 * changed and replaced as a whole. The line is written first, so it stays even when unreadable
 * counts end the call with `FileError`.
 */
#include "backend/ad_reports.h"

#include <nlohmann/json.hpp>

namespace corvessa {

void AdReports::Record(std::string_view source, const std::string& campId, int act, int type,
                       const Json& details) const {
    Json line{
        {"time", BackendTimeText(clock_())}, {"source", source}, {"campId", campId}, {"act", act}, {"type", type}};
    for (const auto& [name, value] : details.items()) line[name] = value;
    AppendBackendLines(folder_ / JOURNAL, PrintJson(line) + "\n", JOURNAL_BYTES);

    const Path file = folder_ / COUNTS;
    Json counts = Json::object();
    if (const std::optional<std::string> text = ReadFile(file)) {
        try {
            counts = *ParseJson(*text);
            if (!counts.is_object()) throw JsonError("it is not an object");
        } catch (const JsonError& error) {
            throw FileError("read", file, error.what());
        }
    }
    // Missing levels come into being on the way down, so a campaign's first tap leaves {"shows":
    // 0, "clicks": 1}.
    Json& count = counts[source][campId][std::to_string(type)];
    if (!count.is_object()) count = {{"shows", 0}, {"clicks", 0}};
    Json& acts = count[act == SHOW ? "shows" : "clicks"];
    // A tally that is not a whole number starts again at 1.
    acts = acts.is_number_integer() ? acts.get<std::int64_t>() + 1 : 1;
    ReplaceBackendFile(file, counts.dump(2) + "\n");
}

}  // namespace corvessa
