#pragma once

#include <deque>
#include <string>

#include "core/messages/message_manager.h"
#include "engine/runtime/singleton.h"

namespace corvessa {

/// Shows popups that fall due together one at a time, in the order of their creation, and never under the loading
/// screen.
class QueuePopupController : public Singleton<QueuePopupController>, public IMessageHandle {
public:
    /// The front one is shown, or is next.
    std::deque<Ref<Object>> queuePopups;

    /// Hides a popup and adopts it until its turn.
    void AddSubscriber(Object& popup);
    /// The name of the front popup, or "null".
    std::string ActiveElement() const;

    void Handle(const Message& message) override;
    void OnEnable() override;
    void OnFirstFrame() override { SpawnPopup(); }
    void OnDisable() override { Unsubscribe(*this); }

private:
    Async SpawnPopup();
};

}  // namespace corvessa
