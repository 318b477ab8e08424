#pragma once

#include <string>

#include "engine/base/event.h"
#include "engine/input/pointer_handler.h"
#include "engine/ui/label.h"

namespace corvessa {

/// One line that the player types after tapping it.
class TextInput : public PointerHandler {
public:
    /// Shows the text, or as much of its end as fits.
    Ref<Label> label;
    /// Shown while it is empty; may be absent.
    Ref<Object> placeholder;
    /// Blinks behind the text while it has the keyboard; a child of the label, and may be absent.
    Ref<Object> caret;
    int characterLimit = 64;
    /// Digits, and a minus sign in front.
    bool integersOnly = false;

    Event<const std::string&> onValueChanged;
    /// The Enter key.
    Event<const std::string&> onSubmit;

    const std::string& text() const { return text_; }
    /// Raises `onValueChanged` if that is a change.
    void SetText(std::string text);

    void OnPointerDown(const Pointer& pointer) override;
    void OnText(std::string_view typed) override;
    void OnKey(Key key) override;
    void OnLateUpdate() override;

private:
    std::string text_;
};

}  // namespace corvessa
