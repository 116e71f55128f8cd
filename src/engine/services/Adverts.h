#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace engine {

enum class AdvertResult { failed, skipped, finished };
using AdvertHandler = std::function<void(AdvertResult)>;

/// The scene has a spot for that placement, and it is not showing.
bool IsAdvertReady(std::string_view placement);
/// `handler` is called once, when the advert closes, or at once with `failed` when none is ready. It is
/// dropped if the scene is unloaded first.
void ShowAdvert(std::string_view placement, AdvertHandler handler);

/// The local advert provider: a screen of the game's own, shown for a few seconds. It uses no network.
class AdvertSpot : public Component {
public:
    std::string placement;
    float seconds = 5;         ///< Of real time.
    Object* screen = nullptr;  ///< Inactive until shown; it should shield the game from touches.
    UiImage* progress = nullptr;

    bool IsShowing() const { return handler_ != nullptr; }
    void Show(AdvertHandler handler);
    void Skip() { Close(AdvertResult::skipped); }

    void OnFrame() override;
    REQUIRED_REFERENCES(screen, progress)

private:
    void Close(AdvertResult result);

    AdvertHandler handler_;
    float shownAt_ = 0;
};

}  // namespace engine
