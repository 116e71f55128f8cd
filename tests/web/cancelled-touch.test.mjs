// The system takes the finger away (a call, a gesture of its own): the browser cancels the touch, and nothing
// that the finger began acts on it.
import {inEachEngine, share} from './play.mjs';

inEachEngine('a cancelled touch neither starts the run nor jumps',
             {timeout: 120_000, needs: ['cancelTouch']}, async (game) => {
  await game.load();
  await game.toCourt();
  await game.skipTutorial();

  await game.touch.press(0, await game.seen('startButton'));
  await game.wait(3 / 60);
  await game.touch.cancel();
  await game.wait(1.5);
  await game.expect('state', '==', 'grounded');
  await game.seen('startButton');

  await game.tap('startButton');
  await game.until('toRim', '<', 90, 15);
  await game.touch.press(0, share(0.5, 0.5));
  await game.wait(0.4);
  await game.touch.cancel();
  await game.wait(0.3);
  await game.expect('state', '==', 'running');
  await game.expect('pointer', '==', 'up');

  await game.touch.press(0, share(0.5, 0.5));
  await game.wait(0.4);
  await game.touch.lift(0);
  await game.until('state', '==', 'jumpingUp', 5);
  await game.expectNoErrors();
});
