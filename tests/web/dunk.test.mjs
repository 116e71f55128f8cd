// A plain dunk by touch, and the streak that the next load starts from.
import {inEachEngine} from './play.mjs';

inEachEngine('a dunk makes a streak that the next load starts from', {timeout: 120_000}, async (game) => {
  await game.load();
  await game.toCourt();
  await game.skipTutorial();
  await game.expect('streak', '==', 0);
  await game.wait(1);
  await game.shot('court');
  await game.runAndJump();
  await game.until('hang', '!=', 'none', 10);
  await game.until('streak', '==', 1, 5);
  await game.shot('dunk');

  await game.load();
  await game.toCourt();
  await game.seen('startButton');
  await game.expect('streak', '==', 1);
  await game.expect('slot.30', '==', 1);
  await game.expectNoErrors();
});
