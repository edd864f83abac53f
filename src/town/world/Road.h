#pragma once

#include "engine/core/List.h"
#include "town/IPick.h"

namespace engine {
class Animator;
class SpriteRenderer;
} // namespace engine

namespace Pelcro {

// A flash that runs along a stretch of road, from one child's animator to the next.
class RoadEffect : public Component {
public:
    Signal<> OnEffectFinished;

    Routine Play(bool isOn);

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    std::vector<Ref<Animator>> m_RoadAnimators;
    // Seconds from one child to the next.
    float m_Speed = 0.05f;
};

// A piece of road that can flash. A tap on it does nothing.
class Road : public IPick {
public:
    void Init();
    void OnPick() override {}
    void PlayRoadEffects();
    // May be absent.
    Ref<SpriteRenderer> EffectRoad() const { return FX_Road; }

    void Describe(Fields& fields) override;

private:
    // Values of m_Type. With any other, only the first effect plays.
    static constexpr int kAllAtOnce = 0;
    static constexpr int kChained = 1;

    void Play(int effect);

    int m_Type = kAllAtOnce;
    List<Ref<RoadEffect>> RoadEffectList;
    Ref<SpriteRenderer> FX_Road;
};

} // namespace Pelcro
