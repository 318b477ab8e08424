#pragma once

#include <string>
#include <string_view>

#include "engine/base/event.h"
#include "engine/runtime/routine.h"
#include "engine/runtime/scenes.h"
#include "engine/ui/label.h"
#include "widgets/currency/bar_mode.h"
#include "widgets/panels/popup.h"

namespace corvessa {

class PackButton;

/// The popup of a timed offer: one pack of the catalogue with its buy button, a timer and a close button. It counts
/// the pack's lifetime from the popup's first showing, kept in the preferences, or, with a scarcity counter, counts
/// down to midnight beside the number of packs said to be left today. It credits nothing itself: the buy button
/// carries the listener that does.
class PackController : public Popup {
public:
    /// The first showing of `packId` + suffix is kept under this ending.
    static constexpr std::string_view FIRST_SPAWN = "_first_spawn";
    static constexpr std::string_view DAILY_SALE_COUNT = "daily_sale_count";
    static constexpr std::string_view TIME_STAMP_DAILY = "time_stamp_daily";
    static constexpr float FULL_SALE_COUNT = 500;
    /// Packs said to be sold per minute of the day, drawn anew at each update.
    static constexpr float MIN_DROP = 0.25f, MAX_DROP = 0.345f;
    static constexpr double SCARCITY_TICK = 60;

    /// Run once, when the popup closes.
    Event<> onClose;
    /// Run after the pack shown has been granted, with its id.
    Event<const std::string&> onBought;
    std::string packId;
    Ref<Label> countDownText;
    /// Its presence makes the popup a daily sale: a midnight countdown and the scarcity counter.
    Ref<Label> countLeftText;
    Ref<Label> textTitleName;
    /// Asked before closing, when set.
    Template confirmPanelTemplate;
    Ref<PackButton> buyButton;
    float packLifeTime = 0;
    double timeStamp = 0;
    bool hasClose = false;
    std::string packIdSuffix;

    /// Sets the title and the suffix of the first-showing key; right after the popup is made.
    void Init(std::string_view title, std::string_view suffix);
    void OnClickClose();
    void ClosePanel();
    /// Stores the scarcity count again as it stands.
    static void ReduceAmount();

    /// A time stamp kept in the preferences. It is kept as text: a float, good to a minute at today's stamps, would
    /// shift lifetimes and cooldowns by as much.
    static double GetStamp(std::string_view key, double fallback);
    static void SetStamp(std::string_view key, double stamp);

    /// The key under which the first showing is kept.
    std::string FirstSpawnKey() const { return packId + packIdSuffix + std::string(FIRST_SPAWN); }
    /// The start of today and of tomorrow, as time stamps.
    static double StartOfToday();
    static double StartOfTomorrow();
    /// "{hours}:{minutes}:{seconds}", hours not wrapped at 24.
    static std::string FormatLeft(double left);
    /// One update of the scarcity count, with the drop per minute `rate` and `rateAgain` when it starts over.
    /// Returns the count to show.
    static float UpdateSaleCount(int minuteOfDay, float rate, float rateAgain);

    void OnFirstFrame() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Routine LifetimeCountDown();
    Routine MidnightCountDown();
    Routine ScarcityCounter();
    void OnGranted(const std::string& granted);

    BarMode barMode;
    RoutineHandle countDown, scarcity;
    bool started = false;
};

}  // namespace corvessa
