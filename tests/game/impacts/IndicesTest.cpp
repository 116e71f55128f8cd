#include <gmock/gmock.h>

#include "ScoreFixture.h"
#include "engine/physics/Collider.h"
#include "game/common/Tags.h"
#include "game/impacts/BowlingPins.h"
#include "game/player/HandZones.h"

namespace game {
namespace {

/// Indices into the rules' tables: a bad one that the scene sets stops the load by name, and one that only
/// comes in play is an error line and nothing more.
class IndicesTest : public ScoreFixture {
protected:
    ColliderStateChange& AddZone(Scene& s) {
        ColliderStateChange& zone = s.Create("Zone").Add<ColliderStateChange>();
        zone.lHandState = &s.Create("Left").Add<LeftHandState>();
        zone.rHandState = &s.Create("Right").Add<RightHandState>();
        return zone;
    }
    BowlingPinCheck& AddPin(Scene& s) {
        BowlingPinCheck& pin = s.Create("Pin").Add<BowlingPinCheck>();
        pin.bowlingPins = &s.Create("Pins").Add<BowlingPins>();
        pin.coll = &pin.Owner().Add<SphereCollider>(1);
        return pin;
    }
    /// A collider with this tag, to hand to a trigger.
    Collider& Toucher(const char* tag) {
        Object& toucher = scene.Create("Toucher");
        toucher.tag = tag;
        return toucher.Add<SphereCollider>(1);
    }
};

TEST_F(IndicesTest, ABadIndexFromTheSceneStopsTheLoadWithTheComponentAndTheField) {
    const struct {
        std::function<void(Scene&)> build;
        const char* error;
    } cases[] = {
        {[&](Scene& s) { AddZone(s).pos = ColliderStateChange::kPositions; },
         "ColliderStateChange on \"Zone\" has its pos at 6, outside 0 to 5"},
        {[&](Scene& s) { AddPin(s).Id = -1; }, "BowlingPinCheck on \"Pin\" has its Id at -1, outside 0 to 9"},
        {[&](Scene&) {
             Build();
             score->trickNames.resize(40);
         },
         "Score on \"Score\" has its trickNames with 40 entries, where it needs 93"},
        {[&](Scene& s) { s.Create("Prefs").Add<PlayerPrefScript>().prefNames.resize(12); },
         "PlayerPrefScript on \"Prefs\" has its prefNames with 12 entries, where it needs 32"},
    };
    for (const auto& c : cases) {
        EXPECT_THAT([&] { Load(c.build); }, testing::ThrowsMessage<SceneError>(testing::HasSubstr(c.error)));
    }
}

TEST_F(IndicesTest, ABadIndexInPlayIsOneErrorLineAndChangesNothing) {
    ColliderStateChange* zone = nullptr;
    BowlingPinCheck* pin = nullptr;
    Load([&](Scene& s) {
        Build();
        zone = &AddZone(s);
        pin = &AddPin(s);
    });
    RunFrames();
    const struct {
        const char* what;
        std::function<void()> act;
    } cases[] = {
        {"a trick number from a clip", [&] { score->AddToTrickList(Score::kNameCount); }},
        {"a slot read", [&] { EXPECT_EQ(prefs.GetPref(slots::kCount), 0); }},
        {"a slot written", [&] { prefs.AssignSavePref(-1, 5); }},
        {"a hand zone changed in play",
         [&] {
             zone->pos = 9;
             zone->OnTriggerEnter(Toucher(tags::kLHandHandle));
         }},
        {"a pin changed in play",
         [&] {
             pin->Id = 10;
             pin->OnTriggerEnter(Toucher(tags::kFloor));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int errors = Errors();
        c.act();
        RunFrames();
        EXPECT_EQ(Errors(), errors + 1);
    }
    EXPECT_EQ(score->dunkName, "");
    EXPECT_EQ(score->scoreCalc, 0);
    EXPECT_EQ(zone->lHandState->lastStateChange, 0);
    EXPECT_EQ(std::ranges::count(pin->bowlingPins->pins, 1), 0);
}

}  // namespace
}  // namespace game
