#pragma once

#include <array>

#include "engine/render/Texture.h"
#include "game/common/Common.h"

namespace game {

class PlayerPrefScript;
class SideViewCameraLook;
class SmoothLookFrame;

/// The outfit menu. Colours live on the outfit's materials and are stored whenever it opens or closes.
class ColorMode : public Component {
public:
    enum Part { kBody, kShirt, kShorts, kSocks, kShoes, kPartCount };
    template <class T>
    using PerPart = std::array<T, kPartCount>;

    UiRect* cursor = nullptr;
    PlayerPrefScript* pPrefs = nullptr;
    int onOff = 0;  ///< 1 while the menu is open.
    SideViewCameraLook* sideViewCam = nullptr;
    SmoothLookFrame* mainViewCam = nullptr;
    std::vector<Object*> otherHudStuff;  ///< Hidden while the menu is open.
    std::vector<Object*> allColorModeObjs;
    std::vector<Object*> startingColorModeObjs;
    PerPart<Object*> activeSelections{};
    PerPart<Object*> highlights{};
    PerPart<SkinnedMeshRenderer*> skins{};
    PerPart<Vec3> savedColorsCursorPos;  ///< As of the last close.
    int currentButtonSelected = kBody;
    PerPart<Color32> defaultColors;
    PerPart<Vec3> defaultColorsCursorPos;
    PerPart<Color32> currentColors;  ///< As of the last open or close.
    PerPart<Vec3> currentColorsCursorPos;
    std::vector<int> colorsToSave;  ///< Red, green, blue and alpha of each part.
    std::vector<int> colorsToSend;
    REQUIRED_REFERENCES(cursor, pPrefs, sideViewCam, mainViewCam)

    /// Closes it when it is open.
    void OpenMenu();
    void CloseMenu();
    void DefaultColors();
    /// Back to what the menu was opened with.
    void RevertColors();

    void BodyButton() { Select(kBody); }
    void ShirtButton() { Select(kShirt); }
    void ShortsButton() { Select(kShorts); }
    void SocksButton() { Select(kSocks); }
    void ShoesButton() { Select(kShoes); }

    void OnFirstFrame() override { GetSavedColors(); }

private:
    void Select(Part part);
    void Wear(const PerPart<Color32>& colors);
    void GetSavedColors();
    void FillCurrentValues();
    void SaveColors();
    void CursorPos();
    static void MatchPosArrays(PerPart<Vec3>& a, const PerPart<Vec3>& b) { a = b; }
};

/// One part's colour image: while it is held, the pixel under the pointer colours that part.
class ColorPicker : public Component {
public:
    /// From the image's centre to its edge, in its own units.
    static constexpr float kReach = 128;

    ColorMode* colorMode = nullptr;
    SkinnedMeshRenderer* skinnedRenderer = nullptr;
    int shaderId = 0;
    UiRect* cursor = nullptr;
    UiRect* sourceRect = nullptr;
    bool clicked = false;
    TexturePtr colors;  ///< A pixel for each unit of `sourceRect`.
    Color32 color;
    int buttonId = 0;  ///< The part.
    REQUIRED_REFERENCES(colorMode, skinnedRenderer, cursor, sourceRect, colors)

    void PickColor();
    void StopPick() { clicked = false; }

    void OnFrame() override;

private:
    void ColorSelect();
    void SaveCursorPos(Vec3 pos);
};

}  // namespace game
