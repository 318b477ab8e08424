#include "widgets/kit.h"
#include "widgets/panels/message_popup.h"

namespace corvessa {

MessagePopup& BuildMessagePopup(Object& parent) {
    constexpr float WIDEST = 640;
    Object& root = kit::Screen(parent, "MessagePopup", theme::TOAST);
    root.Add<Animator>("toast", TimeBase::Real);
    auto& toast = root.Add<MessagePopup>();

    // The bubble is as wide as its text, which wraps at the width of this column.
    Stack& column = kit::Column(root);
    Box::Of(column).Sized(WIDEST, AUTO);
    Object& bubble = kit::Picture(column, "Bubble", "ui/toast");
    bubble.Add<Stack>(Stack::Flow::Column, 0, Insets{30, 16, 30, 18});
    toast.bubble = bubble.box;
    toast.text = kit::Text(bubble, "Text", {}, theme::BODY.Colored(theme::CREAM));
    return toast;
}

}  // namespace corvessa
