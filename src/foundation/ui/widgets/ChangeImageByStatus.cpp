/*
 * Swaps an image's sprite to match a watched flag; an object without an image gets no watcher and
 * is left as it is.
 */
#include "foundation/ui/widgets/ChangeImageByStatus.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"

namespace Pelcro {

REGISTER_COMPONENT(ChangeImageByStatus);

void ChangeImageByStatus::Describe(Fields& fields)
{
    BIND(fields, m_IsOn, m_ImageOff, m_ImageOn);
}

void ChangeImageByStatus::OnStart()
{
    if (const Ref<Image> image = Get<Image>())
        Watch(m_IsOn, [this, image](bool on) { image->SetSprite(on ? m_ImageOn : m_ImageOff); });
}

} // namespace Pelcro
