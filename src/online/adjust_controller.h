#pragma once

#include <string>

#include "engine/runtime/singleton.h"

namespace corvessa {

/// Reports the player's milestones to the attribution service, each with the current level, and each as often as its
/// condition holds. The events' tokens are settings.
class AdjustController : public Singleton<AdjustController> {
public:
    /// The interstitial ads shown since the app was installed.
    static int CountAdsFull();
    static void SetCountAdsFull(int count);

    static void LogEvent(std::string token, const std::string& level);

    /// Of the game's first level only.
    static void StartLevel();
    static void FinishLevel();
    /// Counts an interstitial, and reports the fifth and the tenth.
    static void LogCountAdFull();
    /// Reports the third and the seventh day played.
    static void LogRetention();
    /// Reports hotels 2 to 4.
    static void LogUnlocHotel(int chapter);
};

}  // namespace corvessa
