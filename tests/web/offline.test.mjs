// Installed and opened with no network: once the page has been played, its service worker keeps this build's
// files and songs, and a reload with the network off starts the game, plays it and has every song. An update
// leaves the open page its own build's files; a worker that cannot keep the build, or cannot be registered,
// keeps no song from coming, and is asked for again when the network comes back. Chromium alone: the network
// goes off through the DevTools protocol (Network.emulateNetworkConditions), and the pages' caches are read.
import assert from 'node:assert/strict';
import {createHash} from 'node:crypto';
import {cpSync, mkdtempSync, readFileSync, renameSync, rmSync, writeFileSync} from 'node:fs';
import {readFile} from 'node:fs/promises';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import {inEachEngine, launchGame} from './play.mjs';
import {root, waitFor} from './phone.mjs';

const site = path.join(root, 'build-web/site');
const table = (folder) => JSON.parse(/<script id="files" type="application\/json">(.*?)<\/script>/
  .exec(readFileSync(path.join(folder, 'index.html'), 'utf8'))[1]);
const songsCame = () => {
  const files = JSON.parse(document.getElementById('files').textContent);
  const songs = Object.keys(files).filter((name) => name.startsWith('songs/')).length;
  try {
    return Module.FS.readdir('/rimshot/songs').length - 2 === songs;
  } catch {
    return false;
  }
};

const types = {html: 'text/html', js: 'text/javascript', wasm: 'application/wasm', css: 'text/css',
               webmanifest: 'application/manifest+json', png: 'image/png', svg: 'image/svg+xml', otf: 'font/otf',
               ogg: 'audio/ogg'};

/**
 * Serves a site folder as tools/web.sh does (a file named by its content as never changing), from `served.folder`,
 * which may change; `refuse(file)` gives a status for a file that is not to be served this time.
 */
