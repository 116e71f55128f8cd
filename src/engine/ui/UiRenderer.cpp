#include "engine/ui/UiRenderer.h"

#include <bit>

#include "engine/paint/Canvas.h"
#include "engine/render/gl/Gpu.h"

namespace engine {

/// A graphic as painted for one size and one screen scale.
struct UiSprite {
    UiSprite() { glGenTextures(1, &texture); }
    ~UiSprite() { glDeleteTextures(1, &texture); }
    UiSprite(const UiSprite&) = delete;
    UiSprite& operator=(const UiSprite&) = delete;

    GLuint texture = 0;
    /// The `UiRenderer` whose context holds the texture.
    unsigned madeBy = 0;
    Vec2 size;
    float scale = 0, detail = 1;
    Rect extent;                ///< In UI units from the rectangle's top left, y down.
    int width = 0, height = 0;  ///< Of the texture.
};

namespace {

constexpr float kPressedScale = 0.93f;
constexpr float kPressedShade = 0.82f;

// `corners` are the top left of the whole sprite and its two edges; `fill` is the part drawn, as uv bounds.
constexpr const char* kVertexShader = R"(
uniform vec2 corners[3];
uniform vec4 fill;
out vec2 uv;
void main() {
    uv = mix(fill.xy, fill.zw, vec2(gl_VertexID & 1, gl_VertexID >> 1));
    gl_Position = vec4(corners[0] + corners[1] * uv.x + corners[2] * uv.y, 0.0, 1.0);
})";

constexpr const char* kFragmentShader = R"(
uniform highp sampler2D sprite;
uniform vec4 tint;
in vec2 uv;
out vec4 color;
void main() {
    color = texture(sprite, uv).bgra * tint;
})";

bool IsPowerOfTwo(int side) {
    return std::has_single_bit(static_cast<unsigned>(side));
}

void SetFilter(bool exact) {
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, exact ? GL_NEAREST : GL_LINEAR);
}

