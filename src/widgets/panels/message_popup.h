#pragma once

#include "engine/ui/label.h"
#include "widgets/effects/tap_to_destroy.h"

namespace corvessa {

/// A toast: one remark that floats up and goes by itself, or at a tap. It takes no tap from what is behind it.
class MessagePopup : public TapToDestroy {
public:
    /// Shows a copy at a position in the world, moved as far as it takes to be whole on the screen.
    static MessagePopup& Spawn(Vec2 position, Phrase message);

    MessagePopup() : TapToDestroy(SAFE_SECONDS) {}

    Ref<Label> text;
    /// The child of the canvas that is put at the position.
    Ref<Box> bubble;

    void Init(Phrase message) const { text->SetText(std::move(message)); }

    void OnEnable() override;

private:
    static constexpr double SAFE_SECONDS = 0.4;

    void PlaceAt(Vec2 position) const;
};

MessagePopup& BuildMessagePopup(Object& parent);

}  // namespace corvessa
