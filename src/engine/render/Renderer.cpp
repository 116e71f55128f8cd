/*
 * Keeps enabled renderers listed in `RenderWorld`, works out where each kind lies in the world and
 * hands its geometry to a `DrawList`. The visibility pass compares `WorldBounds` with the camera's
 * view and reports changes through `SetVisible`. A skinned mesh has to go through `Bind` before
 * its bones move it, and instanced copies are covered by the bounds only once `FitBounds` has run.
 */
#include "engine/render/Renderer.h"

#include <glm/matrix.hpp>

#include <stdexcept>

#include "engine/render/DrawList.h"
#include "engine/render/RenderWorld.h"

namespace engine {
namespace {

// An empty `all` means that nothing is enclosed yet, so the first box is taken whole and not
// merged with a default one at the origin.
void Enclose(std::optional<Bounds>& all, const Bounds& part) {
    if (all) {
        all->Encapsulate(part);
    } else {
        all = part;
    }
}

}  // namespace

void Renderer::OnEnable() {
    RenderWorld::renderers_.push_back(this);
}

void Renderer::OnDisable() {
    // Leaves the list before handlers are told, so that they no longer find it among the live
    // ones. One that was out of view goes without a notice.
    std::erase(RenderWorld::renderers_, this);
    SetVisible(false);
}

void Renderer::SetVisible(bool visible) {
    if (visible == visible_) return;
    // Set before the handlers run: if one of them disables this renderer, the nested call sees the
    // new state and sends the opposite notice.
    visible_ = visible;
    Owner().Notify(visible ? &Component::OnBecameVisible : &Component::OnBecameInvisible);
}

MeshRenderer::MeshRenderer(MeshPtr shown, MaterialPtr look) : mesh(std::move(shown)) {
    material = std::move(look);
    castsShadow = true;
}

Bounds MeshRenderer::WorldBounds() const {
    if (!mesh) return {Owner().Position(), {}};
    // Holding the mesh in `boundsMesh_` keeps its address from being reused, so equal pointers do
    // mean the same mesh.
    if (boundsMesh_ != mesh || boundsPose_ != Owner().PoseVersion()) {
        bounds_ = mesh->LocalBounds().Transformed(Owner().Matrix());
        boundsMesh_ = mesh;
        boundsPose_ = Owner().PoseVersion();
    }
    return bounds_;
}

void MeshRenderer::Submit(DrawList& list) const {
    if (mesh) list.AddMesh(mesh, Owner().Matrix());
}

SkinnedMeshRenderer::SkinnedMeshRenderer(MeshPtr shown, MaterialPtr look) : mesh_(std::move(shown)) {
    material = std::move(look);
    castsShadow = true;
}

void SkinnedMeshRenderer::Bind(const std::vector<Transform*>& bones) {
    bones_.clear();
    // Mesh space to world to bone space, frozen at this pose. With the object at x = 5 and the
    // bone at x = 2, a vertex at x = 1 gets x = 4 in the bone's space. The bones are kept as plain
    // pointers and must outlive their use here.
    for (Transform* bone : bones) bones_.push_back({bone, glm::inverse(bone->Matrix()) * Owner().Matrix()});

    for (const Vertex& vertex : mesh_->Vertices()) {
        for (int i = 0; i < 4; ++i) {
            if (vertex.weights[i] <= 0) continue;
            // `Submit` indexes by these numbers without a check and relies on this one. Slots
            // without weight are skipped in both places, so their numbers may be anything.
            if (vertex.bones[i] >= bones_.size())
                throw std::out_of_range("a mesh names a bone it is not given");
            BoundBone& bone = bones_[vertex.bones[i]];
            Enclose(bone.reach, {Vec3{bone.fromMesh * Vec4{vertex.position, 1}}, {}});
        }
    }
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    std::optional<Bounds> all;
    for (const BoundBone& bone : bones_) {
        // A blended vertex is a mean of points inside these boxes, so with weights that sum to one
        // it stays inside the box around them all. Bones that move no vertex have no reach and are
        // left out.
        if (bone.reach) Enclose(all, bone.reach->Transformed(bone.transform->Matrix()));
    }
    return all ? *all : mesh_->LocalBounds().Transformed(Owner().Matrix());
}

// Bent here and not in a shader: the result serves the shadow and the reflection too, and a software renderer
// is slow at looking bones up.
void SkinnedMeshRenderer::Submit(DrawList& list) const {
    if (bones_.empty()) {
        list.AddMesh(mesh_, Owner().Matrix());
        return;
    }
    std::vector<Mat4> toWorld;
    toWorld.reserve(bones_.size());
    for (const BoundBone& bone : bones_) toWorld.push_back(bone.transform->Matrix() * bone.fromMesh);

    for (const DrawList::Posed& posed : list.AddPosedMesh(mesh_)) {
        if (!posed.vertices) continue;
        Vertex* into = posed.vertices;
        for (const Vertex& rest : posed.mesh->Vertices()) {
            Vec4 position, normal;
            for (int i = 0; i < 4; ++i) {
                if (rest.weights[i] <= 0) continue;
                const Mat4& matrix = toWorld[rest.bones[i]];
                position += matrix * Vec4{rest.position, 1} * rest.weights[i];
                // The 0 keeps the bone's translation out of the normal; only its rotation and
                // scale count.
                normal += matrix * Vec4{rest.normal, 0} * rest.weights[i];
            }
            into->position = position;
            into->normal = normal;
            ++into;
        }
    }
}

InstancedRenderer::InstancedRenderer(MeshPtr shown, MaterialPtr look) : mesh(std::move(shown)) {
    material = std::move(look);
}

void InstancedRenderer::FitBounds(float margin) {
    std::optional<Bounds> all;
    for (const Instance& copy : instances) Enclose(all, mesh->LocalBounds().Transformed(copy.matrix));
    localBounds = all.value_or(Bounds{});
    // Added in the object's space, so the object's own scale stretches the margin too. Without
    // copies this leaves a default box grown by the margin.
    localBounds.extents += margin;
}

Bounds InstancedRenderer::WorldBounds() const {
    return localBounds.Transformed(Owner().Matrix());
}

void InstancedRenderer::Submit(DrawList& list) const {
    list.AddInstances(mesh, instances, Owner().Matrix());
}

}  // namespace engine
