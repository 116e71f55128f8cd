#include "content/arena/Layout.h"
#include "content/scenes/Court.h"
#include "content/score/CrowdCues.h"
#include "content/targets/Attractions.h"
#include "content/targets/Spectators.h"
#include "engine/math/Random.h"
#include "game/impacts/FlopCollider.h"
#include "game/impacts/ScoringIds.h"

namespace content {
namespace {

using namespace layout;

constexpr int kFirstUpperRow = 8;
constexpr float kSeatsTaken = 0.86f;
/// People are drawn this far in front of the middle of their seat, so that it does not cut through them.
constexpr float kSeatClearance = 4;
/// The crowd is lit more dimly than the court, and fades with the stands toward the back.
constexpr Color kFrontLight{0.64f, 0.64f, 0.84f}, kBackLight{0.4f, 0.37f, 0.64f};
/// How far the zone over the seats reaches above the steps.
constexpr float kReach = 9;

struct Rows {
    int first, end;
};

constexpr Rows kLowerRows{0, kFirstUpperRow}, kUpperRows{kFirstUpperRow, kRows};

struct Crowd {
    Rows rows;
    int scoringId;
    MaterialPtr material;
    const portraits::Outlines& outlines;
    std::array<Tier, 4> tiers;  ///< By side.
};

Crowd Gather(Rows rows, int scoringId) {
    static const TexturePtr picture = portraits::Paint();
    static const portraits::Outlines outlines = portraits::Measure(*picture);
    // Before everything else that is blended, and the back rows first.
    const int order = -2 - rows.first;
    Crowd crowd{rows, scoringId,
                MakeMaterial({.texture = picture,
                              .shading = Shading::unlit,
                              .blend = Blend::alpha,
                              .offFloor = true,
                              .order = order}),
                outlines};
    Random random(scoringId);
    for (const Seat& seat : Seats()) {
        if (seat.row < rows.first || seat.row >= rows.end || random.Float() > kSeatsTaken) continue;
        Tier& tier = crowd.tiers[seat.side];
        const Vec3 feet = seat.position + seat.facing * kSeatClearance;
        const Bounds room{feet, Vec3{portraits::kCellSize.y}};
        if (tier.rows.empty()) tier = {decltype(tier.rows)(rows.end - rows.first), room};
        tier.bounds.Encapsulate(room);
        const Color light = Lerp(kFrontLight, kBackLight, static_cast<float>(seat.row) / kRows);
        tier.rows[rows.end - 1 - seat.row].push_back(
            {feet, random.Int(0, portraits::kPeople), random.Float(), light.Shaded(random.Float(0.88f, 1))});
    }
    return crowd;
}

/// A slab that lies on some rows of one side.
FlopCollider& AddSeatsZone(const Site& site, int id, const Side& side, Rows rows, bool cheered) {
    const Vec3 front{0, RowHeight(rows.first), (rows.first + 0.5f) * kRowDepth};
    const Vec3 back{0, RowHeight(rows.end - 1), (rows.end - 0.5f) * kRowDepth};
    const Vec3 centre = side.middle + side.rotation * ((front + back) / 2.0f);
    const Vec3 size{2 * (side.halfLength + back.z), 2 * kReach, Distance(front, back)};
    const Quat rotation = side.rotation * LookRotation(back - front);
    if (cheered) site.AddReplaySound(SoundSet::bodyHit, centre, size, true, rotation);
    return site.AddFlopZone(id, centre, size, rotation);
}

/// What the people of a mood say as they take it: a gasp from those who duck, a cheer from those who jump up.
CrowdReaction VoiceOf(Mood mood) {
    switch (mood) {
        case Mood::startled: return &CrowdSoundController::Ohh3;
        case Mood::wild: return &CrowdSoundController::Cheer6;
        default: return nullptr;
    }
}

/// Each side has its own zone and its own moods, so it is the people who are landed on who react.
void SeatCrowd(const Site& site, const Crowd& crowd) {
    for (std::size_t side = 0; side < Sides().size(); ++side) {
        FlopCollider& zone = AddSeatsZone(site, crowd.scoringId, Sides()[side], crowd.rows, true);
        for (const Mood mood : {Mood::seated, Mood::startled, Mood::standing, Mood::wild}) {
            Object& people = site.root.AddChild("Spectators");
            people.Add<Spectators>(crowd.tiers[side], mood, crowd.material, crowd.outlines,
                                   site.court.ragdollRig[Bone::hips]);
            if (const CrowdReaction voice = VoiceOf(mood)) {
                auto& reaction = people.Add<ReactWhenShown>();
                reaction.crowd = site.court.crowdSound;
                reaction.reaction = voice;
            }
            people.SetActive(mood == Mood::seated);
            zone.crowd.push_back(&people);
        }
    }
}

}  // namespace

void BuildLowerCrowd(const Site& site) {
    static const Crowd crowd = Gather(kLowerRows, scoring::kNearCrowd);
    SeatCrowd(site, crowd);
    site.root.Add<AmbientCrowd>().crowd = site.court.crowdSound;
}

void BuildUpperCrowd(const Site& site) {
    static const Crowd crowd = Gather(kUpperRows, scoring::kFarCrowd);
    SeatCrowd(site, crowd);
}

void BuildCheapSeats(const Site& site) {
    for (const Side& side : Sides()) AddSeatsZone(site, ids::kCheapSeats, side, {kRows - 4, kRows}, false);
}

}  // namespace content
