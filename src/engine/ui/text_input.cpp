/*
 * Edits a line of UTF-8 text from typed characters and keys, asks for the keyboard when pressed,
 * and shows the end of the text in the label each frame. Edits go through SetText, which drops
 * those that change nothing.
 */
#include "engine/ui/text_input.h"

#include "engine/input/input.h"

namespace corvessa {

void TextInput::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    onValueChanged(text_);
}

void TextInput::OnPointerDown(const Pointer& /*pointer*/) {
    Input::Instance().SetKeyboardFocus(this);
}

void TextInput::OnText(std::string_view typed) {
    std::u32string characters = DecodeUtf8(text_);
    for (const char32_t code : DecodeUtf8(typed)) {
        // The decoded text grows within the loop, so a minus counts only as the very first
        // character.
        const bool numeric = (code >= '0' && code <= '9') || (code == '-' && characters.empty());
        if (int(characters.size()) < characterLimit && (integersOnly ? numeric : code >= ' ')) characters += code;
    }
    SetText(EncodeUtf8(characters));
}

void TextInput::OnKey(Key key) {
    if (key == Key::Backspace) {
        const std::u32string characters = DecodeUtf8(text_);
        if (!characters.empty()) SetText(EncodeUtf8(characters.substr(0, characters.size() - 1)));
        return;
    }
    // The focus goes first, so that a handler of onSubmit can set it anew.
    Input::Instance().SetKeyboardFocus(nullptr);
    if (key == Key::Enter) onSubmit(text_);
}

void TextInput::OnLateUpdate() {
    Font& font = Font::Get(label->style().weight);
    const std::u32string characters = DecodeUtf8(text_);
    const float room = label->Bounds().Size().x;
    float width = 0;
    // Counts back from the last character while the width fits: at 12 pixels each, a room of 100
    // takes the last 8 of 10, and the caret stands at 96.
    std::size_t first = characters.size();
    for (; first > 0; --first) {
        const float advance = font.Advance(characters[first - 1]) * label->style().size;
        if (width + advance > room) break;
        width += advance;
    }
    label->SetText(EncodeUtf8(characters.substr(first)));

    if (placeholder) placeholder->SetActive(text_.empty());
    if (caret) {
        caret->position.x = width;
        caret->SetActive(Input::Instance().keyboardFocus() == this && std::fmod(Time::RealNow(), 1) < 0.6);
    }
}

}  // namespace corvessa
