#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/runtime/component.h"
#include "engine/runtime/routine.h"
#include "engine/storage/files.h"

namespace corvessa {

struct LevelData;

/// What the win button needs of a level that is being played. The level scene fills it in from the level loop.
struct CheatLevel {
    const LevelData* level = nullptr;
    int *coinGain = nullptr, *likeGain = nullptr, *happyGain = nullptr, *servedGain = nullptr;
    /// In game time, with the level's whole time in seconds counted from it.
    double* startTimeStamp = nullptr;
    float totalTime = 0;
};

/// The testers' tools, shown only on a tester's device: end the level as won, jump to any level, add gems, wipe the
/// player's data, and set every upgrade to its lowest or highest level. Its object hides itself on any other device.
class CheatButton : public Component {
public:
    /// The three inputs of the panel: gems to add, a hotel id and a level id within that hotel.
    std::string gemAdd, hotelText, levelText;

    /// Whether this is a tester's device. Without it, the panel hides.
    std::function<bool()> isTester;
    /// The level being played, if there is one.
    std::function<std::optional<CheatLevel>()> runningLevel;
    /// What the features that keep state of their own start afresh on the new player's record, before it is saved.
    std::function<void()> onDataReset;

    void OnFirstFrame() override;

    /// Sets the counter of the level's objective to its amount and spends the level's time, so that the level loop
    /// ends it as won. False when no level is being played.
    bool OnClickCheat();
    /// Both jump to the typed level by way of the lobby; the second as if the level before it had just been won. False,
    /// and nothing changes, when an input is empty or not a number, or there is no such level.
    bool OnClickGoToLevel();
    bool OnClickGoToLevelAfterWin();
    /// False, and nothing changes, when the input is not a number.
    bool OnClickAddGem();
    /// A new player's start: preferences, the game's files, the save record and the tutorials, then the lobby.
    void OnClickResetData();
    void OnClickClearUpgrade();
    void OnClickMaxUpgrade();

private:
    bool JumpTo(bool afterWin);
    Routine SaveAndEnterLobby(bool withSave);
};

/// Sets the counter of the level's objective to its amount and moves the start back by the level's whole time.
void WinLevel(const CheatLevel& running);

}  // namespace corvessa
