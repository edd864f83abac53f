#include "engine/audio/Audio.h"

#include "engine/audio/MixerBackend.h"

namespace engine::Audio {
namespace {

// Never destroyed, since audio sources may still be stopping while the program exits.
std::unique_ptr<AudioBackend>& Current()
{
    static auto* const current = new std::unique_ptr(std::make_unique<AudioBackend>());
    return *current;
}

} // namespace

void OpenDevice()
{
    Use(OpenMixerBackend());
}

void CloseDevice()
{
    Use(nullptr);
}

AudioBackend& Backend()
{
    return *Current();
}

void Use(std::unique_ptr<AudioBackend> backend)
{
    Current() = backend ? std::move(backend) : std::make_unique<AudioBackend>();
}

} // namespace engine::Audio
