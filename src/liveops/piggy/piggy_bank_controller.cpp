/*
 * Runs the piggy bank as a cycle kept in the save record: wins add gems up to a capacity, crossing
 * a milestone sets a deadline, and a purchase pays the gems out and ends the cycle. The rules in
 * `piggy` are functions on the entry that take the time and the player's class as arguments; the
 * controller supplies these, saves the result and spawns the overlay. A bought or lapsed cycle
 * stays in the record until a controller starts more than a day after its deadline.
 */
#include "liveops/piggy/piggy_bank_controller.h"

#include <algorithm>
#include <array>

#include "core/config/document.h"
#include "core/config/level_data_controller.h"
#include "core/config/player_classify_controller.h"
#include "core/save/data_controller.h"
#include "core/utils.h"
#include "engine/base/log.h"
#include "liveops/piggy/piggy_bank_screens.h"
#include "online/hosted/firebase_service_controller.h"

namespace corvessa {
namespace piggy {

// Classes 0 to 2 begin at tier 0, class 3 at tier 1 and classes 4 to 6 at tier 2; a class outside
// the table takes the nearer end.
int FirstTier(int playerClass) {
    static constexpr std::array<int, 7> TIERS{0, 0, 0, 1, 2, 2, 2};
    return TIERS[std::size_t(std::clamp(playerClass, 0, int(TIERS.size()) - 1))];
}

double FarFuture(double now) {
    const DateTime today = Utils::ConvertFromUnixTime(now);
    // The 29th of February of a leap year lands on the 28th, a century on being no leap year as a rule.
    const bool leapDay = today.Month() == 2 && today.Day() == 29;
    const DateTime later(today.Year() + 100, today.Month(), leapDay ? 28 : today.Day(), today.Hour(), today.Minute(),
                         today.Second());
    return Utils::ConvertToUnixTime(later);
}

void SetUpData(PiggyProgress& progress, int playerClass, double now) {
    progress.endEstimateTimeStamp = FarFuture(now);
    // An index of -1 marks an entry that has no tier yet. The early return leaves `firstTime` as
    // it is, so a set flag takes effect at the next cycle.
    if (progress.index == -1) {
        progress.index = FirstTier(playerClass);
        progress.progress = 0;
        progress.appearTime = 0;
        return;
    }
    progress.progress = 0;
    int base = progress.index;
    if (progress.firstTime) {
        base = playerClass;
        progress.index = base;
        progress.firstTime = false;
    }
    // The floor for all three outcomes. With class 2, a piggy at tier 4 moves to 5 when bought and
    // to 3 when it drops, but never below 2.
    const int lowest = std::min(playerClass, TOP_TIER);
    if (progress.hasBought) {
        progress.appearTime = 0;
        progress.index = std::clamp(base + 1, lowest, TOP_TIER);
        progress.hasBought = false;
    } else if (progress.appearTime >= 2) {
        // Two unbought cycles in a row only raise the count; the third gets here, drops one tier
        // and begins the count again.
        progress.appearTime = 0;
        progress.index = std::clamp(base - 1, lowest, TOP_TIER);
    } else {
        ++progress.appearTime;
        // A class that has risen past the tier lifts it, whatever the run of cycles.
        progress.index = std::clamp(base, lowest, TOP_TIER);
    }
}

WinResult AddWin(PiggyProgress& progress, const PiggyPack& pack, double now) {
    // A full or bought piggy takes no more gems until `SetUpData` starts the next cycle.
    if (progress.progress == pack.milestone2 || progress.hasBought) return {};
    const int old = progress.progress;
    // With milestones of 100 and 200 and a step of 12, 96 becomes 108 and starts the day's
    // deadline, while 192 stops at 200, not 204.
    progress.progress = std::clamp(old + pack.step, 0, pack.milestone2);
    if (progress.progress == pack.milestone2) {
        // Filling can only shorten the time left: a deadline less than two hours away stays, and a
        // later one is pulled in to two hours.
        if (progress.endEstimateTimeStamp - now >= FULL_DEADLINE_SECONDS) {
            progress.endEstimateTimeStamp = now + FULL_DEADLINE_SECONDS;
        }
    } else if (old < pack.milestone1 && progress.progress >= pack.milestone1) {
        progress.endEstimateTimeStamp = now + DEADLINE_SECONDS;
    }
    return {.counted = true, .becameFull = old < pack.milestone2 && progress.progress == pack.milestone2};
}

}  // namespace piggy

namespace {

int PlayerClass() {
    const auto classes = PlayerClassifyController::Find();
    return classes ? classes->GetPlayerClassifyLevel() : 0;
}

void CheckTiers(const PiggyWrapper& document) {
    // `SetUpData` clamps to `TOP_TIER`, so seven tiers are needed for each index it can reach to
    // have a pack.
    Require(int(document.piggyPacks.size()) > piggy::TOP_TIER, "it has {} tiers, not {}", document.piggyPacks.size(),
            piggy::TOP_TIER + 1);
    for (const PiggyPack& pack : document.piggyPacks) {
        Require(!pack.id.empty(), "a tier has no pack");
        Require(pack.step > 0 && pack.milestone1 > 0 && pack.milestone1 <= pack.milestone2,
                "tier {} has milestones {} and {} and a step of {}", pack.id, pack.milestone1, pack.milestone2,
                pack.step);
    }
}

}  // namespace

void PiggyBankController::OnRegistered() {
    Start(Begin());
}

Routine PiggyBankController::Begin() {
    co_await RealSeconds{START_DELAY_SECONDS};
    // With no entry in the record, this call makes one whose deadline is a century off, so a fresh
    // cycle is not renewed here.
    if (Utils::Now() - PiggyProgress().endEstimateTimeStamp > piggy::RENEW_AFTER_SECONDS) {
        SetUpData();
        DataController::Instance()->SaveData();
    }
    ReadPacks();
    // Comes last, so that no win is handled before the tiers are read.
    Subscribe(*this, {YarroMessageType::OnWinGame, YarroMessageType::OnGoToHomeScreen});
}

void PiggyBankController::OnDestroy() {
    Unsubscribe(*this);
}

void PiggyBankController::ReadPacks() {
    Packs = ReadBuiltInDocument<PiggyWrapper>("piggy_banks", CheckTiers).value_or(PiggyWrapper{}).piggyPacks;
}

::corvessa::PiggyProgress& PiggyBankController::PiggyProgress() {
    std::optional<::corvessa::PiggyProgress>& entry = DataController::Instance()->gameData.piggyProgress;
    if (!entry) {
        entry.emplace();
        // Set up before the reference is handed out, but not saved here; the entry reaches the
        // disk with the next save.
        piggy::SetUpData(*entry, PlayerClass(), Utils::Now());
    }
    return *entry;
}

void PiggyBankController::SetUpData() {
    piggy::SetUpData(PiggyProgress(), PlayerClass(), Utils::Now());
}

bool PiggyBankController::IsUnlock() {
    const auto levels = LevelDataController::Find();
    return levels && levels->GetCurrentTotalPassedLevel() > UNLOCK_PASSED;
}

const PiggyPack* PiggyBankController::CurrentPack() {
    const int index = PiggyProgress().index;
    if (index < 0 || index >= int(Packs.size())) return nullptr;
    // Points into `Packs`, so it must not be held across `ReadPacks`, which replaces the contents.
    return &Packs[std::size_t(index)];
}

void PiggyBankController::Handle(const Message& message) {
    if (!IsUnlock()) return;
    if (message.type == YarroMessageType::OnGoToHomeScreen) {
        if (shouldSpawnCompleteInteractPanel) {
            SpawnInteraction(PiggyBankInteractionPanel::COMPLETE);
            shouldSpawnCompleteInteractPanel = false;
        }
        return;
    }
    if (message.type != YarroMessageType::OnWinGame) return;
    const PiggyPack* pack = CurrentPack();
    if (!pack) {
        Log::Error("The piggy bank has no tier {}", PiggyProgress().index);
        return;
    }
    const piggy::WinResult result = piggy::AddWin(PiggyProgress(), *pack, Utils::Now());
    if (!result.counted) return;
    if (result.becameFull) shouldSpawnCompleteInteractPanel = true;
    // Spawned after `AddWin`, so the overlay finds the win's gems already counted in `progress`.
    SpawnInteraction(PiggyBankInteractionPanel::ADD_GEM);
    DataController::Instance()->SaveData();
}

void PiggyBankController::OnBoughtPack() {
    ::corvessa::PiggyProgress& progress = PiggyProgress();
    // Ending the deadline now hides the icon at its next check and starts the one-day wait before
    // renewal.
    progress.endEstimateTimeStamp = Utils::Now();
    progress.hasBought = true;
    DataController::Instance()->SaveData();
}

void PiggyBankController::GrantPiggy() {
    // The gems of a cycle are credited once, whatever taps or grants follow.
    if (PiggyProgress().hasBought) return;
    const int amount = PiggyProgress().progress;
    FirebaseServiceController::LogGemEarn(GEM_SOURCE, amount);
    DataController& data = *DataController::Instance();
    data.AddGem(amount);
    // Saves after the credit, so the record gets the gems and the bought flag together. `progress`
    // keeps its value, which the `BREAK` overlay still reads for the piggy's look.
    OnBoughtPack();
    PiggyBankPanel::CloseOpen();
    Announce(YarroMessageType::OnDataChange);
    data.SaveData();
    SpawnInteraction(PiggyBankInteractionPanel::BREAK);
}

void PiggyBankController::SpawnInteraction(int mode) {
    if (!interactionPanel) return;
    auto& made = Instantiate(interactionPanel);
    if (auto* overlay = made.Get<PiggyBankInteractionPanel>()) overlay->Init(mode);
}

}  // namespace corvessa
