// Turned to portrait in the middle of a run: the page asks to turn back and the game stands still; turned
// back, the run goes on from where it was.
import assert from 'node:assert/strict';
import {test} from 'node:test';
import {phone} from './phone.mjs';
import {pause, withGame} from './play.mjs';

const turnShown = (page) => page.evaluate(() => getComputedStyle(document.getElementById('turn')).display !== 'none');

test('portrait stops the game until it is turned back', {timeout: 120_000}, () =>
  withGame(async (game) => {
    const {page} = game;
    await game.load();
    await game.toCourt();
    await game.skipTutorial();
    await game.tap('startButton');
    await game.until('state', '==', 'running', 5);
    assert.equal(await turnShown(page), false);

    await page.setViewportSize({width: phone.viewport.height, height: phone.viewport.width});
    await pause(0.5);
    const frames = await game.value('frames');
    const loads = await game.value('loads');
    const toRim = Number(await game.value('toRim'));
    await pause(1.5);
    assert.equal(await turnShown(page), true);
    await game.expect('frames', '==', frames);
    await game.expect('toRim', '==', toRim);
    await game.shot('turn');

    await page.setViewportSize(phone.viewport);
    await game.until('frames', '>', Number(frames), 3);
    assert.equal(await turnShown(page), false);
    await game.expect('loads', '==', loads);
    const after = Number(await game.value('toRim'));
    assert.ok(after <= toRim && after > toRim - 15, `${toRim} before portrait, ${after} after`);
    game.expectNoErrors();
  }));
