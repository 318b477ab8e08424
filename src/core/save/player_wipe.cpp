#include "core/save/player_wipe.h"

#include <system_error>

#include "core/config/level_data_controller.h"
#include "core/save/data_controller.h"
#include "core/tutorial/event_manager.h"
#include "engine/base/log.h"
#include "engine/runtime/runtime.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/preferences.h"

namespace corvessa {

int DeleteRecordFiles(const Path& folder) {
    int deleted = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        // The file's own name: a folder such as "my.data" holds names that the whole path would match.
        const std::string name = entry.path().filename().string();
        std::error_code kind;
        if (!name.ends_with(".dat") || entry.is_directory(kind)) continue;
        if (std::filesystem::remove(entry.path(), kind)) {
            ++deleted;
        } else if (kind) {
            Log::Error("Could not delete {}: {}", entry.path().string(), kind.message());
        }
    }
    if (error) Log::Error("Could not read {}: {}", folder.string(), error.message());
    return deleted;
}

void WipePlayerData() {
    LevelDataController& levels = *LevelDataController::Instance();
    levels.currentLevel = levels.GetLevelData(1, 1);
    Prefs().DeleteAll();
    Prefs().Save();
    DeleteRecordFiles(Runtime::Current().dataFolder().path());
    DataController::Instance()->ResetData();
    if (const auto tutorials = EventManager::Find()) tutorials->ResetData();
    DataController::Instance()->AfterWipe();
}

}  // namespace corvessa
