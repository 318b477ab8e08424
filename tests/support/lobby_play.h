#pragma once

#include <gtest/gtest.h>

#include "core/scenes/scene_controller.h"
#include "engine/runtime/scenes.h"
#include "lab/driver.h"
#include "support/play_out.h"

namespace corvessa {

/// From the lobby's Play, past the upgrade that it may advise first, through the play panel's Play, to the level's
/// first moment.
inline void PlayNextLevelFromLobby(Driver& driver) {
    driver.Tap("Play");
    driver.Wait(0.6);
    if (driver.IsShown("UpgradePanelState")) {
        driver.Wait(1);
        driver.Tap("UpgradePanelState/Window/Close");
        driver.Wait(0.6);
    }
    ASSERT_TRUE(driver.IsShown("PlayPanelState"));
    driver.Tap("Buttons/Play");
    driver.Until("TargetState");
    driver.Tap("Start");
    driver.Wait(0.5);
}

/// Plays the lobby's next level, wins it by taps and comes back to the lobby through the win screen's Continue, once
/// the piggy bank has had its gems.
inline void WinNextLevelFromLobby(Driver& driver) {
    ASSERT_NO_FATAL_FAILURE(PlayNextLevelFromLobby(driver));
    ASSERT_EQ(PlayOut(driver), "won");
    ASSERT_TRUE(driver.RunUntil([] { return !FindObject("PiggyBankInteraction"); }, 8));
    driver.Until("Continue");
    driver.Tap("Continue");
    driver.Until(SceneName::MENU);
}

}  // namespace corvessa
