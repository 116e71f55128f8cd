/*
 * Holds small test behaviours that each wait for a key in their frame hook. The push and the line
 * crossing go on for as long as the key is held, while switching games, the timed move and the
 * hand pick-up answer a single press. Only the move starts a routine that carries it through later
 * frames.
 */
#include "game/devtools/KeyScripts.h"

#include "engine/ik/FullBodyIk.h"
#include "engine/ik/HandInteractions.h"
#include "engine/input/Input.h"
#include "engine/render/DebugRays.h"

namespace game {
namespace {

constexpr Color kLineColour{0, 0, 1};
constexpr float kLineSeconds = 1000;
constexpr float kLineLength = 1000;

constexpr float kMoveRate = 0.5f;
constexpr float kTrailSpeed = 0.5f;

Vec2 OnGround(Vec3 point) {
    return {point.x, point.z};
}

}  // namespace

void AddForce::OnFrame() {
    if (input::KeyHeld('n')) me->AddForce(dir);
}

void Intersect::OnFrame() {
    const Vec3 start1 = p1S->Position(), start2 = p2S->Position();
    DrawDebugRay(start1, p1E->Position() - start1, kLineColour, kLineSeconds);
    DrawDebugRay(start2, p2E->Position() - start2, kLineColour, kLineSeconds);

    const Ray line1{start1, p1E->Position() - start1};
    hit1 = Raycast(line1, kLineLength, kAllLayers);
    // The far end lies out along the line, not at the point hit, and stays as it was when the ray
    // meets nothing.
    if (hit1) length1 = line1.PointAt(kLineLength);

    if (!input::KeyHeld('p')) return;
    const std::optional<Vec2> crossing = LineIntersectionPoint(OnGround(start1), OnGround(length1),
                                                               OnGround(start2), OnGround(p2E->Position()));
    if (!crossing) return;
    intersect = *crossing;
    planeTester->SetPosition({intersect.x, planeTester->Position().y, intersect.y});
}

std::optional<Vec2> Intersect::LineIntersectionPoint(Vec2 ps1, Vec2 pe1, Vec2 ps2, Vec2 pe2) {
    // Each line is written as ax + by = c. For (0,0)-(2,2) and (0,2)-(2,0), a, b and c are 2, -2,
    // 0 and -2, -2, -4, so `det` is -8 and the crossing is (1,1).
    const float a1 = pe1.y - ps1.y, b1 = ps1.x - pe1.x, c1 = a1 * ps1.x + b1 * ps1.y;
    const float a2 = pe2.y - ps2.y, b2 = ps2.x - pe2.x, c2 = a2 * ps2.x + b2 * ps2.y;
    const float det = a1 * b2 - a2 * b1;
    // Rounding leaves parallel lines a tiny angle, which would send the point off to nowhere.
    constexpr float kLeastSine = 1e-5f;
    // Scaling by both lengths makes the limit one of angle, and a line of no length also counts as
    // parallel.
    if (std::abs(det) <= kLeastSine * std::hypot(a1, b1) * std::hypot(a2, b2)) return {};
    return Vec2{b2 * c1 - b1 * c2, a1 * c2 - a2 * c1} / det;
}

void MiniGames::OnFrame() {
    if (input::KeyPressed('l')) NextGame();
}

void MiniGames::NextGame() {
    const int count = static_cast<int>(miniGames.size());
    const std::size_t listed =
        std::min({miniGamePos.size(), miniGameRot.size(), startPos.size(), startRot.size()});
    // Nothing is touched unless every list covers every game. Having no games also stops here,
    // before the division by `count`.
    if (listed < miniGames.size() || id < 0 || id >= count) return;

    miniGames[id]->SetActive(false);
    miniGames[id]->SetPose(startPos[id], startRot[id]);
    id = (id + 1) % count;
    miniGames[id]->SetActive(true);
    miniGames[id]->SetPose(miniGamePos[id], Euler(miniGameRot[id]));
}

void MoveTest::OnFrame() {
    if (!input::KeyPressed('q')) return;
    moveTime = moveTime2 = moveTime3 = 0;
    StartRoutine("Move", Move());
}

Routine MoveTest::Move() {
    while (moveTime < 1) {
        // The whole way takes 2 s and each leg 1 s. `moveTime` ends the loop, so `obj` stops
        // wherever its 0.5 units a second have brought it.
        moveTime = MoveTowards(moveTime, 1, kMoveRate * FrameTime());
        if (moveTime2 < 1) {
            moveTime2 = MoveTowards(moveTime2, 1, FrameTime());
            followObj->SetPosition(Lerp(startPos->Position(), midPos->Position(), moveTime2));
        } else {
            moveTime3 = MoveTowards(moveTime3, 1, FrameTime());
            followObj->SetPosition(Lerp(midPos->Position(), endPos->Position(), moveTime3));
        }
        obj->SetPosition(MoveTowards(obj->Position(), followObj->Position(), kTrailSpeed * FrameTime()));
        co_await NextFrame();
    }
}

void PickUpTest::OnFrame() {
    if (!input::KeyPressed('l')) return;
    ik->leftHand.target = nullptr;
    ik->leftHand.position = tempTarget->Position();
    interaction->Start(Hand::left, *obj, false);
    interaction->Start(Hand::right, *obj, false);
}

}  // namespace game
