#include "content/props/SpawnMenu.h"

#include "content/props/PreBuiltStacks.h"
#include "content/props/PropIcon.h"
#include "content/scenes/Court.h"
#include "content/sound/SoundBank.h"
#include "engine/physics/RigidBody.h"
#include "game/props/PropStackMenu.h"

namespace content {
namespace {

using Menu = PropStackMenu;
using enum PropType;

/// What the court supplies for one of the menu's kinds.
struct Offer {
    const char* name;  ///< Gives the landmarks: "spawnChair" is the key and "chair" the newest prop.
    void (Menu::*spawn)();
    std::vector<PropType> types;  ///< The pool takes turns between them.
    int stock;
    Vec2 spot;  ///< x and z of the first one. The rows that follow keep clear of the way to the hoop.
    float heading = 0;
};

// In the order of `PropStackMenu::kKinds`. Each kind has its own lane, in view of both cameras, out of the
// athlete's way on the screen and on the court, and clear of the others' whole stock. The menu moves the
// spots on by rows, and a stock is as long as its lane: only the second table starts behind the athlete.
// clang-format off
const Offer kOffers[Menu::kKindCount] = {
    {"Chair",       &Menu::SpawnChair,       {chair},                     5, { -66, -60}},
    {"Table",       &Menu::SpawnTable,       {table},                     3, {  10,   8}, 90},
    {"Rack",        &Menu::SpawnBallRack,    {rack},                      2, {-100, -38}, 90},
    {"Trash",       &Menu::SpawnTrashCan,    {trashCan},                  4, { -58, -50}},
    {"Pin",         &Menu::SpawnBowlingPin,  {bowlingPin},                8, { -74, -56}},
    {"CroquetBall", &Menu::SpawnCroquetBall, {croquetBall},               2, { -44, -54}},
    {"CroquetHoop", &Menu::SpawnCroquetHoop, {croquetHoop},               4, {  -2, -38}},
    {"CroquetGoal", &Menu::SpawnCroquetGoal, {croquetGoal},               2, {  20,  18}},
    {"Bell",        &Menu::SpawnBellGame,    {bellGame},                  2, { -88, -46}},
    {"Grill",       &Menu::SpawnGrill,       {grill},                     2, { -62, -12}},
    {"Lamp",        &Menu::SpawnLight,       {lamp},                      3, {  20, -26}},
    {"Bench",       &Menu::SpawnBench,       {bench},                     2, { -48,  12}, 90},
    {"Sign",        &Menu::SpawnSign,        {signpost, warningSign},     2, { -64,  -2}, -15},
    {"Shack",       &Menu::SpawnShack,       {shack},                     1, {  38,  28}},
    {"Tree",        &Menu::SpawnTree,        {pineTree, broadLeafTree},   2, { -90,  22}},
};
// clang-format on

/// A new prop falls into place from this height.
constexpr float kSpawnDrop = 3;

constexpr Vec2 kKeySize{82, 96};
constexpr float kKeyGap = 6;
constexpr int kKeysPerRow = 10;

/// Keys fill rows from the toggle's right, the first row along the bottom edge.
UiPlace KeyPlace(int index) {
    const Vec2 cell{1 + index % kKeysPerRow, index / kKeysPerRow};
    return {anchors::kBottomLeft, theme::kMargin + cell * (kKeySize + kKeyGap), kKeySize};
}

/// Hidden props, the first to be spawned last.
Menu::Pool BuildPool(Court& court, const Menu::Kind& kind, const Offer& offer) {
    Menu::Pool pool;
    if (offer.types.front() == bowlingPin) {
        // The pins that the lane has no room for stay in their set, hidden.
        pool = BuildPinSet(court, {offer.spot.x, 0, offer.spot.y}).Children();
        for (Object* pin : pool) pin->SetActive(false);
        pool.resize(std::min<std::size_t>(pool.size(), offer.stock));
    } else {
        Object* holder =
            kind.poolParent.empty() ? nullptr : &court.scene.Create(std::string(kind.poolParent));
        for (int i = offer.stock - 1; i >= 0; --i) {
            pool.push_back(&BuildProp(court, offer.types[i % offer.types.size()], {}, offer.heading));
            pool.back()->SetParent(holder);
        }
    }
    for (Object* prop : pool) {
        prop->SetActive(false);
        prop->Get<RigidBody>()->Wake();
    }
    return pool;
}

Button AddKey(Object& parent, int index, const char* name, PropType picture) {
    Button key = AddButton(parent, name, KeyPlace(index));
    AddPicture(*key.face, "Icon", {anchors::kTop, {0, -5}, {64, 64}},
               [picture](Canvas& canvas, Rect area) { canvas.Picture(PropIcon(picture), area); });
    key.label = &AddLabel(*key.face, {}, {anchors::kBottom, {0, 2}, {kKeySize.x, 22}}, 20);
    PopIn(Hidden(*key.object));
    return key;
}

/// Makes a kind's pool and key, and points a landmark at the prop that it spawned last.
void AddOffer(Court& court, Menu& menu, int index, int place) {
    const Menu::Kind& kind = Menu::kKinds[index];
    const Offer& offer = kOffers[index];
    menu.*kind.pool = BuildPool(court, kind, offer);
    float height = 0;
    for (const PropType type : offer.types) height = std::max(height, StandingHeight(type));
    menu.*kind.spot = {offer.spot.x, height + kSpawnDrop, offer.spot.y};

    const Button key = AddKey(*menu.stackMenu, place, offer.name, offer.types.front());
    key.OnClick(&menu, offer.spawn);
    menu.*kind.button = key.object;
    menu.*kind.counter = key.label;

    std::string landmark = offer.name;
    court.scene.SetLandmark("spawn" + landmark, *key.object);
    landmark.front() = static_cast<char>(std::tolower(landmark.front()));
    court.scene.SetLandmark(landmark, [all = menu.*kind.pool, &left = menu.*kind.pool] {
        return all[std::min(left.size(), all.size() - 1)];
    });
}

void AddToggle(Court& court, Menu& menu) {
    const UiPlace place{anchors::kBottomLeft, Vec2{theme::kMargin}, kKeySize};
    const Button open = AddIconButton(*menu.stackMenu, "OpenMenu", place, icons::kChair, "PROPS");
    menu.openMenu = open.OnClick(&menu, &Menu::DropDown).object;

    menu.closeMenu = &Hidden(AddGroup(*menu.stackMenu, "CloseMenu"));
    const Button close = AddIconButton(*menu.closeMenu, "Close", place, icons::kClose, "CLOSE", theme::kTeal);
    close.OnClick(&menu, &Menu::DropDown);
    court.scene.SetLandmark("spawnMenu",
                            [&menu, open, close] { return menu.state ? close.object : open.object; });

    const Button stacks = AddIconButton(*menu.closeMenu, "Stacks", KeyPlace(0), icons::kStack, "STACKS");
    stacks.OnClick(&menu, &Menu::ShowBothReminderStacks);
    court.scene.SetLandmark("spawnStacks", *stacks.object);
}

}  // namespace

PropStackMenu& BuildSpawnMenu(Court& court) {
    Object& owner = court.scene.Create("PropStackMenu");
    AddSounds(owner, SoundSet::spawnMenu);
    auto& menu = owner.Add<Menu>();
    menu.stackMenu = &Hidden(AddGroup(*court.hud.spawnLayer, "SpawnMenu"));
    AddToggle(court, menu);

    // The kinds that must be unlocked come last, so that the others leave no gaps.
    int place = 1;
    for (const bool unlockable : {false, true}) {
        for (int index = 0; index < Menu::kKindCount; ++index) {
            const Menu::Kind& kind = Menu::kKinds[index];
            if (kind.parkOnly && court.venue != world::Venue::park) continue;
            if ((kind.unlockSlot != 0) == unlockable) AddOffer(court, menu, index, place++);
        }
    }

    menu.reminderStack1 = &Hidden(BuildChairTower(court));
    menu.reminderStack2 = &Hidden(BuildCanPyramid(court));
    menu.reminderStackMessage =
        AddNotice(*menu.stackMenu, "StackReminder", {anchors::kTopLeft, {theme::kMargin, -112}, {500, 106}},
                  icons::kStack, "STACK THEM UP",
                  "Drag one prop onto another to stack it. Double-tap your stack to undo.")
            .object;
    court.scene.SetLandmark("stackMessage", *menu.reminderStackMessage);
    return menu;
}

}  // namespace content
