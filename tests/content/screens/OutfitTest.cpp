#include "content/scenes/Scenes.h"
#include "engine/render/Renderer.h"
#include "game/common/SceneIndices.h"
#include "game/common/Slots.h"
#include "game/frontend/ColorMode.h"
#include "support/GameTest.h"

namespace content {
namespace {

class OutfitOnCourt : public GameTest {
protected:
    OutfitOnCourt() {
        Prefs().SetInt(slots::Key(slots::kTutorialDone), 1);
        DefineScenes(scene);
        scene.LoadNow(scenes::kArena);
        RunFrames(2);
    }

    /// Meshes in the scene, shown or not, that are drawn with this material.
    int WornBy(const MaterialPtr& material) const {
        int count = 0;
        for (const auto& object : scene.Objects()) {
            for (const SkinnedMeshRenderer* skin : object->GetAll<SkinnedMeshRenderer>())
                count += skin->material == material;
        }
        return count;
    }
};

// The menu colours the athlete's materials; the ragdoll that takes over in a crash, and that the replay
// poses, must draw with the very same ones.
TEST_F(OutfitOnCourt, TheRagdollWearsEveryPartThatTheMenuColours) {
    const auto* mode = scene.Find<ColorMode>();
    ASSERT_NE(mode, nullptr);
    for (int part = 0; part < ColorMode::kPartCount; ++part)
        EXPECT_EQ(WornBy(mode->skins[part]->material), 2) << "part " << part;
}

}  // namespace
}  // namespace content
