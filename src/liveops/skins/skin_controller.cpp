/*
 * Drives the skin browser shown before a level. `SetUp` loads the stored choice and the skin list,
 * and every later change ends in `SetCurSkin`, which redraws the whole display from `indexSkin`
 * and tells the host panel whether play is allowed. Drawing never stores a choice: only `Page` and
 * `OnVipMemberGranted` do, and only for an owned skin. The level data, the skin data and most of
 * the widgets may be absent, and each is checked before use.
 */
#include "liveops/skins/skin_controller.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "core/config/level_data_controller.h"
#include "engine/base/log.h"
#include "liveops/vip/vip_member.h"
#include "widgets/currency/currency_state.h"

namespace corvessa {
namespace {

/// How a skin's bonus of one kind is worded.
struct BonusWords {
    std::string_view unit, key, fallback;
};

// The position is the kind of bonus, in the order of `SkinModel::arrStat`, so an entry added in
// the middle would mislabel those after it.
constexpr std::array<BonusWords, 4> BONUSES{{
    {"% ", "info_skin_1", "Movespeed"},
    {"% ", "info_skin_2", "Work time"},
    {"% ", "info_skin_3", "Coin bonus"},
    {"s ", "info_skin_4", "Green time bonus"},
}};

void Show(const Ref<Object>& part, bool shown) {
    if (part) part->SetActive(shown);
}

template <class T>
void Show(const Ref<T>& part, bool shown) {
    if (part) part->object().SetActive(shown);
}

// Greys the picture along with switching the button off, so that it also looks unavailable.
void SetInteractable(const Ref<Button>& button, bool on) {
    if (!button) return;
    button->interactable = on;
    if (button->object().visual) button->object().visual->material = on ? Material::Normal : Material::Grey;
}

/// The level the player plays next; the very first before any is known.
std::pair<int, int> NextLevel() {
    const auto levels = LevelDataController::Find();
    const LevelData* next = levels ? levels->GetLatestLevel() : nullptr;
    return next ? std::pair{next->chapter, next->id} : std::pair{1, 1};
}

}  // namespace

// With `mapUplock` 2 and `stageUnlock` 5, level 4 of chapter 2 is too early and level 5 is enough.
// In chapter 3 even level 1 passes, because the stage counts only within the skin's own chapter.
bool SkinController::IsUnlocked(const SkinModel& skin, int chapter, int level) {
    return skin.mapUplock < chapter || (skin.mapUplock == chapter && level >= skin.stageUnlock);
}

// Kind 0 with a value of 12.5 gives "+12.5% " in the bonus colour, then "Movespeed" in the plain
// colour, or its translation.
std::string SkinController::BonusLine(std::size_t stat, float value) {
    if (stat >= BONUSES.size()) return {};
    const BonusWords& words = BONUSES[stat];
    return fmt::format("<color={}>+{}{}</color>{}", BONUS_COLOR, value, words.unit,
                       Tr(std::string(words.key), std::string(words.fallback)).str());
}

// Without the skin data nothing counts as owned, so no choice is stored either.
bool SkinController::Owns(int index) const {
    const auto skins = SkinDataController::Find();
    return skins && skins->CheckUnlockUseSkin(index);
}

// The list has to be copied in before `SetCurSkin`, which clamps to its length. All bonus lines
// are hidden first, as `SetCurSkin` touches only those the skin has a figure for.
void SkinController::SetUp() {
    const auto skins = SkinDataController::Find();
    indexSkin = skins ? skins->SkinSelect() : SkinDataController::DEFAULT_SKIN;
    skinData = skins ? skins->skinData() : SkinData{};
    for (const Ref<Label>& line : TextInfo) Show(line, false);
    SetCurSkin(indexSkin);
}

// With four skins a stored 6 becomes 3, and with none the index is 0. The outer `max` keeps the
// upper bound from falling below zero, which `std::clamp` does not allow.
void SkinController::SetCurSkin(int index) {
    // A stored choice from a longer list of skins than the one configured now shows the nearest that exists.
    indexSkin = std::clamp(index, 0, std::max(SkinCount() - 1, 0));
    index = indexSkin;
    // A skin that has no picture in the list leaves the one shown before.
    if (imgCharacter && index < std::ssize(SpritesCharacter))
        imgCharacter->sprite = SpritesCharacter[std::size_t(index)];
    // At either end the button that would lead out of the list is off; with one skin or none, both
    // are.
    SetInteractable(btnBackSkin, index != 0);
    SetInteractable(btnNextSkin, index + 1 < SkinCount());
    if (txtNameSkin) {
        // The name keys count from 1, so skin 0 reads "nameSkinCharacter_1". The fallback is the
        // same for every skin.
        txtNameSkin->SetText(Tr(fmt::format("nameSkinCharacter_{}", index + 1), "Valentine Uniform"));
    }
    if (SkinCount() == 0) {
        // Without a wardrobe the clerk plays in the uniform and nothing is on sale.
        Show(btnGetIt, false);
        Show(txtStateSkin, false);
        Show(txtInfoSkin, false);
        Show(lightSkin, false);
        if (playPanelState) playPanelState->SetPlayInSkin(StateSkin::User);
        return;
    }

    const SkinModel& skin = skinData.arrSkin[std::size_t(index)];
    const auto [chapter, level] = NextLevel();
    const bool owned = Owns(index);
    // The premium skin comes only with what buys it, however far the player has come.
    const bool unlocked = IsUnlocked(skin, chapter, level) && (index != PREMIUM_SKIN || owned);
    // Three outcomes reach the host: `User` for an owned skin, `Unlock` for one that is within
    // reach but not owned, where get-it appears, and `Lock` otherwise, with the state text and the
    // disabled material.
    if (unlocked) {
        if (playPanelState) playPanelState->SetPlayInSkin(owned ? StateSkin::User : StateSkin::Unlock);
        Show(btnGetIt, !owned);
        Show(txtStateSkin, false);
        if (imgCharacter) imgCharacter->material = Material::Normal;
    } else {
        if (playPanelState) playPanelState->SetPlayInSkin(StateSkin::Lock);
        Show(btnGetIt, false);
        Show(txtStateSkin, true);
        if (imgCharacter) imgCharacter->material = MaterialDisable;
    }

    Show(txtInfoSkin, index == 0);
    if (index == 0 && txtInfoSkin) {
        txtInfoSkin->SetText(Tr("info_skin_defaul", "A Default Uniform No Start Bonus"));
    }
    // Stops at the shorter of the two lists, so a skin may have more figures than the panel has
    // lines. A bonus of zero hides its line.
    for (std::size_t stat = 0; stat < skin.arrStat.size() && stat < TextInfo.size(); ++stat) {
        const float value = skin.arrStat[stat];
        Show(TextInfo[stat], value > 0);
        if (TextInfo[stat] && stat < BONUSES.size()) TextInfo[stat]->SetText(BonusLine(stat, value));
    }
    ShowLight();
}

void SkinController::ShowLight() const {
    Show(lightSkin, SkinCount() > 0 && Owns(indexSkin));
}

// At the last of four skins a step of 1 stays at 3. An owned skin is stored before the redraw, so
// the display is drawn from the choice already made.
void SkinController::Page(int step) {
    if (SkinCount() == 0) return;
    indexSkin = std::clamp(indexSkin + step, 0, SkinCount() - 1);
    if (Owns(indexSkin)) {
        if (const auto skins = SkinDataController::Find()) skins->SetSkinSelect(indexSkin);
    }
    SetCurSkin(indexSkin);
    ShowLight();
}

void SkinController::btnNextSkin_Onclick() {
    Page(1);
}

void SkinController::btnBackSkin_Onclick() {
    Page(-1);
}

// Only the VIP skin and the daily-reward skin have a way to be got from here; for any other skin
// the button does nothing.
void SkinController::btnGetItSkin_Onclick() {
    if (indexSkin == SkinDataController::VIP_SKIN) {
        const auto bar = CurrencyState::Find();
        if (bar && bar->popUpVipMember) {
            bar->popUpVipMember->SetActive(true);
            // After the switch: showing the popup clears what an earlier showing was to do.
            if (auto* popup = bar->popUpVipMember->Get<VipMember>()) {
                // The popup keeps this callback and may outlast the browser, so it holds a `Ref`
                // and tests it rather than capturing `this` alone.
                popup->SetInSelectPlay([self = Ref<SkinController>(this)] {
                    if (self) self->OnVipMemberGranted();
                });
            }
        } else {
            Log::Info("The VIP skin's offer has no VIP popup to open in this scene");
        }
    } else if (indexSkin == SkinDataController::DAILY_REWARD_SKIN) {
        if (playPanelState) playPanelState->ShowTipGetSkin();
    }
}

// Works on the skin on show when the grant arrives. The redraw runs even if that skin is still not
// owned, so the buttons and texts match the new state.
void SkinController::OnVipMemberGranted() {
    if (Owns(indexSkin)) {
        if (const auto skins = SkinDataController::Find()) skins->SetSkinSelect(indexSkin);
    }
    SetCurSkin(indexSkin);
}

}  // namespace corvessa
