// glm: a left-handed look-at turns the target onto +z.
#include <cstdio>

#define GLM_FORCE_LEFT_HANDED
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>

int main() {
    const glm::mat4 view = glm::lookAt(glm::vec3(1, 2, 3), glm::vec3(4, 2, 7), glm::vec3(0, 1, 0));
    const glm::vec4 target = view * glm::vec4(4, 2, 7, 1);
    std::printf("glm: target at (%g, %g, %g)\n", target.x, target.y, target.z);
    // The target is (3, 0, 4) from the eye, 5 away, so it lands at z = 5; a right-handed view
    // would give -5.
    return glm::abs(target.x) < 1e-5f && glm::abs(target.y) < 1e-5f && glm::abs(target.z - 5) < 1e-5f ? 0 : 1;
}
