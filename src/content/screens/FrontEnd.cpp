#include "content/screens/FrontEnd.h"

#include "content/scenes/Court.h"
#include "content/screens/HelpPanel.h"
#include "content/screens/HouseAdvert.h"
#include "content/screens/OutfitMenu.h"
#include "content/tutorial/Tutorial.h"
#include "game/frontend/Restart.h"
#include "game/frontend/TandorAdsController.h"

namespace content {

void BuildFrontEnd(Court& court) {
    Object& flow = court.scene.Create("Game flow");
    court.hud.restart.OnClick(&flow.Add<Restart>(), &Restart::Touched);
    auto& adverts = flow.Add<TandorAdsController>();

    BuildTutorial(court);
    BuildOutfitMenu(court);
    BuildHelpPanel(court, adverts);
    BuildHouseAdvert(*court.hud.menuLayer);
}

}  // namespace content
