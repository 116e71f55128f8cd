#include "Game.h"
#include "content/props/PropFactory.h"
#include "content/scenes/Court.h"
#include "game/common/Bodies.h"
#include "game/common/Tags.h"
#include "game/impacts/RagdollScript.h"

namespace bench {
namespace {

using namespace content;

constexpr float kPower = 150000;
constexpr float kRadius = 400;

/// Takes props out of the spawn menu's pools and lays them out in rows down the court. Returns how many.
int LayOutPooledProps(Scene& scene) {
    constexpr int kPerRow = 12;
    constexpr float kSpacing = 24;
    constexpr Vec3 kFirstPlace{-160, 16, -110};
    int count = 0;
    for (const auto& object : scene.Objects()) {
        if (!object->HasTag(tags::kProp) || object->IsActiveSelf()) continue;
        object->SetPosition(kFirstPlace + Vec3{count % kPerRow, 0, -count / kPerRow} * kSpacing);
        object->SetActive(true);
        ++count;
    }
    return count;
}

/// The court's own props, all the pooled ones and the ragdoll, on the arena and in the park.
void BlastAmongProps(benchmark::State& state) {
    for ([[maybe_unused]] auto once : state) {
        Game game{100, static_cast<int>(state.range(0))};
        Scene& scene = game.app.scene;
        state.counters["pooled"] = LayOutPooledProps(scene);
        game.Play("wait 3");
        scene.Find<RagdollScript>()->PlaceRagdoll({});
        Blast(kPower, WithY(world::kAthleteStart, 1), kRadius);
        Report(state, game.TimeFrames("wait 4", false));
    }
}

/// Nothing but the floor and this many chairs, kept tumbling: the rows show how the physics' cost grows.
void AwakeProps(benchmark::State& state) {
    constexpr int kPerRow = 12, kFrames = 600, kFramesPerKick = 30;
    constexpr float kSpacing = 22;
    for ([[maybe_unused]] auto once : state) {
        Engine app{{}};
        std::vector<RigidBody*> bodies;
        app.scene.Define(0, [&](Scene& scene) {
            Court court{scene, world::Venue::arena};
            BuildGround(court);
            for (int i = 0; i < state.range(0); ++i) {
                const Vec3 place = Vec3{-140, 0, 100} + Vec3{i % kPerRow, 0, -i / kPerRow} * kSpacing;
                bodies.push_back(BuildProp(court, PropType::chair, place).Get<RigidBody>());
            }
        });
        app.scene.LoadNow(0);
        SetTimeScale(1.2f);
        std::vector<double> times;
        for (int frame = 0; frame < kFrames; ++frame) {
            for (std::size_t i = frame % kFramesPerKick; i < bodies.size(); i += kFramesPerKick) {
                bodies[i]->SetVelocity(kUp * 16.0f);
                bodies[i]->SetAngularVelocity(kRight * 3.0f);
            }
            times.push_back(Time([&] { app.RunFrame(); }));
        }
        Report(state, times);
    }
}

BENCHMARK(BlastAmongProps)->Apply(Once)->Arg(2)->Arg(3);
BENCHMARK(AwakeProps)->Apply(Once)->Arg(60)->Arg(120)->Arg(240);

}  // namespace
}  // namespace bench
