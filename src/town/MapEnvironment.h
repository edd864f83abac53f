#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace engine {
class SpriteRenderer;
}

namespace Pelcro {

// A town's ground and scenery, which grow richer with the player's prosperity.
class MapEnvironment : public Component {
public:
    void Init();
    void Describe(Fields& fields) override;

private:
    void ChangeEnvironment(int index);

    Ref<SpriteRenderer> m_RoadImg;
    Ref<SceneObject> Itme;
    int m_RecentRank = 0;
};

} // namespace Pelcro
