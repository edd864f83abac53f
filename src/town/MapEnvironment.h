#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace engine {
class Sprite;
class SpriteRenderer;
} // namespace engine

namespace Pelcro {

// A town's ground and scenery, which grow richer with the player's prosperity.
class MapEnvironment : public Component {
public:
    void Init();
    void Describe(Fields& fields) override;

    // The ground that the player's town shows at the player's level, the largest picture that a town draws. It may
    // be asked for while the town is still loading, before the prosperity has followed the level.
    static std::shared_ptr<Sprite> Ground();

private:
    void ChangeEnvironment(int index);

    Ref<SpriteRenderer> m_RoadImg;
    Ref<SceneObject> Itme;
    int m_RecentRank = 0;
};

} // namespace Pelcro
