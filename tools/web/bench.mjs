// The web version's figures beside the desktop's, printed as a table; nothing is asserted.
// Run it through tests/web/run.sh bench, after tools/web.sh and tools/build.sh (the desktop's bench is run too).
//
//   download      what a phone downloads before the first frame, compressed as it is served
//   first frame   from the page's load to its first drawn frame, on the local server, in headless chromium
//   offline       a reload with the network off, once the service worker keeps the page, to its first frame
//   memory        the page's peak: the wasm heap, and the textures and render buffers that WebGL was given
//   undrawn       a frame of a run that is not drawn, in the page (opened with ?bench) and in the desktop build
//   drawn         frames drawn a second in a run, at 844x390 CSS pixels in software WebGL
import {execFileSync} from 'node:child_process';
import path from 'node:path';
import {launchPhone, phone, root, serveSite} from '../../tests/web/phone.mjs';
import {Game, pause} from '../../tests/web/play.mjs';

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const mean = (values) => values.reduce((sum, value) => sum + value, 0) / values.length;
const MiB = 2 ** 20;

/** Counts what WebGL holds in textures and render buffers, and the most it has held, in window.gpuBytes. */
function countGpuMemory() {
  const gl = WebGL2RenderingContext;
  const perPixel = new Map([
    [gl.R8, 1], [gl.RG8, 2], [gl.RGB8, 3], [gl.RGBA8, 4], [gl.SRGB8_ALPHA8, 4], [gl.RGB10_A2, 4],
    [gl.R16F, 2], [gl.RG16F, 4], [gl.RGBA16F, 8], [gl.R32F, 4], [gl.RG32F, 8], [gl.RGBA32F, 16],
    [gl.R11F_G11F_B10F, 4], [gl.DEPTH_COMPONENT16, 2], [gl.DEPTH_COMPONENT24, 4], [gl.DEPTH_COMPONENT32F, 4],
    [gl.DEPTH24_STENCIL8, 4], [gl.DEPTH32F_STENCIL8, 8], [gl.RGB, 3], [gl.RGBA, 4], [gl.ALPHA, 1],
    [gl.LUMINANCE, 1], [gl.LUMINANCE_ALPHA, 2], [gl.RED, 1], [gl.RG, 2],
  ]);
  const cubeFaces = new Set([0, 1, 2, 3, 4, 5].map((face) => gl.TEXTURE_CUBE_MAP_POSITIVE_X + face));
  const counted = (window.gpuBytes = {now: 0, peak: 0});
  const held = new Map();  // texture or render buffer -> Map(level and face -> bytes)
  const bound = new Map();
  let unit = 0;
  const hold = (object, key, bytes) => {
    if (!object) return;
    if (!held.has(object)) held.set(object, new Map());
    const parts = held.get(object);
    counted.now += bytes - (parts.get(key) ?? 0);
    parts.set(key, bytes);
    counted.peak = Math.max(counted.peak, counted.now);
  };
  const release = (object) => {
    for (const bytes of held.get(object)?.values() ?? []) counted.now -= bytes;
    held.delete(object);
  };
  const texture = (target) => bound.get(`${unit}:${cubeFaces.has(target) ? gl.TEXTURE_CUBE_MAP : target}`);
  const wrap = (name, before) => {
    const original = gl.prototype[name];
    gl.prototype[name] = function (...args) {
      before.apply(this, args);
      return original.apply(this, args);
    };
  };
  wrap('activeTexture', (u) => (unit = u));
  wrap('bindTexture', (target, object) => bound.set(`${unit}:${target}`, object));
  wrap('bindRenderbuffer', (target, object) => bound.set('renderbuffer', object));
  wrap('deleteTexture', release);
  wrap('deleteRenderbuffer', release);
  wrap('texImage2D', (target, level, format, ...rest) => {
    // (target, level, internal format, width, height, border, format, type, pixels) or (..., format, type, source)
    const [width, height] = rest.length >= 6 ? rest : [rest[2].width, rest[2].height];
    hold(texture(target), `${target}:${level}`, width * height * (perPixel.get(format) ?? 4));
  });
  wrap('texImage3D', (target, level, format, width, height, depth) =>
    hold(texture(target), `${target}:${level}`, width * height * depth * (perPixel.get(format) ?? 4)));
  wrap('texStorage2D', (target, levels, format, width, height) => {
    let bytes = 0;
    for (let level = 0; level < levels; ++level) bytes += Math.max(1, width >> level) * Math.max(1, height >> level);
    hold(texture(target), 'storage', bytes * (perPixel.get(format) ?? 4) * (target === gl.TEXTURE_CUBE_MAP ? 6 : 1));
  });
  wrap('texStorage3D', (target, levels, format, width, height, depth) =>
    hold(texture(target), 'storage', width * height * depth * (perPixel.get(format) ?? 4) * (levels > 1 ? 4 / 3 : 1)));
  wrap('compressedTexImage2D', (target, level, format, width, height, border, data) =>
    hold(texture(target), `${target}:${level}`, data?.byteLength ?? 0));
  wrap('renderbufferStorage', (target, format, width, height) =>
    hold(bound.get('renderbuffer'), 'storage', width * height * (perPixel.get(format) ?? 4)));
  wrap('renderbufferStorageMultisample', (target, samples, format, width, height) =>
    hold(bound.get('renderbuffer'), 'storage', Math.max(1, samples) * width * height * (perPixel.get(format) ?? 4)));
}

