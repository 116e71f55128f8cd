// Turned to portrait in the middle of a run: the page asks to turn back, and the game and its sound stand
// still; turned back, the run and the music go on from where they were, and a finger held all the while acts
// on nothing.
import assert from 'node:assert/strict';
import {phone} from './phone.mjs';
import {inEachEngine, pause, share} from './play.mjs';

const turnShown = (game) => game.evaluate(() => getComputedStyle(document.getElementById('turn')).display !== 'none');
const sound = (game) => game.evaluate(() => ({state: rimshotSound.state, mixed: rimshotSound.mixed}));

inEachEngine('portrait stops the game until it is turned back', {timeout: 120_000}, async (game) => {
  await game.load();
  await game.toCourt();
  await game.skipTutorial();
  await game.tap('startButton');
  await game.until('state', '==', 'running', 5);
  assert.equal(await turnShown(game), false);
  assert.equal(await game.evaluate(() => rimshotSound.worklet), true, 'the sound plays from an AudioWorklet');

  await game.browser.resize({width: phone.height, height: phone.width});
  await pause(0.5);
  const frames = await game.value('frames');
  const loads = await game.value('loads');
  const toRim = Number(await game.value('toRim'));
  const held = await sound(game);
  await pause(1.5);
  assert.equal(await turnShown(game), true);
  assert.deepEqual(await sound(game), {...held, state: 'suspended'}, 'the sound waits');
  await game.expect('frames', '==', frames);
  await game.expect('toRim', '==', toRim);
  await game.shot('turn');

  await game.browser.resize(phone);
  await game.until('frames', '>', Number(frames), 3);
  assert.equal(await turnShown(game), false);
  const after = Number(await game.value('toRim'));
  assert.ok(after <= toRim && after > toRim - 15, `${toRim} before portrait, ${after} after`);
  await game.waitFor((mixed) => rimshotSound.state === 'running' && rimshotSound.mixed > mixed + 4800, held.mixed, 3,
                     'the music did not go on');
  await game.expect('loads', '==', loads);
  await game.expectNoErrors();
});

inEachEngine('a jump charged before a turn to portrait does not go off once it is turned back',
             {timeout: 120_000}, async (game) => {
  await game.load();
  await game.toCourt();
  await game.skipTutorial();
  await game.tap('startButton');
  await game.until('toRim', '<', 90, 15);
  await game.touch.press(0, share(0.5, 0.5));
  await game.wait(0.4);

  await game.browser.resize({width: phone.height, height: phone.width});
  await game.waitFor(() => getComputedStyle(document.getElementById('turn')).display !== 'none', null, 5,
                     'the page did not ask to be turned');
  await pause(0.5);
  const frames = Number(await game.value('frames'));
  await game.browser.resize(phone);
  await game.until('frames', '>', frames + 2, 3);
  await game.touch.lift(0);
  await game.wait(0.3);
  await game.expect('state', '==', 'running');
  await game.expect('pointer', '==', 'up');

  await game.touch.press(0, share(0.5, 0.5));
  await game.wait(0.4);
  await game.touch.lift(0);
  await game.until('state', '==', 'jumpingUp', 5);
  await game.expectNoErrors();
});
