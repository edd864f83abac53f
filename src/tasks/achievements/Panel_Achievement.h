#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace engine {
class ScrollView;
} // namespace engine

namespace Pelcro {

class AchievementIocn_Obj;

// The career book's page of achievements. It measures and sorts them whenever it is activated.
class Panel_Achievement : public Component {
public:
    // Makes the cards.
    void OnPreLoads();
    void Show();

    void Describe(Fields& fields) override;

private:
    void OnCreate() override { OnPreLoads(); }
    void OnEnable() override { Show(); }

    Ref<AchievementIocn_Obj> m_Model;
    Ref<ScrollView> m_List;
    OrderedMap<int, Ref<AchievementIocn_Obj>> m_Achievement; // By achievement id.
};

} // namespace Pelcro
