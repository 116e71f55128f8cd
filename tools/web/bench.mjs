// The web version's figures in each engine, printed as tables; nothing is asserted.
// Run it through tests/web/run.sh bench, after tools/web.sh and tools/build.sh (the desktop's bench is run too).
// RIMSHOT_ENGINES picks the engines, as for the tests; they are measured one after another, so that none slows
// another down.
//
//   drawn frames   animation frames a second on the court and in a run, at 844x390 CSS pixels, in software WebGL
//   GPU memory     the most that the page asked WebGL for in textures and render buffers, at a drawing buffer of
//                  2208x1020 (counted by wrapping those calls); the canvas's own drawing buffer apart
//   download       what is downloaded before the first frame, as the site is served (resource timing's transfer sizes)
//   offline        chromium: a reload with the network cut (the DevTools protocol's), to the first frame
//   underruns      chromium: the sound's underruns in 60 s of play at 4 times CPU throttling
//   undrawn        chromium: a frame of a run that is not drawn, in the page (opened with ?bench) and in the desktop build
import {execFileSync} from 'node:child_process';
import {mkdtempSync, rmSync} from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {engines} from '../../tests/web/engines.mjs';
import {pause, phone, root, serveSite} from '../../tests/web/phone.mjs';
import {launchGame} from '../../tests/web/play.mjs';

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const mean = (values) => values.reduce((sum, value) => sum + value, 0) / values.length;
const MiB = 2 ** 20;
/** The drawing buffer that the GPU memory is counted at. */
const large = {width: 2208, height: 1020};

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

/** Animation frames a second in the page, over 3 s, or until the third frame where they come slower. */
const drawnPerSecond = (game) => game.evaluate(() => new Promise((resolve) => {
  let count = 0;
  const start = performance.now();
  const tick = (now) => (now - start < 3000 || (count < 3 && now - start < 100_000) ? (++count, requestAnimationFrame(tick))
                                                                                  : resolve(count / ((now - start) / 1000)));
  requestAnimationFrame(tick);
}));

/** Bytes the page fetched until its first frame, and the milliseconds to it, from resource timing. */
const untilReady = (game) => game.waitFor(() => {
  if (!(window.rimshot && window.rimshot.ready)) return null;
  const now = performance.now();
  const entries = [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')];
  return {milliseconds: now, bytes: entries.filter((entry) => entry.responseEnd <= now)
                                           .reduce((sum, entry) => sum + entry.transferSize, 0)};
}, null, 120, 'no first frame');

/**
 * Runs `body(game, figures)` with a fresh phone of the engine on an empty profile, and closes it; gives the
 * figures that it measured, and where it failed (after `seconds` at the latest, as a page that draws a frame in many
 * seconds would take the bench all day), why, in `failed`.
 */
async function inPhone(engine, url, options, body, seconds = 300) {
  const profile = mkdtempSync(path.join(os.tmpdir(), 'rimshot-bench-'));
  const figures = {};
  let timer;
  try {
    const game = await launchGame(engine, url, {profile, ...options});
    try {
      await Promise.race([body(game, figures), new Promise((_, reject) => {
        timer = setTimeout(() => reject(new Error(`not done in ${seconds} s`)), seconds * 1000);
      })]);
    } finally {
      await game.browser.close().catch(() => {});
    }
  } catch (error) {
    figures.failed = error.message.split('\n')[0];
  } finally {
    clearTimeout(timer);
    rmSync(profile, {recursive: true, force: true});
  }
  return figures;
}

/**
 * Chromium: milliseconds from a reload with the network cut (the DevTools protocol's emulation) to the first frame,
 * once the service worker serves the page, the median of three; null when the page does not come up offline.
 */
async function offlineReloads(game) {
  const {cdp, page} = game.browser;
  try {
    await game.waitFor(() => navigator.serviceWorker?.controller, null, 60, 'no service worker serves the page');
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions',
                   {offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1});
    const times = [];
    for (let reload = 0; reload < 3; ++reload) {
      await page.reload({waitUntil: 'commit'});
      times.push((await untilReady(game)).milliseconds);
    }
    return median(times);
  } catch {
    return null;
  }
}

