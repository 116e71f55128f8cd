#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Ui.h"

namespace engine {
namespace {

/// The ordinary control behind an immediate button. It hides in the first frame that does not ask for it.
class OnDemand : public Component {
public:
    std::int64_t askedFrame = 0;
    std::int64_t clickedFrame = -1;

    void OnAfterFrame() override {
        if (askedFrame != FrameCount()) Owner().SetActive(false);
    }
};

Object& MakeButton(Object& root, const std::string& name, const std::string& caption) {
    Object& object = AddUiRect(root, name).Owner();
    auto& state = object.Add<OnDemand>();
    object.Add<UiImage>().color = Rgb(0x303030, 0.85f);
    object.Add<UiButton>().onClick = [&state] { state.clickedFrame = FrameCount(); };
    AddUiRect(object, "Caption").Owner().Add<UiText>(caption, TextStyle{Font::body, 18});
    return object;
}

}  // namespace

bool ImmediateButton(Rect pixels, const std::string& caption) {
    Object& root = UiRoot(ActiveScene());
    const std::string name = "Immediate " + caption;
    Object* object = root.Find(name);
    if (!object) object = &MakeButton(root, name, caption);

    const float scale = root.Scale().x;
    object->Get<UiRect>()->Place(
        {anchors::kTopLeft, Vec2{pixels.x, -pixels.y} / scale, pixels.Size() / scale});
    object->SetActive(true);
    auto& state = *object->Get<OnDemand>();
    state.askedFrame = FrameCount();
    return state.clickedFrame == FrameCount();
}

}  // namespace engine
