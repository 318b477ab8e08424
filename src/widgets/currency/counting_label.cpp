#include "widgets/currency/counting_label.h"

#include "engine/base/saturate.h"

namespace corvessa {

void CountingLabel::Refresh() {
    // In a game that stands still, a count would hold the old number for as long as the player looks at it.
    if (IsCounting() && Time::Scale() > 0) return;
    tween::StopAll(*this);
    waiting = 0;
    goal = knownBalance = balance();
    Show(goal);
}

void CountingLabel::Count(int expected, float delay) {
    if (!IsCounting()) Refresh();
    goal = SaturatingAdd(Goal(), expected);
    if (delay <= 0) return TakeOver();
    ++waiting;
    tween::Value(*this, 0, 0, {.seconds = delay}, [](double) {}).Then([this] {
        --waiting;
        TakeOver();
    });
}

void CountingLabel::TakeOver() {
    count.Stop();
    count = tween::Value(*this, 0, 1, {.seconds = 1}, [this, from = double(shown)](double progress) {
        Show(SaturateToInt(std::lerp(from, double(Goal()), progress)));
    });
}

int CountingLabel::Goal() {
    if (const int now = balance(); now != knownBalance) goal = knownBalance = now;
    return goal;
}

void CountingLabel::Show(int number) {
    shown = number;
    object().Need<Label>().SetText(std::to_string(number));
}

}  // namespace corvessa
