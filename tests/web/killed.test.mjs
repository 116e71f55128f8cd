// The browser killed two frames into the run after a dunk: the next launch of the same profile finds every stored
// slot.
import assert from 'node:assert/strict';
import {mkdtempSync, rmSync} from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {serveSite} from './phone.mjs';
import {inEachEngine, launchGame} from './play.mjs';

const slots = Array.from({length: 32}, (_, slot) => `slot.${slot}`);

inEachEngine('a browser killed in a run loses no stored progress',
             {timeout: 180_000, needs: ['relaunch'], manual: true}, async (engine) => {
  const profile = mkdtempSync(path.join(os.tmpdir(), 'rimshot-phone-'));
  const site = await serveSite();
  try {
    const game = await launchGame(engine, site.url, {profile});
    await game.load();
    await game.toCourt();
    await game.skipTutorial();
    await game.runAndJump();
    await game.until('streak', '==', 1, 10);
    await game.tap('restartButton');
    await game.tap('startButton');
    await game.until('state', '==', 'running', 5);
    await game.wait(2 / 60);
    const stored = await Promise.all(slots.map((slot) => game.value(slot)));
    assert.equal(stored[30], '1');
    // As when a phone ends the app: the browser and its helpers (the storage service among them) go at once.
    await game.browser.kill();

    const again = await launchGame(engine, site.url, {profile});
    try {
      await again.load();
      await again.toCourt();
      await again.seen('startButton');
      assert.deepEqual(await Promise.all(slots.map((slot) => again.value(slot))), stored);
      await again.expect('streak', '==', 1);
      await again.expect('tutorial', '==', 0);
      await again.expectNoErrors();
    } finally {
      await again.browser.close();
    }
  } finally {
    site.stop();
    rmSync(profile, {recursive: true, force: true});
  }
});
