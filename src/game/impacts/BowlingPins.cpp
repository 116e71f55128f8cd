/*
 * Pin triggers mark their own entry in the shared set, then have the set recount itself and score.
 * A fall therefore has to be written to the vector before the check runs.
 */
#include "game/impacts/BowlingPins.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "game/common/Entry.h"
#include "game/common/Tags.h"
#include "game/impacts/Score.h"
#include "game/impacts/ScoringIds.h"
#include "game/replay/Recorder.h"

namespace game {
namespace {

constexpr int kPinsInAStrike = 10;

}  // namespace

void BowlingPins::OnFirstFrame() {
    score = Owner().GetScene().Find<Score>();
    sounds.CopyFrom(Owner());
}

void BowlingPins::CheckPins() {
    count = static_cast<int>(std::count(pins.begin(), pins.end(), 1));
    // The strike takes the place of the last pin's own score: falls one to nine score as a pin
    // down, the tenth as a strike.
    const bool strike = count >= kPinsInAStrike;
    if (strike) {
        Log("Strike!!!!!!!!!!!!!!!!!!!!!!!!");
        sounds.PlayIfIdle(0);
    }
    score->FlopScore(strike ? scoring::kStrike : scoring::kPinDown, Owner().Position());
}

void BowlingPinCheck::OnTriggerEnter(Collider& other) {
    const bool ground = other.Owner().HasTag(tags::kFloor) || other.Owner().HasTag(tags::kStadium);
    if (!ground || !coll->IsEnabled() || Recorder::Watching()) return;
    // Switching the trigger off lets a pin report just once, however often it rolls over the
    // ground.
    coll->SetEnabled(false);
    int* pin = EntryOf(bowlingPins->pins, Id, "BowlingPinCheck.Id");
    if (!pin) return;
    *pin = 1;
    bowlingPins->CheckPins();
}

}  // namespace game
