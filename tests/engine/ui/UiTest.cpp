#include "engine/ui/Ui.h"

#include "engine/input/Input.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

TEST(UiLayout, KeepsToTheCornersOfAnyScreen) {
    struct Case {
        int width, height;
        float scale;
    };
    for (const auto [width, height, scale] : {Case{1280, 720, 1}, {1024, 768, 0.8f}, {2520, 1080, 1.5f}}) {
        Engine app({.width = width, .height = height});
        Object& layer = AddUiRect(UiRoot(app.scene), "Layer").Owner();
        const UiRect& corner = AddUiRect(layer, "Corner", {anchors::kTopRight, {-20, -20}, {100, 60}});
        EXPECT_LT(glm::distance(corner.ScreenCentre(), Vec2(width, height) - Vec2{70, 50} * scale), 0.01f);
        EXPECT_LT(glm::length(corner.ScreenToLocal(Vec2(width, height) - 20 * scale)), 0.01f);
    }
}

class Ui : public EngineTest {
protected:
    /// A control in the middle of the screen that writes what happens to it into `heard`.
    UiButton& AddControl(const std::string& name) {
        auto& control = AddUiRect(UiRoot(scene), name, {.size = {100, 100}}).Owner().Add<UiButton>();
        control.onDown = [=, this] { heard += name + " down;"; };
        control.onUp = [=, this] { heard += name + " up;"; };
        control.onClick = [=, this] { heard += name + " click;"; };
        return control;
    }
    void Down(Vec2 at = kMiddle) {
        app.input.FingerDown(1, at);
        RunFrames();
    }
    void Up() {
        app.input.FingerUp(1);
        RunFrames();
    }

    static constexpr Vec2 kMiddle{640, 360};
    std::string heard;
};

TEST_F(Ui, ChildrenFollowAResizedParent) {
    UiRect& parent = AddUiRect(UiRoot(scene), "Parent", {anchors::kBottomLeft, {}, {200, 100}});
    UiRect& filler = AddUiRect(parent.Owner(), "Filler", UiPlace::Fill({10, 10}));
    UiRect& corner = AddUiRect(filler.Owner(), "Corner", {anchors::kTopRight});
    corner.SetAnchoredPosition({-5, 0});
    parent.SetSize({400, 300});
    EXPECT_EQ(filler.Size(), Vec2(380, 280));
    EXPECT_EQ(corner.AnchoredPosition(), Vec2(-5, 0));
    EXPECT_EQ(corner.ScreenCentre(), Vec2(385, 290));
}

TEST_F(Ui, TheTopmostControlTakesThePressFromTheGame) {
    AddControl("back");
    UiButton& front = AddControl("front");
    Down();
    EXPECT_FALSE(input::Fire1Held());
    EXPECT_TRUE(input::Held(0));
    Up();
    EXPECT_EQ(heard, "front down;front up;front click;");
    EXPECT_EQ(VisibleControls(scene), std::vector{&front});

    front.claimsPress = false;
    Down();
    EXPECT_TRUE(input::Fire1Pressed());
    Up();

    heard.clear();
    front.Owner().Add<UiImage>().SetEnabled(false);
    Down();
    EXPECT_EQ(heard, "back down;");
}

// As the advert that comes with every so many courts covers the start button, whose place it then keeps.
TEST_F(Ui, AControlUnderAnotherIsSeenButNotThereForAFinger) {
    const Object& back = AddControl("back").Owner();
    Object& front = AddControl("front").Owner();
    EXPECT_TRUE(IsUiVisible(back) && !IsUiReachable(back) && IsUiReachable(front));
    front.SetActive(false);
    EXPECT_TRUE(IsUiReachable(back));
}

TEST_F(Ui, APressAlwaysEndsButOnlyClicksOnTheControl) {
    UiButton& control = AddControl("a");
    Down();
    app.input.FingerMove(1, {10, 10});
    Up();
    Down();
    control.Owner().SetActive(false);
    Up();
    EXPECT_EQ(heard, "a down;a up;a down;a up;");
    EXPECT_FALSE(control.IsHeld());
}

TEST_F(Ui, AFingerTheSystemTookAwayNeitherReleasesNorClicks) {
    for (const std::string name : {"a", "b"}) {
        UiButton& control = AddControl(name);
        if (name == "a") control.onCancel = [this] { heard += "a cancel;"; };
        Down();
        app.input.FingerCancel(1);
        RunFrames();
        EXPECT_FALSE(control.IsHeld());
        control.Owner().SetActive(false);
    }
    // Without a handler of its own, a control's release ends what its press began.
    EXPECT_EQ(heard, "a down;a cancel;b down;b up;");
}

TEST_F(Ui, ASecondFingerBelongsToWhatTheFirstBegan) {
    AddControl("a");
    Down({540, 360});
    app.input.FingerDown(2, {740, 360});
    RunFrames();
    EXPECT_TRUE(input::Pressed(1));
    EXPECT_EQ(heard, "");

    app.input.LiftAll();
    RunFrames();
    Down();
    app.input.FingerDown(2, {10, 10});
    RunFrames();
    EXPECT_FALSE(input::Pressed(1));
}

TEST_F(Ui, AnImmediateButtonReportsEachClickOnceAndGoesWithItsCaller) {
    struct Caller : Component {
        void OnFrame() override { clicks += ImmediateButton({10, 70, 50, 30}, "Swap"); }
        int clicks = 0;
    };
    auto& caller = scene.Create("Caller").Add<Caller>();
    RunFrames(2);
    Down({35, 720 - 85});
    Up();
    RunFrames(3);
    EXPECT_EQ(caller.clicks, 1);

    caller.SetEnabled(false);
    RunFrames();
    EXPECT_TRUE(VisibleControls(scene).empty());
}

}  // namespace
}  // namespace engine
