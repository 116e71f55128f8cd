#pragma once

#include <array>

#include "game/common/Common.h"
#include "game/common/SoundHolder.h"

namespace game {

class PlayerPrefScript;

/// The drop-down menu that puts props on the court, each kind out of a pool of hidden ones.
class PropStackMenu : public Component {
public:
    using Pool = std::vector<Transform*>;

    /// How a spawn spot moves on: along z until it passes the limit, then to the start of the next row.
    struct Rows {
        float zStep, zLimit, xShift, zReset;
    };
    /// Where the menu keeps one kind's things, and the rules for it.
    struct Kind {
        Pool PropStackMenu::*pool;
        Vec3 PropStackMenu::*spot;
        UiText* PropStackMenu::*counter;
        Object* PropStackMenu::*button;
        Rows rows;
        bool parkOnly = false;
        int unlockSlot = 0;           ///< 0 for a kind that needs no unlock.
        std::string_view poolParent;  ///< Part of the name of a pooled prop's parent; empty if it has none.
    };
    enum KindIndex {
        kChair,
        kTable,
        kRack,
        kTrash,
        kBowling,
        kCroquetBall,
        kCroquetHoop,
        kCroquetGoal,
        kBellGame,
        kGrill,
        kLight,
        kBench,
        kSign,
        kShack,
        kTree,
        kKindCount
    };
    static const std::array<Kind, kKindCount> kKinds;

    PlayerPrefScript* pPrefs = nullptr;
    Transform *reminderStack1 = nullptr, *reminderStack2 = nullptr;
    Object* reminderStackMessage = nullptr;

    /// Used up from the end.
    Pool chairProps, tableProps, trashProps, rackProps, bowlingProps, croquetBallProps, croquetHoopProps,
        croquetGoalProps, bellGameProps, grillProps, lightsProps, benchesProps, signsProps, shackProps,
        treesProps;
    /// Where the next prop of each kind appears.
    Vec3 chairLoc, tableLoc, trashLoc, rackLoc, bowlingLoc, croquetBallLoc, croquetHoopLoc, croquetGoalLoc,
        bellGameLoc, grillLoc, lightLoc, benchLoc, signLoc, shackLoc, treesLoc;
    UiText *chairNum{}, *tableNum{}, *trashNum{}, *rackNum{}, *bowlingNum{}, *croquetBallNum{},
        *croquetHoopNum{}, *croquetGoalNum{}, *bellGameNum{}, *grillNum{}, *lightNum{}, *benchNum{},
        *signNum{}, *shackNum{}, *treeNum{};
    Object* stackMenu = nullptr;
    Object *openMenu = nullptr, *closeMenu = nullptr;  ///< The two faces of the toggle button.
    /// The kinds' buttons.
    Object *chairs{}, *tables{}, *racks{}, *trash{}, *bowling{}, *croquetBall{}, *croquetHoop{},
        *croquetGoal{}, *bellGame{}, *grill{}, *light{}, *bench{}, *sign{}, *shack{}, *tree{};
    SoundHolder sounds;
    int state = 0;  ///< 1 while the menu is open.

    void DropDown();
    void OpenMenu();
    void CloseMenu();
    void ShutOffStackMenu();

    void SpawnChair() { Spawn(kChair); }
    void SpawnTable() { Spawn(kTable); }
    void SpawnBallRack() { Spawn(kRack); }
    void SpawnTrashCan() { Spawn(kTrash); }
    void SpawnBowlingPin() { Spawn(kBowling); }
    void SpawnCroquetBall() { Spawn(kCroquetBall); }
    void SpawnCroquetHoop() { Spawn(kCroquetHoop); }
    void SpawnCroquetGoal() { Spawn(kCroquetGoal); }
    void SpawnBellGame() { Spawn(kBellGame); }
    void SpawnGrill() { Spawn(kGrill); }
    void SpawnLight() { Spawn(kLight); }
    void SpawnBench() { Spawn(kBench); }
    void SpawnSign() { Spawn(kSign); }
    void SpawnShack() { Spawn(kShack); }
    void SpawnTree() { Spawn(kTree); }

    void ShowReminderStack1() { ShowReminder({reminderStack1}); }
    void ShowReminderStack2() { ShowReminder({reminderStack2}); }
    void ShowBothReminderStacks() { ShowReminder({reminderStack1, reminderStack2}); }

    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;

    REQUIRED_REFERENCES(pPrefs, reminderStack1, reminderStack2, reminderStackMessage, stackMenu, openMenu,
                        closeMenu)

private:
    /// Whether this court has the kind at all.
    bool Stocks(const Kind& kind) const;
    void Spawn(KindIndex index);
    void ShowCount(const Kind& kind);
    void CheckStackNums();
    void UseStackMenu();
    void PlaySpawnSound() const;
    void PlayNoSpawnSound() const;
    void ShowReminder(const std::vector<Object*>& stacks);
    Routine CloseReminderMessage();
};

}  // namespace game
