/*
 * Keeps three maps in memory, one for each type of value, and mirrors them to a JSON file. The
 * constructor loads them, the setters and deletions change them and raise `changed_`, and the two
 * save methods write the whole store when that flag is up. `Set` keeps a key in one map at a time
 * by deleting it from all of them first.
 */
#include "engine/storage/preferences.h"

#include <utility>

#include "engine/base/log.h"
#include "engine/storage/data_folder.h"

namespace corvessa {
namespace {

template <class T>
T Get(const NameMap<T>& map, std::string_view key, const T& fallback) {
    const auto found = map.find(key);
    return found == map.end() ? fallback : found->second;
}

}  // namespace

Preferences::Preferences(DataFolder& folder) : folder_(folder) {
    try {
        // Without a text to parse the store stays empty. `values_` is assigned only after parsing
        // has succeeded, so a malformed file leaves nothing half loaded.
        if (const auto text = folder_.Read(FILE_NAME)) values_ = FromJson<Values>(*text);
    } catch (const std::runtime_error& error) {
        Log::Error("The preferences cannot be read: {}", error.what());
        folder_.KeepUnreadable(FILE_NAME);
    }
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    return Get(values_.ints, key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    return Get(values_.floats, key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    // The fallback becomes a temporary string here, which is why `Get` returns a copy and not a
    // reference.
    return Get(values_.strings, key, std::string(fallback));
}

template <class T>
void Preferences::Set(NameMap<T>& map, std::string_view key, T value) {
    // Setting the value a key already has leaves `changed_` alone and so causes no write.
    if (const auto found = map.find(key); found != map.end() && found->second == value) return;
    // Clears the key from the other types too: after `SetFloat` on a key that held an int,
    // `GetInt` gives its fallback. It is also needed for the same type, as `emplace` does not
    // replace an entry.
    DeleteKey(key);
    map.emplace(key, std::move(value));
    changed_ = true;
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(values_.ints, key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    Set(values_.floats, key, value);
}

void Preferences::SetString(std::string_view key, std::string value) {
    Set(values_.strings, key, std::move(value));
}

bool Preferences::HasKey(std::string_view key) const {
    return values_.ints.contains(key) || values_.floats.contains(key) || values_.strings.contains(key);
}

void Preferences::DeleteKey(std::string_view key) {
    const std::string name(key);
    // Added up with `+` and not joined by `||`, which would stop at the first map that had the
    // key.
    if (values_.ints.erase(name) + values_.floats.erase(name) + values_.strings.erase(name) > 0) changed_ = true;
}

void Preferences::DeleteAll() {
    values_ = {};
    changed_ = true;
}

void Preferences::Save() {
    // Marks the store as changed again after a failed write, so that `SaveChanges` does not return
    // early.
    changed_ |= lastSaveFailed_;
    SaveChanges();
}

void Preferences::SaveChanges() {
    // The flag is lowered before the write and stays down if that fails with a `FileError`.
    // Repeated calls therefore do not retry and log the same failure each time.
    if (!std::exchange(changed_, false)) return;
    try {
        folder_.Replace(FILE_NAME, ToJson(values_));
        lastSaveFailed_ = false;
    } catch (const FileError& error) {
        Log::Error("The preferences were not saved: {}", error.what());
        lastSaveFailed_ = true;
    }
}

}  // namespace corvessa
