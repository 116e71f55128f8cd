/*
 * Wears an outfit's colours on the skin materials and copies them, part by part, to the
 * preferences. Opening and closing both go through FillCurrentValues, which reads the materials
 * back into currentColors and stores them, so the snapshot taken on opening is what RevertColors
 * wears again. Cursor positions are kept in arrays with the same part order. A held ColorPicker
 * paints its material directly and reports only the cursor position to ColorMode.
 */
#include "game/frontend/ColorMode.h"

#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiRect.h"
#include "game/common/Objects.h"
#include "game/impacts/PlayerPrefScript.h"
#include "game/replay/SideViewCameraLook.h"
#include "game/replay/SmoothLookFrame.h"

namespace game {
namespace {

bool IsPart(int index) {
    return index >= 0 && index < ColorMode::kPartCount;
}

}  // namespace

void ColorMode::OpenMenu() {
    if (onOff == 1) return CloseMenu();
    onOff = 1;
    // Set before FillCurrentValues, which ends by placing the cursor for the selected part.
    currentButtonSelected = kBody;
    sideViewCam->TurnOnColorPicking();
    mainViewCam->TurnOnColorPicking();
    FillCurrentValues();
    // Everything is hidden before the starting set is shown, so an object in both lists ends up
    // visible.
    SetAllActive(allColorModeObjs, false);
    SetAllActive(otherHudStuff, false);
    SetAllActive(startingColorModeObjs, true);
}

void ColorMode::CloseMenu() {
    onOff = 0;
    sideViewCam->TurnOffColorPicking();
    mainViewCam->TurnOffColorPicking();
    SetAllActive(allColorModeObjs, false);
    SetAllActive(otherHudStuff, true);
    // The positions reached in the menu become the ones RevertColors goes back to next time.
    MatchPosArrays(savedColorsCursorPos, currentColorsCursorPos);
    FillCurrentValues();
}

void ColorMode::DefaultColors() {
    Wear(defaultColors);
    MatchPosArrays(currentColorsCursorPos, defaultColorsCursorPos);
    CursorPos();
    // A stored 0 makes GetSavedColors skip the stored colours and take the default cursor
    // positions.
    pPrefs->AssignSavePref(slots::kOutfitCustomised, 0);
}

void ColorMode::RevertColors() {
    pPrefs->AssignSavePref(slots::kOutfitCustomised, 1);
    Wear(currentColors);
    MatchPosArrays(currentColorsCursorPos, savedColorsCursorPos);
    CursorPos();
}

void ColorMode::Select(Part part) {
    currentButtonSelected = part;
    CursorPos();
    for (int i = 0; i < kPartCount; ++i) SetAllActive({activeSelections[i], highlights[i]}, i == part);
}

void ColorMode::Wear(const PerPart<Color32>& colors) {
    for (int part = 0; part < kPartCount; ++part) skins[part]->material->color = ToColor(colors[part]);
}

void ColorMode::GetSavedColors() {
    if (pPrefs->GetPref(slots::kOutfitCustomised) == 0) {
        MatchPosArrays(currentColorsCursorPos, defaultColorsCursorPos);
        MatchPosArrays(savedColorsCursorPos, defaultColorsCursorPos);
        return;
    }
    colorsToSend = pPrefs->GetColors();
    PerPart<Color32> stored;
    for (int part = 0; part < kPartCount; ++part) {
        const auto byte = [&](int channel) {
            // Each part takes four numbers in a row: part 2 reads entries 8 to 11, so five parts
            // need a list of 20.
            return static_cast<std::uint8_t>(colorsToSend[4 * part + channel]);
        };
        stored[part] = {byte(0), byte(1), byte(2), byte(3)};
        savedColorsCursorPos[part] = {pPrefs->GetCursorPos(part), 0};
    }
    Wear(stored);
    MatchPosArrays(currentColorsCursorPos, savedColorsCursorPos);
    CursorPos();
}

void ColorMode::FillCurrentValues() {
    for (int part = 0; part < kPartCount; ++part)
        currentColors[part] = ToColor32(skins[part]->material->color);
    SaveColors();
}

void ColorMode::SaveColors() {
    colorsToSave.clear();
    for (const Color32 c : currentColors) colorsToSave.insert(colorsToSave.end(), {c.r, c.g, c.b, c.a});
    colorsToSend = colorsToSave;
    pPrefs->AssignSaveOutfit(colorsToSend, currentColorsCursorPos);
    CursorPos();
}

void ColorMode::CursorPos() {
    if (IsPart(currentButtonSelected))
        cursor->SetAnchoredPosition(currentColorsCursorPos[currentButtonSelected]);
}

void ColorPicker::PickColor() {
    clicked = true;
    shaderId = Material::PropertyId("_Color");
}

void ColorPicker::OnFrame() {
    if (clicked) ColorSelect();
}

void ColorPicker::ColorSelect() {
    const Vec2 local = sourceRect->ScreenToLocal(input::Pointer());
    Vec2 position = cursor->AnchoredPosition();
    // Each axis is tested alone, so a pointer beyond one edge still slides the cursor along the
    // other.
    if (std::abs(local.x) < kReach) position.x = local.x;
    if (std::abs(local.y) < kReach) position.y = local.y;
    cursor->SetAnchoredPosition(position);
    SaveCursorPos({position, 0});

    // Moves the origin from the rect's centre to its corner: in a 256 by 256 rect, local (-28, 0)
    // is pixel (100, 128).
    const glm::ivec2 pixel = glm::ivec2(local) + glm::ivec2(sourceRect->Size()) / 2;
    color = ToColor32(colors->Pixel(pixel.x, pixel.y));
    skinnedRenderer->material->SetColor(shaderId, ToColor(color));
}

void ColorPicker::SaveCursorPos(Vec3 pos) {
    // A buttonId that is not one of the parts is ignored, which keeps the write inside the array.
    if (IsPart(buttonId)) colorMode->currentColorsCursorPos[buttonId] = pos;
}

}  // namespace game
