#pragma once

#include "engine/audio/Audio.h"

namespace engine {

// Plays through SDL_mixer. Null if there is no device.
std::unique_ptr<AudioBackend> OpenMixerBackend();

} // namespace engine
