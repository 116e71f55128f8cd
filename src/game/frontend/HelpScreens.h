#pragma once

#include <string>

#include "game/common/Common.h"
#include "game/common/SoundHolder.h"

namespace game {

class PlayerPrefScript;

/// The help pages and the settings. Game time stands still while they are open.
class HelpScreens : public Component {
public:
    using MusicToOn = Event<>;
    using MusicToOff = Event<>;
    static inline MusicToOn StartMusicCall;
    static inline MusicToOff StopMusicCall;

    static constexpr int kPageCount = 6;

    int state = 0;  ///< The page shown.
    PlayerPrefScript* pPrefs = nullptr;
    Object* musicOn = nullptr;
    Object* musicOff = nullptr;
    Object* tutorialOn = nullptr;
    Object* tutorialOff = nullptr;
    int musicCheck = 0;  ///< 1 while the music is off.
    int tutCheck = 0;    ///< 1 while the tutorial is off.
    Object* helpScreenHolder = nullptr;
    std::vector<Object*> gameplayScreen, instantReplay1Screen, instantReplay2Screen, movementScreen,
        trickScreen, stackingScreen;
    SoundHolder sounds;
    float currentTimeScale = 1.3f;  ///< What closing gives back.
    UiText* streak = nullptr;
    int soundNum = 0;
    std::string privacyAddress;

    void OpenMenu() { Open(0); }
    void OpenMenuReplay() { Open(1); }
    void CloseMenu();
    void NextScreen();
    void PreviousScreen();

    void ToggleTut();
    void ToggleMusic();
    void DunkStreakUp();
    void DunkStreakDown();
    /// Shows the stored starting streak.
    void SetStreakNum();
    void ResetAllStats();
    void PrivacyPolicyButton();

    void OnEnable() override;
    void OnFirstFrame() override;
    REQUIRED_REFERENCES(pPrefs, musicOn, musicOff, tutorialOn, tutorialOff, helpScreenHolder, streak)

private:
    void Open(int page);
    void ActiveScreenOn(int page);
    void TutorialOn();
    void TutorialOff();
    void StartMusic();
    void StopMusic();
    void ShowMusicSwitch(bool on);
    void ChooseStreak(int startingStreak);
    void PlayHitSound();
};

}  // namespace game
