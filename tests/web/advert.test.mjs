// Every eighteenth court comes with an advert, whose Skip sits where Start is. The start button has no place
// for a finger while the advert covers it, so a tap on Start waits for the advert to go, and starts the run.
import {inEachEngine} from './play.mjs';

inEachEngine('a tap on Start as the advert of the eighteenth restart goes starts the run',
             {timeout: 240_000}, async (game) => {
  await game.load();
  await game.toCourt();
  await game.skipTutorial();
  for (let restarts = 0; restarts < 18 && (await game.value('shown.advertSkip')) === '0'; ++restarts) {
    await game.tap('restartButton');
    await game.wait(0.1);
  }
  await game.expect('shown.advertSkip', '==', 1);
  // Five seconds of the game's time, which the page runs slower than real time.
  await game.seen('startButton', 40);
  await game.tap('startButton');
  await game.expect('shown.advertSkip', '==', 0);
  await game.until('state', '!=', 'grounded', 3);
  await game.expectNoErrors();
});
