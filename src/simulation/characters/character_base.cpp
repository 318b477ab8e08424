/*
 * Keeps a character's plan in a ring where a null slot means free, so a full ring and an empty
 * one, whose indices coincide in both cases, are told apart by the slot itself. The executor moves
 * one step at a time into activeCommand, and steps can be queued once the ring is allocated.
 */
#include "simulation/characters/character_base.h"

namespace corvessa {

void CharacterBase::AllocateRing(int slots) {
    // At least one slot, which keeps the modulo by RingLength() from dividing by zero.
    commands.assign(std::size_t(std::max(slots, 1)), nullptr);
    firstIndex = lastIndex = 0;
}

bool CharacterBase::CanAddCommand() const {
    return !commands.empty() && !commands[std::size_t(lastIndex)];
}

void CharacterBase::AddCommand(std::shared_ptr<Command> command) {
    if (!CanAddCommand()) return;
    commands[std::size_t(lastIndex)] = std::move(command);
    lastIndex = (lastIndex + 1) % RingLength();
}

bool CharacterBase::CanPopCommand() const {
    return !commands.empty() && commands[std::size_t(firstIndex)];
}

std::shared_ptr<Command> CharacterBase::PopCommand() {
    if (!CanPopCommand()) return nullptr;
    auto command = std::exchange(commands[std::size_t(firstIndex)], nullptr);
    firstIndex = (firstIndex + 1) % RingLength();
    return command;
}

void CharacterBase::ClearCommands() {
    for (auto& slot : commands) slot = nullptr;
    firstIndex = lastIndex = 0;
}

Routine CharacterBase::PlayerLoop() {
    bool idle = false;
    while (true) {
        // Held here, since a step may empty the ring or replace the active step while it runs.
        const std::shared_ptr<Command> active = activeCommand;
        if (!active || active->IsCompleted()) {
            if (CanPopCommand()) {
                idle = false;
                activeCommand = PopCommand();
                if (const auto started = activeCommand) started->Execute(object());
            } else if (!idle) {
                // Asks for the idle animation once per gap, so an animation started during the gap
                // is not overridden every frame.
                idle = true;
                PlayAnimation(IDLE, false);
            }
        }
        co_await NextFrame{};
    }
}

}  // namespace corvessa
