#include "content/screens/OutfitMenu.h"

#include "content/scenes/Court.h"
#include "engine/render/Renderer.h"
#include "game/frontend/ColorMode.h"

namespace content {
namespace {

using namespace theme;
using namespace anchors;

struct PartButton {
    const char* caption;
    const char* landmark;
    void (ColorMode::*select)();
};

constexpr ColorMode::PerPart<PartButton> kPartButtons{{
    {"SKIN", "bodyButton", &ColorMode::BodyButton},
    {"SHIRT", "shirtButton", &ColorMode::ShirtButton},
    {"SHORTS", "shortsButton", &ColorMode::ShortsButton},
    {"SOCKS", "socksButton", &ColorMode::SocksButton},
    {"SHOES", "shoesButton", &ColorMode::ShoesButton},
}};

constexpr Vec2 kPanelSize{588, 640};
constexpr float kPadding = 20;
constexpr int kImagePixels = 2 * ColorPicker::kReach;
/// The picker counts in the image's own units, which would be too small a target.
constexpr float kImageZoom = 1.5f;

Color Hue(float turn) {
    const auto channel = [turn](float peak) {
        return SmoothStep(0.7f, 2.3f, std::abs(std::fmod(turn * 6 + peak, 6.0f) - 3));
    };
    return {channel(0), channel(4), channel(2)};
}

/// A strip of greys, a strip of skin tones, then every hue; all run from dark at the bottom to light.
Color PaletteColor(Vec2 uv) {
    constexpr float kStrip = 0.125f;
    const auto ramp = [&](Color dark, Color middle, Color light) {
        return uv.y < 0.5f ? Lerp(dark, middle, uv.y * 2) : Lerp(middle, light, uv.y * 2 - 1);
    };
    if (uv.x < kStrip) return ramp(Rgb(0x101014), Rgb(0x8c8c92), kWhite);
    if (uv.x < 2 * kStrip) return ramp(Rgb(0x3b2116), Rgb(0xb9774a), Rgb(0xffe2c8));
    const Color hue = Lerp(Hue(InverseLerp(2 * kStrip, 1, uv.x)), kWhite, 0.08f);
    return ramp(hue.Shaded(0.15f), hue, Lerp(hue, kWhite, 0.88f));
}

const TexturePtr& Palette() {
    static const TexturePtr palette = GenerateTexture(kImagePixels, kImagePixels, PaletteColor);
    return palette;
}

/// The cursor position whose colour comes closest.
Vec3 PositionOf(Color32 wanted) {
    constexpr int kStep = 4;
    Vec2 best;
    int bestError = std::numeric_limits<int>::max();
    for (int y = kStep / 2; y < kImagePixels; y += kStep) {
        for (int x = kStep / 2; x < kImagePixels; x += kStep) {
            const Color32 c = Palette()->Pixels()[y * kImagePixels + x];
            const int error = std::abs(c.r - wanted.r) + std::abs(c.g - wanted.g) + std::abs(c.b - wanted.b);
            if (error >= bestError) continue;
            bestError = error;
            best = {x, y};
        }
    }
    return {best - ColorPicker::kReach, 0};
}

/// Shows a material's colour as it changes.
class Swatch : public Component {
public:
    explicit Swatch(MaterialPtr material) : material_(std::move(material)) {}

