#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/graphics/sprite.h"
#include "engine/runtime/routine.h"
#include "engine/runtime/state_machine.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace corvessa {

class AudioController;
class BoostScript;

/// The pause panel: the level stands still behind it, with the three switches, the boosts that may still be picked
/// for this level, and the ways on: continue, close or quit.
class PauseState final : public State {
public:
    Ref<Object> musicOnPanel, musicOffPanel, sfxOnPanel, sfxOffPanel, vibrationOnPanel, vibrationOffPanel;
    Ref<Image> titleBanner;
    Ref<Label> levelText;
    const AudioClip* openClip = nullptr;
    /// By level difficulty.
    std::vector<const Sprite*> titleBanners;
    Ref<AudioController> audioController;
    /// The boosts that may still be picked for this level.
    std::vector<Ref<BoostScript>> boosts;

    void ClickContinue();
    void OnClickClose();
    void ClickQuit();
    void ChangeMusic();
    void ChangeSfx();
    void ChangeVibration();
    /// Takes each picked boost from the stock, once a level, and locks its toggle.
    void LockBoosts();
    /// Forgets the boosts that were picked here and not kept.
    void UnlockBoosts();

    void OnCreate() override;
    void OnEnable() override;

private:
    void ShowSwitches();
    Routine Leave(bool lockBoosts, bool resume, const char* next);

    bool leaving_ = false;
};

}  // namespace corvessa
