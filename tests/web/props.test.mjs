// Props from the spawn menu, stacked by a finger.
import {inEachEngine} from './play.mjs';

inEachEngine('a chair dragged onto a table stacks on it', {timeout: 120_000}, async (game) => {
  await game.load();
  await game.toCourt();
  await game.skipTutorial();
  await game.tap('spawnMenu');
  await game.tap('spawnTable');
  await game.tap('spawnChair');
  await game.wait(1);
  await game.expect('stacks', '==', 0);
  await game.drag(await game.seen('chair'), await game.seen('table'), 0.7);
  await game.until('stacks', '==', 1, 5);
  await game.until('y.chair', '>', 12, 5);
  await game.wait(0.5);
  await game.shot('props');
  await game.expectNoErrors();
});
