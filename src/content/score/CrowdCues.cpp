#include "content/score/CrowdCues.h"

#include "content/scenes/Court.h"
#include "engine/animation/Animator.h"
#include "game/impacts/AudioClipsScript.h"
#include "game/impacts/CheckIfBasketMade.h"
#include "game/impacts/RagdollScript.h"
#include "game/impacts/Score.h"
#include "game/player/BBall.h"
#include "game/replay/Recorder.h"

namespace content {
namespace {

/// A fall this close to the rim is one that nearly made it.
constexpr float kNearMiss = 45;

/// When the athlete goes down without taking the rim the crowd groans: louder for a near miss at the hoop
/// than for a crash anywhere else. A hang has its own cheer.
class CrowdWatch : public Component {
public:
    CrowdSoundController* crowd = nullptr;
    Object* athlete = nullptr;
    Transform* ragdollHips = nullptr;
    const RagdollScript* ragdoll = nullptr;
    REQUIRED_REFERENCES(crowd, athlete, ragdollHips, ragdoll)

    void OnAfterFrame() override {
        const bool shown = athlete->IsActiveSelf();
        if (std::exchange(wasShown_, shown) && !shown) StartRoutine(GroanAfterTheFall());
    }

private:
    // The hang takes hold of the rim just after the athlete is hidden.
    Routine GroanAfterTheFall() {
        co_await NextFrame();
        if (Recorder::Watching() || ragdoll->startLeftHandHinge || ragdoll->startRightHandHinge) co_return;
        if (Distance(ragdollHips->Position(), world::kRimCentre) < kNearMiss) {
            crowd->Ohh2();
        } else {
            crowd->Ohh1();
        }
    }

    bool wasShown_ = true;
};

/// The biggest cheer for a dunk that counts: the check under the rim has just raised the streak.
class MadeDunkCheer : public Component {
public:
    CrowdSoundController* crowd = nullptr;
    REQUIRED_REFERENCES(crowd)

    void OnPhysicsStep() override { streakBefore_ = Score::dunkStreak; }
    void OnTriggerEnter(Collider& /*other*/) override { StartRoutine(CheerIfCounted(streakBefore_)); }

private:
    Routine CheerIfCounted(int before) {
        co_await NextFrame();
        if (Score::dunkStreak > before) crowd->Cheer7();
    }

    int streakBefore_ = 0;
};

void BindClipCues(Court& court) {
    Animator& animator = *court.motion.animator;
    CrowdSoundController* crowd = court.crowdSound;
    for (const auto& [name, reaction] : std::initializer_list<std::pair<const char*, CrowdReaction>>{
             {"Swell1", &CrowdSoundController::Swell1},
             {"Cheer2", &CrowdSoundController::Cheer2},
             {"Cheer4", &CrowdSoundController::Cheer4},
             {"Cheer5", &CrowdSoundController::Cheer5}}) {
        animator.BindEvent(name, [crowd, react = reaction] { std::invoke(react, crowd); });
    }
    AudioClipsScript* ball = court.player.bounceSound->clipScript;
    animator.BindEvent("PlaySound0", [ball] { ball->PlaySound0(); });
}

}  // namespace

void WireCrowdCues(Court& court) {
    BindClipCues(court);

    auto& watch = court.crowdSound->Owner().Add<CrowdWatch>();
    watch.crowd = court.crowdSound;
    watch.athlete = court.athlete.root;
    watch.ragdollHips = &court.ragdollRig[Bone::hips];
    watch.ragdoll = court.ragdoll;

    court.impacts.basketCheck->Owner().Add<MadeDunkCheer>().crowd = court.crowdSound;

    auto& record = court.hud.newHighScore->Add<ReactWhenShown>();
    record.crowd = court.crowdSound;
    record.reaction = &CrowdSoundController::Swell2;
}

}  // namespace content
