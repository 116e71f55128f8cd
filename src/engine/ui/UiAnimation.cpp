#include "engine/ui/UiAnimation.h"

#include "engine/core/Time.h"
#include "engine/ui/UiRect.h"

namespace engine {

void UiAnimation::Rewind() {
    time_ = 0;
    Pose();
}

void UiAnimation::OnEnable() {
    Rewind();
    Play();
}

void UiAnimation::OnAnimate() {
    if (!playing_) return;
    const float length = keys_.back().time;
    time_ += kRealFrameTime;
    if (loop && length > 0)
        time_ = std::fmod(time_, length);
    else if (time_ >= length)
        Stop();
    Pose();
}

void UiAnimation::Pose() {
    std::size_t next = 0;
    while (next + 1 < keys_.size() && keys_[next].time < time_) ++next;
    const Key& from = keys_[next > 0 ? next - 1 : 0];
    const Key& to = keys_[next];
    const float t = SmoothStep(from.time, to.time, time_);

    Object& object = Owner();
    object.SetLocalScale(Vec3{Lerp(from.scale, to.scale, t)});
    object.SetLocalRotation(Euler(0, 0, Lerp(from.degrees, to.degrees, t)));
    // Moved by the change only, so that others may place the object meanwhile.
    const Vec2 offset = Lerp(from.offset, to.offset, t);
    object.SetLocalPosition(object.LocalPosition() + Vec3{offset - offset_, 0});
    offset_ = offset;
    if (auto* rect = object.Get<UiRect>()) rect->opacity = Lerp(from.opacity, to.opacity, t);
}

}  // namespace engine
