#include "scenes/menu/menu_scene.h"

#include "engine/graphics/camera.h"
#include "scenes/cheat_wiring.h"
#include "scenes/controllers.h"
#include "screens/lobby/lobby_state.h"
#include "screens/lobby/lobby_view.h"
#include "widgets/panels/rate_panel.h"
#include "widgets/popup_queue/queue_popup_controller.h"

namespace corvessa {

void BuildMenuScene(Object& scene) {
    scene.AddChild("Camera").Add<Camera>();
    BuildSceneControllers(scene);
    scene.AddChild("QueuePopupController").Add<QueuePopupController>();
    LobbyState& lobby = BuildLobby(scene);
    lobby.rateTemplate = [](Object& parent) -> Object& { return BuildRatePanel(parent).object(); };
    // The lobby's corners hold its own buttons, so the key sits over the sea, below the panels' buttons.
    AddCheatPanel(scene, {.anchor = Anchor::BOTTOM, .centre = {0, 28}, .size = 48});
}

}  // namespace corvessa
