/*
 * Plays one animator state and closes the panel through UIBase once that state has run its full
 * length.
 */
#include "foundation/ui/Panel_Loading.h"

#include "engine/core/Log.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Chain.h"
#include "engine/scene/Fields.h"

namespace Pelcro {

REGISTER_COMPONENT(Panel_Loading);

void Panel_Loading::Describe(Fields& fields)
{
    UIBase::Describe(fields);
    BIND(fields, Bg_Anim);
}

void Panel_Loading::PlayThenHide(std::string_view state)
{
    Bg_Anim->Play(state);
    // The clip is compared as well, so that the time of a clip still playing from before does not
    // count as the end of this one.
    const auto isOver = [this, state] { return Bg_Anim->CurrentClip() == state && Bg_Anim->NormalizedTime() > 1; };
    Start(Chain().Until(isOver).Do([this] { Close(); }));
}

void Panel_Loading::OnHide()
{
    Log::Info("关闭UI");
}

} // namespace Pelcro
