#pragma once

#include <map>

#include "engine/render/DrawList.h"
#include "engine/render/gl/Multisampler.h"
#include "engine/render/gl/SurfaceShader.h"

namespace engine {

/// Draws a scene through its active camera into the bound target, which needs depth and stencil.
class WorldPass {
public:
    explicit WorldPass(Gpu& gpu);

    /// `smooth` pays for smooth edges, and changes nothing else.
    /// Leaves depth, stencil, culling and blending off, and no vertex array bound.
    void Draw(Scene& scene, Vec2 size, bool smooth);

private:
    using Item = DrawList::Item;
    using Stage = DrawList::Stage;

    void DrawItems();
    void DrawStage(Stage stage, const Mat4& toClip);
    void DrawSurface(const Item& item, const Mat4& toClip, unsigned features = 0);
    void DrawReflections(const Mat4& onFloor);
    void DrawShadows(const Mat4& onFloor);

    const SurfaceShader& Use(unsigned features, const Mat4& toClip);
    void DrawGeometry(const Item& item, const SurfaceShader& shader);

    Gpu& gpu_;
    Multisampler multisampler_;
    std::map<unsigned, SurfaceShader> shaders_;
    GLuint vertexArray_ = 0, frameVertices_ = 0, frameInstances_ = 0;

    DrawList list_;
    const Lighting* lighting_ = nullptr;
    Vec2 size_;
};

}  // namespace engine
