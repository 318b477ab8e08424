/*
 * Keeps popups in a line and polls it in real time, activating the one in front. A shown popup
 * keeps its place until an OnCloseQueuePopup message takes the front off, and the next round then
 * shows its successor. A change of scene empties the line.
 */
#include "widgets/popup_queue/queue_popup_controller.h"

namespace corvessa {
namespace {

constexpr double FIRST_WAIT_SECONDS = 1, POLL_SECONDS = 0.15;

}  // namespace

void QueuePopupController::AddSubscriber(Object& popup) {
    popup.SetActive(false);
    popup.SetParent(object());
    queuePopups.emplace_back(popup);
}

std::string QueuePopupController::ActiveElement() const {
    return !queuePopups.empty() && queuePopups.front() ? queuePopups.front()->name : "null";
}

void QueuePopupController::Handle(const Message& message) {
    if (message.type == YarroMessageType::OnChangeScene) queuePopups.clear();
    if (message.type == YarroMessageType::OnCloseQueuePopup && !queuePopups.empty()) queuePopups.pop_front();
}

void QueuePopupController::OnEnable() {
    Subscribe(*this, {YarroMessageType::OnChangeScene, YarroMessageType::OnCloseQueuePopup});
}

Async QueuePopupController::SpawnPopup() {
    co_await RealSeconds{FIRST_WAIT_SECONDS};
    while (true) {
        // Read before the wait, so that a popup comes at least one poll after the loading screen
        // was last seen.
        const bool wasLoading = Scenes::Instance().IsLoaded("Loading");
        co_await RealSeconds{POLL_SECONDS};
        // One that went unheard, or out of turn, must not hold up the rest.
        while (!queuePopups.empty() && !queuePopups.front()) queuePopups.pop_front();
        if (!wasLoading && !queuePopups.empty()) queuePopups.front()->SetActive(true);
    }
}

}  // namespace corvessa
