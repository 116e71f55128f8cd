/*
 * Makes the preferences, the score and the sounds of crowd and floor, then connects them to the
 * rest of the court. BuildScoring stores what it makes in the court; WireScoring later hands the
 * score its labels, pop-ups and unlock groups, and sets up the crowd's cues. The two are separate
 * because wiring reads parts that other pieces must have filled in by then.
 */
#include "content/score/Scoring.h"

#include "content/scenes/Court.h"
#include "content/score/CrowdCues.h"
#include "content/score/Names.h"
#include "content/sound/SoundBank.h"
#include "game/impacts/CrowdSoundController.h"
#include "game/impacts/FloorPlayColl.h"
#include "game/impacts/PlayerPrefScript.h"
#include "game/impacts/Points.h"
#include "game/impacts/Score.h"

namespace content {
namespace {

/// Gives a voice to the targets that have none of their own, such as the zones.
class PopUpSound : public Component {
public:
    Score* score = nullptr;
    REQUIRED_REFERENCES(score)

    void OnEnable() override { score->PlayPopSound(); }
};

Score& BuildScore(Court& court) {
    Object& object = court.scene.Create("Score");
    AddSounds(object, SoundSet::score);
    Score& score = object.Add<Score>();
    // Sits on the score's own object; WireScoring reaches the pop-up pool through this pointer.
    score.points = &object.Add<Points>();
    score.pPrefs = court.prefs;
    score.trickNames = TrickAndTargetNames();
    score.unlockStrings = UnlockTexts();
    // Level with the athlete's hips, so that facing it does not tilt the body.
    score.hoop = &court.scene.Create("Facing point", WithY(world::kRimCentre, world::kAthleteStart.y));
    return score;
}

CrowdSoundController& BuildCrowdSound(Court& court) {
    Object& object = court.scene.Create("Crowd sound");
    AddSounds(object, SoundSet::crowd);
    auto& crowd = object.Add<CrowdSoundController>();
    crowd.pPrefs = court.prefs;
    // Has to follow AddSounds, since it takes the sounds from this object.
    crowd.sounds.CopyFrom(object);
    return crowd;
}

void WireLabels(Score& score, const Hud& hud) {
    score.height = hud.height;
    score.streak = hud.streak;
    score.score = hud.score;
    score.highScoreTxt = hud.highScore;
    score.dunkNameTxt = hud.trickLine;
    score.unlockText = hud.unlockText;
    score.unlockUIDisplay = hud.unlock;
    score.newHighScore = hud.newHighScore;
    score.restartReminder = hud.restartReminder;
    score.instantReplayReminder = hud.replayReminder;
    score.shareVidReminder = hud.shareReminder;
}

// Makes each pop-up of the HUD a moving, sounding one and adds it to the pool, in the HUD's order.
// It reads court.score and both cameras, so they must be set by now.
void WirePopUps(Points& points, const Court& court) {
    for (const ScorePopUp& popUp : court.hud.popUps) {
        auto& move = popUp.point->Add<PointMove>();
        move.point = popUp.point;
        move.floater = popUp.floater;
        move.value = popUp.value;
        move.spin = popUp.spin;
        move.sideCam = court.sideCam;
        move.mainCam = court.mainCam;
        move.amounts = PopUpTexts();
        popUp.point->Add<PopUpSound>().score = court.score;
        points.pointsPool.push_back(popUp.point);
    }
}

}  // namespace

// The preferences come first because the score and the crowd sound both copy the pointer from the
// court; made later, they would leave it null there. The floor object must already exist, as it
// only gains sounds and a component here.
void BuildScoring(Court& court) {
    court.prefs = &court.scene.Create("Preferences").Add<PlayerPrefScript>();
    court.score = &BuildScore(court);
    court.crowdSound = &BuildCrowdSound(court);
    Object& floor = *court.impacts.floor;
    AddSounds(floor, SoundSet::floor);
    court.floorSound = &floor.Add<FloorPlayColl>();
}

// Copies pointers out of the court as they are now, so a part set after this call does not reach
// the score.
void WireScoring(Court& court) {
    Score& score = *court.score;
    score.state = court.state;
    score.replay = court.recorder;
    score.helpScreens = court.help;
    score.moveOnCurve = court.moveOnCurve;
    score.bBall = court.bBall;
    score.player = court.athlete.root;
    score.LineDrawCamFocus = court.cameras.drawingFocus;
    // Goes through the slots that some piece has added objects to; the score's other groups are
    // left as they are.
    for (const auto& [slot, objects] : court.unlockGroups) score.UnlockGroup(slot) = objects;
    WireLabels(score, court.hud);
    WirePopUps(*score.points, court);
    // Needs the crowd sound from BuildScoring, as well as the ragdoll, the athlete and the HUD.
    WireCrowdCues(court);
}

}  // namespace content
