#include "widgets/popup_queue/queue_popup.h"

#include "widgets/popup_queue/queue_popup_controller.h"

namespace corvessa {

void QueuePopup::OnCreate() {
    QueuePopupController::Instance()->AddSubscriber(object());
}

void QueuePopup::DestroyOnComplete() {
    onDestroy();
    Destroy(object());
}

void QueuePopup::FakeDestroy() {
    // Leaving twice would take the next popup out of the queue unseen.
    if (std::exchange(hasLeft, true)) return;
    Time::SetScale(1);
    Announce(YarroMessageType::OnCloseQueuePopup);
}

PopupHolder& BuildPopupHolder(Object& parent) {
    Object& holder = parent.AddChild("PopupHolder");
    holder.Add<QueuePopup>();
    return holder.Add<PopupHolder>();
}

}  // namespace corvessa
