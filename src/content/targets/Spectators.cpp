#include "content/targets/Spectators.h"

#include "content/arena/Layout.h"
#include "engine/core/Time.h"
#include "engine/render/DrawList.h"

namespace content {
namespace {

using namespace portraits;

/// Each spectator takes turns between two stances, and bounces.
struct Habit {
    Stance usual, other;
    float otherShare;
    float turnsPerSecond;
    float bounce, bouncesPerSecond;
};

constexpr Habit kHabits[] = {
    {sitting, cheering, 0.05f, 0.07f, 0.3f, 0.7f},
    {gasping, cheering, 0.3f, 0.3f, 0.6f, 1.6f},
    {standing, cheering, 0.4f, 0.35f, 0.9f, 1.3f},
    {cheering, standing, 0.15f, 0.6f, 2.2f, 1.8f},
};

// A wave goes round the seated crowd.
constexpr float kWaveSeconds = 14;
constexpr float kWaveShare = 0.045f;  ///< Of the way round.
constexpr float kWaveLift = 2;

/// Seen from above, people lean this far back from upright toward facing the camera squarely.
constexpr float kLean = 0.55f;

// Distances from a falling body. Those between it and the camera duck sooner.
constexpr float kDuckedWithin = 13, kDuckFrom = 19;
constexpr float kDuckLead = 7;

/// 0 outside the wave, up to 1 on its crest.
float WaveAt(Vec3 place) {
    const Vec3 out = place - layout::kFloorCentre;
    const float behind =
        glm::fract(GameTime() / kWaveSeconds - std::atan2(out.x, out.z) / (2 * kPi)) / kWaveShare;
    return std::max(0.0f, 4 * behind * (1 - behind));
}

}  // namespace

Spectators::Spectators(const Tier& tier, Mood mood, MaterialPtr look, const portraits::Outlines& outlines,
                       const Transform& faller)
    : tier_(tier), mood_(mood), outlines_(outlines), faller_(faller) {
    material = std::move(look);
}

void Spectators::Submit(DrawList& list) const {
    // The pictures are blended, so each row is drawn from its ends in toward the camera.
    for (const std::vector<Spectator>& row : tier_.rows) {
        for (auto first = row.begin(), end = row.end(); first != end;) {
            const bool firstIsFarther =
                Distance(first->feet, list.Eye()) > Distance(end[-1].feet, list.Eye());
            Draw(firstIsFarther ? *first++ : *--end, list);
        }
    }
}

void Spectators::Draw(const Spectator& spectator, DrawList& list) const {
    if (!list.Sees({spectator.feet + kUp * (kCellSize.y / 2), Vec3{kCellSize.y / 2}})) return;

    const Habit& habit = kHabits[static_cast<int>(mood_)];
    const float beat = glm::fract(GameTime() * habit.bouncesPerSecond + 7 * spectator.phase);
    const float wave = mood_ == Mood::seated ? WaveAt(spectator.feet) : 0;
    const bool other = glm::fract(GameTime() * habit.turnsPerSecond + spectator.phase) < habit.otherShare;
    const Stance stance = other || wave > 0 ? habit.other : habit.usual;

    const Vec3 away = Normalized(spectator.feet - list.Eye());
    const float size =
        SmoothStep(kDuckedWithin, kDuckFrom, Distance(spectator.feet + away * kDuckLead, faller_.Position()));
    const Vec3 right = Normalized(Cross(kUp, away));
    const Vec3 up = Normalized(Lerp(kUp, Cross(away, right), away.y < 0 ? kLean : 0));
    const Vec3 foot = spectator.feet + kUp * (4 * beat * (1 - beat) * habit.bounce + wave * kWaveLift);
    const auto corner = [&](float across, float height) {
        return Vertex{
            .position = foot + (right * ((across - 0.5f) * kCellSize.x) + up * (height * kCellSize.y)) * size,
            .uv = {(spectator.person + across) / kPeople, (static_cast<float>(stance) + height) / +kStances},
            .color = spectator.light};
    };
    const Outline& outline = outlines_[stance][spectator.person];
    const float middle = kFilled[stance] / 2;
    for (int half = 0; half < 2; ++half) {
        const Span span = outline[half];
        const float bottom = middle * static_cast<float>(half), top = bottom + middle;
        list.AddQuad({corner(span.left, bottom), corner(span.left, top), corner(span.right, top),
                      corner(span.right, bottom)});
    }
}

}  // namespace content
