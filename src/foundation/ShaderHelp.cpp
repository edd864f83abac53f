/*
 * Switches an image between grey, normal and a running sheet of frames. The shaders are looked up
 * on first request and kept for later calls; here they serve as a check, and without the one
 * needed an error is logged and the image stays untouched. The public calls dereference the image
 * at once, so it must not be empty.
 */
#include "foundation/ShaderHelp.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"

namespace Pelcro {
namespace {

std::shared_ptr<ShaderAsset> grayShader;
std::shared_ptr<ShaderAsset> uiAnimationShader;

// An image has one shader at a time, so each of these two undoes the other.
void UseGrayShader(Image& image, bool gray)
{
    if (!ShaderHelp::GrayShader())
        return Log::Error("找不到置灰材质");
    // A sheet of one row and one column is the whole picture, which ends a running animation.
    // Turning an image back to normal passes here too.
    image.PlaySheet(1, 1, 0);
    image.SetGrey(gray);
}

void UseAnimationShader(Image& image, int rows, int columns, float speed)
{
    if (!ShaderHelp::UIAnimationShader())
        return Log::Error("找不到UI动画材质");
    image.SetGrey(false);
    image.PlaySheet(rows, columns, speed);
}

} // namespace

std::shared_ptr<ShaderAsset> ShaderHelp::GrayShader()
{
    // A failed lookup leaves the pointer null, so the next call tries again.
    if (!grayShader)
        grayShader = Assets::Resolve<ShaderAsset>("shaders/UI/ImageGreyShader");
    return grayShader;
}

std::shared_ptr<ShaderAsset> ShaderHelp::UIAnimationShader()
{
    if (!uiAnimationShader)
        uiAnimationShader = Assets::Resolve<ShaderAsset>("shaders/UI/SequenceFrameAnimation");
    return uiAnimationShader;
}

void ShaderHelp::SetSpriteGray(Ref<Image> image)
{
    UseGrayShader(*image, true);
}

void ShaderHelp::SetSpriteNormal(Ref<Image> image)
{
    UseGrayShader(*image, false);
}

void ShaderHelp::PlayUIAnimation(Ref<Image> image, int rowCount, int colCount, float speed)
{
    UseAnimationShader(*image, rowCount, colCount, speed);
}

} // namespace Pelcro
