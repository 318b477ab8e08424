#pragma once

#include <string>

#include "engine/base/ref.h"

namespace corvessa {

class CurrencyState;

/// A screen's hold on the mode of the currency bar. However often and in whatever order it is entered and left, it
/// pushes once and pops once. In a scene without a bar it does nothing.
class BarMode {
public:
    void Enter(std::string mode);
    void Leave();

private:
    Ref<CurrencyState> bar;
    int change = 0;
};

}  // namespace corvessa
