/*
 * Keeps elapsed game time by key in two parts: seconds already banked in `duration`, and a running
 * part counted from `dictStartTime`. A load replaces the banked part and starts the clocks; a
 * pause or quit folds the running part into the banked one, stops the clocks and writes the file.
 * `InitStartTime` just moves the clocks to now, so during play `SaveAllData` has to come before
 * it, or the running part is lost.
 */
#include "sdk/nuvex_duration.h"

#include <cmath>
#include <exception>
#include <optional>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/time.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/json.h"

namespace corvessa {
namespace {

std::string KeyText(int key) {
    return std::to_string(key);
}
std::string KeyText(const std::string& key) {
    return key;
}

void ParseKey(const std::string& text, int& key) {
    const std::optional<int> number = ParseInt(text);
    // One bad name abandons the whole load, not just its own entry.
    if (!number) throw JsonError("\"" + text + "\" is no level number");
    key = *number;
}
void ParseKey(const std::string& text, std::string& key) {
    key = text;
}

}  // namespace

template <class TKey>
void NuvexDuration<TKey>::LoadDataFromFile() {
    try {
        const std::optional<std::string> text = Runtime::Current().dataFolder().Read(dataPath);
        if (!text || text->empty()) return;
        // Filled apart from `duration`, so a file that fails halfway leaves the stopwatches in
        // memory as they were.
        std::map<TKey, float> loaded;
        for (const auto& [name, seconds] : FromJson<std::map<std::string, float>>(*text)) {
            TKey key{};
            ParseKey(name, key);
            loaded[key] = seconds;
        }
        duration = std::move(loaded);
        keys.clear();
        for (const auto& [key, seconds] : duration) keys.push_back(key);
        InitStartTime();
    } catch (const std::exception& failure) {
        Log::Error("NuvexDuration GetDataFromFile: {}", failure.what());
    }
}

template <class TKey>
void NuvexDuration<TKey>::InitStartTime() {
    for (const TKey& key : keys) dictStartTime[key] = Time::Now();
}

template <class TKey>
void NuvexDuration<TKey>::Start(const TKey& key) {
    // In single-key mode a new start drops the other stopwatches, banked time included. In either
    // mode the started key begins again from 0.
    if (mode == NuvexDurationMode::SingleKey) ClearAll();
    duration[key] = 0;
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
    dictStartTime[key] = Time::Now();
}

template <class TKey>
int NuvexDuration<TKey>::GetDuration(const TKey& key) const {
    const auto banked = duration.find(key);
    if (banked == duration.end()) return 0;
    const auto started = dictStartTime.find(key);
    // A key without a start time is paused and counts its banked part alone. With 2 banked and 2.5
    // running the sum 4.5 gives 4; with 3.5 running, 5.5 gives 6.
    const float running = started == dictStartTime.end() ? 0.f : float(Time::Now() - started->second);
    // The default rounding mode takes halves to the even number.
    return int(std::nearbyint(running + banked->second));
}

template <class TKey>
void NuvexDuration<TKey>::SaveAllData() {
    for (const TKey& key : keys) {
        if (duration.contains(key)) duration[key] = float(GetDuration(key));
    }
    // The running part is now inside `duration`; a start time left here would count it twice. A
    // second save before the resume therefore banks the same figures again.
    dictStartTime.clear();
    SaveData();
}

template <class TKey>
void NuvexDuration<TKey>::SaveData() const {
    std::map<std::string, float> byName;
    for (const auto& [key, seconds] : duration) byName[KeyText(key)] = seconds;
    try {
        Runtime::Current().dataFolder().Replace(dataPath, ToJson(byName));
    } catch (const std::exception& failure) {
        // A stopwatch that cannot be kept costs only a figure of the analytics.
        Log::Debug("{} was not written: {}", dataPath, failure.what());
    }
}

// The member bodies are in this file, so another key type needs its own line here and its own
// `KeyText` and `ParseKey`.
template class NuvexDuration<int>;
template class NuvexDuration<std::string>;

NuvexLevelDuration& NuvexLevelDuration::GetInstance() {
    return ClassWide<NuvexLevelDuration>();
}
NuvexTimePlay& NuvexTimePlay::GetInstance() {
    return ClassWide<NuvexTimePlay>();
}
NuvexTaskQuestDuration& NuvexTaskQuestDuration::GetInstance() {
    return ClassWide<NuvexTaskQuestDuration>();
}

}  // namespace corvessa
