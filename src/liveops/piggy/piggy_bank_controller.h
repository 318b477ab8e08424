#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/messages/message_manager.h"
#include "core/save/save_entries.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/scenes.h"
#include "engine/runtime/singleton.h"
#include "engine/storage/json.h"

namespace corvessa {

/// One tier of the piggy bank.
struct PiggyPack {
    /// The pack that buys the piggy at this tier.
    std::string id;
    /// From this many gems on the piggy can be bought, and its deadline runs.
    int milestone1 = 100;
    /// The capacity.
    int milestone2 = 200;
    /// Gems added per won level.
    int step = 12;
    JSON_FIELDS(id, milestone1, milestone2, step)
};

/// The document "piggy_banks": the tiers, from the cheapest.
struct PiggyWrapper {
    std::vector<PiggyPack> piggyPacks;
    JSON_FIELDS(piggyPacks)
};

/// The piggy bank's rules, on the record's entry. Times are time stamps.
namespace piggy {

inline constexpr int TOP_TIER = 6;
/// Seconds from the first milestone to the deadline, and the most that remain once the piggy is full.
inline constexpr double DEADLINE_SECONDS = 86400, FULL_DEADLINE_SECONDS = 7200;
/// A cycle whose deadline passed this long ago gives way to a new one.
inline constexpr double RENEW_AFTER_SECONDS = 86400;

/// The first tier of a new player, by player class.
int FirstTier(int playerClass);
/// The stamp of the same local date and time a hundred years on: a deadline that will not come.
double FarFuture(double now);
/// Starts a new cycle: empty, without a deadline, its tier moved by how the last cycle ended.
void SetUpData(PiggyProgress& progress, int playerClass, double now);

/// What a won level did to the piggy bank.
struct WinResult {
    /// Gems were added.
    bool counted = false;
    /// This win filled the piggy.
    bool becameFull = false;
};
/// Drops a win's gems into the piggy, and moves the deadline as the milestones are crossed.
WinResult AddWin(PiggyProgress& progress, const PiggyPack& pack, double now);

}  // namespace piggy

/// Keeps the piggy bank: fills it after each won level once it is unlocked, starts new cycles, and credits the gems
/// when its pack is bought. The lobby's icon, the panel and the overlay show it.
class PiggyBankController : public Singleton<PiggyBankController>, public IMessageHandle {
    struct PendingCompletion {
        bool pending = false;
    };

public:
    static constexpr int UNLOCK_PASSED = 18;
    static constexpr int TUTORIAL_ID = 300400;
    static constexpr double START_DELAY_SECONDS = 1;
    static constexpr std::string_view GEM_SOURCE = "piggy_bank";

    Template piggyBankPanelTemplate, piggyBankPanelFullTemplate, piggyBankTutorial, interactionPanel;
    /// The piggy became full in a level; the lobby shows it when it opens. Not saved. Kept for the run rather than by
    /// this instance: each scene has its own controller, and the level's, which sees the win, gives way to the
    /// lobby's, which shows it.
    bool& shouldSpawnCompleteInteractPanel = ClassWide<PendingCompletion>().pending;
    std::vector<PiggyPack> Packs;

    void OnRegistered() override;
    void OnDestroy() override;
    void Handle(const Message& message) override;

    /// The record's entry, made and set up first when the record has none.
    ::corvessa::PiggyProgress& PiggyProgress();
    /// Starts a new cycle on the entry. The caller saves.
    void SetUpData();
    static bool IsUnlock();
    /// The tier of the current cycle, or null when the tiers are not read or the entry's tier is not among them.
    const PiggyPack* CurrentPack();
    /// The current cycle has been bought.
    void OnBoughtPack();
    /// Credits the piggy's gems, once its pack has been granted. Nothing when this cycle's gems were credited already.
    void GrantPiggy();
    /// Reads the tiers; the start does it too.
    void ReadPacks();

    /// Makes the overlay in a mode of `PiggyBankInteractionPanel`.
    void SpawnInteraction(int mode);

private:
    Routine Begin();
};

}  // namespace corvessa
