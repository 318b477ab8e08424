#pragma once

#include "widgets/panels/popup.h"

namespace corvessa {

/// The prompt to sign in, or, as the other template, to sign out. It is placed as a copy and removes itself.
class SaveProgressPanel : public Popup {
public:
    /// The interactive sign-in, with its status overlay.
    void OnClickSignIn();
    /// Kept for a prompt of Apple devices; does nothing.
    void OnClickAppleSignIn() {}
    void OnClickSignOut();
    void OnClickClose() { Close(); }
};

}  // namespace corvessa
