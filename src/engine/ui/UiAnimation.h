#pragma once

#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// Eases its object's `UiRect` from key to key, in real time. It plays from the start whenever it is enabled.
class UiAnimation : public Component {
public:
    struct Key {
        float time = 0;
        float scale = 1;
        float opacity = 1;
        float degrees = 0;  ///< Anticlockwise.
        Vec2 offset;
    };

    /// At least one key, in order of time.
    explicit UiAnimation(std::vector<Key> keys) : keys_(std::move(keys)) {}

    bool loop = false;

    void Play() { playing_ = true; }
    void Stop() { playing_ = false; }
    void Rewind();
    bool IsPlaying() const { return playing_; }

    void OnEnable() override;
    void OnAnimate() override;

private:
    void Pose();

    std::vector<Key> keys_;
    float time_ = 0;
    Vec2 offset_;
    bool playing_ = false;
};

}  // namespace engine
