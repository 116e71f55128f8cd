#pragma once

#include <vector>

#include "engine/math/Shapes.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace engine {

class DrawList;

/// Something that is drawn while it is live. When it comes into the active camera's view or leaves it, its
/// object's components are told, whether or not frames are being drawn.
class Renderer : public Component {
public:
    /// Shared with all that were given the same one.
    MaterialPtr material = DefaultMaterial();
    /// Whether it throws a shadow on the floor, at the price of its triangles once more.
    bool castsShadow = false;

    /// Follows this frame's transforms.
    virtual Bounds WorldBounds() const = 0;
    /// In view at the end of the last frame.
    bool IsVisible() const { return visible_; }
    virtual void Submit(DrawList& list) const = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderWorld;

    void SetVisible(bool visible);

    bool visible_ = false;
};

class MeshRenderer : public Renderer {
public:
    /// It casts a shadow unless told otherwise.
    explicit MeshRenderer(MeshPtr shown = {}, MaterialPtr look = DefaultMaterial());

    MeshPtr mesh;

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override;
};

/// A mesh bent by bones. Where its own object stands does not matter once it is bound.
class SkinnedMeshRenderer : public Renderer {
public:
    static constexpr int kMaxBones = 32;

    explicit SkinnedMeshRenderer(MeshPtr shown, MaterialPtr look = DefaultMaterial());

    /// Ties the mesh, which is modelled in the space of this renderer's object, to the bones as they stand
    /// now.
    void Bind(std::vector<Transform*> bones);

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override;

private:
    MeshPtr mesh_;
    std::vector<Transform*> bones_;
    std::vector<Mat4> meshToBone_;
};

/// One of the copies that an `InstancedRenderer` draws.
struct Instance {
    Mat4 matrix{1};  ///< In the space of the renderer's object.
    Color color;     ///< See `Vertex::tint`.
};

/// Many copies of a mesh in one draw; those out of view are skipped. They cast no shadows.
class InstancedRenderer : public Renderer {
public:
    explicit InstancedRenderer(MeshPtr shown, MaterialPtr look = DefaultMaterial());

    MeshPtr mesh;
    std::vector<Instance> instances;
    /// Encloses all the copies, in the object's space. `FitBounds` sets it.
    Bounds localBounds;

    /// Call it once the copies are placed, with room for as far as they will move.
    void FitBounds(float margin = 0);

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override;
};

}  // namespace engine
