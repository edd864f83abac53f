#pragma once

#include "data/Kinds.h"
#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace Pelcro {

// The name and the picture of a shop that is still to be built, standing on the current town's ground.
class PlotPreview : public Component {
public:
    void Show(int shopId);
    // Lets go of the pictures' bundles.
    void Release() const;

    void Describe(Fields& fields) override;

private:
    Ref<Text> ShopName_Text;
    Ref<Image> LandImage_Img, ShopImage_img;
    int m_ShopId = kNoId;
    int m_MapId = 0;
};

} // namespace Pelcro
