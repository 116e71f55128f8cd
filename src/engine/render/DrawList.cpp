#include "engine/render/DrawList.h"

#include <algorithm>
#include <tuple>

#include "engine/core/Time.h"
#include "engine/render/DebugRays.h"
#include "engine/render/RenderWorld.h"

namespace engine {
namespace {

/// Beyond this many times its own size away, a thing's reflection is too small to be worth its triangles.
constexpr float kReflectionRange = 9;
/// Half the width of a debug ray, for each unit of its distance.
constexpr float kDebugRayWidth = 0.002f;

Mat4 FlattenAlong(Vec2 slant) {
    Mat4 matrix{1};
    matrix[1] = {slant.x, 0, slant.y, 0};
    return matrix;
}

}  // namespace

DrawList::Stage DrawList::Item::GetStage() const {
    if (material->decal) return Stage::decals;
    if (material->blend != Blend::opaque) return material->offFloor ? Stage::offFloor : Stage::blended;
    return material->shading == Shading::unlit && instances.count == 0 ? Stage::backdrop : Stage::models;
}

void DrawList::Gather(const Camera& camera, Scene& scene) {
    const Lighting& lighting = scene.System<Lighting>();
    eye_ = camera.Owner().Position();
    eyeRotation_ = camera.Owner().Rotation();
    viewProjection_ = camera.ViewProjection();
    shadowProjection_ = FlattenAlong(lighting.shadowSlant);
    view_ = Frustum{viewProjection_};
    items_.clear();
    vertices_.clear();
    instances_.clear();

    for (const Renderer* renderer : RenderWorld::Renderers()) {
        if (!renderer->material) continue;
        const Bounds bounds = renderer->WorldBounds();
        const Appearance appearance = AppearanceOf(*renderer, bounds, lighting);
        if (!appearance.itself && !appearance.shadow && !appearance.reflection) continue;
        next_ = {renderer->material.get(), appearance, Distance(eye_, bounds.center)};
        // What is always mirrored is scenery, too big for a coarse copy to keep its shape.
        coarseCopies_ = renderer->castsShadow && !renderer->alwaysReflected;
        quadsBegun_ = false;
        renderer->Submit(*this);
    }
    AddDebugRays(scene);
    Sort();
}

DrawList::Appearance DrawList::AppearanceOf(const Renderer& renderer, const Bounds& bounds,
                                            const Lighting& lighting) const {
    Appearance appearance{.itself = view_.Touches(bounds)};
    if (renderer.material->decal || bounds.Max().y <= 0 || eye_.y <= 0) return appearance;

    appearance.shadow = renderer.castsShadow && view_.Touches(bounds.Transformed(shadowProjection_));
    const bool near = Distance(eye_, bounds.center) < kReflectionRange * Length(bounds.Size());
    appearance.reflection = (renderer.alwaysReflected || (renderer.castsShadow && near)) &&
                            lighting.reflection > 0 && bounds.Min().y < lighting.reflectionHeight &&
                            view_.Touches({WithY(bounds.center, -bounds.center.y), bounds.extents});
    return appearance;
}

std::array<DrawList::Item*, 2> DrawList::AddItems(const MeshPtr& mesh, const Mat4& model) {
    const Appearance whole = next_.appearance;
    const MeshPtr coarse = coarseCopies_ && (whole.shadow || whole.reflection) ? mesh->Coarse() : nullptr;
    std::array<int, 2> added{-1, -1};
    const auto add = [&](int slot, const MeshPtr& shown, Appearance appearance) {
        if (!appearance.itself && !appearance.shadow && !appearance.reflection) return;
        added[slot] = static_cast<int>(items_.size());
        Item& item = items_.emplace_back(next_);
        item.mesh = shown;
        item.model = model;
        item.appearance = appearance;
    };
    if (coarse) {
        add(0, mesh, {.itself = whole.itself});
        add(1, coarse, {.shadow = whole.shadow, .reflection = whole.reflection});
    } else {
        add(0, mesh, whole);
    }
    std::array<Item*, 2> items{};
    for (int slot = 0; slot < 2; ++slot) {
        if (added[slot] >= 0) items[slot] = &items_[added[slot]];
    }
    return items;
}

void DrawList::AddMesh(const MeshPtr& mesh, const Mat4& model) {
    AddItems(mesh, model);
}

std::array<DrawList::Posed, 2> DrawList::AddPosedMesh(const MeshPtr& mesh) {
    const std::array<Item*, 2> added = AddItems(mesh, Mat4{1});
    std::array<int, 2> starts{};
    for (int i = 0; i < 2; ++i) {
        if (!added[i]) continue;
        const std::vector<Vertex>& source = added[i]->mesh->Vertices();
        added[i]->vertices = {static_cast<int>(vertices_.size()), static_cast<int>(source.size())};
        starts[i] = added[i]->vertices.first;
        vertices_.insert(vertices_.end(), source.begin(), source.end());
    }
    std::array<Posed, 2> posed{};
    for (int i = 0; i < 2; ++i) {
        if (added[i]) posed[i] = {vertices_.data() + starts[i], added[i]->mesh.get()};
    }
    return posed;
}

void DrawList::AddInstances(const MeshPtr& mesh, const std::vector<Instance>& copies, const Mat4& model) {
    const int first = static_cast<int>(instances_.size());
    for (const Instance& copy : copies) {
        const Mat4 matrix = model * copy.matrix;
        if (view_.Touches(mesh->LocalBounds().Transformed(matrix)))
            instances_.push_back({matrix, copy.color});
    }
    const int count = static_cast<int>(instances_.size()) - first;
    if (count == 0) return;
    AddMesh(mesh, Mat4{1});
    items_.back().instances = {first, count};
    items_.back().appearance = {.itself = true};
}

void DrawList::AddQuad(const std::array<Vertex, 4>& corners) {
    if (!quadsBegun_) items_.emplace_back(next_).vertices.first = static_cast<int>(vertices_.size());
    quadsBegun_ = true;
    for (const int corner : {0, 1, 2, 0, 2, 3}) {
        vertices_.push_back(corners[corner]);
        ++items_.back().vertices.count;
    }
}

void DrawList::AddDebugRays(Scene& scene) {
    static const Material material{.shading = Shading::unlit, .blend = Blend::alpha, .twoSided = true};
    next_ = {&material, {.itself = true}};
    quadsBegun_ = false;
    for (const DebugRays::Line& line : scene.System<DebugRays>().lines) {
        if (line.until < GameTime()) continue;
        const Vec3 across = Normalized(Cross(line.direction, line.start - eye_)) * kDebugRayWidth;
        const auto corner = [&](Vec3 end, float side) {
            return Vertex{.position = end + across * (side * Distance(eye_, end)), .color = line.color};
        };
        const Vec3 end = line.start + line.direction;
        AddQuad({corner(line.start, -1), corner(end, -1), corner(end, 1), corner(line.start, 1)});
    }
}

void DrawList::Sort() {
    const auto key = [](const Item& item) {
        const Stage stage = item.GetStage();
        const float depth = stage == Stage::decals     ? 0
                            : stage >= Stage::offFloor ? -item.distance
                                                       : item.distance;
        return std::tuple{stage, item.material->order, depth};
    };
    std::stable_sort(items_.begin(), items_.end(),
                     [&](const Item& a, const Item& b) { return key(a) < key(b); });
}

}  // namespace engine
