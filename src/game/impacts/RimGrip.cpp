#include "game/impacts/RimGrip.h"

#include "engine/physics/Joints.h"
#include "game/replay/Recorder.h"

namespace game {

void RimGrip::OnAfterFrame() {
    if (!*joint || Recorder::Watching()) return;
    for (Transform* finger : fingers)
        finger->SetLocalRotation(RotateTowards(finger->LocalRotation(), curl, curlSpeed * FrameTime()));
}

}  // namespace game
