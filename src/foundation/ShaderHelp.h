#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Ref.h"
#include "foundation/Prelude.h"

namespace engine {
class Image;
}

namespace Pelcro {

// Turns images grey and back, or plays them as a sheet of frames.
class ShaderHelp {
public:
    // Null if the shader bundle lacks it; the image is then left as it is.
    static std::shared_ptr<ShaderAsset> GrayShader();
    static std::shared_ptr<ShaderAsset> UIAnimationShader();

    static void SetSpriteGray(Ref<Image> image);
    static void SetSpriteNormal(Ref<Image> image);
    static void PlayUIAnimation(Ref<Image> image, int rowCount, int colCount, float speed);
};

} // namespace Pelcro
