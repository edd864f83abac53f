/*
 * Simulates and draws short-lived sprites on demand. Begin sets the time window of emission; Draw
 * or Particles calls CatchUp, which moves the living particles, emits those due since the last
 * call and removes the dead. Birth times come from the window and not from the frames, so a late
 * call still finds particles at their proper ages. Figures in pixels are converted into the
 * simulation's space through the nozzle transform and m_Pixel.
 */
#include "engine/motion/ParticleSystem.h"

#include "engine/motion/Look.h"
#include "engine/render/Painter.h"
#include "engine/scene/Fields.h"

#include <glm/trigonometric.hpp>

namespace engine {
namespace {

constexpr float kFullTurn = 360;
constexpr double kNever = std::numeric_limits<double>::infinity();
// A tumbling picture never gets thinner than this, so that it does not flicker out.
constexpr float kThinnest = 0.3f;

// Every run of every system rolls differently, and the same in each game.
uint32_t NextSeed()
{
    // Default-seeded, so the sequence is the same in each process; which run gets which seed
    // depends on the order of the Begin calls.
    static std::mt19937 seeds;
    return static_cast<uint32_t>(seeds());
}

} // namespace

REGISTER_COMPONENT(ParticleSystem);

void ParticleSystem::Describe(Fields& fields)
{
    Drawable::Describe(fields);
    fields.Bind("playOnEnable", m_PlayOnEnable);
    fields.Bind("loop", m_Loop);
    fields.Bind("delay", m_Delay);
    fields.Bind("duration", m_Duration);
    fields.Bind("burst", m_Burst);
    fields.Bind("rate", m_Rate);
    fields.Bind("area", m_Area);
    fields.Bind("direction", m_Direction);
    fields.Bind("spread", m_Spread);
    fields.Bind("sprite", m_Sprites);
    fields.Bind("color", m_Colors);
    fields.Bind("life", m_Life);
    fields.Bind("speed", m_Speed);
    fields.Bind("width", m_Size);
    fields.Bind("tilt", m_Tilt);
    fields.Bind("spin", m_Spin);
    fields.Bind("tumble", m_Tumble);
    fields.Bind("gravity", m_Gravity);
    fields.Bind("drag", m_Drag);
    fields.Bind("grow", m_Grow);
    fields.Bind("fade", m_Fade);
    fields.Bind("aligned", m_Aligned);
    fields.Bind("additive", m_Additive);
    fields.Bind("inWorld", m_InWorld);
    // Later code relies on this: the duration is the interval between bursts, age is divided by
    // life, and a colour is picked modulo their number.
    if (fields.IsLoading() && (m_Duration <= 0 || m_Life.x <= 0 || m_Life.y < m_Life.x || m_Colors.empty()))
        fields.Fail("needs a duration, a life and a colour");
    BIND_ACTION(fields, Play);
    BIND_ACTION(fields, Stop);
}

void ParticleSystem::OnEnable()
{
    if (m_PlayOnEnable)
        Begin();
}

void ParticleSystem::OnDisable()
{
    // Minus infinity closes the window for good, so enabling without playOnEnable emits nothing
    // until Begin.
    m_EmitUntil = -kNever;
    m_Particles.clear();
}

void ParticleSystem::Play()
{
    for (const Ref<ParticleSystem>& system : Object().GetAllInChildren<ParticleSystem>())
        if (system->IsRunning())
            system->Begin();
}

void ParticleSystem::Stop()
{
    // The minimum keeps a stop from reopening a window that has already closed.
    for (const Ref<ParticleSystem>& system : Object().GetAllInChildren<ParticleSystem>())
        system->m_EmitUntil = std::min(system->m_EmitUntil, World::Time());
}

bool ParticleSystem::IsPlaying() const
{
    return World::Time() < m_EmitUntil + m_Life.y;
}

void ParticleSystem::Begin()
{
    m_Dice.seed(NextSeed());
    m_EmittedTo = m_EmitFrom = World::Time() + m_Delay;
    // With no rate there is just the burst at time 0, and a window of one fixed step is enough to
    // hold it.
    m_EmitUntil = m_Loop ? kNever : m_EmitFrom + (m_Rate > 0 ? m_Duration : World::kFixedStep);
}

std::span<ParticleSystem::Particle> ParticleSystem::Particles()
{
    CatchUp();
    return m_Particles;
}

void ParticleSystem::CatchUp()
{
    const double now = World::Time();
    // A second call at the same time gives 0 seconds and an empty window, so it changes nothing.
    const auto seconds = static_cast<float>(now - std::exchange(m_SimulatedTo, now));
    // Must precede the emission: new particles are flown to their age in Emit and would otherwise
    // move twice.
    for (Particle& particle : m_Particles)
        Fly(particle, seconds);

    // What was born longer ago than the longest life is gone already.
    const double from = std::max(m_EmittedTo, now - m_Life.y);
    const double to = std::min(now, m_EmitUntil);
    if (from < to) {
        EmitBetween(from - m_EmitFrom, to - m_EmitFrom);
        m_EmittedTo = to;
    }
    std::erase_if(m_Particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

// The times count from the start of the emission.
void ParticleSystem::EmitBetween(double from, double to)
{
    // Leads from the emitter to the simulation's space, and cancels out when the particles live in
    // the emitter's own space.
    const Affine toSpace = SpaceToWorld().Inverse() * Object().WorldTransform();
    const Affine nozzle = toSpace * Affine::From({0, 0}, 0, Vec2(PixelLength(Object())));
    m_Pixel = glm::length(nozzle.x);

    const auto emitEvery = [&](double interval, int count) {
        // Takes the beats from `from` up to but not including `to`, so adjoining windows neither
        // repeat nor lose one. At an interval of 0.1, the window 0.25 to 0.45 holds beats 3 and 4.
        for (double beat = std::ceil(from / interval); beat * interval < to; ++beat)
            for (int i = 0; i < count; ++i)
                Emit(nozzle, static_cast<float>(World::Time() - m_EmitFrom - beat * interval));
    };
    // A loop repeats the burst once per duration; otherwise it belongs to the window that starts
    // at 0.
    emitEvery(m_Duration, m_Loop || from == 0 ? m_Burst : 0);
    if (m_Rate > 0)
        emitEvery(1.0 / m_Rate, 1);
}

void ParticleSystem::Emit(const Affine& nozzle, float age)
{
    Particle particle;
    // The root spreads the points evenly over the disc: a quarter of the rolls fall within half
    // the radius, which is a quarter of the area.
    const Vec2 inDisc = UnitVector(Roll({0, kFullTurn})) * std::sqrt(Roll({0, 1}));
    particle.position = nozzle * (inDisc * m_Area / 2.0f);
    // The spread is the full angle: direction 90 with spread 30 gives headings from 75 to 105
    // degrees.
    const Vec2 heading = UnitVector(m_Direction + m_Spread * Roll({-0.5f, 0.5f}));
    particle.velocity = nozzle.Vector(heading * Roll(m_Speed));
    particle.life = Roll(m_Life);
    particle.size = Roll(m_Size);
    particle.angle = Roll(m_Tilt);
    particle.spin = Roll(m_Spin);
    particle.tumble = Roll(m_Tumble);
    particle.color = m_Colors[Pick(m_Colors.size())];
    // Kept as a raw number and reduced to an index in Draw, so the sprites may be replaced while
    // particles fly.
    particle.sprite = m_Dice();
    Fly(particle, age);
    m_Particles.push_back(particle);
}

// Exact for a step of any length.
void ParticleSystem::Fly(Particle& particle, float seconds) const
{
    const Vec2 gravity = m_Gravity * m_Pixel;
    if (m_Drag > 0) {
        // The velocity at which drag and gravity balance. What exceeds it decays exponentially, so
        // two half steps land where one whole step does, apart from rounding. Zero drag needs its
        // own branch because of the division.
        const Vec2 terminal = gravity / m_Drag;
        const float kept = std::exp(-m_Drag * seconds);
        particle.position += terminal * seconds + (particle.velocity - terminal) * ((1 - kept) / m_Drag);
        particle.velocity = Mix(terminal, particle.velocity, kept);
    } else {
        particle.position += (particle.velocity + gravity * (seconds / 2)) * seconds;
        particle.velocity += gravity * seconds;
    }
    particle.age += seconds;
}

float ParticleSystem::Roll(Vec2 range)
{
    return Mix(range.x, range.y, static_cast<float>(m_Dice()) / static_cast<float>(std::minstd_rand::max()));
}

Affine ParticleSystem::SpaceToWorld() const
{
    if (m_Space)
        return m_Space->WorldTransform();
    return m_InWorld ? Affine{} : Object().WorldTransform();
}

void ParticleSystem::Draw(Painter& painter)
{
    // Particles() brings the simulation up to date before the loop reads m_Particles. Without
    // sprites it is not called, and nothing is simulated.
    if (m_Sprites.empty() || Particles().empty())
        return;
    const Affine space = SpaceToWorld();
    for (const Particle& particle : m_Particles) {
        const SpritePtr& sprite = m_Sprites[particle.sprite % m_Sprites.size()];
        if (!sprite)
            continue;
        const float lived = particle.age / particle.life;
        const float heading = m_Aligned ? glm::degrees(std::atan2(particle.velocity.y, particle.velocity.x)) : 0;
        const float facing = std::max(std::abs(std::cos(Radians(particle.tumble * particle.age))), kThinnest);
        // Makes the sprite `size` pixels wide and keeps its proportions: a sprite 64 wide with
        // size 32 and grow 1 is scaled by 0.5 where m_Pixel is 1. `facing` then narrows the width
        // alone.
        const float scale = particle.size * m_Pixel * m_Grow.Evaluate(lived) / sprite->Size().x;
        const float angle = heading + particle.angle + particle.spin * particle.age;
        const Color tint = particle.color.WithAlpha(particle.color.a * Clamp01(m_Fade.Evaluate(lived)));

        painter.SetTransform(space * Affine::From(particle.position, angle, {scale * facing, scale}));
        painter.DrawSprite(sprite, Rect::Around({0, 0}, sprite->Size()),
                           {.tint = tint, .blend = m_Additive ? Blend::Additive : Blend::Normal});
    }
    // Restores the object's own transform, which the loop replaced for each particle drawn.
    painter.SetTransform(Object().WorldTransform());
}

} // namespace engine
