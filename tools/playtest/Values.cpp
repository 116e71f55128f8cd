/*
 * Turns the name of a value into a function that reads one thing from the running game as text.
 * FindValue tries the fixed table first, then cuts the name at its first dot and has DottedValue
 * build a reader for it; a name that neither knows throws Malformed. The readers search the active
 * scene when they are called, not when they are made, so a name can be resolved before its subject
 * exists. A subject that is missing at that moment mostly reads as kAbsent and is not an error.
 */
#include "Values.h"

#include <fmt/core.h>

#include <map>
#include <numeric>

#include "Failure.h"
#include "Place.h"
#include "Words.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiText.h"
#include "game/common/Common.h"
#include "game/common/Slots.h"
#include "game/frontend/ColorMode.h"
#include "game/frontend/HelpScreens.h"
#include "game/frontend/TutorialScript.h"
#include "game/impacts/Points.h"
#include "game/impacts/RagdollScript.h"
#include "game/impacts/Score.h"
#include "game/player/BBall.h"
#include "game/player/IKRays.h"
#include "game/player/MoveOnCurve.h"
#include "game/player/MovementLine.h"
#include "game/player/PlayerState.h"
#include "game/props/FindCombinedSize.h"
#include "game/props/PropMove.h"
#include "game/replay/Recorder.h"

