/*
 * Draws sprites whose motion is computed in closed form from one system age. The constructor fixes
 * each particle's random values; after that, playing only advances the age, and drawing derives
 * position, size and colour from it. A particle outside its life reports a negative age, which
 * both counting and drawing skip. Enabling clears the state before it may start playing.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/render/DrawList.h"

namespace engine {
namespace {

/// In half sizes: a sprite rarely fills its square.
constexpr float kFloorClearance = 0.75f;

Vec3 DirectionInCone(Random& random, float degrees) {
    // Drawing the height evenly, rather than the angle, spreads directions evenly over the
    // sphere's surface. At 180 degrees the height runs from -1 to 1, the whole sphere.
    const float up = random.Float(std::cos(Radians(degrees)), 1);
    const float around = random.Float(0, 2 * kPi);
    const float out = std::sqrt(std::max(0.0f, 1 - up * up));
    return {out * std::cos(around), up, out * std::sin(around)};
}

/// How far a particle of speed 1 has come after `age` seconds of drag.
float Travel(float drag, float age) {
    // Approaches 1 / drag as age grows. With drag 2 and age 1 it gives about 0.43; zero drag has
    // its own case to avoid dividing by zero.
    return drag > 0 ? (1 - std::exp(-drag * age)) / drag : age;
}

/// How far a gravity of 1 has pulled it against the drag.
float Fall(float drag, float age) {
    // The integral of Travel over age: about 0.28 for drag 2 and age 1, against 0.5 without drag.
    return drag > 0 ? (age - Travel(drag, age)) / drag : age * age / 2;
}

Color ColorAt(const std::vector<Color>& colors, float share) {
    // With three colours, a share of 0.75 gives position 1.5, halfway between the second and
    // third. The list must not be empty.
    const float position = share * static_cast<float>(colors.size() - 1);
    const auto index = static_cast<std::size_t>(position);
    return Lerp(colors[index], colors[std::min(index + 1, colors.size() - 1)], position - index);
}

}  // namespace

ParticleSystem::ParticleSystem(Emission emission, MaterialPtr look) : emission_(std::move(emission)) {
    material = std::move(look);
    if (emission_.colors.empty()) emission_.colors = {Color{}};

    // The order of the draws below is part of the result: adding, removing or moving one changes
    // the particles that a given seed makes.
    Random random{emission_.seed};
    const auto draw = [&](Spread spread) { return random.Float(spread.min, spread.max); };
    const std::vector<Color>& palette = emission_.palette;
    for (int i = 0; i < emission_.count; ++i) {
        const Vec3 direction = DirectionInCone(random, emission_.cone);
        particles_.push_back({
            .start = direction * draw({0, emission_.radius}),
            .velocity = direction * draw(emission_.speed),
            .delay = draw(emission_.delay),
            .life = draw(emission_.life),
            .size = draw(emission_.size),
            .angle = emission_.spin.max > emission_.spin.min ? draw({0, 360}) : 0,
            .spin = draw(emission_.spin),
            .tint = palette.empty() ? Color{} : palette[i % palette.size()],
        });
    }
}

void ParticleSystem::Play() {
    if (!started_ || HasEnded()) age_ = 0;
    started_ = true;
    playing_ = true;
}

void ParticleSystem::Clear() {
    started_ = false;
    playing_ = false;
    age_ = 0;
}

void ParticleSystem::Simulate(float age) {
    age_ = std::max(age, 0.0f);
    started_ = true;
    playing_ = false;
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    Clear();
    if (playOnEnable) Play();
}

void ParticleSystem::OnAnimate() {
    if (!playing_) return;
    age_ += FrameTime();
    playing_ = !HasEnded();
}

bool ParticleSystem::HasEnded() const {
    // The latest possible birth plus the longest possible life, so no particle is cut short.
    return !emission_.loop && age_ >= emission_.delay.max + emission_.life.max;
}

float ParticleSystem::AgeOf(const Particle& particle) const {
    const float age = age_ - particle.delay;
    if (!started_ || age < 0 || particle.life <= 0) return -1;
    // Wraps by the particle's own life: 5 seconds after its delay, one that lives 2 seconds is at
    // age 1.
    if (emission_.loop) return std::fmod(age, particle.life);
    return age < particle.life ? age : -1;
}

int ParticleSystem::ParticleCount() const {
    return static_cast<int>(std::count_if(particles_.begin(), particles_.end(),
                                          [&](const Particle& p) { return AgeOf(p) >= 0; }));
}

Bounds ParticleSystem::WorldBounds() const {
    const Emission& e = emission_;
    // Sums the largest values of the emission instead of using the current age, so the box keeps
    // its size while particles move.
    const float reach = e.radius + e.speed.max * (Travel(e.drag, e.life.max) + e.stretch) +
                        std::abs(e.gravity) * Fall(e.drag, e.life.max) +
                        e.size.max * std::max(e.growth, 1.0f);
    return {Owner().Position(), Vec3{reach * Owner().Scale().x}};
}

void ParticleSystem::Submit(DrawList& list) const {
    const Emission& e = emission_;
    const float scale = Owner().Scale().x;
    for (const Particle& particle : particles_) {
        const float age = AgeOf(particle);
        if (age < 0) continue;
        const float share = age / particle.life;
        // Gravity is subtracted after the transform, so particles fall along the world's vertical
        // however the object is turned.
        Vec3 centre = Owner().TransformPoint(particle.start + particle.velocity * Travel(e.drag, age)) -
                      kUp * (scale * e.gravity * Fall(e.drag, age));
        // Growth eases out: at half of life, 1 - 0.5^3 = 0.875 of the change is done, so a growth
        // of 3 already gives 2.75 times the size.
        const float half = scale * particle.size / 2 * Lerp(1, e.growth, 1 - std::pow(1 - share, 3.0f));

        if (e.staysAboveFloor) centre.y = std::max(centre.y, half * kFloorClearance);

        const Quat plane = e.facing == Emission::Facing::up ? AngleAxis(90, kRight) : list.EyeRotation();
        const Quat turn = plane * AngleAxis(particle.angle + particle.spin * age, kForward);
        Vec3 right = turn * kRight * half;
        Vec3 up = turn * kUp * half;
        if (e.facing == Emission::Facing::velocity) {
            // The rate of change of the centre computed above, before scale is applied to the
            // gravity part, so a spark points along its curving path.
            const Vec3 velocity = Owner().TransformDirection(particle.velocity) * std::exp(-e.drag * age) -
                                  kUp * (e.gravity * Travel(e.drag, age));
            up = Normalized(velocity) * half + velocity * (scale * e.stretch / 2);
            // Perpendicular to both the path and the line to the eye, which turns the sprite's
            // broad side to the camera as far as its path allows.
            right = Normalized(Cross(up, centre - list.Eye())) * half;
        }

        const Color color = ColorAt(e.colors, share) * particle.tint;
        const auto corner = [&](float u, float v) {
            return Vertex{centre + right * (2 * u - 1) + up * (2 * v - 1), kUp, {u, v}, color};
        };
        list.AddQuad({corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
    }
}

}  // namespace engine
