#include "scenes/reset_scene.h"

#include "core/scenes/scene_controller.h"
#include "engine/runtime/component.h"
#include "widgets/kit.h"

namespace corvessa {
namespace {

/// Hands over to the title screen as soon as the scene is up.
class FreshStart final : public Component {
public:
    void OnFirstFrame() override { SceneController::Instance()->LoadScene(SceneName::SPLASH, false); }
};

}  // namespace

void BuildResetScene(Object& scene) {
    Object& screen = kit::Screen(scene, "Reset", theme::SCREEN);
    kit::Picture(screen, "Logo", "splash/logo");
    screen.Add<FreshStart>();
}

}  // namespace corvessa
