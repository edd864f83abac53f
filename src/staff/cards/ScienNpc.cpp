/*
 * Adds an award text to the manager card, which changes once the manager is unlocked.
 */
#include "staff/cards/ScienNpc.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "foundation/LanguageMgr.h"

namespace Pelcro {
namespace {

constexpr TextKey kJoined{2, 27};
constexpr TextKey kReward{24, 25};

} // namespace

REGISTER_COMPONENT(ScienNpc);

void ScienNpc::Describe(Fields& fields)
{
    NpcMangerUIData::Describe(fields);
    BIND_OPTIONAL(fields, award_Textpro);
}

void ScienNpc::OnStart()
{
    // Set up once, from NpcData as it is at the start, so a manager must be shown by then.
    Watch(NpcData->m_Unlocked,
          [this](bool owned) { OnTextIsNull(award_Textpro, LanguageMgr::GetTranstion(owned ? kJoined : kReward)); });
}

} // namespace Pelcro
