/*
 * Builds the two kinds of timer; a named one starts with its length both as the time left and as
 * ResetCd.
 */
#include "data/save/CDItme.h"

namespace Pelcro {

CDItme::CDItme(std::string name, int seconds, int id, bool runsWhileClosed)
    : m_NameCD(std::move(name)), m_OffTimesCD(runsWhileClosed), m_CD(static_cast<float>(seconds)), m_id(id),
      ResetCd(static_cast<float>(seconds))
{
}

CDAll::CDAll(int id, float seconds, bool runsWhileClosed, bool remove)
    : m_Id(id), m_OffTimesCD(runsWhileClosed), m_CD(seconds), m_Remove(remove)
{
}

} // namespace Pelcro
