#pragma once

#include <map>
#include <set>

#include "engine/render/DrawList.h"
#include "engine/render/FrameQuality.h"
#include "engine/render/gl/Multisampler.h"
#include "engine/render/gl/ScaledTarget.h"
#include "engine/render/gl/SurfaceShader.h"

namespace engine {

/// Draws a scene through its active camera into the bound target, which needs depth and stencil.
class WorldPass {
public:
    explicit WorldPass(Gpu& gpu);

    /// Draws at the `level`'s cost: its smooth edges and its share of the screen's pixels change nothing
    /// else. Leaves depth, stencil, culling and blending off, and no vertex array bound.
    void Draw(Scene& scene, Vec2 screen, const FrameQuality::Level& level);
    /// Tells the card that the screen's depth and stencil are done with for this frame.
    static void EndFrame();

    /// How many times a frame has drawn in a look that its scene's first frame on the screen had not
    /// prepared.
    int UnpreparedLooks() const { return unpreparedLooks_; }

private:
    using Item = DrawList::Item;
    using Stage = DrawList::Stage;

    /// A driver builds code of its own for each new combination of shader, blend and kind of texture, when
    /// it is first drawn; on a software renderer that takes tens of milliseconds. So a scene's first frame on
    /// the screen draws nothing in each look that its renderers may take, active or not.
    void Prepare(Scene& scene);
    /// What the driver may build code for: the shader's features, blending, and the kind of texture.
    static unsigned LookOf(const Material& material, unsigned features, bool blended);
    /// Counts it when a frame meets it first outside `Prepare`.
    void Remember(unsigned look);
    /// Small, and of the same kind.
    const TexturePtr& StandIn(const Texture& texture);

    void DrawItems();
    void DrawStage(Stage stage, const Mat4& toClip);
    void DrawSurface(const Item& item, const Mat4& toClip, unsigned features = 0);
    void DrawReflections(const Mat4& onFloor);
    void DrawShadows(const Mat4& onFloor, const std::vector<Item>& items);
    /// What is blended leaves no depth behind.
    void SetBlending(bool on);

    const SurfaceShader& Use(unsigned features, const Mat4& toClip);
    void DrawGeometry(const Item& item, const SurfaceShader& shader);

    /// Where the world is drawn: into the screen, or through a target that is then put onto the screen.
    enum class Into { screen, multisampler, scaled };
    Into Begin(const FrameQuality::Level& level, int& width, int& height);

    Gpu& gpu_;
    Multisampler multisampler_;
    std::unique_ptr<ScaledTarget> scaled_;
    /// Frames since each target was last drawn into; one that is not wanted for a while gives its memory
    /// back.
    int sinceMultisampled_ = 0, sinceScaled_ = 0;
    /// The screen's own samples to the pixel: a browser's canvas may be multisampled, and resolved by the
    /// browser where it costs least.
    GLint screenSamples_ = 0;
    std::map<unsigned, SurfaceShader> shaders_;
    GLuint vertexArray_ = 0, frameVertices_ = 0, frameInstances_ = 0;

    /// Every look drawn with this context so far.
    std::set<unsigned> drawnLooks_;
    int preparedLoad_ = -1;
    int unpreparedLooks_ = 0;
    bool preparing_ = false;
    /// Whether the vertex array has been pointed anew often enough that the driver treats it as it will be
    /// treated in play.
    bool arraysSettled_ = false;
    bool blending_ = false;
    /// Tiny textures of each kind, for preparing looks without sending the real ones to the card.
    std::map<unsigned, TexturePtr> standIns_;

    DrawList list_;
    const Lighting* lighting_ = nullptr;
    Vec2 size_;
};

}  // namespace engine
