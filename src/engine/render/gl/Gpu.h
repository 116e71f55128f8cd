#pragma once

#include <GLES3/gl3.h>

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

/// Private to the engine. What these make belongs to the current GL context and goes with it.
namespace engine {

/// The sources come without a version line. Throws `std::runtime_error` with the compiler's words.
GLuint LinkProgram(const std::string& vertexSource, const std::string& fragmentSource);

/// The graphics card's copies of meshes and textures: made on first use, freed after their originals.
class Gpu {
public:
    struct MeshBuffers {
        GLuint vertices = 0, indices = 0;
    };

    /// `software` as the window tells it.
    explicit Gpu(bool software);

    /// Drawing on the processor, where every pixel is dear.
    bool IsSoftware() const { return software_; }

    /// Binds it to the active unit, with premultiplied alpha.
    void Bind(const TexturePtr& texture);
    const MeshBuffers& BuffersOf(const MeshPtr& mesh);
    /// Once a frame.
    void ReleaseUnused();

private:
    struct TextureCopy {
        std::weak_ptr<const Texture> source;
        GLuint name = 0;
        std::uint32_t revision = 0;
    };
    struct MeshCopy {
        std::weak_ptr<const Mesh> source;
        MeshBuffers buffers;
    };

    void SetFilter(const Sampling& sampling) const;

    std::unordered_map<const Texture*, TextureCopy> textures_;
    std::unordered_map<const Mesh*, MeshCopy> meshes_;
    bool software_ = false;
    float anisotropy_ = 1;
};

}  // namespace engine