/** The frames drawn, the download and the first frame at the phone's size; in chromium, offline reloads too. */
const atPhoneSize = (engine, url) => inPhone(engine, url, {}, async (game, figures) => {
  await game.browser.goto(url);
  game.loaded = true;
  Object.assign(figures, await untilReady(game));
  figures.canvas = await game.evaluate(() => [document.getElementById('canvas').width, document.getElementById('canvas').height]);
  await game.toCourt();
  figures.court = await drawnPerSecond(game);
  await game.skipTutorial();
  await game.tap('startButton');
  await game.until('state', '==', 'running', 5);
  figures.run = await drawnPerSecond(game);
  if (game.browser.cdp) figures.offline = await offlineReloads(game);
});

/** The GPU memory and the wasm heap at the large drawing buffer, through the court, a dunk and its replay. */
const atLargeSize = (engine, url) => inPhone(engine, url, {}, async (game, figures) => {
  const scale = game.browser.deviceScaleFactor;
  await game.browser.addInitScript(countGpuMemory);
  await game.browser.resize({width: large.width / scale, height: large.height / scale});
  await game.load();
  const read = () => game.evaluate(() => {
    const canvas = document.getElementById('canvas');
    const gl = canvas.getContext('webgl2');
    const {antialias} = gl.getContextAttributes();
    return {
      gpu: window.gpuBytes.peak,
      heap: Module.HEAP8.length,
      canvas: [canvas.width, canvas.height],
      // Colour and depth with stencil, multisampled when the canvas is, and the picture that is shown.
      drawingBuffer: gl.drawingBufferWidth * gl.drawingBufferHeight * (8 * (antialias ? 4 : 1) + 4),
    };
  });
  await game.toCourt();
  // What the court asks for alone, should the rest not come.
  Object.assign(figures, await read());
  await game.skipTutorial();
  await game.runAndJump();
  await game.until('hang', '!=', 'none', 10);
  await game.until('samples', '>=', 600, 15);
  await game.tap('replayButton');
  await game.tap('playButton');
  await game.wait(2);
  Object.assign(figures, await read(), {whole: true});
});

/** Chromium at 4 times CPU throttling: the sound's underruns in 60 s of play, while runs are started and jumped. */
const underruns = (engine, url) => inPhone(engine, url, {}, async (game, figures) => {
  await game.load();
  await game.toCourt();
  await game.skipTutorial();
  const count = () => game.evaluate(() => window.rimshotSound?.underruns ?? null);
  await game.browser.cdp.send('Emulation.setCPUThrottlingRate', {rate: 4});
  const before = await count();
  const end = Date.now() + 60_000;
  while (Date.now() < end) {
    await game.runAndJump().catch(() => {});
    await game.until('hang', '!=', 'none', 10).catch(() => {});
    if (await game.place('restartButton')) await game.tap('restartButton').catch(() => {});
  }
  const after = await count();
  await game.browser.cdp.send('Emulation.setCPUThrottlingRate', {rate: 1});
  figures.count = before === null || after === null ? null : after - before;
});

