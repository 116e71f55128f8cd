/*
 * Pages through the help screens with game time stopped, and turns button presses into stored
 * preferences, switch visuals and shared statics. Open keeps the running time scale and CloseMenu
 * gives it back. CloseMenu then either hides the pages or, while Score::startWithStreak is 0,
 * calls RestartCourt; ToggleTut and ChooseStreak set that static. The music switch raises events,
 * and MusicController answers them by playing or stopping and by storing the choice.
 */
#include "game/frontend/HelpScreens.h"

#include <array>

#include "engine/services/Opener.h"
#include "engine/ui/UiText.h"
#include "game/common/Objects.h"
#include "game/frontend/Restart.h"
#include "game/frontend/TutorialScript.h"
#include "game/impacts/PlayerPrefScript.h"
#include "game/impacts/Score.h"

namespace game {

void HelpScreens::OnEnable() {
    sounds.CopyFrom(Owner());
    SetStreakNum();
}

void HelpScreens::OnFirstFrame() {
    // The comparison gives 1 or 0, so a nonzero stored value of any size counts as done.
    tutCheck = pPrefs->GetPref(slots::kTutorialDone) != 0;
    if (tutCheck == 1)
        TutorialOff();
    else
        TutorialOn();
    musicCheck = pPrefs->GetPref(slots::kMusicOff) != 0;
    // Only the switch is set and no event is raised, because MusicController reads the same
    // preference itself when it starts.
    ShowMusicSwitch(musicCheck == 0);
}

void HelpScreens::Open(int page) {
    // Read before the clock is stopped, or closing would give back 0.
    currentTimeScale = TimeScale();
    SetTimeScale(0);
    state = page;
    helpScreenHolder->SetActive(true);
    ActiveScreenOn(state);
}

void HelpScreens::CloseMenu() {
    SetTimeScale(currentTimeScale);
    state = 0;
    if (Score::startWithStreak != 0)
        helpScreenHolder->SetActive(false);
    else
        RestartCourt();
}

void HelpScreens::NextScreen() {
    // The pages form a ring: 5 is followed by 0, and PreviousScreen goes from 0 to 5.
    state = state < kPageCount - 1 ? state + 1 : 0;
    ActiveScreenOn(state);
}

void HelpScreens::PreviousScreen() {
    state = state > 0 ? state - 1 : kPageCount - 1;
    ActiveScreenOn(state);
}

void HelpScreens::ActiveScreenOn(int page) {
    PlayHitSound();
    // The order here is the page numbering, so OpenMenuReplay's page 1 is instantReplay1Screen. An
    // entry is needed for each page below kPageCount.
    const std::array pages{&gameplayScreen, &instantReplay1Screen, &instantReplay2Screen,
                           &movementScreen, &trickScreen,          &stackingScreen};
    // All pages go off before one comes on, so an object listed under two pages is still shown.
    for (const auto* objects : pages) SetAllActive(*objects, false);
    SetAllActive(*pages[page], true);
}

void HelpScreens::ToggleTut() {
    if (tutCheck == 1) {
        tutCheck = Score::startWithStreak = 0;
        TutorialOn();
    } else {
        tutCheck = Score::startWithStreak = 1;
        TutorialOff();
    }
    PlayHitSound();
}

void HelpScreens::TutorialOn() {
    pPrefs->AssignSavePref(slots::kTutorialDone, 0);
    // Takes the same value as the stored slot: 0 while the tutorial is on, 1 while it is off.
    TutorialScript::useTutorial = 0;
    tutorialOn->SetActive(true);
    tutorialOff->SetActive(false);
}

void HelpScreens::TutorialOff() {
    pPrefs->AssignSavePref(slots::kTutorialDone, 1);
    TutorialScript::useTutorial = 1;
    tutorialOn->SetActive(false);
    tutorialOff->SetActive(true);
}

void HelpScreens::ToggleMusic() {
    if (musicCheck == 1) {
        musicCheck = 0;
        StartMusic();
    } else {
        musicCheck = 1;
        StopMusic();
    }
    PlayHitSound();
}

void HelpScreens::StartMusic() {
    StartMusicCall.Raise();
    ShowMusicSwitch(true);
}

void HelpScreens::StopMusic() {
    StopMusicCall.Raise();
    ShowMusicSwitch(false);
}

void HelpScreens::ShowMusicSwitch(bool on) {
    musicOn->SetActive(on);
    musicOff->SetActive(!on);
}

void HelpScreens::DunkStreakUp() {
    const int chosen = pPrefs->GetPref(slots::kStartingStreak);
    // The best streak is the ceiling: with a best of 4, a choice of 3 becomes 4 and a choice of 4
    // stays.
    if (chosen < pPrefs->GetPref(slots::kBestStreak)) ChooseStreak(chosen + 1);
}

void HelpScreens::DunkStreakDown() {
    const int chosen = pPrefs->GetPref(slots::kStartingStreak);
    if (chosen > 0) ChooseStreak(chosen - 1);
}

void HelpScreens::ChooseStreak(int startingStreak) {
    pPrefs->AssignSavePref(slots::kStartingStreak, startingStreak);
    SetStreakNum();
    // With 0 here, CloseMenu calls RestartCourt instead of only hiding the pages.
    Score::startWithStreak = 0;
}

void HelpScreens::SetStreakNum() {
    streak->SetText(std::to_string(pPrefs->GetPref(slots::kStartingStreak)));
}

void HelpScreens::ResetAllStats() {
    // Comes first, so that the tutorial and music choices stored below are not wiped again.
    pPrefs->ResetAllSlots();
    TutorialOn();
    tutCheck = 0;
    musicCheck = 0;
    StartMusic();
    PlayHitSound();
    Score::highScore = 0;
    Score::dunkStreak = Score::dunksInARow = 0;
    SetStreakNum();
}

void HelpScreens::PrivacyPolicyButton() {
    OpenAddress(privacyAddress);
}

void HelpScreens::PlayHitSound() {
    soundNum = sounds.RandomIndex();
    sounds.PlayIfIdle(soundNum);
}

}  // namespace game
