#pragma once

#include "core/audio/audio_controller.h"
#include "engine/ui/button.h"

namespace corvessa {

/// Gives the button on its object a click sound.
class ButtonClickAudio : public Component {
public:
    explicit ButtonClickAudio(const AudioClip* clip) : btnClickAudio(clip) {}

    const AudioClip* btnClickAudio;

    void OnFirstFrame() override {
        object().Need<Button>().onClick.Add(*this,
                                            [this] { AudioController::Instance()->PlaySfx(btnClickAudio, false, 0); });
    }
};

}  // namespace corvessa
