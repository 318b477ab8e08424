#pragma once

#include <functional>

#include "engine/motion/tween.h"
#include "engine/ui/label.h"

namespace corvessa {

/// Shows a balance in the label on its object, and counts towards it over a second of game time. A count follows the
/// balance as it runs, so it ends on the right number whatever is earned, spent or counted meanwhile.
class CountingLabel : public Component {
public:
    explicit CountingLabel(std::function<int()> readBalance) : balance(std::move(readBalance)) {}

    /// Shows the balance, unless a count is on its way there.
    void Refresh();
    /// Call it just before the balance changes. Until it does, the count heads for the balance plus `expected`.
    void Count(int expected, float delay = 0);

private:
    void TakeOver();
    bool IsCounting() const { return waiting > 0 || count; }
    /// The balance, and what is still expected on top of it.
    int Goal();
    void Show(int number);

    std::function<int()> balance;
    int shown = 0;
    /// Where the counts are heading, for as long as the balance stays what it was.
    int goal = 0, knownBalance = 0;
    /// The counts whose delay is not over, and the one that writes the label.
    int waiting = 0;
    TweenHandle count;
};

}  // namespace corvessa
