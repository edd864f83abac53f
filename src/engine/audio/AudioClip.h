#pragma once

#include "engine/assets/Asset.h"

namespace engine {

// A sound, as Ogg Vorbis.
struct AudioClip : RawAsset<AudioClip> {
    static constexpr std::string_view kExtension = ".ogg";
    using RawAsset::RawAsset;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

} // namespace engine
