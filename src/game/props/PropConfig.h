#pragma once

#include "game/common/Common.h"
#include "game/props/PropModes.h"

namespace game {

/// Switches one prop's body and colliders between the physics modes. It keeps no state: a prop's mode is
/// simply the last one applied.
class PropConfig : public Component {
public:
    RigidBody* rb = nullptr;
    BoxCollider* trigger = nullptr;    ///< Encloses the prop. It is the first box on the prop's object.
    std::vector<Collider*> colliders;  ///< The prop's solid shape.
    REQUIRED_REFERENCES(rb, trigger)

    void SetUp() { Apply(PropMode::setUp); }
    void ManualMove() { Apply(PropMode::manualMove); }
    void SetUpAsParent() { Apply(PropMode::asParent); }
    void SetUpAsChild() { Apply(PropMode::asChild); }
    void ReleaseAfterHit() { Apply(PropMode::afterHit); }
    void TurnOnPhys() { Apply(PropMode::physicsOn); }
    void SetUpOnRunStart() { Apply(Owner().Parent() ? PropMode::runStartStacked : PropMode::runStartFree); }
    /// The recorder freezes the props itself, so there is nothing to prepare.
    void SetupForReplay() {}

    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

protected:
    explicit PropConfig(const PropModeTable& table) : table_(table) {}

    /// Applies the columns of the table that only some kinds have parts for.
    virtual void ApplyToExtras(const PropSettings& /*settings*/) {}

private:
    void Apply(PropMode mode);

    const PropModeTable& table_;
};

/// A config whose prop has no parts beyond the common ones.
template <const PropModeTable& table>
class PlainConfig : public PropConfig {
public:
    PlainConfig() : PropConfig(table) {}
};

/// A config whose prop has round colliders beside its boxes.
template <const PropModeTable& table>
class RoundConfig : public PlainConfig<table> {
public:
    std::vector<Collider*> capColliders;

protected:
    void ApplyToExtras(const PropSettings& settings) override { Switch(capColliders, settings.round); }
};

class ChairConfig : public PlainConfig<kChairModes> {};
class TrashCanConfig : public PlainConfig<kTrashCanModes> {};
class RecycleCanConfig : public PlainConfig<kRecycleCanModes> {};
class ScoreTableConfig : public PlainConfig<kScoreTableModes> {};
class ShackConfig : public PlainConfig<kShackModes> {};
class BellGameConfig : public PlainConfig<kLawnGameModes> {};
class BowlingPinConfig : public RoundConfig<kLawnGameModes> {};
class CroquetBallConfig : public RoundConfig<kLawnGameModes> {};
class CroquetGoalConfig : public RoundConfig<kLawnGameModes> {};

class CroquetHoopConfig : public PlainConfig<kCroquetHoopModes> {
public:
    /// Take the trigger box's place in a run, so that things can pass through the hoop.
    std::vector<Collider*> hollowColliders;

protected:
    void ApplyToExtras(const PropSettings& settings) override;
};

class RackConfig : public RoundConfig<kRackModes> {
public:
    std::vector<Collider*> ballColliders;
    std::vector<RigidBody*> ballRbs;

protected:
    void ApplyToExtras(const PropSettings& settings) override;
};

class GrillConfig : public PlainConfig<kGrillModes> {
public:
    std::vector<Collider*> topColliders;
    std::vector<RigidBody*> topRbs;

protected:
    void ApplyToExtras(const PropSettings& settings) override;
};

}  // namespace game
