#include "engine/render/gl/WorldPass.h"

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <bit>
#include <cmath>
#include <cstddef>

namespace engine {
namespace {

/// What lies on the floor is drawn this much of the way toward the eye: the same pixels, but clearly in
/// front.
constexpr float kDecalLift = 0.002f;

Vec3 RgbOf(Color color) {
    return {color.r, color.g, color.b};
}

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

/// Sides that are powers of two or not, mipmaps and repeating: what a driver may sample in different ways.
unsigned KindOf(const Texture& texture) {
    const auto even = [](int side) { return std::has_single_bit(static_cast<unsigned>(side)) ? 1u : 0u; };
    const Sampling& sampling = texture.GetSampling();
    return 1u | even(texture.Width()) << 1 | even(texture.Height()) << 2 | (sampling.mipmaps ? 8u : 0u) |
           (sampling.repeat ? 16u : 0u);
}

unsigned FeaturesOf(const Material& material, bool instanced, unsigned features) {
    const bool mirrored = features & SurfaceShader::reflection;
    if (material.shading == Shading::lit && !mirrored) features |= SurfaceShader::lit;
    if (material.shading == Shading::stroke) features |= SurfaceShader::stroke;
    if (material.texture) features |= SurfaceShader::textured;
    if (instanced) features |= SurfaceShader::instanced;
    return features;
}

bool Blends(DrawList::Stage stage) {
    return stage == DrawList::Stage::decals || stage >= DrawList::Stage::offFloor;
}

template <class T>
void Stream(GLuint buffer, const std::vector<T>& data) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(T)), data.data(),
                 GL_STREAM_DRAW);
}

/// Points an attribute at floats in the bound buffer of `T`s.
template <class T>
void PointAt(GLuint attribute, int floats, int first, std::size_t member) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, floats, GL_FLOAT, GL_FALSE, sizeof(T),
                          reinterpret_cast<const void*>(first * sizeof(T) + member));
}

/// Takes each point to the spot on the floor where the eye sees its mirror image.
Mat4 MirrorOntoFloor(Vec3 eye) {
    Mat4 matrix{eye.y};
    matrix[1] = {eye.x, 0, eye.z, 1};
    return matrix;
}

}  // namespace

WorldPass::WorldPass(Gpu& gpu) : gpu_(gpu) {
    glGenBuffers(1, &frameVertices_);
    glGenBuffers(1, &frameInstances_);
    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    for (GLuint i = SurfaceShader::instanceColor; i < SurfaceShader::instanceMatrix + 4; ++i)
        glVertexAttribDivisor(i, 1);
    glBindVertexArray(0);
    glGetIntegerv(GL_SAMPLES, &screenSamples_);
}

WorldPass::Into WorldPass::Begin(const FrameQuality::Level& level, int& width, int& height) {
    // A screen that is multisampled itself (a canvas that the browser antialiases) keeps its samples: a
    // target of one sample to the pixel at its full size would only add memory and a copy to each frame, and
    // a tiled card resolves the screen's samples on the tile. Its edges stay smooth until the world shrinks.
    if (level.worldScale < 1) {
        const int screenWidth = width, screenHeight = height;
        width = std::max(static_cast<int>(std::lround(width * level.worldScale)), 1);
        height = std::max(static_cast<int>(std::lround(height * level.worldScale)), 1);
        if (!scaled_) scaled_ = std::make_unique<ScaledTarget>();
        if (scaled_->Begin(width, height)) return Into::scaled;
        width = screenWidth;
        height = screenHeight;
    }
    if (level.smooth && screenSamples_ == 0 && multisampler_.Begin(width, height)) return Into::multisampler;
    return Into::screen;
}

