#include "engine/scene/Scene.h"

namespace engine {

void ReleaseUnusedMemory() {
    // A page's memory only grows; what is freed is used again, which is all a release could do.
}

}  // namespace engine
