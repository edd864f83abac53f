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
    // The town releases the ground of the player's prosperity as it goes. A stage's ground held ahead of its level, or
    // an old one still shown in the second before its swap, are this one's to release.
    void OnDestroy() override;

    // A new stage's ground is decoded on a worker and shown once the level-up's panel has popped up, a fixed time
    // later, so that the same script swaps it in the same frame however fast the worker is.
    void OnProsperity(int prosperity);
    Routine ChangeEnvironmentLater();
    void ChangeEnvironment(int index);
    // Levels rise one at a time, so the ground of the next stage can be decoded while the player earns the last level
    // short of it, and is ready long before the stage comes.
    void DecodeNextGround(int level);
    void HoldAhead(int rank);

    Ref<SpriteRenderer> m_RoadImg;
    int m_Town = 0;
    std::shared_ptr<Sprite> m_NextGround;
    int m_NextRank = 0;
    bool m_GroundComing = false;
    Ref<SceneObject> Itme;
    int m_RecentRank = 0;
};

} // namespace Pelcro
