// The page's own faults, around the game rather than in it: the game's code that traps after the first frame
// or never downloads, a song that fails to come, and full screen that the player leaves. Chromium: routes and
// init scripts are Playwright's; the full-screen test needs an engine that grants full screen headless. The
// failure screen's button plays in every engine.
import assert from 'node:assert/strict';
import {phone} from './phone.mjs';
import {inEachEngine, pause, share} from './play.mjs';

const failureShown = (page) => page.evaluate(() => !document.getElementById('failure').hidden &&
                                                   document.getElementById('reason').textContent);

/** Every AudioContext that the page makes, in window.audioContexts. */
function countAudioContexts() {
  const Real = window.AudioContext;
  window.audioContexts = [];
  window.AudioContext = class extends Real {
    constructor(...options) {
      super(...options);
      window.audioContexts.push(this);
    }
  };
}

inEachEngine('a trap after the first frame shows the failure screen and stops the sound and the frames',
     {timeout: 120_000, needs: ['devtools']}, async (game) => {
  const {page} = game;
  await page.addInitScript(countAudioContexts);
  await game.load();
  await game.toCourt();
  assert.equal(await failureShown(page), false);
  assert.ok(await page.evaluate(() => window.audioContexts.length > 0), 'the game has sound');

  // A read far outside the game's memory, in an animation frame as the game's own frames run.
  await page.evaluate(() => requestAnimationFrame(() => Module._free(-16)));
  await page.waitForFunction(() => !document.getElementById('failure').hidden, null, {timeout: 10_000});
  assert.match(await failureShown(page), /stopped/);
  // Where it stopped goes to the console, by the function's number in the code.
  assert.ok(game.errors.some((line) => /stopped on a fault: .*wasm-function\[\d+\]/s.test(line)), game.errors.join('\n'));
  await page.waitForFunction(() => window.audioContexts.every((context) => context.state === 'closed'), null,
                             {timeout: 5_000});
  const frames = await game.value('frames');
  await pause(1);
  assert.equal(await game.value('frames'), frames, 'the game runs no frames after the trap');
});

inEachEngine('the failure screen\'s button loads the game again, with what is stored kept',
             {timeout: 120_000}, async (game) => {
  await game.load();
  await game.toCourt();
  await game.skipTutorial();
  await game.expect('slot.4', '==', 1);
  await game.waitFor(() => window.rimshot.unsaved === 0, null, 10, 'the store did not confirm the saved values');

  await game.evaluate(() => {
    window.beforeTheFault = true;
    requestAnimationFrame(() => Module._free(-16));
  });
  await game.waitFor(() => !document.getElementById('failure').hidden, null, 10, 'the failure screen did not show');
  const reason = await game.evaluate(() => document.getElementById('reason').textContent);
  assert.match(reason, /Play again/);
  assert.doesNotMatch(reason, /reload/i);
  // Big enough for a finger, and inside the screen.
  const [left, top, right, bottom] = await game.evaluate(() => {
    const box = document.getElementById('again').getBoundingClientRect();
    return [box.left, box.top, box.right, box.bottom];
  });
  assert.ok(right - left >= 44 && bottom - top >= 44, `the button is ${right - left}x${bottom - top} CSS px`);
  assert.ok(left >= 0 && top >= 0 && right <= phone.width && bottom <= phone.height, `the button is at ${left},${top}`);
  await game.shot('failure');

  await game.touch.press(0, [(left + right) / 2, (top + bottom) / 2]);
  await pause(0.1);
  await game.touch.lift(0);
  await game.waitFor(() => window.beforeTheFault === undefined && window.rimshot && window.rimshot.ready, null, 60,
                     'the button did not load the game to its first frame');
  assert.equal(await game.evaluate(() => document.getElementById('failure').hidden), true);
  await game.toCourt();
  await game.seen('startButton');
  await game.expect('slot.4', '==', 1);
  await game.expect('tutorial', '==', 0);
});

inEachEngine('a failed download of the game\'s code shows why',
             {timeout: 60_000, needs: ['devtools']}, async (game) => {
  const {page} = game;
  await page.route(/\/rimshot\.[0-9a-f]+\.js$/, (route) => route.abort('connectionreset'));
  await page.goto(game.url);
  await page.waitForFunction(() => !document.getElementById('failure').hidden, null, {timeout: 20_000});
  assert.match(await failureShown(page), /could not be downloaded/);
});

inEachEngine('a song that fails to come is asked for again, and the others come meanwhile',
             {timeout: 120_000, needs: ['devtools']}, async (game) => {
  const {page} = game;
  // The songs straight from the server, where the route sees them, not through a service worker.
  await page.addInitScript(() => delete Navigator.prototype.serviceWorker);
  let asked = 0;
  await page.route('**/songs/01.*.ogg', (route) => (++asked === 1 ? route.fulfill({status: 503}) : route.continue()));
  await game.load();
  await page.waitForFunction(() => {
    const files = JSON.parse(document.getElementById('files').textContent);
    const songs = Object.keys(files).filter((name) => name.startsWith('songs/')).length;
    try {
      return Module.FS.readdir('/rimshot/songs').length - 2 === songs;
    } catch {
      return false;
    }
  }, null, {timeout: 60_000, polling: 250});
  assert.ok(asked >= 2, `the failed song was asked for ${asked} times`);
});

inEachEngine('full screen is asked for again at the next touch after a refusal, and after the player leaves it',
     {timeout: 120_000, needs: ['devtools']}, async (game) => {
  const {page} = game;
  const inFullScreen = () => page.evaluate(() => document.fullscreenElement !== null);
  // The browser refuses the first request, as one does for a touch that it does not count as the player's.
  await page.addInitScript(() => {
    const request = Element.prototype.requestFullscreen;
    let refused = false;
    Element.prototype.requestFullscreen = function (...options) {
      if (refused) return request.apply(this, options);
      refused = true;
      return Promise.reject(new TypeError('refused'));
    };
  });
  await game.load();
  await game.toCourt();
  assert.equal(await inFullScreen(), false);
  await game.tap(share(0.5, 0.6));
  await page.waitForFunction(() => document.fullscreenElement !== null, null, {timeout: 5_000});
  // As the back gesture or a switch to another app does.
  await page.evaluate(() => document.exitFullscreen());
  await page.waitForFunction(() => document.fullscreenElement === null, null, {timeout: 5_000});
  await game.tap(share(0.5, 0.6));
  await page.waitForFunction(() => document.fullscreenElement !== null, null, {timeout: 5_000});
  await game.expectNoErrors();
});
