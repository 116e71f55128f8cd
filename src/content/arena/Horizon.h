#pragma once

#include "content/arena/Scenery.h"

/// What lies far beyond the court.
namespace content {

inline constexpr float kSkyRadius = 2600;

/// `colors` run evenly from the horizon to well up the sky; the ends carry on below and above.
void AddSky(Scenery& scenery, const std::vector<Color>& colors);

struct Skyline {
    std::vector<Color> walls;
    Color window;
    float litShare;  ///< Of the windows.
    Color haze;      ///< What the towers fade into at their feet.
};

/// A ring of towers.
void AddSkyline(Scenery& scenery, const Skyline& look);

/// Stands a flat shape in the sky, facing the court. Angles are around from the hoop's end, and up.
Shape InSky(Shape flat, float heading, float elevation);

}  // namespace content
