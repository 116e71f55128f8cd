#pragma once

#include <string>
#include <vector>

#include "engine/physics/Physics.h"
#include "support/EngineTest.h"

/// Notes the names of what its object meets.
struct Witness : engine::Component {
    using Names = std::vector<std::string>;

    void OnCollisionEnter(engine::Collider& other) override { hit.push_back(other.Owner().name); }
    void OnTriggerEnter(engine::Collider& other) override { entered.push_back(other.Owner().name); }
    void OnTriggerStay(engine::Collider&) override { ++stays; }

    Names hit, entered;
    int stays = 0;
};

/// A floor at height 0, at the time scale that gives one step a frame.
class PhysicsTest : public EngineTest {
protected:
    using Vec3 = engine::Vec3;

    PhysicsTest() {
        engine::SetTimeScale(1.2f);
        scene.Create("floor", {0, -10, 0}).Add<engine::BoxCollider>(Vec3{400, 20, 400});
    }

    /// A solid cube of side 2.
    engine::RigidBody& Crate(const std::string& name, Vec3 position) {
        engine::Object& crate = scene.Create(name, position);
        crate.Add<engine::BoxCollider>(Vec3{2});
        return crate.Add<engine::RigidBody>();
    }
    engine::BoxCollider& Zone(const std::string& name, Vec3 position, Vec3 size = Vec3{4}) {
        return engine::AsTrigger(scene.Create(name, position).Add<engine::BoxCollider>(size));
    }
};