void WorldPass::Draw(Scene& scene, Vec2 screen, const FrameQuality::Level& level) {
    int width = static_cast<int>(screen.x), height = static_cast<int>(screen.y);
    const Camera* camera = Camera::Active();
    lighting_ = &scene.System<Lighting>();

    const Into into = camera ? Begin(level, width, height) : Into::screen;
    size_ = {width, height};
    // Two seconds of frames: a level that is left for longer is not coming back soon, and a still now and
    // then does not ask for its target anew each time.
    constexpr int kUnusedFrames = 120;
    sinceMultisampled_ = into == Into::multisampler ? 0 : sinceMultisampled_ + 1;
    sinceScaled_ = into == Into::scaled ? 0 : sinceScaled_ + 1;
    if (sinceMultisampled_ == kUnusedFrames) multisampler_.Release();
    if (sinceScaled_ == kUnusedFrames && scaled_) scaled_->Release();

    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(lighting_->background.r, lighting_->background.g, lighting_->background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    if (!camera) return;

    list_.Gather(*camera, scene);
    glBindVertexArray(vertexArray_);
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_DEPTH_TEST);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // What the driver compiles is for one kind of target: a still's is not the screen's.
    if (into != Into::multisampler && scene.LoadCount() != preparedLoad_) Prepare(scene);
    Stream(frameVertices_, list_.Vertices());
    Stream(frameInstances_, list_.Instances());
    DrawItems();

    glBindVertexArray(0);
    for (const GLenum capability : {GL_DEPTH_TEST, GL_CULL_FACE, GL_BLEND}) glDisable(capability);
    if (into == Into::multisampler) multisampler_.End();
    if (into == Into::scaled) scaled_->End(static_cast<int>(screen.x), static_cast<int>(screen.y));
}

void WorldPass::EndFrame() {
    // What was drawn is kept for the display; depth and stencil need not be written out by a tiled card.
    GLint bound = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    const GLenum done[] = {GL_DEPTH, GL_STENCIL};
    glInvalidateFramebuffer(GL_FRAMEBUFFER, 2, done);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
}

void WorldPass::DrawItems() {
    const Mat4& toClip = list_.ViewProjection();
    const Mat4 onFloor = toClip * Compose(list_.Eye() * kDecalLift, {}, Vec3{1 - kDecalLift});

    // A software renderer fills pixels on other threads once they are flushed, but works through vertices on
    // this one. So what has many pixels and few vertices is sent off before the next vertices are begun.
    DrawStage(Stage::backdrop, toClip);
    DrawStage(Stage::decals, onFloor);
    glFlush();
    DrawStage(Stage::models, toClip);
    glFlush();
    DrawStage(Stage::offFloor, toClip);
    glFlush();

    SetBlending(true);
    DrawReflections(onFloor);
    glFlush();
    DrawShadows(onFloor, list_.Items());
    DrawStage(Stage::blended, toClip);
}

