/*
 * Assembles the widgets of every screen from a few basic steps: AddGroup makes a rectangle,
 * AddPicture puts a painted image on one, and panels, icons, keys and cards are built on those
 * two. The painters are small functions handed to the image, with what they need captured by
 * value, since they may run after the call that made them. Nothing is kept here between calls;
 * what a caller may want to change later comes back as a reference or in a Button or Notice.
 */
#include "content/hud/Widgets.h"

#include "engine/input/Input.h"

namespace content {
namespace {

using namespace theme;

// How far art may paint outside its place. The shadow goes furthest, 5 of spread plus 3 downwards,
// which makes 8; a wider shadow needs a larger reach.
constexpr float kShadowReach = 10;
/// The darker front edge that makes a key look raised.
constexpr float kLip = 6;
/// The dark line around a key, which sets it off from any background.
constexpr float kKeyline = 2.5f;

void PaintShadow(Canvas& canvas, Rect area, float radius) {
    // Three faint layers add up to a soft edge: about 0.20 dark where all overlap, 0.14 where two
    // do and 0.07 at the rim. The radius grows with the spread to keep the outlines parallel.
    for (const float spread : {1.0f, 3.0f, 5.0f})
        canvas.Fill(Path::Box(area.Moved({0, 3}).Inset(-spread), radius + spread), Rgb(0, 0.07f));
}

/// Shows its children only while a mouse is the input in use, and hides them as soon as a finger comes.
class ForMouse : public Component {
public:
    // Sets the children at once, so that they do not show wrongly for the frame in which the group
    // appears.
    void OnEnable() override { OnAfterFrame(); }
    void OnAfterFrame() override {
        const bool shown = engine::input::MouseInUse();
        // Written each frame, so a child cannot be hidden by itself for long; hide the group
        // instead.
        for (Object* child : Owner().Children()) child->SetActive(shown);
    }
};

}  // namespace

// Paints from back to front, each layer leaving a strip of the one below. The top is 6 shorter
// than the key, so the darker colour shows as the front edge, and the last fill is 2 smaller all
// round, which leaves a bright rim.
void PaintKey(Canvas& canvas, Rect area, float radius, Color color) {
    const Rect top{area.x, area.y, area.width, area.height - kLip};
    PaintShadow(canvas, area, radius);
    canvas.Fill(Path::Box(area.Inset(-kKeyline), radius + kKeyline), kInk.WithAlpha(0.85f));
    canvas.Fill(Path::Box(area, radius), color.Shaded(0.6f));
    canvas.Fill(Path::Box(top, radius), color);
    canvas.Fill(Path::Box(top.Inset(2), radius - 2), Brush::Down(top, color, color.Shaded(0.86f)));
}

Object& AddGroup(Object& parent, std::string name, const UiPlace& place) {
    return AddUiRect(parent, std::move(name), place).Owner();
}

Object& Hidden(Object& object) {
    object.SetActive(false);
    return object;
}

Object& Bleeding(Object& object) {
    object.Get<UiRect>()->bleeds = true;
    return object;
}

UiImage& AddPicture(Object& parent, std::string name, const UiPlace& place, UiArt art, float overhang) {
    auto& image = AddGroup(parent, std::move(name), place).Add<UiImage>();
    image.SetArt(std::move(art), overhang);
    return image;
}

UiImage& AddShape(Object& parent, std::string name, const UiPlace& place, Color color, float cornerRadius) {
    UiImage& image = AddPicture(parent, std::move(name), place, [cornerRadius](Canvas& canvas, Rect area) {
        canvas.Fill(Path::Box(area, cornerRadius), kWhite);
    });
    image.color = color;
    return image;
}

UiImage& AddPanel(Object& parent, std::string name, const UiPlace& place, Color color) {
    // Painted in its own colour, unlike shapes and icons, because a tint would also colour the
    // shadow and the bright edge.
    const auto art = [color](Canvas& canvas, Rect area) {
        PaintShadow(canvas, area, kCorner);
        canvas.Fill(Path::Box(area, kCorner), color);
        canvas.Stroke(Path::Box(area.Inset(1), kCorner - 1), kWhite.WithAlpha(0.14f), 2);
    };
    return AddPicture(parent, std::move(name), place, art, kShadowReach);
}

UiImage& AddIcon(Object& parent, char32_t icon, const UiPlace& place, Color color) {
    UiImage& image = AddPicture(parent, "Icon", place, [icon](Canvas& canvas, Rect area) {
        // The shorter side sets the size, so the icon fits a place that is not square.
        canvas.Icon(icon, area.Centre(), std::min(area.width, area.height), kWhite);
    });
    image.color = color;
    return image;
}

UiText& AddLabel(Object& parent, std::string text, const UiPlace& place, float size, Color color,
                 Align align) {
    // Small text is spaced wider to stay readable: a caption of 18 gets 0.04, a heading of 40 gets
    // 0.01. A size of exactly 23 still counts as small.
    const TextStyle style{.size = size, .align = align, .tracking = size <= kBodySize ? 0.04f : 0.01f};
    auto& label = AddGroup(parent, "Label", place).Add<UiText>(std::move(text), style);
    label.color = color;
    return label;
}

UiText& AddText(Object& parent, std::string text, const UiPlace& place, Align align, Color color) {
    auto& label =
        AddGroup(parent, "Text", place).Add<UiText>(std::move(text), TextStyle{Font::body, kBodySize, align});
    label.color = color;
    return label;
}

UiText& Outlined(UiText& label) {
    TextStyle style = label.Style();
    // Worked out from the size at the time of the call, so 46 gives 5.14. Set the size first; a
    // later change does not adjust the outline.
    style.outline = 1 + style.size * 0.09f;
    style.outlineColor = kInk;
    label.SetStyle(style);
    return label;
}

Button AddButton(Object& parent, std::string name, const UiPlace& place, Color color, float cornerRadius) {
    const auto art = [cornerRadius](Canvas& canvas, Rect area) {
        PaintKey(canvas, area, cornerRadius, kWhite);
    };
    UiImage& image = AddPicture(parent, std::move(name), place, art, kShadowReach);
    image.color = color;
    Object& object = image.Owner();
    // The face leaves out the front edge: 3 less at top and bottom, then moved up by 3. On a key
    // 84 tall it covers the upper 78, so that what is printed looks centred on the raised part.
    UiPlace face = UiPlace::Fill({0, kLip / 2});
    face.position.y = kLip / 2;
    // Icon and label stay null on a blank key; the functions below fill them in.
    return {&object, &object.Add<UiButton>(), &image, &AddGroup(object, "Face", face)};
}

Button AddIconButton(Object& parent, std::string name, const UiPlace& place, char32_t icon,
                     std::string caption, Color color) {
    Button button = AddButton(parent, std::move(name), place, color);
    const Vec2 face = button.face->Get<UiRect>()->Size();
    if (caption.empty()) {
        button.icon = &AddIcon(*button.face, icon, {anchors::kCentre, {}, face * 0.7f});
        return button;
    }
    constexpr float kCaptionRoom = 22;
    const Vec2 iconSize{(face.y - kCaptionRoom) * 0.8f};
    // On a key of 88 x 84 the face is 78 tall, so the icon is (78 - 22) * 0.8 = 44.8 and its
    // centre is raised by 10. It then spans 26.6 to 71.4 from the bottom, just clear of the
    // caption at 6 to 26.
    button.icon = &AddIcon(*button.face, icon, {anchors::kCentre, {0, kCaptionRoom / 2 - 1}, iconSize});
    button.label = &AddLabel(*button.face, std::move(caption), {anchors::kBottom, {0, 6}, {face.x - 10, 20}},
                             kCaptionSize);
    return button;
}

Button AddTextButton(Object& parent, std::string name, const UiPlace& place, std::string text, Color color,
                     char32_t icon) {
    constexpr float kIconSize = 32;
    Button button = AddButton(parent, std::move(name), place, color);
    const float iconRoom = icon ? kIconSize + 8 : 0;
    const Vec2 room{button.face->Get<UiRect>()->Size().x - 20 - iconRoom, kButtonTextSize};
    // Takes a copy of the text, which is measured again below to place the icon.
    button.label =
        &AddLabel(*button.face, text, {anchors::kCentre, {iconRoom / 2, 0}, room}, kButtonTextSize);
    if (icon) {
        // Icon and text are centred as one. With text 100 wide in a key of 200, the width is 140:
        // the icon spans -70 to -38 and the text -30 to 70. The limit keeps the icon on the key
        // when the text is too long.
        const float width = std::min(TextWidth(text, button.label->Style()), room.x) + iconRoom;
        button.icon =
            &AddIcon(*button.face, icon, {anchors::kCentre, {(kIconSize - width) / 2, 0}, Vec2{kIconSize}});
    }
    return button;
}

Object& AddForMouse(Object& parent) {
    Object& group = AddGroup(parent, "For a mouse");
    group.Add<ForMouse>();
    return group;
}

Object* ShownMouseWords(Object& root) {
    for (const ForMouse* words : root.GetAllInChildren<ForMouse>()) {
        for (Object* child : words->Owner().Children()) {
            // Gives the words themselves and not their group, which covers the whole parent.
            if (IsUiVisible(*child)) return child;
        }
    }
    return nullptr;
}

UiButton& TakePresses(Object& object) {
    auto& control = object.Add<UiButton>();
    control.pressedLook = false;
    return control;
}

void PopIn(Object& object) {
    // Starts small and unseen, grows slightly too large at 0.14 and settles at 0.24.
    object.Add<UiAnimation>(std::vector<UiAnimation::Key>{{0, 0.8f, 0}, {0.14f, 1.03f}, {0.24f}});
}

void Pulse(Object& object) {
    // The first and last keys are the same, so the loop has no jump.
    object.Add<UiAnimation>(std::vector<UiAnimation::Key>{{0}, {0.6f, 1.07f}, {1.2f}}).loop = true;
}

Notice AddNotice(Object& parent, std::string name, const UiPlace& place, char32_t icon, std::string title,
                 std::string text, Color accent) {
    constexpr float kBadge = 64;
    constexpr float kPadding = 16;
    constexpr float kTitleRoom = 40;
    Object& card = Hidden(AddPanel(parent, std::move(name), place, kNavy.WithAlpha(0.95f)).Owner());
    PopIn(card);
    Object& badge =
        AddShape(card, "Badge", {anchors::kLeft, {kPadding, 0}, Vec2{kBadge}}, accent, kBadge).Owner();
    AddIcon(badge, icon, UiPlace::Fill({11, 11}), kInk);

    const float left = kBadge + 2 * kPadding;
    // Taken straight from the place, which therefore needs a fixed size and not a Fill. A card 388
    // x 108 leaves 388 - 96 - 16 = 276 for the words, and 108 - 40 - 10 = 58 in height for the
    // sentence.
    const float width = place.size.x - left - kPadding;
    AddLabel(card, std::move(title), {anchors::kTopLeft, {left, -13}, {width, 30}}, kButtonTextSize, accent,
             Align::left);
    const UiPlace below{anchors::kTopLeft, {left, -kTitleRoom}, {width, place.size.y - kTitleRoom - 10}};
    return {&card, &AddText(card, std::move(text), below, Align::left)};
}

}  // namespace content
