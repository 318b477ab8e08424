#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "core/config/pack.h"
#include "core/messages/message_manager.h"
#include "engine/runtime/scenes.h"
#include "engine/storage/json.h"
#include "engine/storage/localization.h"
#include "liveops/events/events_controller.h"

namespace corvessa {

class LevelDataController;

/// Where a hotel's reputation event starts: at that level of the hotel, for that many hours.
struct UnlockLevel {
    int hotelId = 0;
    int level = 0;
    int lifeTime = 0;
    JSON_FIELDS(hotelId, level, lifeTime)
};

/// The document "reputation_unlock_levels": one entry per hotel that has an event.
struct UnlockCollection {
    std::vector<UnlockLevel> unlockLevels;
    JSON_FIELDS(unlockLevels)
};

/// Throws `DocumentError` unless every entry names a hotel, a level and a lifetime above 0, each hotel once.
void CheckUnlockLevels(const UnlockCollection& document);
/// Throws `DocumentError` unless the document has a pack for each of the three milestones.
void CheckMilestonePacks(const Packs& document);

/// The reputation event of each hotel: it starts when the player reaches the hotel's unlock level and runs for a
/// fixed time. Each won level of that hotel adds one to the streak and each lost one sets it back to 0; streaks of 5,
/// 10 and 15 reach the three milestones, whose packs the event panel hands out. It ends when all three are claimed or
/// its time is over, with a result screen; each hotel's event runs once. Ten levels before the unlock level the lobby
/// announces it.
class ReputationEvent : public Component, public IEventController, public IMessageHandle {
public:
    static constexpr int CORE_EVENT_ID = 3000;
    static constexpr std::string_view LATEST_LOGIN = "Latest_login";
    /// In `tutorialsData`: the first notice was an introduction, and the first start had the long explanation.
    static constexpr int NOTICE_INTRODUCED = 300001, START_EXPLAINED = 300002;
    /// Wins between two milestones.
    static constexpr int STREAK_STEP = 5;
    /// Levels before the unlock level at which the notice shows.
    static constexpr int NOTICE_LEVELS = 10;
    /// What `LevelUntilUnlockEvent` gives for a hotel without an event.
    static constexpr int NO_EVENT = 1073741823;
    static constexpr std::string_view UNLOCK_DOCUMENT = "reputation_unlock_levels",
                                      REWARD_DOCUMENT = "reputation_rewards";

    /// Entry i − 1 is the reward of milestone i.
    std::vector<Pack> rewards;
    Template eventMainTemplate, eventNotiTemplate, eventConfirmTemplate, eventTutTemplate, eventTutFirstTime,
        eventNotiFirstTime, eventEndTemplate;
    int maxMileStone = 3;
    Ref<LevelDataController> levelController;
    Ref<EventsController> eventController;
    std::vector<UnlockLevel> unlockLevels;
    /// Run after the event panel's last claim ended the event: the lobby refreshes its button.
    std::function<void()> onEventEnded;

    int MaxMilestone() const { return maxMileStone; }
    static int IdOf(int hotelId) { return event_ids::REPUTATION_EVENT_BASE + hotelId; }

    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override { ReadDocuments(); }
    /// Reads the two documents, once; the first frame does it too.
    void ReadDocuments();
    void Handle(const Message& message) override;

    void InitEvent() override;
    void SilentSpawnNotification() override;
    void SilentSpawn(int eventId) override;
    void GameplaySpawn(int /*eventId*/) override {}

    void EndEvent(int eventId);
    void OnClickOpenMainButton();
    void OnClickOpenNotiButton();
    /// For the lobby's hotel: levels to pass before the next level to play is the unlock level; 0 when it is, negative
    /// after it, `NO_EVENT` without an event.
    int LevelUntilUnlockEvent() const;

    /// The first unlock entry of the hotel, or null.
    const UnlockLevel* UnlockOf(int hotelId) const;
    /// The streak stands on a milestone whose reward is not claimed.
    static bool IsRewardWaiting(const EventProgress& entry);
    /// "reputation_noti" for the entry, with its level and its hotel's name.
    static Phrase NoticeText(const UnlockLevel& entry);

private:
    void OpenMainPanel(int eventId);
    void OpenNotice(const UnlockLevel& entry);
    static void Log(std::string_view event);
    bool hasRead = false;
};

}  // namespace corvessa
