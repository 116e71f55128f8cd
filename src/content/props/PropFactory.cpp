#include "content/props/PropFactory.h"

#include "content/arena/Ball.h"
#include "content/scenes/Court.h"
#include "content/sound/SoundBank.h"
#include "engine/math/Random.h"
#include "engine/render/Renderer.h"
#include "game/common/Bodies.h"
#include "game/common/Layers.h"
#include "game/common/Tags.h"
#include "game/impacts/BellGameRing.h"
#include "game/impacts/BowlingPins.h"
#include "game/impacts/CroquetGoal.h"
#include "game/props/FindCombinedSize.h"
#include "game/props/PropColl.h"
#include "game/props/PropConfig.h"
#include "game/props/PropId.h"
#include "game/props/PropNoise.h"
#include "game/props/PropStacks.h"

namespace content {
namespace {

/// How far a trigger box stands out from its prop: room for a finger, and for a hit to reach a stacked prop
/// through its stack's box. The games keep theirs tight, because a hit can turn it solid.
constexpr float kRoomy = 1, kTight = 0.15f;
/// A tree's lies within its outer leaves, or the athlete would crash in the empty air beside its crown.
constexpr float kLeafy = -3;
/// Trigger boxes dip into the floor by this share of that margin, so that a prop hears itself land even when
/// it bounces off within the physics step.
constexpr float kTriggerDip = 0.6f;
/// Slick and lively, so that a knock sends them skidding and tumbling.
constexpr float kFriction = 0.2f, kBounciness = 0.25f;
constexpr float kLoosePartMass = 4;
constexpr int kBellScoringId = 59;

/// What all the props of one kind share. The mesh is centred on the height of the prop's origin.
struct Asset {
    PropModel model;
    Vec3 origin;
    Bounds bounds;
    MeshPtr mesh, partMesh;
};

/// A prop in the making.
struct Build {
    Court& court;
    const Asset& asset;
    Object& prop;
    Object& body;  ///< The child with the mesh and the solids.

