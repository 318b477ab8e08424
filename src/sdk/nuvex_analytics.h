#pragma once

#include <string>
#include <vector>

#include "sdk/nuvex_models.h"

namespace corvessa {

enum class LevelTrackingStatus { start = 0, win = 1, lose = 2, quit = 3 };
enum class AdPlatform { Ironsource = 1, Applovin = 2 };
enum class AdType { interstitial = 1, reward = 2, banner = 3 };
enum class AdActionType { show = 1, click = 2, view = 3 };

/// The SDK's analytics events. Each carries "utcTime" and "sdkVersion" first and goes to the core's queue; without a
/// core nothing happens.
namespace NuvexAnalytics {

void LogEvent(const std::string& eventName, const std::vector<Parameter>& parameters);
/// Starts the level's stopwatch, or reads and drops it, and sends the seconds.
void LevelLog(int currentLevel, LevelTrackingStatus levelStatus, const std::string& group, const std::string& userType,
              const std::string& subGroup);
void LevelLog(int currentLevel, LevelTrackingStatus levelStatus, int duration, const std::string& group,
              const std::string& userType, const std::string& subGroup);
void AdImpressionLog(int targetLevel, AdPlatform adPlatform, const std::string& adSource, const std::string& adType,
                     double value, const std::string& group, const std::string& userType, const std::string& subGroup);
void AdImpressionLog(int targetLevel, const std::string& adPlatform, const std::string& adSource,
                     const std::string& adType, double value, const std::string& group, const std::string& userType,
                     const std::string& subGroup);
void AdsLog(int targetLevel, AdType adType, const std::string& adWhere, const std::string& group,
            const std::string& userType, AdActionType actionType, const std::string& subGroup);
/// The play time since the last login, when it is a second or more.
void TimePlayLog();

const char* Name(LevelTrackingStatus status);
const char* Name(AdPlatform platform);

}  // namespace NuvexAnalytics
}  // namespace corvessa
