#pragma once

#include <memory>

#include "engine/services/audio_device.h"

namespace corvessa {

/// The system's sound output, or a silent device when there is none.
std::shared_ptr<AudioDevice> OpenAudioDevice();

}  // namespace corvessa
