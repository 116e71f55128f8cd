#pragma once

#include "content/Content.h"

namespace game {
class Recorder;
class SideViewCameraLook;
class SmoothLookFrame;
}  // namespace game

namespace content {

/// Composes the picture. The cameras only know targets and offsets; this places the targets around the body
/// in each frame, before the cameras move.
class CameraAim : public Component {
public:
    Transform* athlete = nullptr;
    Transform* ragdollHips = nullptr;
    Object* blast = nullptr;
    Transform* body = nullptr;  ///< Kept on whichever of the two is shown.
    std::vector<Transform*> gameTargets, sideTargets;
    SmoothLookFrame* gameCam = nullptr;
    SideViewCameraLook* sideView = nullptr;
    Recorder* recorder = nullptr;
    REQUIRED_REFERENCES(athlete, ragdollHips, blast, body, gameCam, sideView, recorder)

    bool hasStands = false;

    /// Puts the targets on the body, without easing.
    void Snap();

    void OnAfterFrame() override;

private:
    bool BeforeRagdoll() const;
    Vec3 Chest() const;
    void WatchBlast();
    void PlaceTargets();

    Vec3 start_, focus_;
    float pullOut_ = 1;
    float blastAge_ = 0;
    float blastShare_ = 0;  ///< How much the blast has a say in the picture, 0..1.
    int lastAnimatedSample_ = 0;
};

/// Sets up both cameras once the streak has chosen the start spot, so that the first frame is already framed.
class OpeningShot : public Component {
public:
    CameraAim* aim = nullptr;
    SmoothLookFrame* gameCam = nullptr;
    SideViewCameraLook* sideView = nullptr;
    REQUIRED_REFERENCES(aim, gameCam, sideView)

    void OnFirstFrame() override;

private:
    void FrameDrawingView();
    void FrameGameCamera();
    void FrameCloseUps();
};

}  // namespace content
