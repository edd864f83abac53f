#pragma once

#include "engine/assets/Sprite.h"
#include "town/IPick.h"

namespace engine {
class Animator;
class ParticleSystem;
class SpriteRenderer;
} // namespace engine

namespace Pelcro {

// A building whose look goes with a level, as the station's and the factory's do.
class GrowingBuilding : public IPick {
public:
    // Rebuilds it before the player's eyes, if its level has earned it a new look.
    void PlayEffect();

    void Describe(Fields& fields) override;

protected:
    // What draws the building, the look that its level has earned, and where a town's looks come from.
    struct Looks {
        Ref<SpriteRenderer> picture;
        int (*earned)() = nullptr;
        SpritePtr (*load)(int mapId, int view) = nullptr;
        void (*release)(int mapId, int view) = nullptr;
    };

    // Shows the earned look at once.
    void InitLooks(const Looks& looks);

private:
    Routine Rebuild(int oldView);
    void CameraEffect() const;
    Routine SetBuildingSprite(float delay, int oldView);
    SpritePtr LookOf(int view) const;

    Looks m_Looks;
    // Holds the old look behind the new one while that springs up.
    Ref<SpriteRenderer> Sprite_Next;
    Ref<Animator> m_Animator;
    Ref<ParticleSystem> m_effectUpLv;
    int m_RecentView = 0;
};

} // namespace Pelcro
