#pragma once

#include "core/messages/message.h"
#include "engine/base/ref.h"

namespace corvessa {

/// A trigger that starts a tutorial by itself, once for each player. When a message passes its test, a kind's `Handle`
/// sets `isCompleted`, shows the tutorial and calls `UnRegister`.
class GameEvent : public Tracked, public IMessageHandle {
public:
    /// What the save record lists once it has fired; unique over all tutorials.
    int id;
    YarroMessageType messageType;
    bool isCompleted = false;

    GameEvent(int tutorialId, YarroMessageType waitsFor) : id(tutorialId), messageType(waitsFor) {}

    /// Orders by id, and after a missing one.
    virtual int CompareTo(const GameEvent* other) const;
    virtual void Reset() { isCompleted = false; }
    /// Completes it if the save record lists it. Never the reverse.
    virtual void Load();

    void Register();
    /// Saves first.
    void UnRegister();
    /// Enters it in the save record, if it is completed and not yet there.
    void Save() const;

private:
    bool IsRecorded() const;
};

}  // namespace corvessa