void WorldPass::Prepare(Scene& scene) {
    preparedLoad_ = scene.LoadCount();
    preparing_ = true;
    // All three corners on one point: nothing is filled.
    static const MeshPtr point =
        std::make_shared<Mesh>(std::vector<Vertex>(3), std::vector<std::uint32_t>{0, 1, 2});
    Stream(frameVertices_, point->Vertices());
    Stream(frameInstances_, std::vector<Instance>(1));
    if (!arraysSettled_) {
        // A driver may lay out a vertex array that keeps its pointers apart from one that is pointed anew
        // at every draw, and build code for each. Play's draws point it anew each time, so this one is
        // made to look that way, with draws of nothing, before any look is prepared.
        Use(0, Mat4{1});
        for (int first = 0; first < 6; ++first) {
            PointAt<Vertex>(SurfaceShader::position, 3, first, offsetof(Vertex, position));
            glDrawArrays(GL_TRIANGLES, 0, 0);
        }
        arraysSettled_ = true;
    }
    static const Material plain;
    Item shadow{.material = &plain, .appearance = {.shadow = true}, .mesh = point, .vertices = {0, 3}};
    bool shadows = false;

    const auto prepare = [&](const Item& item, unsigned pass, bool blended) {
        const unsigned features = FeaturesOf(*item.material, item.instances.count > 0, pass);
        if (drawnLooks_.contains(LookOf(*item.material, features, blended))) return;
        SetBlending(blended);
        DrawSurface(item, Mat4{1}, pass);
    };
    for (const auto& object : scene.Objects()) {
        // What is shelved is sent to the card if it is ever drawn after all.
        if (object->IsDestroyed() || object->IsShelved()) continue;
        for (const Renderer* renderer : object->GetAll<Renderer>()) {
            if (!renderer->material) continue;
            Material material = *renderer->material;
            // Sending a texture to the card with its mipmaps stalls the first frame that draws it as long as
            // a new look does, so every texture of the scene goes now; its look is prepared with a stand-in.
            if (material.texture) {
                gpu_.Bind(material.texture);
                material.texture = StandIn(*material.texture);
            }
            Item item{.material = &material, .mesh = point, .vertices = {0, 3}};
            if (dynamic_cast<const InstancedRenderer*>(renderer)) item.instances = {0, 1};
            prepare(item, 0, Blends(item.GetStage()));

            // As `DrawList` gives them their shadows and reflections.
            if (material.decal || item.instances.count > 0) continue;
            if (renderer->castsShadow || renderer->alwaysReflected)
                prepare(item, SurfaceShader::reflection, true);
            shadows |= renderer->castsShadow;
        }
    }
    if (shadows) DrawShadows(Mat4{1}, {shadow});
    preparing_ = false;
}

unsigned WorldPass::LookOf(const Material& material, unsigned features, bool blended) {
    return features | (blended ? 1u << 8 : 0u) | (material.texture ? KindOf(*material.texture) << 9 : 0u);
}

void WorldPass::Remember(unsigned look) {
    if (drawnLooks_.insert(look).second && !preparing_) ++unpreparedLooks_;
}

const TexturePtr& WorldPass::StandIn(const Texture& texture) {
    TexturePtr& standIn = standIns_[KindOf(texture)];
    const auto side = [](int real) { return std::has_single_bit(static_cast<unsigned>(real)) ? 4 : 3; };
    if (!standIn) {
        standIn = std::make_shared<Texture>(side(texture.Width()), side(texture.Height()),
                                            std::vector<Color32>{}, texture.GetSampling());
    }
    return standIn;
}

void WorldPass::SetBlending(bool on) {
    Switch(GL_BLEND, on);
    glDepthMask(!on);
    blending_ = on;
}

void WorldPass::DrawStage(Stage stage, const Mat4& toClip) {
    SetBlending(Blends(stage));
    for (const Item& item : list_.Items()) {
        if (item.appearance.itself && item.GetStage() == stage) DrawSurface(item, toClip);
    }
}

void WorldPass::DrawSurface(const Item& item, const Mat4& toClip, unsigned features) {
    const Material& material = *item.material;
    const bool mirrored = features & SurfaceShader::reflection;
    features = FeaturesOf(material, item.instances.count > 0, features);
    Remember(LookOf(material, features, blending_));
    const SurfaceShader& shader = Use(features, toClip);

    const Color color = material.color;
    glUniform4f(shader.color, color.r, color.g, color.b, material.blend == Blend::opaque ? 1 : color.a);
    glUniform2f(shader.surface, material.gloss, material.blend == Blend::additive ? 0 : 1);
    if (features & SurfaceShader::lit) {
        const Lighting& l = *lighting_;
        const Vec3 light[] = {list_.Eye(),  l.toKey,         RgbOf(l.key),
                              RgbOf(l.sky), RgbOf(l.ground), RgbOf(l.rim)};
        glUniform3fv(shader.light, std::size(light), glm::value_ptr(light[0]));
        const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3{item.model});
        glUniformMatrix3fv(shader.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    }
    if (mirrored) glUniform2f(shader.reflectionFade, lighting_->reflection, 1 / lighting_->reflectionHeight);
    if (features & SurfaceShader::stroke) glUniform2f(shader.screen, size_.x, size_.y);
    if (material.texture) gpu_.Bind(material.texture);

    const bool insideOut = glm::determinant(glm::mat3{item.model}) < 0;
    glFrontFace(insideOut == mirrored ? GL_CW : GL_CCW);
    DrawGeometry(item, shader);
}

