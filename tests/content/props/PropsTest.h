#pragma once

#include "content/props/PropFactory.h"
#include "content/scenes/Court.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/common/Slots.h"
#include "game/common/Tags.h"
#include "game/impacts/BellGameRing.h"
#include "game/impacts/PlayerPrefScript.h"
#include "game/player/PlayerState.h"
#include "game/props/PropKinds.h"
#include "game/props/PropMove.h"
#include "support/GameTest.h"

namespace content {

/// A bare floor with the prop editor, seen from the front and above, and fingers to work it with.
class PropsTest : public GameTest {
protected:
    /// Loads the floor with these props in a row along x, 40 apart, the first at 0.
    void Stand(const std::vector<PropType>& types) {
        Load([&](Scene&) {
            Court court{scene, world::Venue::arena};
            BuildGround(court);
            props.clear();
            for (const PropType type : types) {
                props.push_back(&BuildProp(court, type, kRight * (-40.0f * props.size())));
            }
            for (BellGameRing* bell : court.props.bells) bell->SetEnabled(false);  // There is no recorder.
            Object& eye = scene.Create("Camera", {-60, 110, -130});
            eye.LookAt({-60, 0, 0});
            editor = &BuildPropEditor(scene);
            editor->cam = editor->sideCam = &eye.Add<Camera>();
            editor->pPrefs = &eye.Add<PlayerPrefScript>();
            editor->state = &eye.Add<PlayerState>();
            editor->state->SetEnabled(false);
            editor->state->SetCurrentState(PlayerState::GameState::grounded);
            editor->moveLines = &scene.Create("Lines");
        });
        editor->pPrefs->AssignSavePref(slots::kPropEditor, 2);
        RunFrames(2);
    }

    Vec2 OnScreen(Vec3 point) const { return editor->cam->WorldToScreenPoint(point); }
    void Down(int finger, Vec3 point) {
        app.input.FingerDown(finger, OnScreen(point));
        RunFrames(2);
    }
    void Up(int finger) {
        app.input.FingerUp(finger);
        RunFrames();
    }
    void Slide(Vec3 from, Vec3 to, int frames = 30) {
        for (int frame = 1; frame <= frames; ++frame) {
            app.input.FingerMove(1, OnScreen(Lerp(from, to, static_cast<float>(frame) / frames)));
            RunFrames();
        }
    }
    /// Drags a prop, with its stack if it is in one, until the finger is at `to`, and lets things settle.
    void Drag(const Object& prop, Vec3 to, int frames = 30) {
        const Vec3 from = prop.Position();
        Down(1, from);
        Slide(from, to, frames);
        Up(1);
        RunSeconds(1.5f);
    }
    void DragOnto(const Object& prop, const Object& base, int frames = 30) {
        Drag(prop, WithY(base.Position(), prop.Position().y), frames);
    }
    void DoubleTap(Vec3 point) {
        for (int tap = 0; tap < 2; ++tap) {
            Down(1, point);
            RunFrames(4);
            Up(1);
            RunFrames(7);
        }
        RunSeconds(1.5f);
    }
    /// Puts a trigger with that tag on `target` for a moment.
    void Hit(const Object& target, const char* tag) {
        Object& hitter = scene.Create("Hitter", target.Position());
        hitter.tag = tag;
        hitter.Add<RigidBody>().SetKinematic(true);
        AsTrigger(hitter.Add<SphereCollider>(2));
        RunFrames(3);
        hitter.DestroyNow();
    }

    static bool IsFrozen(const Object& object) { return object.Get<RigidBody>()->IsKinematic(); }
    static bool IsUpright(const Object& object) { return Angle(object.Up(), kUp) < 1.5f; }

    std::vector<Object*> props;
    PropMove* editor = nullptr;
};

}  // namespace content
