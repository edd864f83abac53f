#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Pelcro {

// Counts seconds down to 0, and publishes each as minutes and seconds.
class CountDown : public Component {
public:
    Observable<std::string> m_TimerString;

    void StartCountDown(int seconds);

private:
    void OnUpdate() override;

    int m_GameTime = 0;
    float m_Timer = 0;
};

} // namespace Pelcro
