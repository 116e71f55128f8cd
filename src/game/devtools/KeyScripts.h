#pragma once

#include <optional>

#include "engine/physics/Physics.h"
#include "game/common/Common.h"

/// Development scripts that are worked with a key. No shipped scene carries them.
namespace game {

/// Pushes a body while N is held.
class AddForce : public Component {
public:
    RigidBody* me = nullptr;
    Vec3 dir = kForward;
    REQUIRED_REFERENCES(me)

    void OnFrame() override;
};

/// Shows two lines and, while P is held, puts `planeTester` where they cross on the ground. The first line is
/// only taken up when it runs into something.
class Intersect : public Component {
public:
    Transform *p1S = nullptr, *p1E = nullptr;
    Transform *p2S = nullptr, *p2E = nullptr;
    Transform* planeTester = nullptr;
    REQUIRED_REFERENCES(p1S, p1E, p2S, p2E, planeTester)

    Vec2 intersect;
    std::optional<RayHit> hit1;
    Vec3 length1;  ///< The far end of the first line.

    /// Of the two endless lines; nothing when they are parallel.
    static std::optional<Vec2> LineIntersectionPoint(Vec2 ps1, Vec2 pe1, Vec2 ps2, Vec2 pe2);

    void OnFrame() override;
};

/// Key L puts one mini-game away and sets up the next. Each list has an entry for every game.
class MiniGames : public Component {
public:
    std::vector<Transform*> miniGames;
    std::vector<Vec3> miniGamePos;
    std::vector<Vec3> miniGameRot;  ///< Euler angles.
    std::vector<Vec3> startPos;
    std::vector<Quat> startRot;
    int id = 0;

    void NextGame();

    void OnFrame() override;
};

/// Key Q sends `followObj` through three points, with `obj` trailing it.
class MoveTest : public Component {
public:
    Transform *obj = nullptr, *followObj = nullptr;
    Transform *startPos = nullptr, *midPos = nullptr, *endPos = nullptr;
    REQUIRED_REFERENCES(obj, followObj, startPos, midPos, endPos)

    float moveTime = 0, moveTime2 = 0, moveTime3 = 0;  ///< 0..1 along the whole way and along its two legs.

    void OnFrame() override;

private:
    Routine Move();
};

/// Key L sends both hands to `obj`.
class PickUpTest : public Component {
public:
    InteractionTarget* obj = nullptr;
    HandInteractions* interaction = nullptr;
    FullBodyIk* ik = nullptr;
    Transform* tempTarget = nullptr;
    REQUIRED_REFERENCES(obj, interaction, ik, tempTarget)

    void OnFrame() override;
};

}  // namespace game
