/*
 * Makes the text of every level from the curves and their hotels, without writing a file.
 * MakeLevelDocuments reads each curve with its hotel, has MakeLevel build the levels one by one
 * and prints them with the Print overloads. The JSON is laid out by hand, so the templates here
 * decide both its form and its line breaks.
 */
#include "levels/level_documents.h"

#include <fmt/ranges.h>

#include "levels/level_maker.h"

namespace corvessa::levels {
namespace {

// The four visit counts are printed only when they are not zero, which keeps the line of a guest
// without side visits short.
std::string Print(const CustomerData& guest) {
    const std::string before = guest.preOrder ? fmt::format(R"(, "preOrder": {})", guest.preOrder) : "";
    const std::string after = guest.postOrder ? fmt::format(R"(, "postOrder": {})", guest.postOrder) : "";
    const std::string stall = guest.preCheckOut ? fmt::format(R"(, "preCheckOut": {})", guest.preCheckOut) : "";
    const std::string gate = guest.preCheckIn ? fmt::format(R"(, "preCheckIn": {})", guest.preCheckIn) : "";
    return fmt::format(R"({{ "appearDelay": {}, "roomId": {}, "totalOrder": {}{}{}{}{} }})", guest.appearDelay,
                       guest.roomId, guest.totalOrder, before, stall, after, gate);
}

std::string Print(const OrderData& group) {
    return fmt::format(R"({{ "orderIds": {} }})", group.orderIds);
}

// Picks the Print overload by the type of the records, so the overloads for guests and order
// groups stand above it. An empty list gives brackets with only white space between them, which is
// still valid JSON.
std::string PrintRows(const auto& records) {
    std::vector<std::string> rows;
    rows.reserve(records.size());
    for (const auto& record : records) rows.push_back(Print(record));
    return fmt::format("[\n    {}\n  ]", fmt::join(rows, ",\n    "));
}

/// A guest or an order group to a line, so that a change to a curve reads well as a diff.
std::string Print(const LevelData& level) {
    // The suffix is the only text among the values, so it goes through ToJson for its quotes and
    // escapes. Lists of numbers come out of fmt as [1, 2], which is JSON already.
    return fmt::format(R"({{
  "chapter": {}, "id": {}, "difficulty": {}, "limitTime": {},
  "objectiveId": {}, "objective": {}, "maxQueueCount": {}, "suffix": {}, "conditions": {},
  "customers": {},
  "orderInterval": {},
  "orders": {}
}}
)",
                       level.chapter, level.id, level.difficulty, level.limitTime, level.objectiveId, level.objective,
                       level.maxQueueCount, ToJson(level.suffix), level.conditions, PrintRows(level.customers),
                       level.orderInterval, PrintRows(level.orders));
}

template <class T>
T ReadRecord(const Path& file) {
    try {
        return FromJson<T>(ReadRequiredFile(file));
    } catch (const JsonError& error) {
        // Turns a parse error into one that names the file, since the parser sees only the text.
        throw FileError("read", file, error.what());
    }
}

}  // namespace

std::map<std::string, std::string> MakeLevelDocuments(const Path& curves, const Path& hotels) {
    std::map<std::string, std::string> documents;
    for (const Path& file : std::filesystem::directory_iterator(curves)) {
        if (file.extension() != ".json") continue;
        const auto curve = ReadRecord<Curve>(file);
        const auto hotel = ReadRecord<HotelData>(hotels / file.filename());
        for (int id = 1; id <= std::ssize(curve.levels); ++id) {
            // Level 7 of hotel 2 becomes level_2_07.json; the padding keeps the map in level order
            // up to 99. The hotel's id comes from its document and not from the file name, so two
            // hotels with the same id would overwrite each other's levels.
            documents[fmt::format("level_{}_{:02}.json", hotel.id, id)] = Print(MakeLevel(hotel, curve, id));
        }
    }
    return documents;
}

}  // namespace corvessa::levels
