#pragma once

#include "engine/runtime/object.h"

namespace corvessa {

class SettingState;
class SaveProgressPanel;
class LanguagePanel;

/// The settings panel, as the state "SettingState" of the lobby's panel machine.
SettingState& BuildSettingState(Object& machine);

/// The prompt to save progress by signing in, and the one to sign out.
SaveProgressPanel& BuildLoginPanel(Object& parent);
SaveProgressPanel& BuildLogoutPanel(Object& parent);

/// The language picker, placed as a copy.
LanguagePanel& BuildLanguagePanel(Object& parent);

}  // namespace corvessa
