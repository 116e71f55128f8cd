#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

/// A ribbon through a list of points. Across it u runs from -1 to 1; along it v counts widths.
class LineRenderer : public Renderer {
public:
    float width = 1;
    Color startColor, endColor;
    bool useWorldSpace = true;
    /// Lies on the floor like paint, whatever the height of its points. Otherwise it turns to face the
    /// camera.
    bool flat = false;

    int VertexCount() const { return static_cast<int>(points_.size()); }
    /// New vertices lie at the origin.
    void SetVertexCount(int count);
    /// An index past the count is ignored.
    void SetPosition(int index, Vec3 position);
    const std::vector<Vec3>& Positions() const { return points_; }

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override;

private:
    /// Without the points that repeat the one before.
    std::vector<Vec3> WorldPath() const;

    std::vector<Vec3> points_;
};

}  // namespace engine
