#include "game/impacts/Points.h"

#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiAnimation.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "game/common/Entry.h"

namespace game {
namespace {

constexpr float kReferenceWidth = 2208;
constexpr float kSideStep = 200;
constexpr float kRiseSpeed = 100;
constexpr float kRiseShare = 0.75f;  ///< Of the screen's height.

/// A pop-up starts between these shares of the screen, however far the side step would carry it.
constexpr Vec2 kLowestStart{0.1f, 0.08f}, kHighestStart{0.9f, 0.75f};

}  // namespace

void Points::GetPoints(int amount, Vec3 place) {
    const auto idle = std::find_if(pointsPool.begin(), pointsPool.end(),
                                   [](const Object* points) { return !points->IsActiveSelf(); });
    if (idle == pointsPool.end()) return;
    if ((*idle)->GetInChildren<PointMove>(/*includeInactive=*/true)->Placement(amount, place))
        (*idle)->SetActive(true);
}

bool PointMove::Placement(int amount, Vec3 place) {
    const std::string* text = EntryOf(amounts, amount, "Pop-up");
    if (!text) return false;
    value->SetText(*text);
    const Camera* camera = mainCam && !sideCam->IsEnabled() ? mainCam : sideCam;
    const Vec2 beside = Vec2(camera->WorldToScreenPoint(place)) + Vec2(offsetter, 0);
    point->SetPosition({glm::clamp(beside, kLowestStart * ScreenSize(), kHighestStart * ScreenSize()), 0});
    return true;
}

void PointMove::OnEnable() {
    Offset.Attach(this, &PointMove::Mover);
    floater->SetAnchoredPosition({});
    spinHeight = ScreenSize().y * kRiseShare;
    StartRoutine(ShutOff());
    Offset.Raise();
}

void PointMove::OnDisable() {
    Offset.Detach(this, &PointMove::Mover);
}

void PointMove::Mover() {
    percent = kReferenceWidth / ScreenSize().x;
    offsetter = percent * (switcher ? -kSideStep : kSideStep);
    switcher = !switcher;
}

Routine PointMove::ShutOff() {
    while (floater->AnchoredPosition().y < spinHeight) {
        floater->SetAnchoredPosition(floater->AnchoredPosition() + Vec2(0, kRiseSpeed * FrameTime()));
        co_await NextFrame();
    }
    spin->Stop();
    spin->Rewind();
    point->SetActive(false);
}

}  // namespace game
