#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace corvessa {

enum class NuvexDurationMode { MultipleKey = 1, SingleKey = 2 };

/// Stopwatches by key that go on across runs. A key's time runs from its start until the app is paused or quits;
/// then it is banked in whole seconds of game time and written to a file of the data folder, and it runs again from
/// the resume or the next launch. Time away is not counted.
template <class TKey>
class NuvexDuration {
public:
    NuvexDuration(std::string fileName, NuvexDurationMode mode) : dataPath(std::move(fileName)), mode(mode) {}
    virtual ~NuvexDuration() = default;

    virtual void OnLoadGame() { LoadDataFromFile(); }
    virtual void LoadDataFromFile();
    virtual void InitStartTime();
    virtual void ClearAll() {
        keys.clear();
        duration.clear();
        dictStartTime.clear();
    }
    virtual void Start(const TKey& key);
    /// Whole seconds, halves to the even number; 0 for a key that is not banked.
    virtual int GetDuration(const TKey& key) const;
    virtual void RemoveKey(const TKey& key) {
        std::erase(keys, key);
        duration.erase(key);
        dictStartTime.erase(key);
    }
    virtual void SaveData() const;
    virtual void SaveAllData();
    virtual void OnAppPause(bool paused) {
        if (paused) {
            SaveAllData();
        } else {
            InitStartTime();
        }
    }
    virtual void OnAppQuit() { SaveAllData(); }

    /// The file's name in the data folder.
    std::string dataPath;
    std::map<TKey, float> duration;
    std::vector<TKey> keys;
    /// Game time when each key's running part began.
    std::map<TKey, double> dictStartTime;
    NuvexDurationMode mode;
};

extern template class NuvexDuration<int>;
extern template class NuvexDuration<std::string>;

/// Time played in the level being played.
class NuvexLevelDuration : public NuvexDuration<int> {
public:
    NuvexLevelDuration() : NuvexDuration("nuvex_level_duration.dat", NuvexDurationMode::SingleKey) {}
    static NuvexLevelDuration& GetInstance();

    void StartLevel(int level) { Start(level); }
    int GetLevelDuration(int level) const { return GetDuration(level); }
    void RemoveLevel(int level) { RemoveKey(level); }
};

/// Time played since the last login.
class NuvexTimePlay : public NuvexDuration<std::string> {
public:
    static constexpr const char* key = "time_play";

    NuvexTimePlay() : NuvexDuration("nuvex_time_play.dat", NuvexDurationMode::SingleKey) {}
    static NuvexTimePlay& GetInstance();

    using NuvexDuration::GetDuration;
    using NuvexDuration::Start;
    void Start() { NuvexDuration::Start(key); }
    int GetDuration() const { return NuvexDuration::GetDuration(key); }
    void Restart() {
        RemoveKey(key);
        Start();
    }
};

/// Loaded, paused and saved with the others; nothing starts a key in it yet.
class NuvexTaskQuestDuration : public NuvexDuration<std::string> {
public:
    NuvexTaskQuestDuration() : NuvexDuration("nuvex_task_duration.dat", NuvexDurationMode::MultipleKey) {}
    static NuvexTaskQuestDuration& GetInstance();
};

}  // namespace corvessa
