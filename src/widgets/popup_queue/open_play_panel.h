#pragma once

#include "widgets/lobby_link.h"
#include "widgets/popup_queue/queue_popup_controller.h"

namespace corvessa {

/// Stands between the lobby's Play button and the lobby, so that no level starts while popups wait their turn.
class OpenPlayPanel : public Component {
public:
    void OnClickPlay() const {
        if (QueuePopupController::Instance()->queuePopups.size() > 1) return;
        if (ILobby* lobby = FindOfType<ILobby>()) lobby->OnClickPlay();
    }
};

}  // namespace corvessa
