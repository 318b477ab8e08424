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

    void ClickContinue();
    void OnClickClose();
    void ClickQuit();
    void ChangeMusic();
    void ChangeSfx();
    void ChangeVibration();

    void OnCreate() override;
    void OnEnable() override;

private:
    void ShowSwitches();
    Routine Leave(bool lockBoosts, bool resume, const char* next);

    bool leaving_ = false;
};

}  // namespace corvessa
