#pragma once

#include "engine/services/clock.h"

namespace corvessa {

/// The operating system's steady clock, and its wall clock in the user's time zone.
class SystemClock final : public Clock {
public:
    double Seconds() const override;
    DateTime Local() const override;
};

}  // namespace corvessa
