/*
 * A press casts a ray from the active camera and remembers the object it hits in the scene's own
 * system; the release then goes to that same object, wherever the pointer is by that time.
 */
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsFrame.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

struct TouchedCollider : SceneSystem {
    Ref<Object> object;
};

Object* ObjectUnderPointer() {
    const Camera* camera = Camera::Active();
    if (!camera) return nullptr;
    const std::optional<RayHit> hit = Raycast(camera->ScreenPointToRay(input::Pointer()), camera->farClip);
    return hit ? &hit->collider->Owner() : nullptr;
}

}  // namespace

void DeliverColliderTouches() {
    Ref<Object>& touched = ActiveScene().System<TouchedCollider>().object;
    if (input::Pressed(0)) {
        touched = ObjectUnderPointer();
        if (touched) touched->Notify(&Component::OnTouched);
    } else if (touched && !input::Held(0)) {
        // The slot is emptied before the handler runs, so one press gets one release.
        std::exchange(touched, nullptr)->Notify(&Component::OnTouchEnded);
    }
}

}  // namespace engine
