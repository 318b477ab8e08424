#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/messages/message.h"
#include "simulation/commands/command.h"

namespace corvessa {

/// A character of a level, guest or clerk, acting through a plan: a fixed ring of queued steps and an executor that
/// starts one step a frame, in the order they were queued. The running step has left the ring.
class CharacterBase : public Component, public IMessageHandle {
public:
    static constexpr std::string_view IDLE = "Idle";
    static constexpr std::string_view RUN = "Run";

    /// For a guest, the id of its look.
    int id = 0;
    int commandLength = 4;
    /// The clerk's ring has `commandLength` × `commandRatio` slots.
    int commandRatio = 1;
    std::vector<std::shared_ptr<Command>> commands;
    int firstIndex = 0, lastIndex = 0;
    std::shared_ptr<Command> activeCommand;

    virtual bool CanAddCommand() const;
    /// Drops the step without a word when the slot is taken.
    virtual void AddCommand(std::shared_ptr<Command> command);
    virtual bool CanPopCommand() const;
    virtual std::shared_ptr<Command> PopCommand();
    virtual void PlayAnimation(std::string_view animName, bool isFlip) = 0;

    /// Queues a step of that kind.
    template <std::derived_from<Command> Kind, class... Args>
    void Add(Args&&... args) {
        AddCommand(std::make_shared<Kind>(std::forward<Args>(args)...));
    }

    /// Both indices 0 and every slot cleared; the running step stays.
    void ClearCommands();
    int RingLength() const { return int(commands.size()); }

protected:
    /// Allocates the ring once.
    void AllocateRing(int slots);
    /// The executor: resumes every frame, also while game time stands still.
    Routine PlayerLoop();
};

}  // namespace corvessa
