// The preference store's file: read, every key it held read back as each type, changed, saved and read again.

#include <cstddef>
#include <cstdint>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "fuzz_game.h"
#include "lab/temporary_folder.h"

namespace corvessa::fuzz {
namespace {

/// Every member name of the store's three maps, as far as the text can be parsed at all.
std::set<std::string> KeysIn(std::string_view text) {
    std::set<std::string> keys;
    const Json parsed = Json::parse(text, nullptr, false);
    if (!parsed.is_object()) return keys;
    for (const char* map : {"ints", "floats", "strings"}) {
        const auto found = parsed.find(map);
        if (found == parsed.end() || !found->is_object()) continue;
        for (const auto& [key, value] : found->items()) keys.insert(key);
    }
    return keys;
}

struct Seen {
    int asInt;
    float asFloat;
    std::string asString;
    bool held;
    bool operator==(const Seen&) const = default;
};

Seen Look(const Preferences& preferences, std::string_view key) {
    return {preferences.GetInt(key, -7), preferences.GetFloat(key, -7.5f), preferences.GetString(key, "none"),
            preferences.HasKey(key)};
}

}  // namespace
}  // namespace corvessa::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace corvessa;
    using fuzz::Expect;
    static TemporaryFolder temporary;
    static DataFolder folder(temporary.path());
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ReplaceFile(temporary.path() / Preferences::FILE_NAME, text);

    std::set<std::string> keys = fuzz::KeysIn(text);
    keys.insert("ChangedByTheFuzzer");
    std::vector<fuzz::Seen> before;
    {
        Preferences preferences(folder);
        std::size_t n = 0;
        for (const std::string& key : keys) {
            fuzz::Look(preferences, key);
            switch (n++ % 4) {
                case 0: preferences.SetInt(key, int(n)); break;
                case 1: preferences.SetFloat(key, float(n) / 3); break;
                case 2: preferences.SetString(key, key + "!"); break;
                default: preferences.DeleteKey(key); break;
            }
            before.push_back(fuzz::Look(preferences, key));
        }
        preferences.Save();
    }
    Preferences reread(folder);
    std::size_t n = 0;
    for (const std::string& key : keys) {
        Expect(fuzz::Look(reread, key) == before[n++], "what was saved reads back the same");
    }
    // The files set aside as unreadable would pile up over a run.
    for (const auto& entry : std::filesystem::directory_iterator(temporary.path())) {
        if (entry.path().filename().string().find(".unreadable") != std::string::npos) {
            std::filesystem::remove(entry.path());
        }
    }
    return 0;
}
