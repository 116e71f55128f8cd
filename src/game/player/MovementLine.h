#pragma once

#include <memory>

#include "game/common/Common.h"
#include "game/common/StateMachine.h"

namespace game {

class RunOnCurve;

/// The slot that the next drawing fills.
enum class LineState { line1, line2 };

/// Turns a finger's path over the court into the curve that the athlete runs along. Slot 1 takes the line
/// drawn before the run; lines drawn while running alternate between the slots.
class MovementLine : public Component, public StateMachine<LineState> {
public:
    using LineState = game::LineState;
    using Line = Event<>;

    static inline Line LineDraw;  ///< A tap has made a straight line in slot 1.

    Transform* player = nullptr;
    RunOnCurve* runOnCurve = nullptr;
    Camera* cam = nullptr;
    bool useSideViewCam = false;
    Object* floor = nullptr;
    LayerMask myLayers = kDefaultRaycastLayers;
    std::shared_ptr<Material> lineMat;
    int numberOfPoints = 20;

    LineRenderer* lineRenderer = nullptr;
    std::vector<Vec3> linePoints;
    Vec3 start, middle, end;
    Vec3 startPlace;            ///< `start` at the moment the line was finished.
    bool addStartPoint = true;  ///< The next ground point is taken however near it is.

    LineRenderer* lineRenderer2 = nullptr;
    std::vector<Vec3> linePoints2;
    Vec3 start2, middle2, end2;
    Vec3 startPlace2;
    bool addStartPoint2 = true;
    REQUIRED_REFERENCES(player, runOnCurve, cam, floor, lineRenderer, lineRenderer2)

    Vec3 rayPos;  ///< The last ground point under the finger.
    bool hitGround = false;
    bool hasLine = false;

    static constexpr Vec3 kTutorialPoint{-17.945f, 0.15f, -46.354f};
    /// Makes the tutorial's tap line in slot 1.
    void TutorialLine();
    void Reset();

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    /// The fields of one slot.
    struct Slot {
        LineState id;
        LineRenderer& renderer;
        std::vector<Vec3>& points;
        Vec3 &start, &middle, &end, &startPlace;
        bool& addStartPoint;
    };

    Slot SlotOf(LineState id);
    void AnchorAtFeet(const Slot& slot);
    void SampleGround(const Slot& slot);
    void AddRayPos(const Slot& slot);
    void Finish(const Slot& slot);
    /// Make a straight line to the touched point, in slot 1 and slot 2.
    void ClickPointMove() { TapLine(SlotOf(LineState::line1)); }
    void ClickPointMove2() { TapLine(SlotOf(LineState::line2)); }
    void TapLine(const Slot& slot);
    void HandToRun(const Slot& slot, bool switchSlot);
    void Draw(const Slot& slot);
};

/// Shows the run's last curve, to the point under the rim. `RunOnCurve` writes its points.
class MovementLineToRim : public Component {
public:
    Vec3 start, middle, end;
    LineRenderer* lineRenderer = nullptr;
    std::shared_ptr<Material> lineMat;
    int numberOfPoints = 20;
    Transform* player = nullptr;
    Camera* camMain = nullptr;

    void Reset();

    void OnFirstFrame() override;
    void OnFrame() override;
};

}  // namespace game
