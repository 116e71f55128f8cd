// The browser takes the drawing context away, as a phone does under memory pressure, and gives it back: the
// court is drawn again and the game goes on. Kept away for long, the page says so.
import assert from 'node:assert/strict';
import {inEachEngine} from './play.mjs';

/**
 * The canvas in 64 by 32 pixels of grey, 0 to 255, read in an animation frame in which the game has just drawn:
 * once the frame is shown, its picture is no longer there to read. An animation frame in which the game ran no
 * frame of its own (none was due yet), or in which it draws after this reading, is passed by for the next.
 */
const picture = (game) =>
  game.evaluate(() => new Promise((resolve) => {
    const frames = () => Number(window.rimshot.value('frames'));
    const read = (before) => requestAnimationFrame(() => {
      // Asked again only after this animation frame, so that the game's own request for the next comes first.
      if (frames() === before) return setTimeout(() => read(frames()));
      const small = document.createElement('canvas');
      small.width = 64;
      small.height = 32;
      const context = small.getContext('2d');
      context.drawImage(document.getElementById('canvas'), 0, 0, small.width, small.height);
      const pixels = context.getImageData(0, 0, small.width, small.height).data;
      const grey = [];
      for (let i = 0; i < pixels.length; i += 4) grey.push((pixels[i] + pixels[i + 1] + pixels[i + 2]) / 3);
      resolve(grey);
    });
    read(frames());
  }));

const brightness = (grey) => grey.reduce((sum, x) => sum + x, 0) / grey.length;
const difference = (a, b) => a.reduce((sum, x, i) => sum + Math.abs(x - b[i]), 0) / a.length;

/** Calls `loseContext` or `restoreContext`; a lost context gives no extensions, so the first is kept. */
const loseContext = (game, action) =>
  game.evaluate((what) => {
    window.loseContextForTest ??=
      document.getElementById('canvas').getContext('webgl2').getExtension('WEBGL_lose_context');
    window.loseContextForTest[what]();
  }, action);

inEachEngine('a lost drawing context is given back and the court is drawn again',
             {timeout: 120_000, needs: ['blankWhenLost']}, async (game) => {
  await game.load();
  await game.toCourt();
  await game.skipTutorial();
  const court = await picture(game);

  await loseContext(game, 'loseContext');
  await game.wait(0.5);
  const lost = brightness(await picture(game));
  await loseContext(game, 'restoreContext');
  await game.wait(1);
  await game.shot('context-restored');
  const restored = await picture(game);
  // The athlete dribbles, and little else moves: the HUD and the court look as they did.
  const changed = difference(court, restored);
  if (!(brightness(court) > 40 && lost < 10 && changed < 6)) {
    throw new Error(`brightness on the court ${brightness(court)}, while lost ${lost}; ` +
                    `once given back, pixels differ from the court's by ${changed} on average`);
  }

  await game.runAndJump();
  await game.until('hang', '!=', 'none', 10);
  await game.expectNoErrors();
});

inEachEngine('a drawing context kept away is told until it is given back', {timeout: 120_000}, async (game) => {
  await game.load();
  await game.toCourt();
  const told = () => game.evaluate(() => !document.getElementById('lost').hidden);
  await loseContext(game, 'loseContext');
  await game.wait(1);
  assert.equal(await told(), false, 'a short loss is not told');
  await game.wait(2);
  assert.equal(await told(), true, 'a loss of 3 s is told');
  const frames = Number(await game.value('frames'));
  await loseContext(game, 'restoreContext');
  await game.wait(1);
  assert.equal(await told(), false, 'the notice goes once the context is back');
  assert.ok(Number(await game.value('frames')) > frames, 'the game goes on');
  await game.expectNoErrors();
});
