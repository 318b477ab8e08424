#pragma once

#include "engine/base/event.h"
#include "engine/runtime/object.h"

namespace corvessa {

/// Makes its object wait in the popup queue from its creation. When it leaves, game time runs and the next is shown.
class QueuePopup : public Component {
public:
    /// Raised by `DestroyOnComplete` alone.
    Event<> onDestroy;
    /// Raised whenever it is shown.
    Event<> onActive;

    void DestroyOnComplete();
    /// Leaves the queue, but stays in the scene.
    void FakeDestroy();

    void OnCreate() override;
    void OnEnable() override { onActive(); }
    void OnDestroy() override { FakeDestroy(); }

private:
    bool hasLeft = false;
};

/// Keeps a place in the popup queue for a panel that lives elsewhere, and that destroys the holder when it closes.
class PopupHolder : public Component {
public:
    /// Opens the panel, when the holder's turn has come.
    Event<> onStart;

    void OnFirstFrame() override { onStart(); }
};

PopupHolder& BuildPopupHolder(Object& parent);

}  // namespace corvessa
