#pragma once

#include "engine/storage/localization.h"
#include "widgets/panels/popup.h"

namespace corvessa {

/// Asks before an action that cannot be undone. Removes itself once answered.
class ConfirmPanelController : public Popup {
public:
    /// One of the two is raised, once, at the tap.
    Event<> onConfirm, onCancel;

    void OnClickConfirm() {
        if (Close()) onConfirm();
    }
    void OnClickCancel() {
        if (Close()) onCancel();
    }
};

ConfirmPanelController& BuildConfirmPanel(Object& parent, Phrase message);

}  // namespace corvessa
