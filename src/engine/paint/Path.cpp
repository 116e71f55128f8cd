#include "engine/paint/Path.h"

namespace engine {
namespace {

Vec2 Direction(float degrees) {
    return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}

}  // namespace

Path Path::Box(Rect rect, float cornerRadius) {
    const float radius = std::min({cornerRadius, rect.width / 2, rect.height / 2});
    if (radius <= 0) return Polygon({rect.At({0, 0}), rect.At({1, 0}), rect.At({1, 1}), rect.At({0, 1})});
    const Rect centres = rect.Inset(radius);
    const Vec2 radii{radius, radius};
    return Path()
        .ArcTo(centres.At({1, 1}), radii, 0, 90)
        .ArcTo(centres.At({0, 1}), radii, 90, 180)
        .ArcTo(centres.At({0, 0}), radii, 180, 270)
        .ArcTo(centres.At({1, 0}), radii, 270, 360)
        .Close();
}

Path Path::Ellipse(Vec2 centre, Vec2 radii) {
    return Path().ArcTo(centre, radii, 0, 360).Close();
}

Path Path::Arc(Vec2 centre, float radius, float fromDegrees, float toDegrees) {
    return Path().ArcTo(centre, {radius, radius}, fromDegrees, toDegrees);
}

Path Path::Line(const std::vector<Vec2>& points) {
    Path path;
    for (Vec2 point : points) path.LineTo(point);
    return path;
}

Path Path::Star(Vec2 centre, float outerRadius, float innerRadius, int tips) {
    Path path;
    for (int i = 0; i < 2 * tips; ++i)
        path.LineTo(centre + Direction(180.0f * i / tips - 90) * (i % 2 ? innerRadius : outerRadius));
    return path.Close();
}

Path& Path::MoveTo(Vec2 point) {
    steps_.push_back({Step::Kind::move, {point}});
    pen_ = point;
    return *this;
}

Path& Path::LineTo(Vec2 point) {
    if (steps_.empty()) return MoveTo(point);
    steps_.push_back({Step::Kind::line, {point}});
    pen_ = point;
    return *this;
}

Path& Path::CurveTo(Vec2 control, Vec2 end) {
    return CurveTo(Lerp(pen_, control, 2.0f / 3), Lerp(end, control, 2.0f / 3), end);
}

Path& Path::CurveTo(Vec2 control1, Vec2 control2, Vec2 end) {
    steps_.push_back({Step::Kind::curve, {control1, control2, end}});
    pen_ = end;
    return *this;
}

Path& Path::ArcTo(Vec2 centre, Vec2 radii, float fromDegrees, float toDegrees) {
    // A cubic follows at most a quarter of a circle well.
    const int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(toDegrees - fromDegrees) / 90)));
    const float sweep = (toDegrees - fromDegrees) / pieces;
    const float handle = 4.0f / 3 * std::tan(Radians(sweep) / 4);
    LineTo(centre + Direction(fromDegrees) * radii);
    for (int i = 0; i < pieces; ++i) {
        const float from = fromDegrees + sweep * i;
        const Vec2 end = centre + Direction(from + sweep) * radii;
        CurveTo(pen_ + Direction(from + 90) * radii * handle,
                end - Direction(from + sweep + 90) * radii * handle, end);
    }
    return *this;
}

Path& Path::Close() {
    steps_.push_back({Step::Kind::close, {}});
    return *this;
}

}  // namespace engine
