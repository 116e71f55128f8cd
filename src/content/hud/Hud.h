#pragma once

#include "content/hud/Widgets.h"

namespace content {

struct Court;

/// One hidden score pop-up of the pool.
struct ScorePopUp {
    Object* point = nullptr;    ///< The root; its world position is a screen point.
    UiRect* floater = nullptr;  ///< The part that rises.
    UiText* value = nullptr;
    UiAnimation* spin = nullptr;
};

/// The play screen. It keeps to the edges of a screen of at least 1280 x 720 UI units:
///
///     scoreboard      high-score card      outfit, help or replay, camera, restart
///     trick line                           reminders
///     power bar
///     spawn menu      unlock card          jump mode, start or jump
///
/// In the replay only the scoreboard, the trick line, restart and the help button next to it remain. The
/// replay screen has the rest of the top row, both sides and the whole bottom.
struct Hud {
    // Layers that cover the screen, back to front.
    Object* play = nullptr;         ///< Holds all the controls below; the outfit menu hides it.
    Object* spawnLayer = nullptr;   ///< For the spawn menu; part of `play`.
    Object* replayLayer = nullptr;  ///< For the replay screen. It lies under the buttons of `play`.
    Object* tutorialLayer = nullptr;
    Object* menuLayer = nullptr;  ///< Menus that cover the game.

    /// The scoreboard, the trick line, the corner buttons and the cards: what a captured video leaves out.
    /// Showing these again does not bring back a button that was hidden by itself.
    std::vector<Object*> overlays;

    /// The start and jump-mode buttons together.
    Object* startControls = nullptr;
    Button start;     ///< Its `face` is the start text.
    Button jumpMode;  ///< `theme::kSlate` when off, `theme::kTeal` when on.
    Button jump;      ///< Hidden. Its press also counts as "Fire1", so holding it charges the jump.
    Button restart, camera, help, outfit;
    Button replay, helpReplay;  ///< Hidden.

    Object* powerBar = nullptr;
    UiImage* power = nullptr;  ///< Its fill amount is the charge.

    Object* scoreboard = nullptr;
    UiText* height = nullptr;
    UiText* streak = nullptr;
    UiText* score = nullptr;
    UiText* highScore = nullptr;
    UiText* trickLine = nullptr;
    std::vector<ScorePopUp> popUps;

    // Hidden cards
    Object* newHighScore = nullptr;
    Object* unlock = nullptr;
    UiText* unlockText = nullptr;  ///< One sentence of up to about 70 letters, under the title "UNLOCKED".
    Object* restartReminder = nullptr;
    Object* replayReminder = nullptr;
    Object* shareReminder = nullptr;
};

/// Makes the objects only: whoever owns a button's component binds it.
void BuildHud(Court& court);

}  // namespace content
