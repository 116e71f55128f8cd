#include "content/screens/FrontEnd.h"

#include "content/scenes/Court.h"
#include "content/screens/HelpPanel.h"
#include "content/screens/HouseAdvert.h"
#include "content/screens/OutfitMenu.h"
#include "game/frontend/Restart.h"
#include "game/frontend/TandorAdsController.h"
#include "game/frontend/TutorialScript.h"

namespace content {
namespace {

void BuildTutorial(Court& court) {
    auto& tutorial = court.hud.tutorialLayer->Add<TutorialScript>();
    tutorial.pPrefScript = court.prefs;
    // Without its hints and colliders it has to stay off.
    tutorial.tutorialOveride = true;
    tutorial.SetEnabled(false);
    court.tutorial = &tutorial;
}

}  // namespace

void BuildFrontEnd(Court& court) {
    Object& flow = court.scene.Create("Game flow");
    court.hud.restart.OnClick(&flow.Add<Restart>(), &Restart::Touched);
    flow.Add<TandorAdsController>();

    BuildTutorial(court);
    BuildOutfitMenu(court);
    BuildHelpPanel(court);
    BuildHouseAdvert(*court.hud.menuLayer);
}

}  // namespace content