    Vec3 Local(Vec3 modelPoint) const { return modelPoint - asset.origin; }
    Object& AddPart(std::string name, Vec3 modelPoint) const {
        return prop.AddChild(std::move(name), Local(modelPoint));
    }
};

template <class Config>
PropConfig& Plain(const Build& build) {
    return build.prop.Add<Config>();
}

template <class Config>
PropConfig& Round(const Build& build) {
    auto& config = build.prop.Add<Config>();
    for (const auto& [centre, radius, length, axis] : build.asset.model.rounds) {
        if (length > 0) {
            config.capColliders.push_back(
                &build.body.Add<CapsuleCollider>(radius, length, build.Local(centre), axis));
        } else {
            config.capColliders.push_back(&build.body.Add<SphereCollider>(radius, build.Local(centre)));
        }
    }
    return config;
}

/// Frozen in its place until something sets it loose.
RigidBody& AddLooseBody(Object& part) {
    auto& body = part.Add<RigidBody>();
    body.SetMass(kLoosePartMass);
    body.angularDrag = 0.8f;
    Freeze(body);
    return body;
}

PropConfig& Rack(const Build& build) {
    auto& config = static_cast<RackConfig&>(Round<RackConfig>(build));
    Random spin;
    for (const Vec3& place : build.asset.model.partPlaces) {
        Object& ball = build.AddPart("SpareBall", place);
        ball.tag = tags::kBallProp;
        ball.SetLocalRotation(Euler(spin.Float(0, 360), spin.Float(0, 360), 0));
        AddBallModel(ball, true);
        config.ballColliders.push_back(&ball.Add<SphereCollider>(world::kBallRadius));
        config.ballColliders.back()->bounciness = 0.6f;
        config.ballRbs.push_back(&AddLooseBody(ball));
        build.court.recordedBalls.push_back(&ball);
    }
    return config;
}

PropConfig& Grill(const Build& build) {
    auto& config = build.prop.Add<GrillConfig>();
    Object& top = build.AddPart("GrillTop", build.asset.model.partPlaces.front());
    top.Add<MeshRenderer>(build.asset.partMesh);
    config.topColliders = {&top.Add<BoxCollider>(Vec3{5.8f, 2.6f, 5.8f})};
    config.topRbs = {&AddLooseBody(top)};
    build.court.recordedProps.push_back(&top);
    return config;
}

PropConfig& CroquetBall(const Build& build) {
    build.prop.Get<RigidBody>()->angularDrag = 0.6f;
    Object& mark = build.prop.AddChild("Mark");
    mark.tag = tags::kMark;
    AsTrigger(mark.Add<SphereCollider>(build.asset.origin.y));
    return Round<CroquetBallConfig>(build);
}

PropConfig& CroquetHoop(const Build& build) {
    auto& config = build.prop.Add<CroquetHoopConfig>();
    Object& frame = build.prop.AddChild("Frame");
    for (const Bounds& box : build.asset.model.boxes) {
        auto& hollow = AsTrigger(frame.Add<BoxCollider>(box.Size() + 4 * kTight, build.Local(box.center)));
        hollow.SetEnabled(false);
        config.hollowColliders.push_back(&hollow);
    }
    return config;
}

PropConfig& CroquetPeg(const Build& build) {
    Object& goal = build.prop.AddChild("Goal");
    AsTrigger(goal.Add<CapsuleCollider>(4, 2 * build.asset.origin.y));
    goal.Add<CroquetGoal>();
    return Round<CroquetGoalConfig>(build);
}

PropConfig& BellGame(const Build& build) {
    const PropModel& model = build.asset.model;
    Object& weight = build.AddPart("Weight", model.partPlaces.front());
    weight.Add<MeshRenderer>(build.asset.partMesh).castsShadow = false;
    build.court.recordedProps.push_back(&weight);

    Object& pad = build.AddPart("Pad", model.slots.front());
    AsTrigger(pad.Add<BoxCollider>(Vec3{12, 6, 10}));
    AddSounds(pad, SoundSet::bell);
    auto& ring = pad.Add<BellGameRing>();
    ring.id = kBellScoringId;
    ring.explosionPosition = &pad;
    ring.ringer = &weight;
    ring.startPos = weight.LocalPosition();
    ring.EndPos = ring.startPos + kUp * kBellTravel;
    build.court.props.bells.push_back(&ring);
    return build.prop.Add<BellGameConfig>();
}

struct Recipe {
    const char* name;  ///< It alone tells the rules the kind.
    PropModel (*model)();
    float mass;  ///< A blast pushes once for each collider, so props with many need more.
    float triggerMargin;
    SoundSet sounds;
    PropConfig& (*addConfig)(const Build&);  ///< With the parts that only this kind has.
};

// clang-format off
constexpr Recipe kRecipes[kPropTypeCount] = {
    {"Chair",             ChairModel,          12, kRoomy, SoundSet::metalProp,   Plain<ChairConfig>},
    {"BallRack",          RackModel,           36, kRoomy, SoundSet::metalProp,   Rack},
    {"ScoreTable",        TableModel,          22, kRoomy, SoundSet::woodProp,    Plain<ScoreTableConfig>},
    {"TrashCan",          TrashCanModel,        9, kRoomy, SoundSet::canProp,     Plain<TrashCanConfig>},
    {"RecycleCan",        RecycleCanModel,      9, kRoomy, SoundSet::plasticProp, Plain<RecycleCanConfig>},
    {"BowlingPinProp",    BowlingPinModel,     12, kTight, SoundSet::pinProp,     Round<BowlingPinConfig>},
    {"CroquetBallProp",   CroquetBallModel,    20, kTight, SoundSet::woodProp,    CroquetBall},
    {"CroquetHoopProp",   CroquetHoopModel,    80, kTight, SoundSet::metalProp,   CroquetHoop},
    {"CroquetGoalProp",   CroquetGoalModel,    32, kTight, SoundSet::woodProp,    CroquetPeg},
    {"BellGameProp",      BellGameModel,      600, kTight, SoundSet::woodProp,    BellGame},
    {"ParkLightProp",     LampModel,           26, kRoomy, SoundSet::metalProp,   Plain<ChairConfig>},
    {"ParkBenchProp",     BenchModel,          22, kRoomy, SoundSet::woodProp,    Plain<ChairConfig>},
    {"GrillProp",         GrillModel,          14, kRoomy, SoundSet::canProp,     Grill},
    {"ParkSign1Prop",     SignpostModel,       20, kRoomy, SoundSet::woodProp,    Plain<ChairConfig>},
    {"ParkSign2Prop",     WarningSignModel,    20, kRoomy, SoundSet::metalProp,   Plain<ChairConfig>},
    {"PicnicTProp",       PicnicTableModel,    24, kRoomy, SoundSet::woodProp,    Plain<ChairConfig>},
    {"ShackProp",         ShackModel,          40, kRoomy, SoundSet::woodProp,    Plain<ShackConfig>},
    {"PineTreeProp",      PineTreeModel,       40, kLeafy, SoundSet::treeProp,    Plain<ChairConfig>},
    {"BroadLeafTreeProp", BroadLeafTreeModel,  36, kLeafy, SoundSet::treeProp,    Plain<ChairConfig>},
};
// clang-format on

const Recipe& RecipeOf(PropType type) {
    return kRecipes[static_cast<int>(type) - 1];
}

Asset MakeAsset(PropModel model) {
    model.shape.ShadeByHeight(0, 3, 0.78f);
    Bounds bounds = model.shape.GetBounds();
    const Vec3 origin = kUp * (bounds.Max().y / 2);
    bounds.center -= origin;
    return {model, origin, bounds, Shape(model.shape).Move(-origin).ToMesh(), model.part.ToMesh()};
}

const Asset& AssetOf(PropType type) {
    static std::map<PropType, Asset> assets;
    if (const auto made = assets.find(type); made != assets.end()) return made->second;
    return assets.emplace(type, MakeAsset(RecipeOf(type).model())).first->second;
}

BoxCollider& AddTriggerBox(const Build& build, float margin) {
    const Vec3 min = WithY(build.asset.bounds.Min() - margin, -build.asset.origin.y - kTriggerDip * margin);
    const Bounds box = Bounds::FromCorners(min, build.asset.bounds.Max() + margin);
    return AsTrigger(build.prop.Add<BoxCollider>(box.Size(), box.center));
}

/// A prop with fewer than four places repeats its last, which is then never chosen.
void AddSlots(const Build& build) {
    const std::vector<Vec3>& places = build.asset.model.slots;
    auto& slots = build.prop.Add<PropStacks>();
    std::size_t index = 0;
    for (Vec3* slot :
         {&slots.localStackPos0, &slots.localStackPos1, &slots.localStackPos2, &slots.localStackPos3}) {
        *slot = build.Local(places[std::min(index++, places.size() - 1)]);
    }
}

}  // namespace

const PropModel& ModelOf(PropType type) {
    return AssetOf(type).model;
}

float StandingHeight(PropType type) {
    return AssetOf(type).origin.y;
}

Object& BuildProp(Court& court, PropType type, Vec3 place, float heading) {
    const Recipe& recipe = RecipeOf(type);
    const Asset& asset = AssetOf(type);
    Object& prop = court.scene.Create(recipe.name, place + asset.origin, AngleAxis(heading, kUp));
    prop.tag = tags::kProp;
    prop.Add<PropId>().propId = static_cast<int>(court.recordedProps.size());
    (type == PropType::croquetBall ? court.recordedBalls : court.recordedProps).push_back(&prop);

    // The solids are on an untagged child, so that only the trigger box counts as touching a prop.
    const Build build{court, asset, prop, prop.AddChild("Model")};
    build.body.Add<MeshRenderer>(asset.mesh);
    auto& body = prop.Add<RigidBody>();
    body.SetMass(recipe.mass);
    BoxCollider& trigger = AddTriggerBox(build, recipe.triggerMargin);

    PropConfig& config = recipe.addConfig(build);
    config.rb = &body;
    config.trigger = &trigger;
    for (const Bounds& box : asset.model.boxes) {
        config.colliders.push_back(&build.body.Add<BoxCollider>(box.Size(), build.Local(box.center)));
    }

    for (Collider* solid : build.body.GetAll<Collider>()) {
        solid->friction = kFriction;
        solid->bounciness = kBounciness;
    }

    prop.Add<PropColl>().parent = BuildStackGroup;
    AddSlots(build);
    AddSounds(prop, recipe.sounds);
    prop.Add<PropNoise>();
    body.Sleep();
    return prop;
}

Object& BuildPinSet(Court& court, Vec3 place, float heading) {
    constexpr float kSpacing = 7;
    Object& set = court.scene.Create("BowlingPinSet", place, AngleAxis(heading, kUp));
    AddSounds(set, SoundSet::bowling);
    auto& pins = set.Add<BowlingPins>();
    for (int row = 0, id = 0; row < 4; ++row) {
        for (int column = 0; column <= row; ++column) {
            const Vec3 spot = Vec3{column - row / 2.0f, 0, row * 0.87f} * kSpacing;
            Object& pin = BuildProp(court, PropType::bowlingPin, set.TransformPoint(spot));
            pin.SetParent(&set);

            // Wide enough to meet the floor however the pin lies, even across another.
            Object& head = pin.AddChild("Head", {0, 4, 0});
            auto& check = head.Add<BowlingPinCheck>();
            check.coll = &AsTrigger(head.Add<SphereCollider>(4.2f));
            check.bowlingPins = &pins;
            check.Id = id++;
        }
    }
    return set;
}

Object& BuildStackGroup(Scene& scene) {
    Object& group = scene.Create("Stack");
    group.tag = tags::kPropParent;
    group.layer = layers::kStack;
    group.Add<RigidBody>();
    group.Add<BoxCollider>();
    group.Add<PropColl>();
    group.Add<FindCombinedSize>().SetEnabled(false);
    return group;
}

}  // namespace content
