#pragma once

#include <string_view>

#include "engine/base/event.h"
#include "engine/runtime/object.h"

namespace corvessa {

/// Keeps at most one child of its object switched on. The children are the states: entering one enables its
/// components, and leaving it disables them. Changing to the current state does nothing.
class StateMachine : public Component {
public:
    static constexpr int NO_STATE = -1;

    /// The child that is on from the start.
    int initialState = 0;
    /// After every change, with the new state or null.
    Event<Object*> onStateChanged;

    /// A state that does not exist is logged, and nothing changes.
    void ChangeState(std::string_view name);
    void ChangeState(int index);
    /// To the next child; after the last one the machine exits.
    void Next();
    /// Leaves the current state for none.
    void Exit() { Enter(nullptr); }

    Object* currentState() const { return current_.get(); }

    void OnCreate() override;

private:
    void Enter(Object* state);

    Ref<Object> current_;
};

/// The base of a screen or a step that is a state of the machine on its object's parent.
class State : public Component {
public:
    StateMachine& machine() const { return object().parent()->Need<StateMachine>(); }
};

}  // namespace corvessa
