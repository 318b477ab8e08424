#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "core/config/hotel_data.h"
#include "core/messages/message.h"
#include "engine/audio/audio_source.h"
#include "engine/input/pointer_handler.h"
#include "engine/runtime/scenes.h"
#include "simulation/characters/markers.h"
#include "simulation/commands/command.h"

namespace corvessa {

class AssistantCharacter;
enum class BubbleType;

enum class MachineStates { Standby, Working, Completed };

/// What a station that works for a time hears: the level's start, play and pauses, and the energy buff.
inline constexpr std::initializer_list<YarroMessageType> TIMED_STATION_MESSAGES = {
    YarroMessageType::OnGameStart, YarroMessageType::OnGamePlay, YarroMessageType::OnGamePause,
    YarroMessageType::OnActivateEnergyBuff};
/// The same and the level's end.
inline constexpr std::initializer_list<YarroMessageType> LEVEL_MESSAGES = {
    YarroMessageType::OnGameStart, YarroMessageType::OnGameEnd, YarroMessageType::OnGamePlay,
    YarroMessageType::OnGamePause, YarroMessageType::OnActivateEnergyBuff};

/// A place of the level that the player taps to send the clerk to work: a station or a room. It holds the station's
/// item id, its clerk and the point where the clerk stands, whether it is unlocked and in play, its work time, and the
/// flag that the clerk's work step waits on. The boosts chosen for the level turn into factors here.
class MachineBase : public Component {
public:
    int id = 0;
    Ref<AssistantCharacter> character;
    /// Where the clerk stands to work it.
    Ref<Object> target;
    bool isMachineUnlocked = false;
    bool isPlaying = false;
    float workDurationBase = 2;
    float workDuration = 2;
    float timeRemain = 0;
    /// The last `Work()` has ended.
    bool isWorkDone = true;

    /// The step-number label, the work clock and the burst of a new or upgraded station, where it has them.
    Ref<CommandIndexTag> indexTag;
    Ref<RoundClockController> workClock;
    Template upgradeEffectTemplate;

    /// Starts working for the clerk who has just arrived. Clears `isWorkDone` before it returns.
    virtual void Work() = 0;
    /// Finishes the running work now.
    virtual void CompleteWork() = 0;

    /// 0.5 with the work-speed boost, else 1.
    static float TimeMultiplier();
    /// 2 with the double-coin boost, else 1.
    static int CoinMultiplier();

    Vec2 TargetPoint() const;
    /// The work-time rule shared by every station and room: boosts, the energy buff, the losing-streak help and the
    /// clerk's skin shorten `workDurationBase`.
    void RecomputeWorkDuration();
    /// Plays the upgrade burst 0.25 s from now.
    Routine DelayUpgradeEffect();
    /// When the item is new or was upgraded, forgets that and plays the burst.
    void PlayBurstIfNoted();
    /// The energy buff has started or ended: the work time follows, and a work that runs ends at the buff's start.
    void OnEnergyBuff();
    /// The bus handling that stations with a line and the manual stock station share: the start of the level plays the
    /// burst, its end stops the work, and play and pauses switch the station on and off.
    void HandleCommon(const Message& message);
    /// Whether the preference of the item's burst holds 1.
    bool BurstNoted() const;
    void ClearBurstNote() const;

protected:
    /// Unlocks by the running level, notes the unlock level and shows the locked or the unlocked look (the first and
    /// the second child).
    void InitLock(const ItemData& item);
    /// The clerk's error sound, "Fail", a bubble, and a wait of game time.
    Routine FailFeedback(BubbleType bubble, int itemId, float seconds);
    /// The guard of every tap: the clerk has room for two steps, the level is in play, the station is unlocked.
    bool TapAllowed() const;
    /// A guarded walk to the clerk's point and a work step.
    void QueueGuardedWork(PrecheckDelegate precheck, int payload = 0, Vec2 at = Vec2{NAN});
    /// Makes taps on its touch area reach `OnSelected`.
    void ListenForTaps();
    /// On the bus for these messages, and answering taps.
    void StartListening(std::initializer_list<YarroMessageType> types);
    /// Off the bus, and deaf to taps.
    void StopListening();
    virtual void OnSelected() {}
};

/// A station that takes guests before their check-in.
class IPreCheckInMachine {
public:
    virtual ~IPreCheckInMachine() = default;
    virtual void TakeCustomer(Object& customer) = 0;
};

/// A station between check-in and the room orders.
class IPreOrderMachine {
public:
    virtual ~IPreOrderMachine() = default;
    virtual void TakeCustomer(Object& customer) = 0;
};

/// A station between the room stay and the check-out line.
class IAfterOrderMachine {
public:
    virtual ~IAfterOrderMachine() = default;
    virtual void TakeCustomer(Object& customer) = 0;
};

/// A station after check-out.
class IAfterCheckOutMachine {
public:
    virtual ~IAfterCheckOutMachine() = default;
    virtual void TakeCustomer(Object& customer) = 0;
};

/// A station with a line of its own.
class IQueueMachine {
public:
    virtual ~IQueueMachine() = default;
    virtual std::vector<Ref<Object>>& QueueCustomers() = 0;
};

/// A stock that a pickup point hands out.
class ITakeAway {
public:
    virtual ~ITakeAway() = default;
    virtual bool HasFood() const = 0;
    virtual int GetItemId() const = 0;
    virtual void OnTakingItem(AssistantCharacter& character) = 0;
};

/// A stock that a refill point restocks.
class IRefillMachine {
public:
    virtual ~IRefillMachine() = default;
    virtual void Refill() = 0;
    virtual int ItemId() const = 0;
};

}  // namespace corvessa
