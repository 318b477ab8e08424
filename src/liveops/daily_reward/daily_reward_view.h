#pragma once

#include "engine/runtime/object.h"

namespace corvessa {

class DailyRewardController;

/// The daily reward popup, as the lobby's template `dailyRewardTemplate`: seven day cells, the 30-claim bar and the
/// two claim buttons.
DailyRewardController& BuildDailyRewardPanel(Object& parent);

}  // namespace corvessa