/** Chromium: an undrawn frame of a run, timed in a page opened for the bench. */
const undrawn = (engine, url) => inPhone(engine, `${url}?bench&seed=1`, {}, async (bench, figures) => {
  // Served cross-origin isolated, the page's clock ticks in microseconds rather than in tenths of a millisecond,
  // which is about as long as such a frame. A seed of its own, so that every bench times the same run.
  await bench.browser.page.route('**/*', async (route) => {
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
  const times = await bench.evaluate(() => rimshotBench.frames(300));
  Object.assign(figures, {median: median(times), mean: mean(times),
                          isolated: await bench.evaluate(() => window.crossOriginIsolated)});
});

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
const measured = {};
try {
  for (const engine of engines) {
    const chromium = engine.name === 'chromium';
    measured[engine.name] = {
      phone: await atPhoneSize(engine, site.url),
      large: await atLargeSize(engine, site.url),
      underruns: chromium ? await underruns(engine, site.url) : undefined,
      undrawn: chromium ? await undrawn(engine, site.url) : undefined,
    };
  }
} finally {
  site.stop();
}

const print = (rows) => {
  const widths = rows[0].map((_, column) => Math.max(...rows.map((row) => row[column].length)));
  for (const [index, row] of rows.entries()) {
    console.log(row.map((cell, column) => cell.padEnd(widths[column])).join('  ').trimEnd());
    if (index === 0) console.log(widths.map((width) => '-'.repeat(width)).join('  '));
  }
};
const names = {webkit: 'WebKitGTK', chromium: 'Chromium', firefox: 'Firefox'};
const order = ['webkit', 'chromium', 'firefox'].filter((name) => measured[name]);
/** Frames a second, with the hundredths where there are fewer than one. */
const rate = (perSecond) => perSecond.toFixed(perSecond < 1 ? 2 : 1);
/** A cell: `show(figures)`, or what kept it from being measured. */
const cell = (figures, show) => {
  if (figures === undefined) return '-';
  try {
    const text = show(figures);
    if (!/undefined|NaN/.test(text)) return text;
  } catch {
    // Not measured.
  }
  return `failed: ${figures.failed}`;
};
const rows = [
  ['What', ...order.map((name) => names[name])],
  [`Drawn frames a second, on the court; in a run (${phone.width}x${phone.height} CSS px)`,
   ...order.map((name) => cell(measured[name].phone, ({court, run}) => `${rate(court)}; ${run === undefined ? 'no run' : rate(run)}`))],
  ['  the canvas', ...order.map((name) => cell(measured[name].phone, ({canvas}) => canvas.join('x')))],
  [`GPU memory the page asks for, at ${large.width}x${large.height}`,
   ...order.map((name) => cell(measured[name].large, ({gpu, whole}) => `${(gpu / MiB).toFixed(1)} MiB${whole ? '' : ' (the court alone)'}`))],
  ['  and the canvas drawing buffer', ...order.map((name) => cell(measured[name].large, ({drawingBuffer, canvas}) =>
    `${(drawingBuffer / MiB).toFixed(1)} MiB (${canvas.join('x')})`))],
  ['Downloaded before the first frame',
   ...order.map((name) => cell(measured[name].phone, ({bytes}) => `${(bytes / 1e6).toFixed(2)} MB`))],
  ['Load to the first frame, empty profile',
   ...order.map((name) => cell(measured[name].phone, ({milliseconds}) => `${(milliseconds / 1000).toFixed(2)} s`))],
  ['Offline reload to the first frame (median of 3)', ...order.map((name) => cell(measured[name].phone, ({offline}) =>
    (offline === undefined ? '-' : offline === null ? 'fails' : `${(offline / 1000).toFixed(2)} s`)))],
  ['Sound underruns in 60 s of play at CPU throttling 4',
   ...order.map((name) => cell(measured[name].underruns, ({count}) => (count === null ? 'not counted' : String(count))))],
  ['Peak wasm heap', ...order.map((name) => cell(measured[name].large, ({heap}) => `${(heap / MiB).toFixed(0)} MiB`))],
];
print(rows);

const desktop = desktopBench();
const nativeUndrawn = desktop.FramesOfARun.real_time;
const bench = measured.chromium?.undrawn;
console.log('');
print([
  ['Beside the desktop', 'Web (Chromium)', 'Desktop'],
  ['Undrawn frame of a run, median (mean)',
   cell(bench, ({median: m, mean: a}) => `${m.toFixed(3)} (${a.toFixed(3)}) ms, ${(m / nativeUndrawn).toFixed(2)}x`),
   `${nativeUndrawn.toFixed(3)} ms`],
  ['Load to the first frame', cell(measured.chromium?.phone, ({milliseconds}) => `${(milliseconds / 1000).toFixed(2)} s`),
   `${(desktop.Launch.real_time / 1000).toFixed(2)} s (launch)`],
  ['Drawn frames a second in a run', cell(measured.chromium?.phone, ({run}) => run.toFixed(1)),
   `${(1000 / desktop.WholeRun.real_time).toFixed(1)} (1280x720)`],
]);
console.log('\nSoftware WebGL in every engine (SwiftShader in chromium, Mesa\'s llvmpipe in firefox and WebKitGTK), ' +
            'one engine at a time; the desktop build with Mesa\'s software renderer, on the same machine. The undrawn ' +
            'frames are timed in a page ' + (bench?.isolated ? 'served cross-origin isolated, whose clock ticks in microseconds.'
                                                            : 'that the browser would not isolate, whose clock ticks in 0.1 ms.'));
