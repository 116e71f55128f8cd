#include "engine/services/Adverts.h"

#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiImage.h"

namespace engine {
namespace {

AdvertSpot* ReadySpot(std::string_view placement) {
    auto* spot = ActiveScene().Find<AdvertSpot>();
    return spot && spot->placement == placement && !spot->IsShowing() ? spot : nullptr;
}

}  // namespace

bool IsAdvertReady(std::string_view placement) {
    return ReadySpot(placement) != nullptr;
}

void ShowAdvert(std::string_view placement, AdvertHandler handler) {
    if (AdvertSpot* spot = ReadySpot(placement))
        spot->Show(std::move(handler));
    else
        handler(AdvertResult::failed);
}

void AdvertSpot::Show(AdvertHandler handler) {
    handler_ = std::move(handler);
    shownAt_ = RealTime();
    progress->fillAmount = 0;
    screen->SetActive(true);
}

void AdvertSpot::OnFrame() {
    if (!IsShowing()) return;
    progress->fillAmount = InverseLerp(0, seconds, RealTime() - shownAt_);
    if (progress->fillAmount >= 1) Close(AdvertResult::finished);
}

void AdvertSpot::Close(AdvertResult result) {
    if (!IsShowing()) return;
    screen->SetActive(false);
    std::exchange(handler_, nullptr)(result);
}

}  // namespace engine