/** A fresh phone on the page, with its first frame drawn; gives the game, the bytes and the milliseconds to it. */
async function firstLoad(url) {
  const game = new Game(await launchPhone(), url);
  await game.context.addInitScript(countGpuMemory);
  let bytes = 0;
  await game.cdp.send('Network.enable');
  game.cdp.on('Network.loadingFinished', (event) => (bytes += event.encodedDataLength));
  await game.page.goto(url);
  const handle = await game.page.waitForFunction(() => window.rimshot && window.rimshot.ready && performance.now(),
                                                 null, {polling: 'raf', timeout: 60_000});
  return {game, bytes, milliseconds: await handle.jsonValue()};
}

/**
 * Milliseconds from a reload with the network off (the DevTools protocol's emulation) to the first drawn frame,
 * once the service worker serves the page: the median of three reloads.
 */
async function offlineReloads(url) {
  const game = new Game(await launchPhone(), url);
  try {
    await game.load();
    await game.page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, {timeout: 60_000});
    await game.cdp.send('Network.enable');
    await game.cdp.send('Network.emulateNetworkConditions',
                        {offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1});
    const times = [];
    for (let reload = 0; reload < 3; ++reload) {
      await game.page.reload({waitUntil: 'commit'});
      const handle = await game.page.waitForFunction(() => window.rimshot && window.rimshot.ready && performance.now(),
                                                     null, {polling: 'raf', timeout: 60_000});
      times.push(await handle.jsonValue());
    }
    return median(times);
  } finally {
    await game.close();
  }
}

