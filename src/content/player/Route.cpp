// The athlete's way to the hoop: the drawn lines, the run along them, and the points of the flight.
#include "content/player/Pieces.h"
#include "content/sound/SoundBank.h"
#include "engine/render/LineRenderer.h"
#include "game/common/Layers.h"
#include "game/common/Tags.h"
#include "game/player/IKRays.h"
#include "game/player/MoveOnCurve.h"
#include "game/player/MovementLine.h"
#include "game/player/RunOnCurve.h"

namespace content::player {
namespace {

using world::kRimCentre;

/// The marker keeps about the athlete's pace by itself, so it is seldom pushed and the turns are smooth.
constexpr float kMarkerSpeed = 30;
constexpr float kMarkerStartsAhead = 0.8f;  ///< Metres.

// Landing spots, from the rim
constexpr Vec3 kFrontLanding{0, -10, -7};
constexpr Vec3 kSideLanding{-5.5f, -10, -4.5f};
/// Toward +x the ball in the right hand is on the board's side of the body: a landing as close as on the
/// other side puts it into the glass before the slam.
constexpr Vec3 kBoardSideLanding{5.5f, -10, -6.5f};

/// The take-off zone beside the rim toward +x, from the rim; the other mirrors it.
constexpr Vec3 kSideZoneCentre{110, 0, 35};
constexpr Vec3 kSideZoneSize{200, 100, 110};
/// The ring and the board behind it.
constexpr Vec3 kNearHoopCentre{0, 4, 2};
constexpr Vec3 kNearHoopSize{4, 12, 8};
constexpr Vec3 kProbeSize{4, 7, 4};

LineRenderer& AddLine(Object& object) {
    auto& line = object.Add<LineRenderer>();
    StyleAsDrawnLine(line);
    line.SetEnabled(false);
    return line;
}

/// A box that is only measured, and meets nothing.
Collider& AddGauge(Object& parent, const char* name, Vec3 centre, Vec3 size) {
    auto& box = parent.AddChild(name, centre).Add<BoxCollider>(size);
    box.SetEnabled(false);
    return box;
}

Vec3 Mirrored(Vec3 v) {
    return {-v.x, v.y, v.z};
}

void BuildLines(Court& court) {
    Object& drawing = *(court.player.drawing = &court.scene.Create("Drawing"));
    MovementLine& line = *(court.moveLine = &drawing.AddChild("Movement line").Add<MovementLine>());
    line.player = court.athlete.root;
    line.floor = court.impacts.floor;
    // Props stop the ray too, so that picking one up begins no line.
    line.myLayers = MaskOf(layers::kGroundCheck, layers::kDefault, layers::kStack);
    line.lineMat = LineMaterial();
    line.lineRenderer = &AddLine(drawing.AddChild("First line"));
    line.lineRenderer2 = &AddLine(drawing.AddChild("Second line"));

    // Outside the drawing, which the start button puts away: the rim line is shown while it is run.
    Object& toRim = court.scene.Create("Rim line");
    court.moveLineToRim = &toRim.Add<MovementLineToRim>();
    court.moveLineToRim->lineRenderer = &AddLine(toRim);
    court.moveLineToRim->lineMat = line.lineMat;
    court.moveLineToRim->player = line.player;
}

}  // namespace

void BuildApproach(Court& court) {
    BuildLines(court);

    Object& root = *court.athlete.root;
    RunOnCurve& run = *(court.runOnCurve = &root.Add<RunOnCurve>());
    run.player = &root;
    run.lookObj = &root.AddChild("Run marker", kForward * kMarkerStartsAhead);
    run.underRim = &court.scene.Create("Under the rim", WithY(kRimCentre, 0));
    run.playerOffset = kUp * world::kAthleteStart.y;
    run.controlTime = kMarkerSpeed;
    run.ballVis = court.ikRays->ball.ballVis;
    run.moveLine = court.moveLine;
    run.moveLineToRim = court.moveLineToRim;
    run.state = court.state;
    run.anims = court.anims;
    run.bBall = court.bBall;
    run.ikRays = court.ikRays;

    court.moveLine->runOnCurve = court.ikRays->scripts.runOnCurve = &run;
    court.ikRays->scripts.moveline = court.moveLine;
}

void BuildFlight(Court& court) {
    Object& root = *court.athlete.root;
    AddSounds(root, SoundSet::jump);
    MoveOnCurve& jump = *court.moveOnCurve;
    jump.me = &root;
    jump.rb = root.Get<RigidBody>();
    jump.anim = court.motion.animator;
    jump.fbik = court.motion.ik;
    // A prop in front of the athlete takes the touch, so that picking it up arms no jump.
    jump.myMask = MaskOf(layers::kAthlete, layers::kBall, layers::kTouch, layers::kDefault, layers::kStack);
    jump.ballVis = court.ikRays->ball.ballVis;
    jump.state = court.state;
    jump.bBall = court.bBall;
    jump.runOnCurve = court.runOnCurve;
    jump.ikRays = court.ikRays;
    jump.ikControl = court.ikControl;
    court.ikRays->scripts.moveOnCurve = &jump;

    jump.starter = &root;
    // The lift would end with a jolt near the landing spot, which on the way up passes for the fall.
    jump.addY = {};

    // Left and right are the hoop's, as it faces the court: a take-off lands on its own side.
    Object& points = court.scene.Create("Flight points", kRimCentre);
    jump.mid = &points.AddChild("Flight control point");
    jump.ender = jump.endTarget = &points.AddChild("Landing target", kFrontLanding);
    jump.targetObjLeft = &points.AddChild("Left landing", kBoardSideLanding);
    jump.targetObjRight = &points.AddChild("Right landing", kSideLanding);
    jump.rightSide = &AddGauge(points, "Right side", kSideZoneCentre, kSideZoneSize);
    jump.leftSide = &AddGauge(points, "Left side", Mirrored(kSideZoneCentre), kSideZoneSize);
    jump.nearHoopColl = &AddGauge(points, "Near the hoop", kNearHoopCentre, kNearHoopSize);
    jump.playerRefColl = &AddGauge(points, "Landing probe", {}, kProbeSize);
    jump.playerRefCube = &jump.playerRefColl->Owner();
}

}  // namespace content::player
