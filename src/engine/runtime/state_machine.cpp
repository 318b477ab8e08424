/*
 * Switches one child of an object on at a time. Every change after creation goes through Enter,
 * which records the new state first, then disables the old one, enables the new one and tells the
 * listeners.
 */
#include "engine/runtime/state_machine.h"

#include "engine/base/log.h"

namespace corvessa {

// Runs before components built together with it are enabled, so states switched off here get no
// OnEnable.
void StateMachine::OnCreate() {
    for (Object* state : object().Children()) {
        const bool isInitial = state->SiblingIndex() == initialState;
        if (isInitial) current_ = state;
        state->SetActive(isInitial);
    }
}

void StateMachine::ChangeState(std::string_view name) {
    for (const auto& state : object().children()) {
        if (state->name == name) return Enter(state.get());
    }
    Log::Error("{} has no state named {}", Describe(), name);
}

void StateMachine::ChangeState(int index) {
    if (index >= 0 && index < object().ChildCount()) return Enter(&object().Child(index));
    Log::Error("{} has no state {}", Describe(), index);
}

void StateMachine::Next() {
    // With three children, state 2 gives 3, which is out of range, so the machine exits. From no
    // state it begins at 0.
    const int next = current_ ? current_->SiblingIndex() + 1 : 0;
    Enter(next < object().ChildCount() ? &object().Child(next) : nullptr);
}

void StateMachine::Enter(Object* state) {
    if (state == current_.get()) {
        if (state) state->SetActive(true);  // it may have hidden itself
        return;
    }
    if (const Ref<Object> left = std::exchange(current_, state)) left->SetActive(false);
    // The state that was left may have chosen another meanwhile, and the later choice holds.
    if (current_.get() != state) return;
    if (state) state->SetActive(true);
    // If enabling led to another change, that nested call has already told the listeners.
    if (current_.get() == state) onStateChanged(state);
}

}  // namespace corvessa
