/*
 * Turns a parent and its child props into one rigid body and back into loose props. Combining
 * freezes the children, fits a single solid box around what they render and gives the parent their
 * total mass; scattering freezes the parent, releases the listed props and unparents them.
 * Membership is read from the tag of a prop's parent, so it ends once the prop is detached.
 */
#include "game/props/StackBody.h"

#include "engine/render/Renderer.h"
#include "game/common/Bodies.h"
#include "game/common/Tags.h"

namespace game {
namespace {

constexpr float kDropHeight = 10;

/// Freezes a prop with its loose parts, switches its trigger box off and returns its mass.
float StowProp(const Object& prop) {
    FreezeBodyOf(prop);
    if (auto* box = prop.Get<BoxCollider>()) box->SetEnabled(false);
    for (const Object* part : prop.Children()) FreezeBodyOf(*part);
    const auto* body = prop.Get<RigidBody>();
    return body ? body->Mass() : 0;
}

/// Along the stack's own axes, so that the box also fits a stack that has been turned.
Bounds VisibleBounds(Object& stack) {
    const Quat rotation = stack.LocalRotation();
    // World bounds follow the world's axes, so the stack is measured unturned and gets its
    // rotation back afterwards.
    stack.SetRotation({});
    Bounds bounds{stack.Position()};
    for (const Renderer* renderer : stack.GetAllInChildren<Renderer>())
        bounds.Encapsulate(renderer->WorldBounds());
    stack.SetLocalRotation(rotation);
    return bounds;
}

}  // namespace

bool IsStack(const Object& object) {
    return object.HasTag(tags::kPropParent);
}

bool IsStacked(const Object& prop) {
    return prop.Parent() && IsStack(*prop.Parent());
}

void FreezeBodyOf(const Object& object) {
    if (auto* body = object.Get<RigidBody>()) Freeze(*body);
}

void FreeBodyOf(const Object& object) {
    if (auto* body = object.Get<RigidBody>()) MakeDynamic(*body);
}

Vec3 CombineStack(Object& stack, float widening) {
    float mass = 0;
    for (const Object* prop : stack.Children()) mass += StowProp(*prop);
    // The children's boxes stop colliding, which leaves the box fitted below as the solid one.
    for (BoxCollider* box : stack.GetAllInChildren<BoxCollider>()) box->SetTrigger(true);

    const Bounds bounds = VisibleBounds(stack);
    // Height is never widened: bounds of 2 by 3 by 4 with a widening of 0.5 add 1 in x and 2 in z,
    // making a box of 3 by 3 by 6.
    const Vec3 added = WithY(bounds.Size() * widening, 0);
    if (auto* box = stack.Get<BoxCollider>()) {
        box->SetTrigger(false);
        // Because the bounds were taken unturned, this difference already lies along the stack's
        // own axes.
        box->SetCenter(bounds.center - stack.Position());
        box->SetSize(bounds.Size() + added);
    }

    stack.Translate(kUp * kDropHeight);
    // If no child has a body the sum is 0, and the stack's own body is left as it was.
    if (auto* body = stack.Get<RigidBody>(); body && mass > 0) {
        MakeDynamic(*body);
        body->SetMass(mass);
    }
    return added;
}

void ScatterStack(Object& stack, std::vector<Transform*>& props, void (*release)(Transform&)) {
    FreezeBodyOf(stack);
    // The props are still tagged and parented while `release` runs; detaching starts after the
    // last of them.
    for (Transform* prop : props) release(*prop);
    DetachProps(props);
    if (auto* box = stack.Get<BoxCollider>()) box->SetEnabled(false);
}

void DetachProps(std::vector<Transform*>& props) {
    for (Transform* prop : props) {
        prop->tag = tags::kUntagged;
        prop->SetParent(nullptr);
    }
    props.clear();
}

}  // namespace game
