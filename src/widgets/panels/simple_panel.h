#pragma once

#include "engine/ui/label.h"
#include "widgets/panels/popup.h"

namespace corvessa {

/// Tells the player something, and stays for at least a second.
class SimplePanel : public BarHidingPopup {
public:
    /// The creator has a quarter of a second to set these. Without custom texts, the label keeps what it holds.
    Phrase descriptionText;
    bool hasCustomTexts = true;
    Ref<Label> description;

    void OnClickClose();

    void OnEnable() override;
    void OnFirstFrame() override { HideBar(); }

private:
    Async ApplyText();

    /// In real time: over a game that stands still, the panel could otherwise never be closed.
    double timeStamp = 0;
};

SimplePanel& BuildSimplePanel(Object& parent);

}  // namespace corvessa
