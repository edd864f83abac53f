#pragma once

#include "engine/assets/Sprite.h"
#include "engine/motion/Curve.h"
#include "engine/render/Drawable.h"

#include <random>
#include <span>

namespace engine {

// A spray of small pictures, on a canvas or in the town (docs/motion.md). Nothing is simulated until somebody draws it
// or asks for its particles, and it has its own dice, so the game runs the same whether or not it is seen.
class ParticleSystem : public Drawable {
public:
    struct Particle {
        // In the simulation's space.
        Vec2 position{0, 0};
        Vec2 velocity{0, 0};
        float age = 0;
        float life = 0;
        float size = 0;
        float angle = 0;
        float spin = 0;
        float tumble = 0;
        Color color;
        size_t sprite = 0;
    };

    // Both also reach the systems below this one. Play starts over; particles already in the air live out their time.
    void Play();
    void Stop();
    // True until the last particle can have died.
    bool IsPlaying() const;

    void SetSprite(SpritePtr sprite) { m_Sprites = {std::move(sprite)}; }
    // New particles live in this object's space instead of the emitter's, so they stay behind when the emitter moves.
    void SetSimulationSpace(Ref<SceneObject> space) { m_Space = space; }
    // The live particles, which may be changed.
    std::span<Particle> Particles();

    void Draw(Painter& painter) override;
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    void Begin();
    void CatchUp();
    void EmitBetween(double from, double to);
    void Emit(const Affine& nozzle, float age);
    void Fly(Particle& particle, float seconds) const;
    float Roll(Vec2 range);
    size_t Pick(size_t count) { return m_Dice() % count; }
    Affine SpaceToWorld() const;

    // Emission.
    bool m_PlayOnEnable = true;
    bool m_Loop = false;
    float m_Delay = 0;
    float m_Duration = 1;
    int m_Burst = 0;
    float m_Rate = 0;
    Vec2 m_Area{0, 0};
    float m_Direction = 90;
    float m_Spread = 360;

    // Each particle. The pairs are ranges.
    std::vector<SpritePtr> m_Sprites;
    std::vector<Color> m_Colors{kWhite};
    Vec2 m_Life{1, 1};
    Vec2 m_Speed{0, 0};
    Vec2 m_Size{32, 32};
    Vec2 m_Tilt{0, 0};
    Vec2 m_Spin{0, 0};
    Vec2 m_Tumble{0, 0};
    Vec2 m_Gravity{0, 0};
    float m_Drag = 0;
    Curve m_Grow{{0, 1}};
    Curve m_Fade{{0.7f, 1}, {1, 0}};
    bool m_Aligned = false;
    bool m_Additive = false;
    bool m_InWorld = false;

    Ref<SceneObject> m_Space;
    // Emission runs from the first of these times up to the second.
    double m_EmitFrom = 0;
    double m_EmitUntil = -std::numeric_limits<double>::infinity();
    double m_EmittedTo = 0;
    double m_SimulatedTo = 0;
    std::vector<Particle> m_Particles;
    // The length of a pixel of the template's figures in the simulation's space.
    float m_Pixel = 1;
    std::minstd_rand m_Dice;
};

} // namespace engine
