#pragma once

#include <array>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/Renderer.h"

namespace engine {

/// What one frame draws, gathered from the renderers without touching the graphics card.
class DrawList {
public:
    struct Range {
        int first = 0, count = 0;
    };

    /// Where a renderer shows.
    struct Appearance {
        bool itself = false, shadow = false, reflection = false;
    };

    /// In drawing order. The backdrop is what is opaque, unlit and drawn once; `offFloor` is blended.
    enum class Stage { backdrop, decals, models, offFloor, blended };

    struct Item {
        Stage GetStage() const;
        const Material* material = nullptr;
        Appearance appearance;
        float distance = 0;  ///< From the eye to its middle.
        MeshPtr mesh;        ///< Null: `vertices` are whole triangles.
        Mat4 model{1};
        Range vertices;   ///< Made for this frame, in world space; with a mesh, they stand in for its own.
        Range instances;  ///< In world space.
    };

    /// Replaces the list with what `camera` sees.
    void Gather(const Camera& camera, Scene& scene);

    /// Vertices for a renderer to put into world space, copied from `mesh`.
    struct Posed {
        Vertex* vertices = nullptr;
        const Mesh* mesh = nullptr;
    };

    // For `Renderer::Submit`. The shadow and reflection of what casts a shadow are drawn from its mesh's
    // coarse copy, where that has one.
    void AddMesh(const MeshPtr& mesh, const Mat4& model);
    /// The mesh's own vertices, and then those of its coarse copy if that is drawn.
    std::array<Posed, 2> AddPosedMesh(const MeshPtr& mesh);
    void AddInstances(const MeshPtr& mesh, const std::vector<Instance>& copies, const Mat4& model);
    /// In world space. All quads of one renderer make one draw.
    void AddQuad(const std::array<Vertex, 4>& corners);

    Vec3 Eye() const { return eye_; }
    bool Sees(const Bounds& bounds) const { return view_.Touches(bounds); }
    Quat EyeRotation() const { return eyeRotation_; }

    const Mat4& ViewProjection() const { return viewProjection_; }
    /// Lays world points on the floor where their shadows fall.
    const Mat4& ShadowProjection() const { return shadowProjection_; }
    /// Stage by stage: what is opaque from near to far, what is blended from far to near.
    const std::vector<Item>& Items() const { return items_; }
    const std::vector<Vertex>& Vertices() const { return vertices_; }
    const std::vector<Instance>& Instances() const { return instances_; }

private:
    /// Splits off the shadow and reflection where the mesh has a coarse copy for them.
    std::array<Item*, 2> AddItems(const MeshPtr& mesh, const Mat4& model);
    Appearance AppearanceOf(const Renderer& renderer, const Bounds& bounds, const Lighting& lighting) const;
    void AddDebugRays(Scene& scene);
    void Sort();

    Vec3 eye_;
    Quat eyeRotation_;
    Mat4 viewProjection_{1};
    Mat4 shadowProjection_{1};
    Frustum view_{Mat4{1}};

    Item next_;  ///< What the renderer being asked has in common with its items.
    bool coarseCopies_ =
        false;  ///< Whether its meshes' coarse copies may stand in for its shadow and reflection.
    bool quadsBegun_ = false;
    std::vector<Item> items_;
    std::vector<Vertex> vertices_;
    std::vector<Instance> instances_;
};

}  // namespace engine
