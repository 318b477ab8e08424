#include "core/scenes/scene_loader.h"

#include "core/config/level_data_controller.h"
#include "core/save/data_controller.h"
#include "core/scenes/scene_controller.h"
#include "engine/ui/button.h"

namespace corvessa {

void SceneLoader::OnClickLoadScene(const std::string& sceneName) const {
    SceneController::Instance()->LoadScene(sceneName, saveData, false, false);
}

void SceneLoader::OnClickSplashPlayBtn() {
    const LevelState* first = DataController::Instance()->GetLevelById(1, 1);
    if (first && first->level != 0) {
        SceneController::Instance()->LoadScene(SceneName::MENU, false, false, false);
    } else {
        const auto levels = LevelDataController::Instance();
        levels->currentLevel = levels->GetLevelData(1, 1);
        SceneController::Instance()->LoadScene(SceneName::FIRST_LEVEL, false, false, false);
        onTutorialBegin();
    }
    object().Need<Button>().interactable = false;
}

}  // namespace corvessa
