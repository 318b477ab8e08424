#pragma once

#include "engine/base/date_time.h"
#include "engine/services/services.h"

namespace corvessa {

/// Where all time comes from. Game code reads it through `Time`.
class Clock : public ServiceBase {
public:
    /// Seconds since some moment; never goes back.
    virtual double Seconds() const = 0;
    /// What the device's calendar and wall clock show, which may jump either way.
    virtual DateTime Local() const = 0;
};

/// A clock that moves only when it is told to.
class VirtualClock final : public Clock {
public:
    explicit VirtualClock(DateTime start) : start_(start) {}

    double Seconds() const override { return seconds_; }
    DateTime Local() const override { return start_.AddSeconds(seconds_); }

    void Advance(double seconds) { seconds_ += seconds; }
    /// Sets the wall clock alone, as a player might.
    void SetLocal(DateTime local) { start_ = local.AddSeconds(-seconds_); }

private:
    DateTime start_;
    double seconds_ = 0;
};

}  // namespace corvessa
