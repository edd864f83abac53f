/*
 * Places the game's screen within a window of another shape.
 */
#include "engine/render/backend/RenderBackend.h"

#include <algorithm>
#include <cmath>

namespace engine {

PixelRect Letterbox(int width, int height)
{
    const float scale = std::min(float(width) / kScreenSize.x, float(height) / kScreenSize.y);
    // A surface of zero size still gets a pixel each way, so neither side is 0.
    const int fittedWidth = std::max(1, int(std::lround(kScreenSize.x * scale)));
    const int fittedHeight = std::max(1, int(std::lround(kScreenSize.y * scale)));
    return {(width - fittedWidth) / 2, (height - fittedHeight) / 2, fittedWidth, fittedHeight};
}

} // namespace engine
