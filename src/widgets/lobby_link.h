#pragma once

#include <functional>

#include "engine/runtime/runtime.h"

namespace corvessa {

/// What the widgets ask of the lobby screen. A level has none.
class ILobby {
public:
    /// Shows or hides the lobby's side buttons.
    virtual void SetUIActive(bool active) = 0;
    virtual void OnClickPlay() = 0;

protected:
    ~ILobby() = default;
};

/// What the widgets know of the lobby and its features in every scene.
struct LobbyLink {
    static LobbyLink& Instance() { return ClassWide<LobbyLink>(); }

    /// The hotel whose world the lobby shows, counted from 1. The lobby alone writes it.
    int worldIndex = 1;
    /// Today's spins of the lucky wheel. While this is unset, there is no free spin to point out.
    std::function<int()> countSpinInDay;
};

}  // namespace corvessa
