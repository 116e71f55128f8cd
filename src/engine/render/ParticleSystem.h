#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

/// Each particle draws its own value between the two.
struct Spread {
    float min = 0, max = 0;
};

/// What a particle system gives off.
struct Emission {
    enum class Facing {
        camera,
        velocity,  ///< Stretched along its path, like a spark.
        up,        ///< Level, like a ripple on the floor.
    };

    int count = 20;
    Spread delay;  ///< Seconds from the start until a particle appears.
    Spread life{1, 1};
    bool loop = false;  ///< Each particle starts over when it dies.

    float radius = 0;  ///< Of the ball in which they appear.
    Spread speed;
    float cone = 180;   ///< Degrees around the object's up axis in which they leave.
    float drag = 0;     ///< Rate at which speed is lost, per second.
    float gravity = 0;  ///< Negative rises.

    Spread size{1, 1};
    float growth = 1;  ///< Size at the end of life over size at birth; most of the change comes early.
    Spread spin;       ///< Degrees per second.
    Facing facing = Facing::camera;
    float stretch = 0.04f;  ///< For `Facing::velocity`: seconds of travel that its length shows.

    /// Keeps each sprite above y = 0, where the floor would cut a straight edge through a large one.
    bool staysAboveFloor = false;

    std::vector<Color> colors{Color{}};  ///< Evenly spaced over a particle's life.
    std::vector<Color> palette;          ///< If given, each particle is also tinted by one of these.
    std::uint64_t seed = 1;
};

/// Sprites that fly out from its object. They are a function of the system's age alone, so any moment can be
/// shown again exactly, and they never draw on the game's random numbers.
class ParticleSystem : public Renderer {
public:
    ParticleSystem(Emission emission, MaterialPtr look);

    /// Plays from the beginning each time it is enabled.
    bool playOnEnable = true;

    /// Goes on after a pause; otherwise starts from the beginning.
    void Play();
    void Pause() { playing_ = false; }
    /// Removes all particles and stops.
    void Clear();
    /// Shows the moment `age` seconds after the start, paused.
    void Simulate(float age);

    bool IsPlaying() const { return playing_; }
    float Age() const { return age_; }
    int ParticleCount() const;

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override;
    void OnEnable() override;
    void OnAnimate() override;

private:
    struct Particle {
        Vec3 start, velocity;
        float delay, life, size, angle, spin;
        Color tint;
    };

    bool HasEnded() const;
    /// Seconds since its birth; negative when it is not alive.
    float AgeOf(const Particle& particle) const;

    Emission emission_;
    std::vector<Particle> particles_;
    float age_ = 0;
    bool started_ = false;
    bool playing_ = false;
};

}  // namespace engine
