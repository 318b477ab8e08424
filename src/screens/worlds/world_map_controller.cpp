/*
 * Notes the tutorial's id in the save before creating the tutorial, and leaves the save untouched
 * when there is no template or the id is already there.
 */
#include "screens/worlds/world_map_controller.h"

#include <algorithm>

#include "core/save/data_controller.h"

namespace corvessa {

void WorldMapController::SpawnTutorial() {
    const auto data = DataController::Find();
    if (!data || !worldTutorialTemplate) return;
    std::vector<int>& seen = data->gameData.tutorialsData;
    if (std::ranges::find(seen, tutorialId) != seen.end()) return;
    seen.push_back(tutorialId);
    data->SaveData();
    Instantiate(worldTutorialTemplate);
}

}  // namespace corvessa
