/*
 * Plays short tweened effects on lobby objects and sets the box to its resting state. Fly makes
 * the moving props for both the like and the box, and returns without waiting for them to land.
 * InitProgressBar works the bar out from the passed-level count, while SpawnBoxPropEffect adds to
 * whatever the bar already shows. Callbacks that run later hold Ref handles and test them, as the
 * label or bar may be gone by then.
 */
#include "screens/lobby/lobby_effect.h"

#include "core/config/level_data_controller.h"
#include "core/save/data_controller.h"
#include "engine/motion/tween.h"
#include "screens/lobby/lobby_state.h"

namespace corvessa {
namespace {

// Shared by the prop's move, its removal and the delay before the box bar fills, so the three stay
// in step.
constexpr float FLIGHT_SECONDS = 1;

/// A copy of `prop` at `from` that flies to `to` and is gone when it lands.
Object* Fly(const Template& prop, Vec2 from, Vec2 to) {
    // A missing template means no effect at all. Neither caller here uses the result.
    if (!prop) return nullptr;
    Object& made = InstantiateAt(from, prop);
    made.rotation = 0;
    DestroyAfter(made, FLIGHT_SECONDS);
    tween::Move(made, to, {.seconds = FLIGHT_SECONDS, .ease = Ease::InOut});
    return &made;
}

}  // namespace

void LobbyEffect::IncreaseLevel(Label& levelText) {
    // Read now, not in the callback, so currentLevel must already point at the next level when
    // this is called.
    const LevelData* next = LevelDataController::Instance()->currentLevel;
    Ref<LobbyState> lobby = object().Get<LobbyState>();
    Ref<Label> label = levelText;
    Object& text = levelText.object();
    tween::Scale(text, Vec2{1.25f}, {.seconds = 0.25f});
    tween::Scale(text, Vec2{1}, {.seconds = 0.15f, .delay = 0.25f});
    // The number changes as the label starts to shrink back.
    tween::Value(*this, 0, 1, {.seconds = 0.25f}, [](double) {}).Then([label, lobby, next] {
        if (!label || !next) return;
        const LevelState* saved = DataController::Instance()->GetLevelById(next->chapter, next->id);
        const bool passed = saved && saved->level == 1;
        // Not a translated text, unlike the lobby's own "coming_soon".
        label->SetText(passed ? std::string("Coming soon") : std::to_string(next->id));
        if (lobby) lobby->UpdatePlayButtonImage(!passed);
    });
}

void LobbyEffect::SpawnLikeEffect(Vec2 spawnPos, Vec2 target) {
    Fly(likeProp, spawnPos, target);
}

void LobbyEffect::SpawnBoxPropEffect(Vec2 spawnPos) {
    if (!progressBar) return;
    Fly(boxProp, spawnPos, progressBar->object().WorldPosition());
    Ref<Image> bar = progressBar;
    const double from = bar->fillAmount;
    // Starting at 0.3, the bar waits one second for the prop to land, then climbs to 0.4 over half
    // a second.
    tween::Value(*this, from, from + 0.1, {.seconds = 0.5f, .delay = FLIGHT_SECONDS}, [bar](double fill) {
        if (bar) bar->fillAmount = float(fill);
    });
}

void LobbyEffect::InitProgressBar() {
    // With 23 levels passed this is 3: the bar stands at 0.3, the first box sprite shows and the
    // text reads 3/10. At 25 the second sprite takes over.
    const int tenth = LevelDataController::Instance()->GetCurrentTotalPassedLevel() % 10;
    if (progressBar) progressBar->fillAmount = float(tenth) * 0.1f;
    if (halfBox && boxSprite.size() >= 2) halfBox->sprite = boxSprite[tenth < 5 ? 0 : 1];
    if (progressNumber) progressNumber->SetText(std::to_string(tenth) + "/10");
}

}  // namespace corvessa
