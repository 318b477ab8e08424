// The world shown in the lobby, and the fog that covers its changes and the hotel map's coming and going.

#include "core/config/level_data_controller.h"
#include "engine/motion/animator.h"
#include "screens/lobby/lobby_state.h"
#include "screens/map/select_hotel_state.h"
#include "widgets/effects/button_effect.h"

namespace corvessa {

bool LobbyState::IsHotelReady(int hotelId) {
    // The hotel map's rule, so that the two agree.
    return SelectHotelState::IsHotelReady(hotelId);
}

// Brings the lobby in line with hotel `index`. The world object is rebuilt only when needed, but
// the level text, play button and badges are refreshed on every call, so calling this again for
// the same hotel is a valid way to update them.
void LobbyState::ChangeWorld(int index) {
    if (!activeZone || shownWorld != index) {
        worldIndex() = index;
        if (activeZone) Destroy(*activeZone);
        activeZone = nullptr;
        // Hotel ids start at 1 and the list at 0, so hotel 3 takes `worlds[2]`. An id outside the
        // list leaves no zone, and the next call then tries again even for the same id.
        if (worldCanvas && index >= 1 && index <= int(worlds.size()) && worlds[std::size_t(index - 1)]) {
            activeZone = InstantiateUnder(*worldCanvas, worlds[std::size_t(index - 1)]);
        }
        shownWorld = index;
    }
    LevelDataController& levels = *LevelDataController::Instance();
    if (levels.GetLatestLevelDoneByHotel(index) == levels.GetTotalHotelLevels(index)) {
        if (levelText) levelText->SetText(Tr("coming_soon", "Coming Soon"));
        UpdatePlayButtonImage(false);
    } else if (const LevelData* next = levels.GetNextIncompletedLevel(index, false)) {
        // Set before the button is updated, because `UpdatePlayButtonImage` picks its icon from
        // `currentLevel`.
        levels.currentLevel = next;
        if (levelText) levelText->SetText(std::to_string(next->id));
        UpdatePlayButtonImage(true);
    }
    SetNotiMap();
    UpdateReputationNotiButton(false);
    UpdateReputationButton(false);
}

void LobbyState::UpdatePlayButtonImage(bool isActive) {
    if (!playBtn) return;
    SetButtonUsable(playBtn->object(), isActive);
    if (!isActive) return;
    const LevelData* current = LevelDataController::Instance()->currentLevel;
    if (current && current->difficulty >= 0 && current->difficulty < int(playIcons.size()) &&
        playIcons[std::size_t(current->difficulty)]) {
        playBtn->sprite = playIcons[std::size_t(current->difficulty)];
    }
}

void LobbyState::ShowFog(bool shown) {
    if (fog) {
        fog->SetActive(shown);
        if (Animator* animator = fog->Get<Animator>(); shown && animator) animator->Restart("Appear");
    }
    if (blockRayCast) blockRayCast->SetActive(shown);
}

Async LobbyState::FogWorldChange(int index) {
    ShowFog(true);
    // The swap waits until the fog has had `FOG_MS` to cover the screen, and the fog stays as long
    // again afterwards.
    co_await Milliseconds{FOG_MS};
    ChangeWorld(index);
    if (subStateMachine) subStateMachine->ChangeState(0);
    co_await Milliseconds{FOG_MS};
    ShowFog(false);
    RestartEntrySequence();
}

// The name is taken by value because it is used after two waits, when the caller's string may be
// gone.
Async LobbyState::FogStateChange(std::string subState) {
    co_await Milliseconds{100};
    ShowFog(true);
    co_await Milliseconds{FOG_MS};
    if (subStateMachine) subStateMachine->ChangeState(subState);
    co_await Milliseconds{FOG_MS};
    ShowFog(false);
}

}  // namespace corvessa
