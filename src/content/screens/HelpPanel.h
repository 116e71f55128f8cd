#pragma once

#include "content/Content.h"

namespace game {
class TandorAdsController;
}  // namespace game

namespace content {

struct Court;

/// The help pages with the settings beside them, opened by the two help buttons. Sets `court.help`. Its
/// settings offer an advert of the player's choosing, which puts off the next one that the court would show.
void BuildHelpPanel(Court& court, TandorAdsController& adverts);

}  // namespace content
