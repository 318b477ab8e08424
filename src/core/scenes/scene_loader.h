#pragma once

#include <string>

#include "engine/base/event.h"
#include "engine/runtime/component.h"

namespace corvessa {

/// The handlers of a button that leads to another scene. It sits on the button's object.
class SceneLoader : public Component {
public:
    /// Save before loading.
    bool saveData = false;
    /// A newcomer has set out for the first level.
    Event<> onTutorialBegin;

    void OnClickLoadScene(const std::string& sceneName) const;
    /// To the lobby, or to the first level for a player who has not passed it. The button works once.
    void OnClickSplashPlayBtn();
};

}  // namespace corvessa
