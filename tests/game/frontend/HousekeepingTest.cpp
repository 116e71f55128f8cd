#include "engine/core/Screen.h"
#include "game/frontend/Restart.h"
#include "game/frontend/SceneHelpers.h"
#include "game/frontend/StartUp.h"
#include "support/GameTest.h"

namespace game {
namespace {

using Housekeeping = GameTest;

TEST_F(Housekeeping, MatchRotationCopiesTheWorldRotationWhateverTheParents) {
    auto& match = scene.Create("Match").Add<MatchRotation>();
    match.me = &scene.Create("Tilted", {}, Euler(40, 0, 0)).AddChild("Me");
    match.target = &scene.Create("Turned", {}, Euler(0, 70, 0)).AddChild("Target");
    for (int frame = 0; frame < 2; ++frame) {
        match.target->Rotate(kForward, 25);
        RunFrames();
        EXPECT_LT(Angle(match.me->Rotation(), match.target->Rotation()), 0.1f);
    }
}

TEST_F(Housekeeping, ReducedTexturesKeepTheirPicture) {
    const auto halves = [](Vec2 uv) { return uv.x < 0.5f ? Rgb(0xff0000) : Rgb(0x0000ff); };
    const std::vector textures{GenerateTexture(512, 256, halves), GenerateTexture(64, 64, halves)};
    scene.Create("Reduce").Add<ReduceTextureSize>().texturesArray = textures;
    RunFrames();
    for (const TexturePtr& texture : textures) {
        EXPECT_EQ(std::pair(texture->Width(), texture->Height()), std::pair(128, 128));
        EXPECT_EQ(texture->Pixel(55, 127).r, 1);
        EXPECT_EQ(texture->Pixel(72, 0).b, 1);
    }
}

TEST_F(Housekeeping, TheCourtAsksForSixtyFramesUnlessThePlatformDecides) {
    for (const bool ios : {true, false}) {
        scene.Create("Flow").Add<Restart>().ios = ios;
        RunFrames();
        EXPECT_EQ(Screen().targetFrameRate, ios ? 0 : 60);
    }
}

TEST_F(Housekeeping, StartUpKeepsALandscapeScreenTheWayItIsHeld) {
    using enum Orientation;
    for (const auto& [held, turned] : {std::pair{portrait, landscapeLeft},
                                       {landscapeLeft, landscapeLeft},
                                       {landscapeRight, landscapeRight}}) {
        Screen().orientation = held;
        scene.Create("Start-up").Add<EmptyScene2>();
        RunFrames();
        EXPECT_EQ(Screen().orientation, turned);
        RunFrames();
        EXPECT_EQ(Screen().orientation, autoRotation);
    }
}

}  // namespace
}  // namespace game
