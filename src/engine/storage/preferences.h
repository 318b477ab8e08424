#pragma once

#include <string>
#include <string_view>

#include "engine/base/strings.h"
#include "engine/storage/json.h"

namespace corvessa {

class DataFolder;

/// The key-value store of flags, counters and time stamps. A key holds one int, float or text; asking for it as
/// another type gives the default. The runtime writes what has changed at the end of the frame.
class Preferences {
public:
    static constexpr std::string_view FILE_NAME = "preferences.json";

    /// A file that cannot be read is logged and set aside, and the store starts empty.
    explicit Preferences(DataFolder& folder);

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Writes the file if it is behind. A failure is logged, and leaves it behind until the next call.
    void Save();
    /// As `Save`, but after a failure it tries again only once something else has changed.
    void SaveChanges();

private:
    struct Values {
        NameMap<int> ints;
        NameMap<float> floats;
        NameMap<std::string> strings;
        JSON_FIELDS(ints, floats, strings)
    };

    template <class T>
    void Set(NameMap<T>& map, std::string_view key, T value);

    DataFolder& folder_;
    Values values_;
    bool changed_ = false;
    bool lastSaveFailed_ = false;
};

}  // namespace corvessa
