#include "Game.h"
#include "content/World.h"
#include "game/common/Bodies.h"
#include "game/common/Tags.h"
#include "game/impacts/RagdollScript.h"

namespace bench {
namespace {

using namespace content;

constexpr float kPower = 150000;
constexpr float kRadius = 400;

/// Takes props out of the spawn menu's pools and lays them out in rows down the court. Returns how many.
int LayOutPooledProps(Scene& scene, int most) {
    constexpr int kPerRow = 12;
    constexpr float kSpacing = 24;
    constexpr Vec3 kFirstPlace{-160, 16, -110};
    int count = 0;
    for (const auto& object : scene.Objects()) {
        if (count == most || !object->HasTag(tags::kProp) || object->IsActiveSelf()) continue;
        object->SetPosition(kFirstPlace + Vec3{count % kPerRow, 0, -count / kPerRow} * kSpacing);
        object->SetActive(true);
        ++count;
    }
    return count;
}

/// The court's own props and the ragdoll, with up to this many pooled props: the rows show how the cost
/// grows.
void BlastAmongProps(benchmark::State& state) {
    for ([[maybe_unused]] auto once : state) {
        Game game{100};
        Scene& scene = game.app.scene;
        state.counters["pooled"] = LayOutPooledProps(scene, static_cast<int>(state.range(0)));
        game.Play("wait 3");
        scene.Find<RagdollScript>()->PlaceRagdoll({});
        Blast(kPower, WithY(world::kAthleteStart, 1), kRadius);
        Report(state, game.TimeFrames("wait 4", false));
    }
}

BENCHMARK(BlastAmongProps)->Apply(Once)->ArgName("most")->Arg(0)->Arg(25)->Arg(1000);

}  // namespace
}  // namespace bench
