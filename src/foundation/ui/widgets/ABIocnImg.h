#pragma once

#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace engine {
class Image;
} // namespace engine

namespace Pelcro {

// An image whose picture is fetched from a bundle when it first shows.
class ABIocnImg : public Component {
public:
    void OnImgSetting(const std::string& abName, const std::string& pictureName);
    static SpritePtr GetRandomCus(const std::string& abName, const std::string& pictureName);

    void Describe(Fields& fields) override;

private:
    void OnStart() override;

    std::string AbName;
    std::string textureName;
    Ref<Image> iocn;
    bool isSize = false;
};

} // namespace Pelcro
