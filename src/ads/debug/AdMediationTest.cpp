/*
 * Starts the two ad networks by hand and tells, in a notice, which of them has answered. isStart
 * sets each adapter's ready flag from that network's callback, and Show reads the flags as they
 * stand at that moment, so a network that answers later appears only in the next Show.
 */
#include "ads/debug/AdMediationTest.h"

#include "ads/services/FirstADSManager.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/platform/services/Services.h"
#include "engine/scene/Fields.h"
#include "foundation/ui/Panel_Tips.h"
#include "foundation/ui/UIMgr.h"

namespace Pelcro {

REGISTER_COMPONENT(AdMediationTest);

std::string AdMediationTest::Adapter::Status() const
{
    return "适配器: " + name + (ready ? " 初始化完成." : " 未准备好.");
}

void AdMediationTest::OnStart()
{
    // The first quotient is a float, about 4.33; the second is an integer division, 4.
    Log::Info(Format("{0} {1}", 13.0f / 3, 13 / 3));
}

void AdMediationTest::isStart()
{
    Log::Info("AdMediationTest: start the networks before showing the suite");
    Services::Get().secondAds->Initialize(Guarded([this] { m_Second.ready = true; }));
    Services::Get().firstAds->Initialize(Guarded([this] {
        m_First.ready = true;
        // Both states are logged when the first network answers, whether or not the second has.
        Log::Info(m_First.Status());
        Log::Info(m_Second.Status());
    }));
}

void AdMediationTest::Show()
{
    UIMgr::ShowPanel<Panel_Tips>()->Init("Mediation", m_First.Status() + "\n" + m_Second.Status(),
                                         [] { Log::Info("AdMediationTest: 测试套件关闭时收到通知"); });
}

void AdMediationTest::FirstSign()
{
    FirstADSManager::Instance().Sign();
}

} // namespace Pelcro
