#include "content/screens/HelpPanel.h"

#include "content/scenes/Court.h"
#include "content/screens/HelpPages.h"
#include "content/sound/SoundBank.h"
#include "engine/core/Files.h"
#include "game/frontend/HelpScreens.h"
#include "game/frontend/TandorAdsController.h"

namespace content {
namespace {

using namespace theme;
using namespace anchors;

constexpr Vec2 kSettingsSize{352, kHelpPageSize.y};
constexpr float kRowWidth = kSettingsSize.x - 40;

std::string PrivacyAddress() {
    constexpr std::string_view kConfigured = RIMSHOT_PRIVACY_URL;
    return kConfigured.empty() ? DataFile("privacy.html") : std::string(kConfigured);
}

void Label(const Button& button, const char* landmark) {
    button.object->GetScene().SetLandmark(landmark, *button.object);
}

void BuildPages(HelpScreens& help, Object& sheet) {
    Object& panel = AddPanel(sheet, "Pages", {kLeft, {}, kHelpPageSize}, kNavy).Owner();
    int page = 0;
    for (auto* objects : {&help.gameplayScreen, &help.instantReplay1Screen, &help.instantReplay2Screen,
                          &help.movementScreen, &help.trickScreen, &help.stackingScreen}) {
        *objects = {&BuildHelpPage(panel, page)};
        sheet.GetScene().SetLandmark("helpPage" + std::to_string(++page), *objects->front());
    }

    constexpr Vec2 kSize{150, 74};
    Label(AddIconButton(panel, "Previous", {kBottomLeft, {28, 20}, kSize}, icons::kBack)
              .OnClick(&help, &HelpScreens::PreviousScreen),
          "helpPrevious");
    Label(AddIconButton(panel, "Next", {kBottomRight, {-28, 20}, kSize}, icons::kForward, {}, kOrange)
              .OnClick(&help, &HelpScreens::NextScreen),
          "helpNext");
}

/// A row of the settings with its icon and name along the top 76 units.
Object& AddRow(Object& panel, float top, float height, char32_t icon, std::string name) {
    Object& row =
        AddShape(panel, name, {kTop, {0, -top}, {kRowWidth, height}}, kInk.WithAlpha(0.7f), 14).Owner();
    AddIcon(row, icon, {kTopLeft, {14, -22}, {32, 32}}, kMist);
    AddLabel(row, std::move(name), {kTopLeft, {56, -22}, {kRowWidth - 66, 32}}, 25, kWhite, Align::left);
    return row;
}

Object* AddSwitchFace(Object& row, bool on) {
    const auto art = [on](Canvas& canvas, Rect area) {
        const float radius = area.height / 2;
        canvas.Fill(Path::Box(area, radius), on ? kTeal : kSlate);
        canvas.Fill(Path::Circle({on ? area.width - radius : radius, radius}, radius - 5),
                    on ? kWhite : kMist);
        canvas.Text(on ? "ON" : "OFF", area.At({on ? 0.31f : 0.68f, 0.5f}), {.size = 20}, on ? kInk : kMist);
    };
    return &AddPicture(row, on ? "On" : "Off", {anchors::kRight, {-14, 0}, {100, 46}}, art).Owner();
}

void BuildSwitches(HelpScreens& help, Object& panel) {
    Scene& scene = panel.GetScene();
    Object& music = AddRow(panel, 112, 76, icons::kMusic, "MUSIC");
    music.Add<UiButton>().onClick = [&help] { help.ToggleMusic(); };
    help.musicOn = AddSwitchFace(music, true);
    help.musicOff = AddSwitchFace(music, false);
    scene.SetLandmark("musicSwitch", music);

    Object& tutorial = AddRow(panel, 200, 76, icons::kSchool, "TUTORIAL");
    tutorial.Add<UiButton>().onClick = [&help] { help.ToggleTut(); };
    help.tutorialOn = AddSwitchFace(tutorial, true);
    help.tutorialOff = AddSwitchFace(tutorial, false);
    scene.SetLandmark("tutorialSwitch", tutorial);
}

void BuildStreakChooser(HelpScreens& help, Object& panel) {
    constexpr Vec2 kSize{80, 70};
    Object& row = AddRow(panel, 288, 182, icons::kFlame, "STARTING STREAK");
    Label(AddIconButton(row, "Lower", {kBottomLeft, {14, 44}, kSize}, icons::kMinus)
              .OnClick(&help, &HelpScreens::DunkStreakDown),
          "streakDown");
    Label(AddIconButton(row, "Raise", {kBottomRight, {-14, 44}, kSize}, icons::kPlus)
              .OnClick(&help, &HelpScreens::DunkStreakUp),
          "streakUp");
    help.streak = &AddLabel(row, "0", {kBottom, {0, 48}, {112, 66}}, 56, kGold);
    AddLabel(row, "UP TO YOUR BEST STREAK", {kBottom, {0, 12}, {kRowWidth, 20}}, kCaptionSize, kMist);
}

void BuildSettings(HelpScreens& help, TandorAdsController& adverts, Object& sheet) {
    Object& panel = AddPanel(sheet, "Settings", {anchors::kRight, {}, kSettingsSize}, kNavy).Owner();
    AddLabel(panel, "SETTINGS", {kTopLeft, {24, -28}, {220, 48}}, 36, kWhite, Align::left);
    Label(AddIconButton(panel, "Close", {kTopRight, {-20, -18}, {80, 76}}, icons::kClose, {}, kOrange)
              .OnClick(&help, &HelpScreens::CloseMenu),
          "helpClose");
    BuildSwitches(help, panel);
    BuildStreakChooser(help, panel);

    constexpr Vec2 kSize{kRowWidth, 74};
    constexpr Vec2 kAdvertSize{92, kSize.y};
    constexpr Vec2 kPrivacySize{kRowWidth - kAdvertSize.x - 12, kSize.y};
    Label(AddTextButton(panel, "Privacy", {kBottomLeft, {20, 112}, kPrivacySize}, "PRIVACY", kSlate,
                        icons::kShield)
              .OnClick(&help, &HelpScreens::PrivacyPolicyButton),
          "privacyButton");
    Label(AddIconButton(panel, "Advert", {kBottomRight, {-20, 112}, kAdvertSize}, icons::kPlay, "AD", kSlate)
              .OnClick(&adverts, &TandorAdsController::ShowRewardedAd),
          "advertButton");
    Label(AddTextButton(panel, "Reset", {kBottom, {0, 20}, kSize}, "ERASE PROGRESS", kRed, icons::kDelete)
              .OnClick(&help, &HelpScreens::ResetAllStats),
          "resetButton");
}

}  // namespace

void BuildHelpPanel(Court& court, TandorAdsController& adverts) {
    Object& object = AddGroup(*court.hud.menuLayer, "Help");
    AddSounds(object, SoundSet::menu);
    auto& help = object.Add<HelpScreens>();
    help.pPrefs = court.prefs;
    help.privacyAddress = PrivacyAddress();
    court.help = &help;

    Object& holder = Hidden(AddGroup(object, "Help screen"));
    holder.Add<UiImage>().color = kInk.WithAlpha(0.92f);
    TakePresses(Bleeding(holder));
    help.helpScreenHolder = &holder;

    Object& sheet = AddGroup(holder, "Sheet", {kCentre, {}, kHelpPageSize + Vec2{kGap + kSettingsSize.x, 0}});
    PopIn(sheet);
    BuildPages(help, sheet);
    BuildSettings(help, adverts, sheet);

    court.hud.help.OnClick(&help, &HelpScreens::OpenMenu);
    court.hud.helpReplay.OnClick(&help, &HelpScreens::OpenMenuReplay);
}

}  // namespace content