/** The desktop's bench, for the same figures where it has them. */
function desktopBench() {
  const bench = path.join(root, 'build/bin/bench');
  const output = execFileSync(bench, ['--benchmark_filter=FramesOfARun|Launch|WholeRun/drawn/streak:0',
                                      '--benchmark_format=json'], {encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore']});
  const found = {};
  for (const result of JSON.parse(output).benchmarks) found[result.name.split('/')[0]] = result;
  return found;
}

const site = await serveSite();
const figures = {};
try {
  // Three first loads, each on an empty profile; the last goes on to play for the other figures.
  const loads = [];
  let game;
  for (let load = 0; load < 3; ++load) {
    if (game) await game.close();
    const seen = await firstLoad(site.url);
    game = seen.game;
    loads.push(seen);
  }
  figures.download = median(loads.map((load) => load.bytes));
  figures.firstFrame = median(loads.map((load) => load.milliseconds));

  // A run, and the frames drawn while it goes.
  await game.toCourt();
  await game.skipTutorial();
  await game.tap('startButton');
  await game.until('state', '==', 'running', 5);
  const framesBefore = Number(await game.value('frames'));
  const drawn = await game.page.evaluate(() => new Promise((resolve) => {
    let count = 0;
    const start = performance.now();
    const tick = (now) => (now - start < 3000 ? (++count, requestAnimationFrame(tick)) : resolve(count / ((now - start) / 1000)));
    requestAnimationFrame(tick);
  }));
  figures.drawn = drawn;
  figures.gameFrames = (Number(await game.value('frames')) - framesBefore) / 3;
  figures.canvas = await game.page.evaluate(() => {
    const canvas = document.getElementById('canvas');
    return [canvas.width, canvas.height];
  });

  // A dunk and its replay, for the memory they take.
  await game.until('state', '==', 'grounded', 20).catch(() => {});
  await game.tap('restartButton');
  await game.runAndJump();
  await game.until('hang', '!=', 'none', 10);
  await game.until('samples', '>=', 600, 15);
  await game.tap('replayButton');
  await game.tap('playButton');
  await pause(4);
  figures.heap = await game.page.evaluate(() => Module.HEAP8.length);
  figures.gpu = await game.page.evaluate(() => window.gpuBytes.peak);
  figures.drawingBuffer = await game.page.evaluate(() => {
    const gl = document.getElementById('canvas').getContext('webgl2');
    const {antialias} = gl.getContextAttributes();
    // Colour and depth with stencil, multisampled, and the picture that is shown.
    return gl.drawingBufferWidth * gl.drawingBufferHeight * (8 * (antialias ? 4 : 1) + 4);
  });
  await game.close();

  figures.offline = await offlineReloads(site.url);

  // An undrawn frame of a run, in a page opened for the bench.
  // Served cross-origin isolated, the page's clock ticks in microseconds rather than in tenths of a millisecond,
  // which is about as long as such a frame. A seed of its own, so that every bench times the same run.
  const bench = new Game(await launchPhone(), `${site.url}?bench&seed=1`);
  await bench.page.route('**/*', async (route) => {
    const response = await route.fetch();
    await route.fulfill({response, headers: {
      ...response.headers(),
      'cross-origin-opener-policy': 'same-origin',
      'cross-origin-embedder-policy': 'require-corp',
    }});
  });
  await bench.load();
  await bench.toCourt();
  await bench.skipTutorial();
  await bench.tap('startButton');
  await pause(0.5);
  figures.isolated = await bench.page.evaluate(() => window.crossOriginIsolated);
  const times = await bench.page.evaluate(() => rimshotBench.frames(300));
  figures.undrawn = {median: median(times), mean: mean(times)};
  await bench.close();
} finally {
  site.stop();
}

const desktop = desktopBench();
const nativeUndrawn = desktop.FramesOfARun.real_time;
const rows = [
  ['What', 'Web', 'Desktop', 'To reach'],
  ['Downloaded before the first frame, as served', `${(figures.download / 1e6).toFixed(2)} MB`, '-', '3.5 MB'],
  ['Load to the first drawn frame (median of 3)', `${(figures.firstFrame / 1000).toFixed(2)} s`,
   `${(desktop.Launch.real_time / 1000).toFixed(2)} s (launch)`, '3 s'],
  ['Offline reload to the first drawn frame (median of 3)', `${(figures.offline / 1000).toFixed(2)} s`, '-', '1 s'],
  ['Peak memory: wasm heap + WebGL textures and buffers',
   `${(figures.heap / MiB).toFixed(0)} + ${(figures.gpu / MiB).toFixed(0)} = ${((figures.heap + figures.gpu) / MiB).toFixed(0)} MiB`,
   `${desktop.WholeRun.peak_MiB.toFixed(0)} MiB (resident)`, '256 MiB'],
  ['  and the canvas drawing buffer', `${(figures.drawingBuffer / MiB).toFixed(0)} MiB`, '-', ''],
  ['Undrawn frame of a run, median (mean)',
   `${figures.undrawn.median.toFixed(3)} (${figures.undrawn.mean.toFixed(3)}) ms`,
   `${nativeUndrawn.toFixed(3)} ms`, '2x desktop'],
  ['  web against desktop, medians', `${(figures.undrawn.median / nativeUndrawn).toFixed(2)}x`, '', '2x'],
  [`Drawn frames a second, ${phone.viewport.width}x${phone.viewport.height} CSS px (canvas ${figures.canvas.join('x')})`,
   `${figures.drawn.toFixed(1)} (game frames ${figures.gameFrames.toFixed(1)})`,
   `${(1000 / desktop.WholeRun.real_time).toFixed(1)} (1280x720)`, '-'],
];
const widths = rows[0].map((_, column) => Math.max(...rows.map((row) => row[column].length)));
for (const [index, row] of rows.entries()) {
  console.log(row.map((cell, column) => cell.padEnd(widths[column])).join('  ').trimEnd());
  if (index === 0) console.log(widths.map((width) => '-'.repeat(width)).join('  '));
}
console.log('\nThe web page in headless chromium with software WebGL (SwiftShader); the desktop build with Mesa\'s ' +
            'software renderer, on the same machine at the same time. The undrawn frames are timed in a page ' +
            (figures.isolated ? 'served cross-origin isolated, whose clock ticks in microseconds.'
                              : 'that the browser would not isolate, whose clock ticks in 0.1 ms.'));
