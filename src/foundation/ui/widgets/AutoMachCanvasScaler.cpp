/*
 * Compares the two height-to-width ratios once, on creation, and sets the canvas match
 * accordingly.
 */
#include "foundation/ui/widgets/AutoMachCanvasScaler.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"

namespace Pelcro {

REGISTER_COMPONENT(AutoMachCanvasScaler);

void AutoMachCanvasScaler::Describe(Fields& fields)
{
    BIND(fields, BaseResolution, MatchWidth, MatchHeight);
}

void AutoMachCanvasScaler::OnCreate()
{
    // A 1536 by 2048 screen gives 1.33 against 1.78 for 720 by 1280, so it counts as wider.
    const bool wider = kScreenSize.y / kScreenSize.x < BaseResolution.y / BaseResolution.x;
    Get<Canvas>()->SetMatch(wider ? MatchHeight : MatchWidth);
}

} // namespace Pelcro
