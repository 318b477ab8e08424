/*
 * Turns what happens in the game into named events and queues them on the core. Each specific log
 * only builds its parameter list; LogEvent checks it, puts the time and SDK version in front and
 * does the queuing. Level durations come from a shared stopwatch, so a level's start has to be
 * logged before its win, lose or quit. While there is no core, events are dropped, not kept for
 * later.
 */
#include "sdk/nuvex_analytics.h"

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "sdk/nuvex_core.h"
#include "sdk/nuvex_duration.h"

namespace corvessa {

// These texts are sent as the event's levelStatus, so renaming one changes the logged data. A
// value outside the enum gives an empty text.
const char* NuvexAnalytics::Name(LevelTrackingStatus status) {
    switch (status) {
        case LevelTrackingStatus::start: return "start";
        case LevelTrackingStatus::win: return "win";
        case LevelTrackingStatus::lose: return "lose";
        case LevelTrackingStatus::quit: return "quit";
    }
    return "";
}

const char* NuvexAnalytics::Name(AdPlatform platform) {
    switch (platform) {
        case AdPlatform::Ironsource: return "Ironsource";
        case AdPlatform::Applovin: return "Applovin";
    }
    return "";
}

void NuvexAnalytics::LogEvent(const std::string& eventName, const std::vector<Parameter>& parameters) {
    const Ref<NuvexCoreBase> core = NuvexCoreBase::GetInstance();
    if (!core) return;
    // A name made of blanks is refused as well, but an accepted name is sent as given, not
    // trimmed.
    if (Trim(eventName).empty()) {
        Log::Error("eventName is null or empty!!");
        return;
    }
    EventItem event{eventName, {}};
    // Stamped when the event is logged, so time spent in the queue does not shift it.
    event.AddParameter({"utcTime", core->GetUTCTimeInTicks()});
    event.AddParameter({"sdkVersion", NUVEX_SDK_VERSION});
    for (const Parameter& parameter : parameters) {
        if (parameter.name.empty()) {
            Log::Error("Parameter name is null or empty!!");
            // Only the nameless parameter is left out; the rest of the event is still sent.
            continue;
        }
        event.AddParameter(parameter);
    }
    core->AddLogRequestToQueue(std::move(event));
}

void NuvexAnalytics::LevelLog(int currentLevel, LevelTrackingStatus levelStatus, const std::string& group,
                              const std::string& userType, const std::string& subGroup) {
    // The stopwatch is updated before LogEvent looks for a core, so levels are timed even when
    // their events are dropped.
    NuvexLevelDuration& stopwatch = NuvexLevelDuration::GetInstance();
    int seconds = 0;
    if (levelStatus == LevelTrackingStatus::start) {
        stopwatch.StartLevel(currentLevel);
    } else {
        // The duration must be read before the level is removed. A start skips this branch and is
        // logged with a duration of 0.
        seconds = stopwatch.GetLevelDuration(currentLevel);
        stopwatch.RemoveLevel(currentLevel);
    }
    // The extra int selects the overload below, which does the logging; it is not a recursive
    // call.
    LevelLog(currentLevel, levelStatus, seconds, group, userType, subGroup);
}

void NuvexAnalytics::LevelLog(int currentLevel, LevelTrackingStatus levelStatus, int duration, const std::string& group,
                              const std::string& userType, const std::string& subGroup) {
    LogEvent("level_log", {{"currentLevel", currentLevel},
                           {"levelStatus", Name(levelStatus)},
                           {"duration", duration},
                           {"group", group},
                           {"subGroup", subGroup},
                           {"userType", userType}});
}

void NuvexAnalytics::AdImpressionLog(int targetLevel, AdPlatform adPlatform, const std::string& adSource,
                                     const std::string& adType, double value, const std::string& group,
                                     const std::string& userType, const std::string& subGroup) {
    // The enum is turned into its name and handed to the text overload, so both forms log the same
    // event. Platforms without an enumerator can be logged by calling that overload directly.
    AdImpressionLog(targetLevel, std::string(Name(adPlatform)), adSource, adType, value, group, userType, subGroup);
}

void NuvexAnalytics::AdImpressionLog(int targetLevel, const std::string& adPlatform, const std::string& adSource,
                                     const std::string& adType, double value, const std::string& group,
                                     const std::string& userType, const std::string& subGroup) {
    // The value is a double and travels as text in its shortest form: 0.0125 is sent as "0.0125".
    LogEvent("ad_impression_log", {{"targetLevel", targetLevel},
                                   {"adPlatform", adPlatform},
                                   {"adSource", adSource},
                                   {"adType", adType},
                                   {"value", value},
                                   {"group", group},
                                   {"subGroup", subGroup},
                                   {"userType", userType}});
}

void NuvexAnalytics::AdsLog(int targetLevel, AdType adType, const std::string& adWhere, const std::string& group,
                            const std::string& userType, AdActionType actionType, const std::string& subGroup) {
    // adType and actionType go out as numbers, not names as in the level log, so changing an
    // enumerator's value changes the meaning of the logged data.
    LogEvent("ads_log", {{"targetLevel", targetLevel},
                         {"adType", int(adType)},
                         {"adWhere", adWhere},
                         {"group", group},
                         {"subGroup", subGroup},
                         {"userType", userType},
                         {"actionType", int(actionType)}});
}

void NuvexAnalytics::TimePlayLog() {
    const int seconds = NuvexTimePlay::GetInstance().GetDuration();
    // Play time below one whole second is not worth an event: 0 returns here, 1 is logged.
    if (seconds < 1) return;
    LogEvent("time_play_log", {{"duration", seconds}});
}

}  // namespace corvessa