void Upload(UiSprite& sprite, const Canvas& canvas) {
    sprite.width = canvas.Width();
    sprite.height = canvas.Height();
    glBindTexture(GL_TEXTURE_2D, sprite.texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, canvas.Width(), canvas.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 canvas.Pixels().data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace

UiRenderer::UiRenderer() : program_(LinkProgram(kVertexShader, kFragmentShader)) {
    static unsigned made = 0;
    serial_ = ++made;
    cornersUniform_ = glGetUniformLocation(program_, "corners");
    fillUniform_ = glGetUniformLocation(program_, "fill");
    tintUniform_ = glGetUniformLocation(program_, "tint");
    glGenVertexArrays(1, &vertexArray_);
}

void UiRenderer::Draw(Scene& scene, Vec2 screenSize) {
    const Object* root = FindUiRoot(scene);
    if (!root) return;
    screenSize_ = screenSize;
    scale_ = root->Scale().x;

    glViewport(0, 0, static_cast<int>(screenSize.x), static_cast<int>(screenSize.y));
    for (const GLenum test : {GL_DEPTH_TEST, GL_STENCIL_TEST, GL_SCISSOR_TEST, GL_CULL_FACE}) glDisable(test);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(program_);
    glBindVertexArray(vertexArray_);
    glActiveTexture(GL_TEXTURE0);
    if (drawnLooks_.empty()) Prepare();
    DrawSubtree(*root, {});
    glDisable(GL_BLEND);
}

void UiRenderer::Prepare() {
    // Every corner on one point: nothing is filled.
    glUniform2fv(cornersUniform_, 3, std::array<float, 6>{}.data());
    glUniform4f(fillUniform_, 0, 0, 1, 1);
    glUniform4f(tintUniform_, 0, 0, 0, 0);
    for (const int width : {1, 3}) {
        for (const int height : {1, 3}) {
            UiSprite sprite;
            glBindTexture(GL_TEXTURE_2D, sprite.texture);
            Upload(sprite, Canvas(width, height));
            for (const bool exact : {false, true}) {
                SetFilter(exact);
                glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
                drawnLooks_.emplace(exact, IsPowerOfTwo(width), IsPowerOfTwo(height));
            }
        }
    }
}

void UiRenderer::DrawSubtree(const Object& object, Inherited inherited) {
    if (!object.IsActive()) return;
    if (const auto* rect = object.Get<UiRect>()) {
        inherited.tint.a *= rect->opacity;
        if (inherited.tint.a <= 0) return;
        const auto* control = object.Get<UiButton>();
        if (control && control->pressedLook && control->IsHeld())
            inherited = {inherited.tint.Shaded(kPressedShade), rect->ScreenCentre(), kPressedScale};
        for (UiGraphic* graphic : object.GetAll<UiGraphic>()) {
            if (graphic->IsEnabled() && graphic->color.a > 0 && graphic->fillAmount > 0)
                DrawGraphic(*graphic, *rect, inherited);
        }
    }
    for (const Object* child : object.Children()) DrawSubtree(*child, inherited);
}

void UiRenderer::DrawGraphic(UiGraphic& graphic, const UiRect& rect, const Inherited& inherited) {
    const Rect reach = rect.ReachRect();
    const UiSprite& sprite = SpriteOf(graphic, reach.Size());
    const Object& object = rect.Owner();
    const auto onScreen = [&](Vec2 shares) {
        const Vec2 local = reach.At(anchors::kTopLeft) + sprite.extent.At(shares) * Vec2{1, -1};
        const Vec2 pixels = object.TransformPoint({local, 0});
        return inherited.pressCentre + (pixels - inherited.pressCentre) * inherited.pressScale;
    };
    Vec2 origin = onScreen({0, 0});
    const Vec2 across = onScreen({1, 0}) - origin;
    const Vec2 down = onScreen({0, 1}) - origin;

    // Unless it is turned or scaled, each texel goes to one pixel: sharp, and cheap to sample.
    const bool exact =
        sprite.detail == 1 && glm::distance(across, Vec2{sprite.extent.width * scale_, 0}) < 0.05f;
    if (exact) origin = glm::round(origin);
    glBindTexture(GL_TEXTURE_2D, sprite.texture);
    SetFilter(exact);
    if (drawnLooks_.emplace(exact, IsPowerOfTwo(sprite.width), IsPowerOfTwo(sprite.height)).second)
        ++unpreparedLooks_;

    const Vec2 toClip = 2.0f / screenSize_;
    const std::array corners{origin * toClip - 1.0f, across * toClip, down * toClip};
    glUniform2fv(cornersUniform_, corners.size(), &corners[0].x);
    const float fill = Clamp01(graphic.fillAmount);
    const bool upward = graphic.fillFrom == UiGraphic::FillFrom::bottom;
    glUniform4f(fillUniform_, 0, upward ? 1 - fill : 0, upward ? 1 : fill, 1);
    const Color own = graphic.color;
    const Color above = inherited.tint;
    const float alpha = own.a * above.a;
    glUniform4f(tintUniform_, own.r * above.r * alpha, own.g * above.g * alpha, own.b * above.b * alpha,
                alpha);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

const UiSprite& UiRenderer::SpriteOf(UiGraphic& graphic, Vec2 size) const {
    if (!graphic.sprite_) {
        graphic.sprite_ = std::make_shared<UiSprite>();
        graphic.sprite_->madeBy = serial_;
    }
    UiSprite& sprite = *graphic.sprite_;
    if (sprite.madeBy != serial_) {
        // Its texture went with the context that it was made in (a browser took that away), and the name is
        // not this context's to delete.
        glGenTextures(1, &sprite.texture);
        sprite.madeBy = serial_;
        sprite.scale = 0;
    }
    const float detail = std::clamp(graphic.detail, 0.01f, 1.0f);
    if (!graphic.stale_ && sprite.size == size && sprite.scale == scale_ && sprite.detail == detail)
        return sprite;
    graphic.stale_ = false;
    sprite.size = size;
    sprite.scale = scale_;
    sprite.detail = detail;

    if (graphic.IsPlain()) {
        Canvas white(1, 1);
        white.Fill(Color{});
        sprite.extent = {0, 0, size.x, size.y};
        Upload(sprite, white);
        return sprite;
    }
    const Rect extent = graphic.Extent(size);
    const float texels = scale_ * detail;
    const Vec2 first = glm::floor(extent.Min() * texels);
    const Vec2 pixels = glm::max(glm::ceil(extent.At({1, 1}) * texels) - first, Vec2{1});
    Canvas canvas(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
    canvas.Translate(-first);
    canvas.Scale(texels);
    graphic.Paint(canvas, size);
    sprite.extent = {first.x / texels, first.y / texels, canvas.Width() / texels, canvas.Height() / texels};
    Upload(sprite, canvas);
    return sprite;
}

}  // namespace engine
