#pragma once

#include "game/common/Common.h"

namespace game {

/// A zone that scores once when the ragdoll enters it. Those in the stands also make their crowd react.
class FlopCollider : public Component {
public:
    using FlopHit = Event<int /*ID*/, Vec3 /*place*/>;
    static inline FlopHit FlopHits;

    BoxCollider* myCollider = nullptr;
    REQUIRED_REFERENCES(myCollider)

    int flopID = 0;
    /// For ids 45 and 53: the crowd seated, its reaction, the crowd standing, and its reaction.
    std::vector<Object*> crowd;

    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;

    void CrowdStand();

private:
    bool HasCrowd() const;
    void React();
    Routine StandUp();
};

}  // namespace game
