/*
 * Shows, fills and hides the round clock faces, and joins step numbers into a station's label. One
 * `SetFillAmount` picks a face by index and pops it up; the other keeps face 0 alone. Both raise
 * `shown`, which `HideClock` compares across its pause to learn whether its hide is out of date.
 */
#include "simulation/characters/markers.h"

#include <algorithm>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "core/config/boost_type.h"
#include "engine/motion/tween.h"
#include "simulation/hotel_rules.h"
#include "simulation/level_host.h"

namespace corvessa {
namespace {

void Pop(Object& face) {
    face.scale = Vec2{0.3f};
    tween::Scale(face, Vec2{1}, {.seconds = 0.2f, .ease = Ease::OutBack, .clock = TimeBase::Real});
}

}  // namespace

void RoundClockController::OnCreate() {
    for (const auto& face : clocks) {
        if (face) face->SetActive(false);
    }
}

void RoundClockController::SetFillAmount(float fillAmount, int clockIndex) {
    if (clockIndex < 0 || clockIndex > 2) return;
    if (clockIndex != currentActiveClock) {
        if (currentActiveClock >= 0 && clocks[std::size_t(currentActiveClock)]) {
            clocks[std::size_t(currentActiveClock)]->SetActive(false);
        }
        // Set before the pop, so further calls for the same face only refresh its fill.
        currentActiveClock = clockIndex;
        ShowClock(clockIndex);
    }
    if (const auto& layer = clockFillLayers[std::size_t(clockIndex)])
        layer->fillAmount = std::clamp(fillAmount, 0.f, 1.f);
}

void RoundClockController::SetFillAmount(float fillAmount, bool isWorkClock) {
    for (std::size_t face = 0; face < clocks.size(); ++face) {
        if (!clocks[face]) continue;
        // A hide can leave the face shrunk to 0.2, and no pop grows it back here.
        if (face == 0 && !clocks[face]->activeSelf()) clocks[face]->scale = Vec2{1};
        clocks[face]->SetActive(face == 0);
    }
    // Counts on every call, even with the face already up, so a running work clock cancels a hide
    // still in its pause.
    ++shown;
    if (!clockFillLayers[0]) return;
    if (isWorkClock) {
        if (const Sprite* fill = clockFillSprites[std::size_t(GetFillLayerIndex())]) clockFillLayers[0]->sprite = fill;
    }
    clockFillLayers[0]->fillAmount = std::clamp(fillAmount, 0.f, 1.f);
}

void RoundClockController::ShowClock(int index) {
    const auto& face = clocks[std::size_t(index)];
    if (!face) return;
    face->SetActive(true);
    Pop(*face);
    ++shown;
}

Async RoundClockController::HideClock() {
    if (currentActiveClock >= 0 && clocks[std::size_t(currentActiveClock)]) {
        tween::Scale(*clocks[std::size_t(currentActiveClock)], Vec2{0.2f},
                     {.seconds = 0.2f, .ease = Ease::InBack, .clock = TimeBase::Real});
    }
    const int shownBefore = shown;
    co_await Milliseconds{250};
    // A face shown meanwhile belongs to a new wait or work, and stays.
    if (shown != shownBefore) co_return;
    for (const auto& face : clocks) {
        if (face) face->SetActive(false);
    }
    // With -1 stored, the next indexed fill pops its face up again, even the same one.
    currentActiveClock = -1;
}

int RoundClockController::GetFillLayerIndex() {
    // The energy buff wins over the work-speed boost when both are on.
    if (EnergyBuffValues().IsEnergyBuffActive) return 2;
    return rules::HasBoost(BoostType::WorkSpeed) ? 1 : 0;
}

void CommandIndexTag::ShowTag(int tagContent) {
    object().SetActive(true);
    // A repeated number is dropped: 1, 3, 1 reads "1+3".
    if (std::ranges::find(tagContents, tagContent) == tagContents.end()) tagContents.push_back(tagContent);
    if (indexTag) indexTag->SetText(fmt::format("{}", fmt::join(tagContents, "+")));
}

void CommandIndexTag::HideTag() {
    tagContents.clear();
    if (indexTag) indexTag->SetText("");
    object().SetActive(false);
}

}  // namespace corvessa
