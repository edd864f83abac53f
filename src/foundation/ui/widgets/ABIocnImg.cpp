/*
 * Loads a sprite by bundle and texture name and puts it on an image, once at start from the bound
 * names and again whenever OnImgSetting is called.
 */
#include "foundation/ui/widgets/ABIocnImg.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "foundation/assets/AssetMgr.h"

namespace Pelcro {

REGISTER_COMPONENT(ABIocnImg);

void ABIocnImg::Describe(Fields& fields)
{
    BIND(fields, AbName, textureName, isSize);
    BIND_OPTIONAL(fields, iocn);
}

void ABIocnImg::OnStart()
{
    // A bound image takes precedence over the one on this object.
    if (!iocn)
        iocn = Get<Image>();
    OnImgSetting(AbName, textureName);
}

void ABIocnImg::OnImgSetting(const std::string& abName, const std::string& pictureName)
{
    if (!iocn)
        return;
    iocn->SetSprite(GetRandomCus(abName, pictureName));
    // This follows SetSprite because the native size is that of the new picture.
    if (isSize)
        iocn->SetNativeSize();
}

SpritePtr ABIocnImg::GetRandomCus(const std::string& abName, const std::string& pictureName)
{
    return AssetMgr::Instance().LoadTexture(abName, pictureName);
}

} // namespace Pelcro