void WorldPass::DrawReflections(const Mat4& onFloor) {
    const Mat4 toClip = onFloor * MirrorOntoFloor(list_.Eye());
    for (const Item& item : list_.Items()) {
        if (item.appearance.reflection) DrawSurface(item, toClip, SurfaceShader::reflection);
    }
}

void WorldPass::DrawShadows(const Mat4& onFloor, const std::vector<Item>& items) {
    // The stencil lets each pixel be darkened once, however many triangles fall on it.
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, 0, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    glFrontFace(GL_CW);

    const SurfaceShader& shader = Use(SurfaceShader::shadow, onFloor * list_.ShadowProjection());
    const Color color = lighting_->shadow;
    glUniform4f(shader.color, color.r, color.g, color.b, color.a);
    const unsigned look = LookOf({}, SurfaceShader::shadow, true);
    for (const Item& item : items) {
        if (!item.appearance.shadow) continue;
        Remember(look);
        DrawGeometry(item, shader);
    }
    glDisable(GL_STENCIL_TEST);
}

const SurfaceShader& WorldPass::Use(unsigned features, const Mat4& toClip) {
    const SurfaceShader& shader = shaders_.try_emplace(features, features).first->second;
    glUseProgram(shader.program);
    glUniformMatrix4fv(shader.toClip, 1, GL_FALSE, glm::value_ptr(toClip));
    return shader;
}

void WorldPass::DrawGeometry(const Item& item, const SurfaceShader& shader) {
    Switch(GL_CULL_FACE, !item.material->twoSided);
    glUniformMatrix4fv(shader.model, 1, GL_FALSE, glm::value_ptr(item.model));

    const Gpu::MeshBuffers buffers = item.mesh ? gpu_.BuffersOf(item.mesh) : Gpu::MeshBuffers{};
    const int first = item.vertices.first;
    glBindBuffer(GL_ARRAY_BUFFER, item.vertices.count > 0 ? frameVertices_ : buffers.vertices);
    PointAt<Vertex>(SurfaceShader::position, 3, first, offsetof(Vertex, position));
    PointAt<Vertex>(SurfaceShader::normal, 3, first, offsetof(Vertex, normal));
    PointAt<Vertex>(SurfaceShader::uv, 2, first, offsetof(Vertex, uv));
    PointAt<Vertex>(SurfaceShader::vertexColor, 4, first, offsetof(Vertex, color));
    PointAt<Vertex>(SurfaceShader::tint, 1, first, offsetof(Vertex, tint));
    if (!item.mesh) {
        glDrawArrays(GL_TRIANGLES, 0, item.vertices.count);
        return;
    }

    const auto indexCount = static_cast<GLsizei>(item.mesh->Indices().size());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers.indices);
    if (item.instances.count == 0) {
        glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr);
        return;
    }

    glBindBuffer(GL_ARRAY_BUFFER, frameInstances_);
    PointAt<Instance>(SurfaceShader::instanceColor, 4, item.instances.first, offsetof(Instance, color));
    for (int column = 0; column < 4; ++column) {
        PointAt<Instance>(SurfaceShader::instanceMatrix + column, 4, item.instances.first,
                          offsetof(Instance, matrix) + column * sizeof(Vec4));
    }
    glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr, item.instances.count);
    for (GLuint i = SurfaceShader::instanceColor; i < SurfaceShader::instanceMatrix + 4; ++i)
        glDisableVertexAttribArray(i);
}

}  // namespace engine
