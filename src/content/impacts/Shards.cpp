#include "content/impacts/Shards.h"

#include "content/scenes/Court.h"
#include "engine/math/Random.h"
#include "game/common/Bodies.h"
#include "game/common/Layers.h"
#include "game/impacts/BBBForce.h"

namespace content {
namespace {

constexpr float kMass = 0.5f;
constexpr float kBounciness = 0.3f;
constexpr float kFriction = 0.2f;
constexpr float kMaxSpeed = 85;
constexpr float kMaxAngularSpeed = 14;
/// The board's blast is small. Shards are loosened from this far off, which leaves only a jagged edge.
constexpr float kReach = 4.2f;

constexpr float kLeastSpray = 10, kMostSpray = 34;

/// The blast pushes only the few shards at its heart. This sprays the others, which would drop as one sheet.
class Spray : public Component {
public:
    std::vector<RigidBody*> shards;

    void OnCreate() override {
        Random random;
        for (RigidBody* shard : shards) {
            const Vec3 outward = Normalized(shard->Owner().Position() - Owner().Position());
            const Vec3 direction = Normalized(outward + Vec3{0, 0.8f, random.Float(-1.6f, 0.4f)});
            shard->SetVelocity(direction * random.Float(kLeastSpray, kMostSpray));
            shard->SetAngularVelocity(Vec3{random.Float(-1, 1), random.Float(-1, 1), 0} * kMaxAngularSpeed);
        }
    }
};

RigidBody& AddShardBody(const Shard& shard) {
    shard.object->layer = layers::kDebris;
    Collider& solid = shard.object->Add<BoxCollider>(shard.size);
    solid.bounciness = kBounciness;
    solid.friction = kFriction;
    AsTrigger(shard.object->Add<SphereCollider>(kReach));

    RigidBody& body = shard.object->Add<RigidBody>();
    body.SetMass(kMass);
    body.maxSpeed = kMaxSpeed;
    body.maxAngularSpeed = kMaxAngularSpeed;
    Freeze(body);
    return body;
}

}  // namespace

void BuildShards(Court& court) {
    // Last children, in this order: the blast needs the shards' colliders on, and the spray needs them loose.
    court.impacts.boardForce = &court.hoop.brokenBoard->AddChild("Board blast").Add<BBBForce>();
    court.impacts.boardForce->glassBreak = court.hoop.glassBreak;
    Spray& spray = court.hoop.brokenBoard->AddChild("Shard spray").Add<Spray>();

    for (const Shard& shard : court.hoop.shards) {
        spray.shards.push_back(&AddShardBody(shard));
        court.recordedBoardParts.push_back(shard.object);
    }
}

}  // namespace content
