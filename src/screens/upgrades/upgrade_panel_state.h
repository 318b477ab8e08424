#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/messages/message_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/runtime/scenes.h"
#include "engine/runtime/state_machine.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "widgets/currency/bar_mode.h"

namespace corvessa {

class UpgradeElement;
class NoCoinPanel;

/// The lobby's upgrade screen: the current hotel's items in a list, and the chosen one in detail, with its pictures
/// now and at the next level, up to three rows of values that compare the two, and what the next level costs and
/// takes, how long its delivery still runs, or that it is at its best. It sells the next level for coins and gems, or
/// through the coin-shortfall panel; it finishes a delivery at once for gems, or takes half an hour off for a video.
class UpgradePanelState : public State, public IMessageHandle {
public:
    enum class StatType { ProductionTime, Cost, Slot, Patience, CheckInCost, CheckOutCost, CompletionTime };
    static constexpr int STAT_ROWS = 3;
    static constexpr double CLOSE_SECONDS = 0.25;
    /// One gem finishes this many seconds of a delivery.
    static constexpr int SECONDS_PER_GEM = 600;

    /// One row of values: its label, icon, the values now and next, and a bar for each against the best.
    struct StatRow {
        Ref<Object> statPanel, upgradeValueArrow;
        Ref<Label> statText, currentValueText, upgradeValueText;
        Ref<Image> icon, currentBar, upgradeBar;
        /// The graphic on the upgrade bar; mirrored where lower values are better.
        Ref<Object> upgradeBarGraphic;
    };

    /// Not zero: closing goes to the play panel rather than to the idle state.
    int shouldCloseToPlayPanel = 0;
    std::string adsName = "upgradeTime";
    Ref<Label> hotelTittle, machineTittle, waitTime, coinText, gemText, durationText, gemTextFinish, deliverText;
    std::array<StatRow, STAT_ROWS> statRows;
    std::map<StatType, const Sprite*> iconDictionary;
    /// The bars' pictures, by the kind of value: 0 counts, 1 coins, 2 times.
    std::array<const Sprite*, 3> progressSprites{};
    Ref<Object> upgradeBtnPanel, upgradeBtnFinishPanel, upgradeBtnDonePanel, upgradeBtn, activeUpgradePanel, coinIcon,
        watchAdButton, gemUpgradePanel, coinUpgradePanel, arrowUpgrade, upgradeBackground, vipIcon;
    /// Where the list of the shown hotel goes.
    Ref<Object> listHolder;
    /// The delivery's progress.
    Ref<Image> waitBar;
    /// Coin-shortfall panel, placed under the screen's parent.
    Template noCoinPanelTemplate;
    /// The short tutorial that points at an advised upgrade, placed with that item's id.
    std::function<Object&(Object& parent, int itemId)> upgradeTutorialTemplate;
    /// One list a hotel, from hotel 1 on.
    std::vector<Template> upgradePanels;
    const AudioClip* openClip = nullptr;
    Ref<Image> currentItemImage, nextItemImage;
    std::vector<Ref<UpgradeElement>> elements;
    Ref<UpgradeElement> currentElement;
    float maxWaitTime = 0;
    int currentWorldIndex = 1;
    /// The machine of the overlay that holds the shop; found by name when not set.
    Ref<StateMachine> sub2StateMachine;

    void OnClickElement(int elementID);
    UpgradeElement* GetElement(int elementID) const;
    void SelectElementWithId(int id);
    Routine ClickElementOnEnable();
    Routine OnClickElementRoutine(int elementID);
    /// Fills the first hidden row of values; with all three shown it does nothing.
    void FillStatPanel(const std::string& statText, const Sprite* sprite, const std::vector<float>& stats,
                       int statTypeIndex);
    static std::vector<float> IntToFloat(const std::vector<int>& values);

    void OnClickUpgrade();
    void OnClickFinish();
    void OnClickWatchAd();
    void OnClickClose();
    void OnClickVIP();
    /// Starts the delivery of the shown item, whose price has been paid.
    void Upgrade();
    void OnUserEarnReward();
    Routine DelayEarnReward();

    /// The gems that finish a delivery with that many seconds left: one for every ten minutes begun.
    static int FinishPrice(float secondsLeft);

    void Handle(const Message& message) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    void RefreshVipIcon();
    void RebuildList();
    Routine DelayFinish(int price);
    Routine Leave();
    StateMachine* Shop();

    BarMode barMode;
    bool isLeaving = false;
    int shownLevel = 1, shownMaxLevel = 1;
};

}  // namespace corvessa
