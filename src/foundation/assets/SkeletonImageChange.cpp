/*
 * Keeps two objects in opposite states: OnStart watches m_IsOn, and ChangeState then shows one
 * object and hides the other. Either may be absent.
 */
#include "foundation/assets/SkeletonImageChange.h"

#include "engine/scene/Fields.h"

namespace Pelcro {

REGISTER_COMPONENT(SkeletonImageChange);

void SkeletonImageChange::Describe(Fields& fields)
{
    BIND(fields, m_IsOn);
    BIND_OPTIONAL(fields, m_Normal, m_Skeleton);
}

void SkeletonImageChange::OnStart()
{
    Watch(m_IsOn, [this] { ChangeState(); });
}

void SkeletonImageChange::ChangeState()
{
    if (m_Normal)
        m_Normal->SetActive(!m_IsOn);
    if (m_Skeleton)
        m_Skeleton->SetActive(m_IsOn);
}

} // namespace Pelcro
