/*
 * Reads a fork's branches from its template and tells whether the fork is in use yet.
 */
#include "shops/customers/AIFork.h"

#include "engine/scene/Fields.h"
#include "shops/customers/AIMgr.h"
#include "town/GameMgr.h"

namespace Pelcro {

REGISTER_COMPONENT(AIFork);

void AIFork::Describe(Fields& fields)
{
    BIND(fields, m_ActiveIndex, m_JudgeIndex);
    for (const TemplateNode* branch : fields.Data("branch"))
        m_ForkDatas.Add({branch->Get<int>("start"), branch->Get("skip", std::vector<int>())});
}

bool AIFork::ForkActived() const
{
    // Goes by the number of listed shops, so an m_ActiveIndex of 4 needs five entries.
    return m_ActiveIndex < std::ssize(GameMgr::GetCurrentAIMgr()->m_AiTargetList);
}

} // namespace Pelcro
