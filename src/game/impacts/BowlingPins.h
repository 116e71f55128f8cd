#pragma once

#include "game/common/Common.h"
#include "game/common/SoundHolder.h"

namespace game {

class Score;

/// A set of pins: each one that falls scores, and the tenth is a strike.
class BowlingPins : public Component {
public:
    Score* score = nullptr;  ///< Found in the first frame.
    SoundHolder sounds;
    std::vector<int> pins = std::vector<int>(10);  ///< 0 standing, 1 down.
    int count = 0;

    void OnFirstFrame() override;

    void CheckPins();
};

/// A trigger at a pin's head: the pin is down once it meets the ground.
class BowlingPinCheck : public Component {
public:
    BowlingPins* bowlingPins = nullptr;
    Collider* coll = nullptr;
    int Id = 0;  ///< Its index in the set's `pins`.
    REQUIRED_REFERENCES(bowlingPins, coll)
    CHECKED_INDICES(INDEX_INTO(Id, bowlingPins->pins.size()))

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace game
