#include "content/screens/HouseAdvert.h"

#include "content/screens/Vignettes.h"
#include "game/frontend/TandorAdsController.h"

namespace content {
namespace {

using namespace theme;
using namespace anchors;

struct Pitch {
    vignettes::Vignette picture;
    const char* heading;
    const char* line;
};

constexpr std::array<Pitch, 3> kPitches{{
    {vignettes::Dunk, "BUILD A STREAK", "Every dunk sends you higher."},
    {vignettes::Crash, "WRECK THE PLACE", "Unlock pins, bells and cannons."},
    {vignettes::Cameras, "DIRECT THE REPLAY", "Pick the angles, keep the video."},
}};

/// The cards are dealt one after another.
void DealPitch(Object& screen, int index) {
    const Pitch& pitch = kPitches[index];
    Object& card =
        AddPanel(screen, "Pitch", {kCentre, {(index - 1) * 400.0f, -20}, {376, 404}}, kNavy).Owner();
    vignettes::AddVignette(card, {kTop, {0, -12}, vignettes::kSize * (352 / vignettes::kSize.x)},
                           pitch.picture);
    AddLabel(card, pitch.heading, {kBottom, {0, 52}, {352, 40}}, 34, kGold);
    AddText(card, pitch.line, {kBottom, {0, 20}, {360, 30}});

    const float dealt = 0.35f * index;
    card.Add<UiAnimation>(std::vector<UiAnimation::Key>{
        {dealt, 0.7f, 0, 8, {0, -60}}, {dealt + 0.25f, 1.04f, 1, -2}, {dealt + 0.4f}});
}

}  // namespace

void BuildHouseAdvert(Object& layer) {
    Object& holder = AddGroup(layer, "Advert");
    auto& spot = holder.Add<AdvertSpot>();
    spot.placement = kAdvertPlacement;

    UiImage& backdrop = AddPicture(holder, "Screen", UiPlace::Fill(), [](Canvas& canvas, Rect area) {
        canvas.Fill(Brush::Down(area, Rgb(0xff9a2e), Rgb(0xe8404f)));
    });
    // A gradient from top to bottom, spread from a few pixels as smoothly as if painted on all of them.
    backdrop.detail = 1.0f / 8;
    Object& screen = Hidden(backdrop.Owner());
    TakePresses(Bleeding(screen));
    spot.screen = &screen;

    Object& tag = AddShape(screen, "Tag", {kTopLeft, {kMargin, -kMargin}, {64, 38}}, kGlass, 10).Owner();
    AddLabel(tag, "AD", UiPlace::Fill(), kBodySize);
    const TextStyle headline{.font = Font::heavy, .size = 80, .slant = 0.14f};
    Outlined(AddGroup(screen, "Headline", {kCentre, {0, 254}, {1040, 90}})
                 .Add<UiText>("GO BIG. CRASH BIGGER.", headline));
    for (int i = 0; i < std::ssize(kPitches); ++i) DealPitch(screen, i);

    const UiPlace bar{kBottom, {0, 52}, {520, 14}};
    AddShape(screen, "Time", bar, kInk.WithAlpha(0.35f));
    spot.progress = &AddShape(screen, "Time gone", bar, kWhite);
    const Button skip = AddTextButton(screen, "Skip", {kBottomRight, {-kMargin, kMargin}, {190, 78}}, "SKIP",
                                      kSlate, icons::kSkip);
    skip.OnClick(&spot, &AdvertSpot::Skip);
    layer.GetScene().SetLandmark("advertSkip", *skip.object);
}

}  // namespace content
