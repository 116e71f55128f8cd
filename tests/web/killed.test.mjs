// The browser killed in the middle of a run: the next launch of the same profile finds every stored slot.
import assert from 'node:assert/strict';
import {mkdtempSync, readdirSync, readFileSync, rmSync} from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {test} from 'node:test';
import {launchPhone, serveSite} from './phone.mjs';
import {Game} from './play.mjs';

const slots = Array.from({length: 32}, (_, slot) => `slot.${slot}`);

/** The processes whose command line names the profile: the browser, and its helpers (which have a --type). */
function processesOf(profile) {
  const found = [];
  for (const pid of readdirSync('/proc').filter((name) => /^\d+$/.test(name))) {
    try {
      // The helpers write their whole command line into one string.
      const line = readFileSync(`/proc/${pid}/cmdline`, 'utf8');
      if (line.includes(`--user-data-dir=${profile}`)) found.push({pid: Number(pid), helper: line.includes('--type=')});
    } catch {
      // Gone already.
    }
  }
  return found;
}

const alive = (pid) => {
  try {
    process.kill(pid, 0);
    return true;
  } catch {
    return false;
  }
};

test('a browser killed in a run loses no stored progress', {timeout: 180_000}, async () => {
  const profile = mkdtempSync(path.join(os.tmpdir(), 'rimshot-phone-'));
  const site = await serveSite();
  try {
    const game = new Game(await launchPhone({profile}), site.url);
    await game.load();
    await game.toCourt();
    await game.skipTutorial();
    await game.runAndJump();
    await game.until('streak', '==', 1, 10);
    await game.tap('restartButton');
    await game.tap('startButton');
    await game.until('state', '==', 'running', 5);
    await game.wait(0.5);
    const stored = await Promise.all(slots.map((slot) => game.value(slot)));
    assert.equal(stored[30], '1');

    const [browser, ...others] = processesOf(profile).sort((a, b) => a.helper - b.helper);
    assert.ok(browser && !browser.helper, 'the browser process is found by its profile');
    process.kill(browser.pid, 'SIGKILL');
    // As when a phone ends the app: its helpers (the storage service among them) go at the same moment.
    for (const {pid} of others.filter(({pid}) => alive(pid))) process.kill(pid, 'SIGKILL');
    await game.context.close().catch(() => {});

    const again = new Game(await launchPhone({profile}), site.url);
    try {
      await again.load();
      await again.toCourt();
      await again.seen('startButton');
      assert.deepEqual(await Promise.all(slots.map((slot) => again.value(slot))), stored);
      await again.expect('streak', '==', 1);
      again.expectNoErrors();
    } finally {
      await again.context.close();
    }
  } finally {
    site.stop();
    rmSync(profile, {recursive: true, force: true});
  }
});
