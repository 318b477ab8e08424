#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "core/config/pack.h"
#include "engine/audio/audio_source.h"
#include "engine/runtime/scenes.h"
#include "engine/runtime/state_machine.h"
#include "widgets/currency/bar_mode.h"

namespace corvessa {

/// The shop: two pages of pack rows and the lucky wheel's spin rows, over whatever panel is open. It is the state
/// "ShopPanel" of the overlay machine, in the lobby and in a level alike.
class ShopPanelState : public State {
public:
    static constexpr double CLOSE_MS = 250;
    /// The spin rows stay locked up to this level of the first hotel.
    static constexpr int LAST_LOCKED_LEVEL = 16;

    Ref<Object> firstPanel, secondPanel, moreBtn;
    const AudioClip* openClip = nullptr;
    /// The wheel's spin rows, and how the wheel brings one of them up to date.
    std::vector<Ref<Object>> itemsSpin;
    std::function<void(Object& row)> setItem;
    /// Shown in place of the spin rows while they are locked.
    Ref<Object> itemMaster;
    /// What the spin rows show when a spin is taken.
    Ref<Object> skeleton;

    /// Whether the spin rows are open at the level being played or about to be played.
    static bool IsSpinUnlocked();

    void SetShowBtnSpin();
    /// After a spin: every spin row again, and the bar's shop badge.
    void SetStateBtnSpin();
    void OnClickBack();
    void OnClickMore();

    void OnEnable() override;
    void OnDisable() override;

private:
    Routine Leave();
    void RefreshSpinRows();

    BarMode barMode;
    bool isLeaving = false;
};

/// A row of the shop, on the same object as its pack button. Once the button has granted its pack, the row credits
/// what the pack holds and shows it on the reward panel, which credits nothing again.
class ShopElement : public Component {
public:
    Template rewardPanelTemplate;

    void OnFirstFrame() override;
    void OnDestroy() override;
    void OnPackGranted(std::string_view packId);
};

}  // namespace corvessa
