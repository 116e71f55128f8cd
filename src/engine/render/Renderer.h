#pragma once

#include <optional>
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
    /// A shiny floor mirrors what casts shadows on it, while that is near. This one it always mirrors.
    bool alwaysReflected = false;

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

private:
    /// The bounds as last worked out, and what from: most things stand still.
    mutable Bounds bounds_;
    mutable std::uint32_t boundsPose_ = 0;
    mutable MeshPtr boundsMesh_;
};

/// A mesh bent by bones. Where its own object stands does not matter once it is bound.
class SkinnedMeshRenderer : public Renderer {
public:
    explicit SkinnedMeshRenderer(MeshPtr shown, MaterialPtr look = DefaultMaterial());

    /// Ties the mesh, which is modelled in the space of this renderer's object, to the bones as they stand
    /// now.
    void Bind(const std::vector<Transform*>& bones);

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override;

private:
    struct BoundBone {
        Transform* transform;
        Mat4 fromMesh;
        std::optional<Bounds> reach;  ///< Around the vertices that it moves, in its own space.
    };

    MeshPtr mesh_;
    std::vector<BoundBone> bones_;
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
