#pragma once

#include "content/hud/Icons.h"
#include "content/hud/Theme.h"
#include "engine/paint/Canvas.h"
#include "engine/ui/Ui.h"

/// The pieces that every screen is made of. Each becomes the last child of `parent`. Shapes and icons are
/// painted white and tinted, so setting an image's `color` later recolours it.
namespace content {

struct Button {
    Object* object = nullptr;
    UiButton* control = nullptr;
    UiImage* image = nullptr;  ///< The key itself, on `object`.
    Object* face = nullptr;    ///< Holds what is printed on the key.
    UiImage* icon = nullptr;
    UiText* label = nullptr;

    /// Binds a click to a component's method.
    template <class Target, class Method>
    const Button& OnClick(Target* target, Method method) const {
        control->onClick = [target, method] { (target->*method)(); };
        return *this;
    }
};

/// An empty rectangle that holds others.
Object& AddGroup(Object& parent, std::string name, const UiPlace& place = UiPlace::Fill());
/// Switches the object off, as it should start, and returns it.
Object& Hidden(Object& object);
/// For what fills the safe area: its picture and the presses it takes reach the screen's edges, past a notch
/// or rounded corners, while what it holds keeps inside. Returns the object.
Object& Bleeding(Object& object);

UiImage& AddPicture(Object& parent, std::string name, const UiPlace& place, UiArt art, float overhang = 0);
/// A flat rounded rectangle; a large radius gives a pill or a disc.
UiImage& AddShape(Object& parent, std::string name, const UiPlace& place, Color color,
                  float cornerRadius = theme::kCorner);
/// A rounded plate with a fine bright edge and a shadow. Presses go through it.
UiImage& AddPanel(Object& parent, std::string name, const UiPlace& place, Color color = theme::kGlass);
/// As large as its place.
UiImage& AddIcon(Object& parent, char32_t icon, const UiPlace& place, Color color = theme::kWhite);

/// Headings, numbers and captions, in the display face.
UiText& AddLabel(Object& parent, std::string text, const UiPlace& place, float size,
                 Color color = theme::kWhite, Align align = Align::centre);
/// Sentences, in the body face.
UiText& AddText(Object& parent, std::string text, const UiPlace& place, Align align = Align::centre,
                Color color = theme::kWhite);
/// Gives a label a dark outline, to be read straight over the action.
UiText& Outlined(UiText& label);

/// What a button looks like, for pictures of one.
void PaintKey(Canvas& canvas, Rect area, float radius, Color color);
/// A blank key.
Button AddButton(Object& parent, std::string name, const UiPlace& place, Color color = theme::kSlate,
                 float cornerRadius = theme::kCorner);
/// An icon over a short caption, or alone when the caption is empty.
Button AddIconButton(Object& parent, std::string name, const UiPlace& place, char32_t icon,
                     std::string caption = {}, Color color = theme::kSlate);
/// A line of text, with an icon to its left unless that is 0.
Button AddTextButton(Object& parent, std::string name, const UiPlace& place, std::string text,
                     Color color = theme::kSlate, char32_t icon = 0);
/// A group over the whole of `parent` whose children show only while a mouse is the input in use: the words
/// for its buttons, which a player using a finger has no use for.
Object& AddForMouse(Object& parent);
/// The first of those words on the screen now, or null.
Object* ShownMouseWords(Object& root);
/// Makes an object take presses without looking pressed: a touch field, or a shield for the game behind.
UiButton& TakePresses(Object& object);

/// The object springs into view whenever it is shown. It grows about its pivot.
void PopIn(Object& object);
/// The object breathes, to draw the eye.
void Pulse(Object& object);

/// A hidden card with an icon, a title and a sentence. Presses go through it.
struct Notice {
    Object* object = nullptr;
    UiText* text = nullptr;
};
Notice AddNotice(Object& parent, std::string name, const UiPlace& place, char32_t icon, std::string title,
                 std::string text, Color accent = theme::kTeal);

}  // namespace content