async function serveFolder(folder, refuse = () => 0) {
  const served = {folder, refuse, asked: []};
  const server = http.createServer(async (request, response) => {
    const file = decodeURIComponent(new URL(request.url, 'http://localhost').pathname).slice(1) || 'index.html';
    served.asked.push(file);
    const refused = served.refuse(file);
    if (refused || file.split('/').some((part) => part.startsWith('.'))) {
      response.writeHead(refused || 404).end();
      return;
    }
    try {
      const data = await readFile(path.join(served.folder, file));
      const named = /\.[0-9a-f]{12}\.[a-z]+$/.test(file);
      response.writeHead(200, {
        'Content-Type': types[path.extname(file).slice(1)] ?? 'application/octet-stream',
        'Cache-Control': named ? 'public, max-age=31536000, immutable' : 'no-cache',
      }).end(data);
    } catch {
      response.writeHead(404).end();
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  served.url = `http://localhost:${server.address().port}/`;
  served.stop = () => server.close();
  return served;
}

/**
 * The next build, as Site.cmake would put it into a copy of the site: other effects and other songs but the first
 * (which both builds share), under their new names, and a new build name for the worker.
 */
function nextBuild() {
  const folder = mkdtempSync(path.join(os.tmpdir(), 'rimshot-next-build-'));
  cpSync(site, folder, {recursive: true});
  const renamed = {};
  const songs = Object.keys(table(site)).filter((name) => name.startsWith('songs/')).sort();
  for (const [name, file] of Object.entries(table(site))) {
    if (name !== 'sounds.pack' && !(name.startsWith('songs/') && name !== songs[0])) continue;
    const data = Buffer.concat([readFileSync(path.join(folder, file)), Buffer.from('\n')]);
    const to = file.replace(/[0-9a-f]{12}(?=\.[a-z]+$)/, createHash('sha256').update(data).digest('hex').slice(0, 12));
    writeFileSync(path.join(folder, file), data);
    renameSync(path.join(folder, file), path.join(folder, to));
    renamed[file] = to;
  }
  const build = createHash('sha256').update(JSON.stringify(renamed)).digest('hex').slice(0, 12);
  for (const page of ['index.html', 'sw.js']) {
    let text = readFileSync(path.join(folder, page), 'utf8');
    for (const [from, to] of Object.entries(renamed)) text = text.replaceAll(from, to);
    writeFileSync(path.join(folder, page), text.replace(/const build = '[0-9a-f]{12}'/, `const build = '${build}'`));
  }
  return {folder, build, renamed};
}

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
  await page.waitForFunction(songsCame, null, {timeout: 120_000, polling: 500});
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, {timeout: 60_000});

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

inEachEngine('an update leaves the open page its own build\'s files, and the next load plays the new build',
             {timeout: 300_000, needs: ['devtools'], manual: true}, async (engine) => {
  const next = nextBuild();
  const served = await serveFolder(site);
  const game = await launchGame(engine, served.url);
  try {
    const {page, context} = game;
    await game.load();
    await page.waitForFunction(songsCame, null, {timeout: 120_000, polling: 500});
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, {timeout: 60_000});
    await game.load();  // now from the worker
    // The worker took the files that the page had downloaded from the browser's own cache.
    const songs = Object.entries(table(site)).filter(([name]) => name.startsWith('songs/')).map(([, file]) => file);
    for (const file of [...songs, table(site)['sounds.pack'], table(site)['rimshot.wasm']])
      assert.equal(served.asked.filter((asked) => asked === file).length, 1, `${file} was downloaded more than once`);

    // The server now holds the next build alone. A load in another tab finds its worker, which takes over.
    served.folder = next.folder;
    served.asked = [];
    const other = await context.newPage();
    await other.goto(served.url, {waitUntil: 'domcontentloaded'});
    await waitFor(() => page.evaluate(async (build) => {
      const registration = await navigator.serviceWorker.getRegistration();
      return registration.active && !registration.installing && !registration.waiting &&
             (await caches.keys()).includes('rimshot-build-' + build);
    }, next.build), 'the new build\'s worker did not take over', 60);
    const shared = songs.find((file) => !(file in next.renamed));
    assert.ok(!served.asked.includes(shared), `${shared}, which both builds have, was downloaded again`);
    await other.reload({waitUntil: 'domcontentloaded'});
    const nextTable = await other.evaluate(() => JSON.parse(document.getElementById('files').textContent));
    assert.equal(nextTable['sounds.pack'], next.renamed[table(site)['sounds.pack']], 'the next load is the new build');

    // The old page asks for its own files, the effects and every song among them, which the server has no more
    // and the browser's own cache need not keep.
    await game.cdp.send('Network.enable');
    await game.cdp.send('Network.clearBrowserCache');
    const files = Object.values(table(site));
    for (const file of Object.keys(next.renamed))
      assert.equal((await fetch(served.url + file)).status, 404, `the server still has ${file}`);
    const sizes = () => page.evaluate((names) => Promise.all(names.map(async (name) => {
      const answer = await fetch(name);
      return answer.ok ? (await answer.arrayBuffer()).byteLength : answer.status;
    })), files);
    const expected = files.map((file) => readFileSync(path.join(site, file)).length);
    assert.deepEqual(await sizes(), expected, 'online');
    await game.cdp.send('Network.emulateNetworkConditions',
                        {offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1});
    assert.deepEqual(await sizes(), expected, 'offline');
    await game.expectNoErrors();

    // Its build's cache goes once it is closed.
    const build = /const build = '([0-9a-f]{12})'/.exec(readFileSync(path.join(site, 'sw.js'), 'utf8'))[1];
    await page.close();
    await waitFor(() => other.evaluate(async (gone) => {
      await fetch('manifest.webmanifest');
      return !(await caches.keys()).includes(gone);
    }, 'rimshot-build-' + build), 'the old build\'s cache was not dropped', 30);
  } finally {
    await game.browser.close().catch(() => {});
    served.stop();
    rmSync(next.folder, {recursive: true, force: true});
  }
});

/** Runs `body(game, served)` with the site served by serveFolder, `refuse` given to it. */
async function withServed(engine, refuse, body) {
  const served = await serveFolder(site, refuse);
  const game = await launchGame(engine, served.url);
  try {
    await body(game, served);
  } finally {
    await game.browser.close().catch(() => {});
    served.stop();
  }
}

/** The network off and on again, as the DevTools protocol emulates it: the page hears 'offline', then 'online'. */
async function offAndOn(cdp) {
  await cdp.send('Network.enable');
  for (const offline of [true, false])
    await cdp.send('Network.emulateNetworkConditions', {offline, latency: 0, downloadThroughput: -1, uploadThroughput: -1});
}

inEachEngine('a worker that cannot keep the build keeps no song from coming, and is asked for again',
             {timeout: 120_000, needs: ['devtools'], manual: true}, (engine) => {
  let refuse = true;
  return withServed(engine, (file) => (file === 'icons/rimshot-512.png' && refuse ? 404 : 0), async (game, served) => {
    await game.load();
    await game.page.waitForFunction(songsCame, null, {timeout: 60_000, polling: 250});
    await waitFor(() => served.asked.slice(served.asked.indexOf('sw.js')).includes('icons/rimshot-512.png'),
                  'the worker did not ask for the build', 30);
    await waitFor(() => game.evaluate(async () => {
      const registration = await navigator.serviceWorker.getRegistration();
      return !registration || !(registration.installing || registration.waiting || registration.active);
    }), 'the worker was still there', 30);
    assert.equal(await game.evaluate(() => navigator.serviceWorker.controller), null);
    refuse = false;
    await offAndOn(game.cdp);
    await game.page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, {timeout: 30_000});
  });
});

inEachEngine('a registration that failed is tried again when the network comes back',
             {timeout: 120_000, needs: ['devtools'], manual: true}, (engine) => {
  let refuse = true;
  return withServed(engine, (file) => (file === 'sw.js' && refuse ? 503 : 0), async (game, served) => {
    await game.load();
    await game.page.waitForFunction(songsCame, null, {timeout: 60_000, polling: 250});
    await waitFor(() => served.asked.includes('sw.js'), 'the worker was not registered', 10);
    refuse = false;
    await offAndOn(game.cdp);
    await game.page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, {timeout: 30_000});
  });
});
