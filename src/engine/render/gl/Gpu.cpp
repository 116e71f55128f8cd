/*
 * Compiles shader programs and mirrors meshes and textures in GL objects, looked up by the address
 * of the original. Weak pointers tell whether an original still lives, so the cache never keeps
 * one alive. `Bind` and `BuffersOf` fill entries on demand, and `ReleaseUnused` sweeps out those
 * whose originals are gone. All of it needs the GL context to be current.
 */
#include "engine/render/gl/Gpu.h"

#include <GLES2/gl2ext.h>

#include <stdexcept>

namespace engine {
namespace {

constexpr float kWantedAnisotropy = 8;

bool GlStringHas(GLenum name, std::string_view part) {
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    // `glGetString` gives null on an error, which counts here as not having the part.
    return text && std::string_view{text}.find(part) != std::string_view::npos;
}

/// Throws with the driver's log unless `status` of the shader or program is set.
template <auto GetStatus, auto GetLog>
void Require(GLuint object, GLenum status, const char* failure) {
    GLint done = 0;
    GetStatus(object, status, &done);
    if (done) return;
    char log[1024] = "";
    GetLog(object, sizeof log, nullptr, log);
    throw std::runtime_error(std::string{failure} + log);
}

void AttachShader(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    // GLSL wants the version line before all else, so it goes in front of the source as a separate
    // string. Fragment shaders in ES have no default precision for floats, hence the second line.
    const char* parts[] = {"#version 300 es\nprecision highp float;\n", source.c_str()};
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    Require<glGetShaderiv, glGetShaderInfoLog>(shader, GL_COMPILE_STATUS, "a shader does not compile: ");
    glAttachShader(program, shader);
    // Only marks it: GL keeps an attached shader until the program lets go of it.
    glDeleteShader(shader);
}

/// The next smaller mipmap of a premultiplied picture.
std::vector<Color32> Halved(const std::vector<Color32>& pixels, int width, int height) {
    std::vector<Color32> half;
    half.reserve(pixels.size() / 2);
    for (int y = 0; y < std::max(height / 2, 1); ++y) {
        const Color32* low = &pixels[2 * y * width];
        // A side of one pixel is paired with itself, while the last row or column of a longer odd
        // side is dropped: a height of 5 gives 2 rows.
        const Color32* high = height > 1 ? low + width : low;
        for (int x = 0; x < std::max(width / 2, 1); ++x) {
            const int left = 2 * x, right = std::min(left + 1, width - 1);
            const auto mean = [&](std::uint8_t Color32::*c) -> std::uint8_t {
                // Adding 2 rounds to the nearest: 1, 2, 2 and 2 give 9 / 4 = 2. A plain mean is
                // right here because the colours are premultiplied.
                return (low[left].*c + low[right].*c + high[left].*c + high[right].*c + 2) / 4;
            };
            half.push_back({mean(&Color32::r), mean(&Color32::g), mean(&Color32::b), mean(&Color32::a)});
        }
    }
    return half;
}

void Upload(const Texture& texture) {
    // Worked on as a copy, since the texture's own pixels keep straight alpha. Adding 127 below
    // rounds to the nearest: 200 at alpha 128 becomes 100.
    std::vector<Color32> pixels = texture.Pixels();
    for (Color32& pixel : pixels) {
        if (pixel.a == 255) continue;
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
            *channel = (*channel * pixel.a + 127) / 255;
    }
    // Halved here, since a software renderer would first compile shaders to do it.
    for (int level = 0, width = texture.Width(), height = texture.Height();; ++level) {
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels.data());
        // A mipmapped filter needs the whole chain down to a single pixel, or GL treats the
        // texture as incomplete. A picture of 8 by 2 goes on to 4 by 1, 2 by 1 and 1 by 1.
        if (!texture.GetSampling().mipmaps || pixels.size() == 1) break;
        pixels = Halved(pixels, width, height);
        width = std::max(width / 2, 1);
        height = std::max(height / 2, 1);
    }
    const GLint wrap = texture.GetSampling().repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

template <class T>
void Upload(GLenum target, GLuint& buffer, const std::vector<T>& data) {
    if (!buffer) glGenBuffers(1, &buffer);
    // The buffer stays bound. For indices that binding belongs to the current vertex array, so a
    // first upload changes whichever one is bound.
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(data.size() * sizeof(T)), data.data(), GL_STATIC_DRAW);
}

}  // namespace

GLuint LinkProgram(const std::string& vertexSource, const std::string& fragmentSource) {
    const GLuint program = glCreateProgram();
    AttachShader(program, GL_VERTEX_SHADER, vertexSource);
    AttachShader(program, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(program);
    Require<glGetProgramiv, glGetProgramInfoLog>(program, GL_LINK_STATUS, "a shader does not link: ");
    return program;
}

Gpu::Gpu(bool software) : software_(software) {
    // On a software renderer the value stays 1 and `SetFilter` leaves anisotropy alone. Otherwise
    // it is the driver's limit, at most 8: 16 becomes 8, and 4 stays 4.
    if (!software_ && GlStringHas(GL_EXTENSIONS, "GL_EXT_texture_filter_anisotropic")) {
        glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &anisotropy_);
        anisotropy_ = std::min(anisotropy_, kWantedAnisotropy);
    }
}

void Gpu::Bind(const TexturePtr& texture) {
    TextureCopy& copy = textures_[texture.get()];
    if (!copy.name) glGenTextures(1, &copy.name);
    // Bound before the upload, because `Upload` and `SetFilter` act on whatever texture is bound.
    glBindTexture(GL_TEXTURE_2D, copy.name);

    // An expired source is a new entry, or a texture that was freed and whose address is in use again.
    if (copy.source.expired() || copy.revision != texture->Revision()) {
        Upload(*texture);
        SetFilter(texture->GetSampling());
        // The GL name is kept, so a changed picture, or a new one at an old address, refills the
        // same texture object.
        copy = {texture, copy.name, texture->Revision()};
    }
}

void Gpu::SetFilter(const Sampling& sampling) const {
    // The software filter reads one mipmap level per sample where the other blends two. Without
    // mipmaps only level 0 was uploaded, so the filter must not ask for more.
    const GLint mipmapped = software_ ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampling.mipmaps ? mipmapped : GL_LINEAR);
    if (anisotropy_ > 1) glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, anisotropy_);
}

const Gpu::MeshBuffers& Gpu::BuffersOf(const MeshPtr& mesh) {
    MeshCopy& copy = meshes_[mesh.get()];
    // Only a new mesh is uploaded; there is no revision to compare as there is for textures. The
    // reference returned stays good until `ReleaseUnused` erases the entry.
    if (copy.source.expired()) {
        copy.source = mesh;
        Upload(GL_ARRAY_BUFFER, copy.buffers.vertices, mesh->Vertices());
        Upload(GL_ELEMENT_ARRAY_BUFFER, copy.buffers.indices, mesh->Indices());
    }
    return copy.buffers;
}

void Gpu::ReleaseUnused() {
    std::erase_if(textures_, [](const auto& entry) {
        const TextureCopy& copy = entry.second;
        // The GL object has to be deleted here, as the entry holds its only name and erasing it
        // frees nothing on the card.
        if (copy.source.expired()) glDeleteTextures(1, &copy.name);
        return copy.source.expired();
    });
    std::erase_if(meshes_, [](const auto& entry) {
        const MeshCopy& copy = entry.second;
        const GLuint names[] = {copy.buffers.vertices, copy.buffers.indices};
        if (copy.source.expired()) glDeleteBuffers(2, names);
        return copy.source.expired();
    });
}

}  // namespace engine
