// Installed and opened with no network: once the page has been played, its service worker keeps this build's
// files and the songs that came, and a reload with the network off starts the game, plays it and has every
// song. Chromium alone: the network goes off through the DevTools protocol (Network.emulateNetworkConditions).
import assert from 'node:assert/strict';
import {inEachEngine} from './play.mjs';

/** How many of the site's songs, and how many effects, are in the game's files. */
const sounds = (page) => page.evaluate(() => {
  const files = JSON.parse(document.getElementById('files').textContent);
  const here = (folder) => {
    try {
      return Module.FS.readdir(folder).length - 2;  // less . and ..
    } catch {
      return 0;
    }
  };
  return {
    songs: Object.keys(files).filter((name) => name.startsWith('songs/')).length,
    songsHere: here('/rimshot/songs'),
    effectsHere: here('/rimshot/sounds'),
  };
});

inEachEngine('with no network the kept page starts, plays and has its songs',
             {timeout: 240_000, needs: ['devtools']}, async (game, t) => {
  const {page, cdp} = game;
  await game.load();
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, {timeout: 60_000});
  await page.waitForFunction(() => {
    const files = JSON.parse(document.getElementById('files').textContent);
    const songs = Object.keys(files).filter((name) => name.startsWith('songs/')).length;
    return Module.FS.readdir('/rimshot/songs').length - 2 === songs;
  }, null, {timeout: 120_000, polling: 500});

  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions',
                 {offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1});
  assert.equal(await page.evaluate(() => navigator.onLine), false);
  const start = Date.now();
  await game.load();
  t.diagnostic(`offline reload to the first frame: ${Date.now() - start} ms`);

  await game.toCourt();
  await page.waitForFunction(() => Module.FS.readdir('/rimshot/songs').length > 2, null, {timeout: 30_000});
  const {songs, songsHere, effectsHere} = await sounds(page);
  assert.equal(songsHere, songs, 'every song that came before plays offline');
  assert.ok(effectsHere > 50, `${effectsHere} effects offline`);
  await game.tap('skipTutorial');
  await game.tap('startButton');
  await game.until('state', '==', 'running', 5);
  await game.expectNoErrors();
});
