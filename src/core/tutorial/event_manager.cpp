#include "core/tutorial/event_manager.h"

#include <utility>

#include "core/messages/message_manager.h"
#include "engine/runtime/runtime.h"
#include "engine/storage/preferences.h"

namespace corvessa {

void EventManager::OnRegistered() {
    constexpr std::string_view FIRST_RUN_KEY = "FirstTimeInitGameEvent";
    if (Prefs().GetInt(FIRST_RUN_KEY) != 0) return;
    for (const auto& event : registerEvents) event->Reset();
    Prefs().SetInt(FIRST_RUN_KEY, 1);
}

void EventManager::InitiateGameEvent() {
    if (std::exchange(hasInit, true)) return;
    UnRegisterGameEvent();
    LoadData();
    RegisterGameEvent();
}

void EventManager::ResetData() {
    for (const auto& event : registerEvents) event->isCompleted = false;
    LoadData();
    RegisterGameEvent();
}

void EventManager::PointAtRecord() {
    for (const auto& event : registerEvents) {
        Unsubscribe(*event);
        event->isCompleted = false;
    }
    LoadData();
    RegisterGameEvent();
}

void EventManager::RegisterGameEvent() {
    for (const auto& event : registerEvents) {
        if (!event->isCompleted) event->Register();
    }
}

void EventManager::UnRegisterGameEvent() {
    for (const auto& event : registerEvents) event->UnRegister();
}

void EventManager::LoadData() {
    for (const auto& event : registerEvents) event->Load();
}

void EventManager::SaveData() {
    for (const auto& event : registerEvents) event->Save();
}

}  // namespace corvessa
