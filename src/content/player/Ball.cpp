// The two balls: the one that the rules move and the one that is seen.
#include "content/arena/Ball.h"

#include "content/player/Pieces.h"
#include "content/sound/SoundBank.h"
#include "game/common/Layers.h"
#include "game/common/Tags.h"
#include "game/impacts/AudioClipsScript.h"
#include "game/player/BBall.h"
#include "game/player/BallGrips.h"
#include "game/player/IKRays.h"

namespace content::player {
namespace {

/// Both balls have the rig's scale, in the hands and out of them.
constexpr float kRadius = world::kBallRadius / world::kUnitsPerMetre;
/// Where the logical ball rides until it is touched: by the chest, clear of the floor and of the hoop.
constexpr Vec3 kCarriedAt{0.2f, 0.3f, 0.1f};
/// A dribble only just reaches the floor.
constexpr float kBounceSensorRadius = kRadius * 1.25f;

Object& BuildVisibleBall(Court& court) {
    Object& seen = AddTagged(*court.motion.ballBone, "Visible ball", tags::kBallMake, layers::kBall);
    AddBallModel(seen);
    AddFrozenBody(seen);
    AsTrigger(seen.Add<SphereCollider>(kBounceSensorRadius));
    AddSounds(seen, SoundSet::ballBounce);
    court.player.bounceSound = &seen.Add<BallFloorTrigger>();
    court.player.bounceSound->clipScript = &seen.Add<AudioClipsScript>();
    LetNetFeel(court.hoop, seen);
    court.scene.SetLandmark("ball", seen);
    return seen;
}

InteractionTarget& BuildGrips(Court& court) {
    auto& grips = court.athlete.root->AddChild("Ball grips").Add<BallGrips>();
    grips.ball = court.bBall->me;
    grips.ballVis = court.bBall->ballVis;
    grips.ik = court.motion.ik;
    return AddBallGrips(grips.Owner());
}

/// This athlete's hand carries the ball only about 0.3 m past the middle of the chest, so the ball changes
/// hands sooner than the controller's defaults say. Dragged any farther out, the chest turns after it.
void TuneHandSwitches(IKRays& rays) {
    rays.ball.damper = 0.22;
    rays.ball.damperAboveHead = 0.2;
    rays.ball.damperBehindBack = 0.16;
    rays.ball.bothHandRange = 0.09;
    rays.player.leftArmExtendLimit = rays.player.rightArmExtendLimit = 8.5f;
}

}  // namespace

void BuildBall(Court& court) {
    Object& logical = AddTagged(*court.athlete.root, "Ball", tags::kBall, layers::kBall, kCarriedAt);
    AddSounds(logical, SoundSet::ball);

    BBall& ball = *(court.bBall = &logical.Add<BBall>());
    ball.me = &logical;
    ball.ballVis = &BuildVisibleBall(court);
    ball.rb = &AddFrozenBody(logical);
    ball.bBallCollider = &AddBallSolid(*ball.rb, kRadius);
    ball.player = court.athlete.root;
    ball.explosionEffect = court.explosion.root;
    ball.ikRays = court.ikRays;

    IKRays& rays = *court.ikRays;
    rays.scripts.bBall = &ball;
    rays.scripts.ballTarget = &BuildGrips(court);
    rays.ball.ball = &logical;
    rays.ball.ballVis = ball.ballVis;
    rays.ballVisRb = ball.rb;
    TuneHandSwitches(rays);
}

}  // namespace content::player
