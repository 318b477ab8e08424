#include "core/tutorial/game_event.h"

#include "core/lookup.h"
#include "core/messages/message_manager.h"
#include "core/save/data_controller.h"

namespace corvessa {

int GameEvent::CompareTo(const GameEvent* other) const {
    if (!other || id > other->id) return 1;
    return id < other->id ? -1 : 0;
}

bool GameEvent::IsRecorded() const {
    return Holds(DataController::Instance()->gameData.tutorialsData, id);
}

void GameEvent::Load() {
    if (IsRecorded()) isCompleted = true;
}

void GameEvent::Register() {
    Subscribe(*this, {messageType});
}

void GameEvent::UnRegister() {
    Save();
    Unsubscribe(*this);
}

void GameEvent::Save() const {
    if (!isCompleted || IsRecorded()) return;
    const auto data = DataController::Instance();
    data->gameData.tutorialsData.push_back(id);
    data->SaveData();
}

}  // namespace corvessa
