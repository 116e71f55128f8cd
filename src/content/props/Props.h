#pragma once

#include "content/Content.h"

namespace game {
class BellGameRing;
class PropMove;
class PropStackMenu;
}  // namespace game

namespace content {

struct Court;

/// What the props' Build step leaves for their Wire step.
struct Props {
    PropStackMenu* menu = nullptr;
    std::vector<BellGameRing*> bells;
};

/// Tuned for fingers and for the props' sizes; its references are left to be wired.
PropMove& BuildPropEditor(Scene& scene);

/// The prop editor, the props that stand on the court, and the spawn menu with its pools.
void BuildProps(Court& court);
/// After every prop has been built, wherever that happened.
void WireProps(Court& court);

}  // namespace content