    void OnAfterFrame() override { Owner().Get<UiImage>()->color = material_->color.WithAlpha(1); }

private:
    MaterialPtr material_;
};

void AddPartButton(ColorMode& mode, Object& panel, int part) {
    constexpr Vec2 kSize{148, 68};
    // A fingertip's height apart.
    constexpr float step = 88;
    const auto& [caption, landmark, select] = kPartButtons[part];
    const Button button =
        AddButton(panel, caption, {kTopLeft, {kPadding, -96 - part * step}, kSize}, kSlate, 14);
    button.OnClick(&mode, select);
    panel.GetScene().SetLandmark(landmark, *button.object);

    mode.highlights[part] =
        &AddShape(*button.face, "Selected", UiPlace::Fill(), kTeal.Shaded(0.85f), 14).Owner();
    Object& ring = AddShape(*button.face, "Ring", {kLeft, {9, 0}, {30, 30}}, kWhite).Owner();
    AddShape(ring, "Swatch", UiPlace::Fill({2, 2}), kWhite).Owner().Add<Swatch>(mode.skins[part]->material);
    AddLabel(*button.face, caption, {kLeft, {48, 0}, {96, 24}}, 22, kWhite, Align::left);
}

void BuildPickers(ColorMode& mode, Object& panel) {
    const Vec2 shownSize{kImagePixels * kImageZoom};
    Object& frame =
        AddPicture(panel, "Colours", {kTopRight, {-kPadding, -96}, shownSize}, [](Canvas& canvas, Rect area) {
            canvas.Clip(Path::Box(area, 14));
            canvas.Picture(*Palette(), area);
        }).Owner();
    Object& zoomed = AddGroup(frame, "Image units", {kCentre, {}, Vec2{kImagePixels}});
    zoomed.SetLocalScale(Vec3{kImageZoom});

    mode.cursor = &AddUiRect(zoomed, "Cursor", {});
    AddPicture(mode.cursor->Owner(), "Ring", {kCentre, {}, {44, 44}},
               [](Canvas& canvas, Rect area) {
                   canvas.Stroke(Path::Circle(area.Centre(), 16), kInk, 9);
                   canvas.Stroke(Path::Circle(area.Centre(), 16), kWhite, 5);
               })
        .Owner()
        .SetLocalScale(Vec3{1 / kImageZoom});

    for (int part = 0; part < ColorMode::kPartCount; ++part) {
        UiRect& field = AddUiRect(zoomed, "Picker");
        auto& picker = field.Owner().Add<ColorPicker>();
        picker.colorMode = &mode;
        picker.skinnedRenderer = mode.skins[part];
        picker.cursor = mode.cursor;
        picker.sourceRect = &field;
        picker.colors = Palette();
        picker.buttonId = part;
        UiButton& control = TakePresses(field.Owner());
        control.onDown = [&picker] { picker.PickColor(); };
        control.onUp = [&picker] { picker.StopPick(); };
        mode.activeSelections[part] = &field.Owner();
    }
    panel.GetScene().SetLandmark("colourImage",
                                 [&mode] { return mode.activeSelections[mode.currentButtonSelected]; });
}

void BuildActions(ColorMode& mode, Object& panel, Object& outfitButton) {
    constexpr Vec2 kSize{(kPanelSize.x - 2 * kPadding - 2 * kGap) / 3, 78};
    const Button reset =
        AddTextButton(panel, "Defaults", {kBottomLeft, {kPadding, kPadding}, kSize}, "DEFAULT", kSlate);
    const Button revert =
        AddTextButton(panel, "Revert", {kBottom, {0, kPadding}, kSize}, "UNDO", kSlate, icons::kUndo);
    const Button done = AddTextButton(panel, "Done", {kBottomRight, {-kPadding, kPadding}, kSize}, "DONE",
                                      kOrange, icons::kCheck);
    reset.OnClick(&mode, &ColorMode::DefaultColors);
    revert.OnClick(&mode, &ColorMode::RevertColors);
    done.OnClick(&mode, &ColorMode::CloseMenu);

    Scene& scene = panel.GetScene();
    scene.SetLandmark("outfitDefault", *reset.object);
    scene.SetLandmark("outfitRevert", *revert.object);
    scene.SetLandmark("outfitDone", *done.object);
    scene.SetLandmark("outfitButton",
                      [&mode, &outfitButton, done] { return mode.onOff ? done.object : &outfitButton; });
}

}  // namespace

void BuildOutfitMenu(Court& court) {
    Object& object = AddGroup(*court.hud.menuLayer, "Outfit");
    auto& mode = object.Add<ColorMode>();
    mode.pPrefs = court.prefs;
    mode.sideViewCam = court.sideView;
    mode.mainViewCam = court.gameCam;
    for (int part = 0; part < ColorMode::kPartCount; ++part) {
        mode.skins[part] = court.skins[part];
        mode.defaultColors[part] = ToColor32(mode.skins[part]->material->color);
        mode.defaultColorsCursorPos[part] = PositionOf(mode.defaultColors[part]);
    }

    // The game goes on behind the menu, but a stray touch must not draw a line or start a jump.
    Object& menu = Hidden(AddGroup(object, "Outfit menu"));
    TakePresses(Bleeding(menu));
    Object& panel = AddPanel(menu, "Panel", {anchors::kRight, {-kMargin, 0}, kPanelSize}, kNavy).Owner();
    PopIn(panel);
    AddLabel(panel, "YOUR OUTFIT", {kTopLeft, {kPadding + 4, -28}, {400, 48}}, 46, kWhite, Align::left);
    for (int part = 0; part < ColorMode::kPartCount; ++part) AddPartButton(mode, panel, part);
    BuildPickers(mode, panel);
    BuildActions(mode, panel, *court.hud.outfit.object);

    mode.otherHudStuff = {court.hud.play};
    mode.allColorModeObjs = {&menu};
    for (const auto& objects : {mode.activeSelections, mode.highlights})
        mode.allColorModeObjs.insert(mode.allColorModeObjs.end(), objects.begin(), objects.end());
    mode.startingColorModeObjs = {&menu, mode.activeSelections[ColorMode::kBody],
                                  mode.highlights[ColorMode::kBody]};
    court.hud.outfit.OnClick(&mode, &ColorMode::OpenMenu);
}

}  // namespace content
