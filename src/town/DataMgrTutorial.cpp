#include "town/DataMgr.h"

#include "shops/station/Station.h"
#include "staff/research/Goverment.h"
#include "town/world/Factory.h"
#include "town/world/Miracle_Diamond.h"
#include "tutorial/TutorialMgr.h"

namespace Pelcro {

// Starts the tutorial for this town, and keeps each building locked until the tutorial has come to it.
void DataMgr::TutorialInit()
{
    TutorialMgr::Instance().Init();
    Watch(Player().GameStart, [this](bool started) {
        m_Goverment->m_Tutorial = !started;
        m_Diamond->m_Tutorial = !started;
    });
    if (!TutorialMgr::IsTutorialOn()) {
        m_Factory->m_Tutorial = false;
        m_Station->m_Tutorial = false;
        return;
    }
    Watch(TutorialMgr::IsDone(TutorialSteps::kGoods), [this](bool done) { m_Station->m_Tutorial = !done; });
    Watch(TutorialMgr::IsDone(TutorialSteps::kFactory),
          [this](bool done) { m_Factory->m_Tutorial = !done && !TutorialMgr::Instance().m_FactoryCondition; });
}

} // namespace Pelcro
