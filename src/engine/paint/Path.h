#pragma once

#include <array>
#include <vector>

#include "engine/math/Rect.h"

namespace engine {

/// An outline to fill, stroke or clip to. Angles are degrees from +x towards +y: clockwise on a canvas.
class Path {
public:
    struct Step {
        enum class Kind { move, line, curve, close };

        Kind kind;
        std::array<Vec2, 3> points;
    };

    static Path Box(Rect rect, float cornerRadius = 0);
    static Path Circle(Vec2 centre, float radius) { return Ellipse(centre, {radius, radius}); }
    static Path Ellipse(Vec2 centre, Vec2 radii);
    static Path Arc(Vec2 centre, float radius, float fromDegrees, float toDegrees);
    /// Open, through the points in order.
    static Path Line(const std::vector<Vec2>& points);
    static Path Polygon(const std::vector<Vec2>& corners) { return Line(corners).Close(); }
    /// Its first tip points up.
    static Path Star(Vec2 centre, float outerRadius, float innerRadius, int tips = 5);

    Path& MoveTo(Vec2 point);
    /// Starts the path if it is empty, as does `ArcTo`.
    Path& LineTo(Vec2 point);
    Path& CurveTo(Vec2 control, Vec2 end);
    Path& CurveTo(Vec2 control1, Vec2 control2, Vec2 end);
    /// A line to the arc's start, then the arc.
    Path& ArcTo(Vec2 centre, Vec2 radii, float fromDegrees, float toDegrees);
    Path& Close();

    const std::vector<Step>& Steps() const { return steps_; }

private:
    std::vector<Step> steps_;
    Vec2 pen_;
};

}  // namespace engine
