// Turned to portrait in the middle of a run: the page asks to turn back, and the game and its sound stand
// still; turned back, the run and the music go on from where they were.
import assert from 'node:assert/strict';
import {test} from 'node:test';
import {phone} from './phone.mjs';
import {pause, withGame} from './play.mjs';

const turnShown = (page) => page.evaluate(() => getComputedStyle(document.getElementById('turn')).display !== 'none');
const sound = (page) => page.evaluate(() => ({state: rimshotSound.state, mixed: rimshotSound.mixed}));

test('portrait stops the game until it is turned back', {timeout: 120_000}, () =>
  withGame(async (game) => {
    const {page} = game;
    await game.load();
    await game.toCourt();
    await game.skipTutorial();
    await game.tap('startButton');
    await game.until('state', '==', 'running', 5);
    assert.equal(await turnShown(page), false);
    assert.equal(await page.evaluate(() => rimshotSound.worklet), true, 'the sound plays from an AudioWorklet');

    await page.setViewportSize({width: phone.viewport.height, height: phone.viewport.width});
    await pause(0.5);
    const frames = await game.value('frames');
    const loads = await game.value('loads');
    const toRim = Number(await game.value('toRim'));
    const held = await sound(page);
    await pause(1.5);
    assert.equal(await turnShown(page), true);
    assert.deepEqual(await sound(page), {...held, state: 'suspended'}, 'the sound waits');
    await game.expect('frames', '==', frames);
    await game.expect('toRim', '==', toRim);
    await game.shot('turn');

    await page.setViewportSize(phone.viewport);
    await game.until('frames', '>', Number(frames), 3);
    assert.equal(await turnShown(page), false);
    await page.waitForFunction((mixed) => rimshotSound.state === 'running' && rimshotSound.mixed > mixed + 4800,
                               held.mixed, {timeout: 3000});
    await game.expect('loads', '==', loads);
    const after = Number(await game.value('toRim'));
    assert.ok(after <= toRim && after > toRim - 15, `${toRim} before portrait, ${after} after`);
    game.expectNoErrors();
  }));