namespace playtest {

using namespace game;

namespace {

/// What a value reads in a scene that lacks its subject.
constexpr const char* kAbsent = "absent";

template <class T>
std::string Text(const T& value) {
    // fmt writes a bool as true or false, so the flags in the table become 1 or 0 before they get
    // here.
    return fmt::format("{}", value);
}

template <class Enum>
std::string NameOf(Enum value, std::initializer_list<const char*> names) {
    // The enumerator's number is the index, so each list must follow its enum from 0, in order and
    // to the end. An enumerator added in the middle would shift every later name.
    return names.begin()[static_cast<int>(value)];
}

/// Reads from the scene's first `T`, whether or not its object is active.
template <class T, class Read>
std::function<std::string()> From(Read read) {
    // The lambda is mutable because it keeps the object it found. Later reads skip the search for
    // as long as the Ref tests true; once it tests false, the next read searches the scene again.
    return [read, found = Ref<T>{}]() mutable -> std::string {
        const auto& objects = ActiveScene().Objects();
        for (std::size_t i = 0; !found && i < objects.size(); ++i) found = objects[i]->Get<T>();
        return found ? Text(read(*found)) : kAbsent;
    };
}

/// The number of props in each stack that the player has built.
std::vector<int> StackSizes() {
    // One entry for each stack: stacks of 3 and 2 props give {3, 2}, from which "stacks" reads 2
    // and "stacked" reads 5.
    std::vector<int> sizes;
    for (const auto& object : ActiveScene().Objects()) {
        const auto* stack = object->Get<FindCombinedSize>();
        // A component without children is not counted as a stack of size 0 but left out, or
        // "stacks" would count it.
        if (stack && !stack->childArray.empty()) sizes.push_back(static_cast<int>(stack->childArray.size()));
    }
    return sizes;
}

int Sum(const std::vector<int>& numbers) {
    // An empty list adds up to 0, so a scene without stacks reads 0 and not kAbsent.
    return std::accumulate(numbers.begin(), numbers.end(), 0);
}

/// An Euler angle of the active camera, from -180 to 180.
std::string ViewAngle(int axis) {
    const Camera* camera = Camera::Active();
    // The remainder folds a full turn around zero: 350 becomes -10 and 190 becomes -170, while 10
    // stays 10. A test on a small angle to either side of zero therefore needs no special case at
    // 360.
    return camera ? Text(std::remainder(EulerAngles(camera->Owner().Rotation())[axis], 360.0f)) : kAbsent;
}

const char* HangOf(const RagdollScript& ragdoll) {
    if (ragdoll.m_LFixedJoint) return ragdoll.m_RFixedJoint ? "both" : "left";
    return ragdoll.m_RFixedJoint ? "right" : "none";
}

std::string DistanceToRim() {
    const Object* athlete = ActiveScene().Landmark("athlete");
    const Object* rim = ActiveScene().Landmark("rim");
    // The height is dropped before the length is taken, so this is the distance over the ground.
    // With the athlete 3 away in x and 4 in z it reads 5, however high the rim is.
    return athlete && rim ? Text(Length(WithY(athlete->Position() - rim->Position(), 0))) : kAbsent;
}

// Unlike DistanceToRim this keeps the height: a ball 2 straight below the rim reads 2, not 0.
std::string BallToRim() {
    const Object* ball = ActiveScene().Landmark("ball");
    const Object* rim = ActiveScene().Landmark("rim");
    return ball && rim ? Text(Distance(ball->Position(), rim->Position())) : kAbsent;
}

/// What the first finger holds in the athlete's controls.
const char* HeldBy(const IKRays& rays) {
    // The order decides when several flags are set at once: hands come before feet, and both
    // before the other handles, the body, the button and the ball. Moving a line changes what such
    // a touch reads as.
    if (rays.lHandleHit) return "leftHand";
    if (rays.rHandleHit) return "rightHand";
    if (rays.lFootHandleHit) return "leftFoot";
    if (rays.rFootHandleHit) return "rightFoot";
    if (rays.handleHit) return "handle";
    if (rays.playerHit) return "body";
    if (rays.jumpButtonHit) return "jumpButton";
    return rays.ballHit ? "ball" : "none";
}

/// As "rgb" and six hexadecimal digits.
std::function<std::string()> OutfitColour(ColorMode::Part part) {
    return From<ColorMode>([part](const ColorMode& mode) {
        // The part is used as an index, so the enumerators of Part must match the order of skins.
        // The colour is fetched on each read, and two digits for each channel keep the length
        // fixed: 255, 128, 0 gives rgbff8000.
        const Color32 c = ToColor32(mode.skins[part]->material->color);
        return fmt::format("rgb{:02x}{:02x}{:02x}", c.r, c.g, c.b);
    });
}

/// The file names of all that is heard now.
std::string PlayingSounds() {
    std::string names;
    for (const auto& object : ActiveScene().Objects()) {
        for (const AudioSource* source : object->GetAll<AudioSource>()) {
            // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is
            // kept. Each name is followed by a space, the last one too: "audio/rim.wav" adds
            // "rim.wav ". Two sources playing one clip list it twice, and silence reads as empty
            // text, not kAbsent.
            if (source->IsPlaying())
                names += source->clip->Path().substr(source->clip->Path().rfind('/') + 1) + " ";
        }
    }
    return names;
}

const std::map<std::string, std::function<std::string()>>& NamedValues() {
    // Built at the first call and kept until the program ends, so the reference handed out stays
    // valid. No key holds a dot, which keeps these names apart from the dotted ones.
    static const std::map<std::string, std::function<std::string()>> values{
        {"scene", [] { return Text(ActiveScene().BuildIndex()); }},
        {"loads", [] { return Text(ActiveScene().LoadCount()); }},
        {"frames", [] { return Text(Engine::Current().clock.Frame()); }},
        {"quality", [] { return Text(Engine::Current().Quality().Index()); }},
        {"timeScale", [] { return Text(TimeScale()); }},
        {"errors", [] { return Text(ErrorCount()); }},
        {"pointer", [] { return input::Held(0) || input::Held(1) || input::Held(2) ? "down" : "up"; }},

        // The athlete
        {"state", From<PlayerState>([](const PlayerState& s) {
             return NameOf(s.currentState,
                           {"lineDraw", "idle", "walking", "running", "grounded", "prepareToJump", "jumpPose",
                            "jumpingUp", "fallingDown", "onRim", "hangingOnRim"});
         })},
        {"ball", From<BBall>([](const BBall& b) {
             return NameOf(b.currentBallState,
                           {"rightHand", "leftHand", "bothHands", "loose", "dribble", "toss"});
         })},
        {"athlete",
         From<PlayerState>([](const PlayerState& s) { return s.me->IsActive() ? "shown" : "hidden"; })},
        {"hang", From<RagdollScript>(HangOf)},
        {"toRim", DistanceToRim},
        {"ballToRim", BallToRim},
        {"held", From<IKRays>(HeldBy)},
        {"facing", From<PlayerState>([](const PlayerState& s) { return s.backToRim ? "away" : "rim"; })},
        {"power", From<MoveOnCurve>([](const MoveOnCurve& m) { return m.power; })},
        {"trickNumber", From<IKRays>([](const IKRays& r) { return r.trickNum; })},
        {"inTrick", From<IKRays>([](const IKRays& r) { return r.runningTrick ? 1 : 0; })},
        {"bounces", From<BBall>([](const BBall& b) { return b.bounceCount; })},
        {"exploded", From<BBall>([](const BBall& b) { return b.exploded ? 1 : 0; })},

        // The score
        {"streak", [] { return Text(Score::dunkStreak); }},
        {"score", From<Score>([](const Score& s) { return s.scoreInt; })},
        {"best", [] { return Text(Score::highScore); }},
        {"points", From<Score>([](const Score& s) { return s.scoreCalc; })},
        {"height", From<PlayerState>([](const PlayerState& s) { return s.maxDist; })},
        {"tricks", From<Score>([](const Score& s) { return s.dunkName; })},
        {"popUps", From<Points>([](const Points& p) {
             // Only the active objects of the pool count: with five in it and two active this
             // reads 2.
             return std::count_if(p.pointsPool.begin(), p.pointsPool.end(), std::mem_fn(&Object::IsActive));
         })},
        {"sounds", PlayingSounds},

        // Cameras and replay
        {"camera",
         From<Recorder>([](const Recorder& r) { return r.sideCam->IsEnabled() ? "side" : "main"; })},
        {"recorder", From<Recorder>([](const Recorder& r) {
             // By position: a state whose number is 2 reads as "recording".
             return NameOf(r.currentState, {"playing", "paused", "recording", "stopped"});
         })},
        {"samples", From<Recorder>([](const Recorder& r) { return r.index; })},
        {"frame", From<Recorder>([](const Recorder& r) { return r.frame; })},
        {"keys", From<Recorder>([](const Recorder& r) { return r.KeyCount(); })},
        {"fieldOfView", [] { return Camera::Active() ? Text(Camera::Active()->fieldOfView) : kAbsent; }},
        {"pitch", [] { return ViewAngle(0); }},
        {"yaw", [] { return ViewAngle(1); }},
        {"tilt", [] { return ViewAngle(2); }},
        {"video",
         [] { return !Capture().IsRecording() ? "off"
                     : Capture().IsPaused()   ? "paused"
                                              : "recording"; }},

        // Props
        {"stacks", [] { return Text(StackSizes().size()); }},
        {"stacked", [] { return Text(Sum(StackSizes())); }},
        {"line", From<MovementLine>(
                     [](const MovementLine& m) { return m.hasLine || m.hitGround ? "drawn" : "none"; })},
        {"editor", From<PropMove>([](const PropMove& e) { return e.runOneTime ? "idle" : "busy"; })},

        // The front end
        {"tutorial",
         From<TutorialScript>([](const TutorialScript& t) { return t.runTutorial ? t.tutorialCount : 0; })},
        {"streakChoice", From<HelpScreens>([](const HelpScreens& h) { return h.streak->Text(); })},
        {"bodyColour", OutfitColour(ColorMode::kBody)},
        {"shirtColour", OutfitColour(ColorMode::kShirt)},
        {"shortsColour", OutfitColour(ColorMode::kShorts)},
        {"socksColour", OutfitColour(ColorMode::kSocks)},
        {"shoesColour", OutfitColour(ColorMode::kShoes)},
    };
    return values;
}

/// `slot.N`, and `x.L`, `y.L`, `z.L`, `heading.L`, `lean.L` and `shown.L` of a landmark.
std::function<std::string()> DottedValue(const std::string& kind, const std::string& of) {
    if (kind == "slot") {
        // The number is checked while the name is resolved, so a slot outside 0 to kCount - 1
        // throws Malformed here and the reader below only ever sees a valid one.
        const int slot = Words{of}.TakeInt("the slot", 0, slots::kCount - 1);
        return [slot] { return Text(Prefs().GetInt(slots::Key(slot))); };
    }
    if (kind == "shown") return [of] { return Text(SeenAt(ActiveScene().Landmark(of)) ? 1 : 0); };
    if (kind == "lean") {
        return [of]() -> std::string {
            // The angle is between the object's own up and the world's, so an upright object reads
            // 0 and one that tips reads more, whichever way it tips.
            const Object* object = ActiveScene().Landmark(of);
            return object ? Text(Angle(object->Up(), kUp)) : kAbsent;
        };
    }
    if (kind == "heading") {
        return [of]() -> std::string {
            // This angle is not folded as ViewAngle does it: where EulerAngles gives 350, a
            // heading reads 350 but the camera's "yaw" reads -10.
            const Object* object = ActiveScene().Landmark(of);
            return object ? Text(EulerAngles(object->Rotation()).y) : kAbsent;
        };
    }
    // An empty function tells FindValue that the kind is unknown.
    if (kind != "x" && kind != "y" && kind != "z") return {};
    // The letters follow one another, so 'x', 'y' and 'z' become the indices 0, 1 and 2.
    return [of, axis = kind[0] - 'x']() -> std::string {
        const Object* object = ActiveScene().Landmark(of);
        return object ? Text(object->Position()[axis]) : kAbsent;
    };
}

}  // namespace

Value FindValue(const std::string& name) {
    Value value{name};
    if (const auto found = NamedValues().find(name); found != NamedValues().end()) {
        // This copies the reader, so each Value keeps its own found object and the table's entry
        // stays unused and empty.
        value.read = found->second;
    } else if (const std::size_t dot = name.find('.'); dot != std::string::npos && dot + 1 < name.size()) {
        // Only the first dot splits, so "x.rim.left" asks for the x of the landmark "rim.left". A
        // name that ends in its dot, such as "x.", never gets here and is refused below.
        value.read = DottedValue(name.substr(0, dot), name.substr(dot + 1));
    }
    // Both paths report failure by leaving read empty, so a Value that is returned can be called.
    // The landmark's name is not checked here; a wrong one shows only when the value is read.
    if (!value.read) throw Malformed(fmt::format("\"{}\" is not a value", name));
    return value;
}

}  // namespace playtest
