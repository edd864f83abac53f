/*
 * Turns frame time into whole-second steps and publishes a text at each.
 */
#include "foundation/ui/widgets/CountDown.h"

#include "engine/core/Format.h"
#include "engine/scene/Fields.h"

namespace Pelcro {
namespace {

constexpr int kSecondsPerMinute = 60;

} // namespace

REGISTER_COMPONENT(CountDown);

void CountDown::StartCountDown(int seconds)
{
    m_GameTime = seconds;
    m_Timer = 0;
}

void CountDown::OnUpdate()
{
    if (m_GameTime <= 0)
        return;
    m_Timer += World::DeltaTime();
    if (m_Timer < 1)
        return;
    // Subtracting 1 keeps the leftover fraction, so the count does not drift.
    m_Timer -= 1;
    // The value before the decrement is published: 65 gives 1：05 and leaves 64.
    const int shown = m_GameTime--;
    m_TimerString = Format("{0}：{1:00}", shown / kSecondsPerMinute, shown % kSecondsPerMinute);
}

} // namespace Pelcro
