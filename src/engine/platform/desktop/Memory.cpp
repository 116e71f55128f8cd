#include <malloc.h>

#include "engine/scene/Scene.h"

namespace engine {

// Declared with the scene, whose changes call it; what hands memory back depends on the system's allocator.
void ReleaseUnusedMemory() {
    malloc_trim(0);
}

}  // namespace engine
