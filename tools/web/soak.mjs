// Random touch play for a long time in one engine, with the browser's memory written down as it goes; nothing is
// asserted. Run it through tests/web/run.sh soak, after tools/web.sh:
//
//   tests/web/run.sh soak ENGINE [MINUTES [SEED]]     # chromium, firefox or webkit; 30 minutes; seed 1
//
// A finger taps, draws, holds and swipes on the court at random, taps the start button now and then, goes through
// the replay's and the menus' controls that its taps reach, and finds its way back to the court. The page opens no
// tab (its `window.open` gives none), so a video or the privacy page is downloaded or refused, and play goes on.
// Every 15 s a line gives the time, the memory of the browser's processes (the sum of their resident and of their
// proportional set sizes, from /proc), the two kinds of process that hold the most, the game's wasm heap and
// whether it films; at the end, the first, last and highest sums, and how fast the proportional sum grew (a
// straight line fitted through it). The same seed gives the same fingers, though not the same game: the browser's
// frames come when they come.
import {readdirSync, readFileSync} from 'node:fs';
import {allEngines} from '../../tests/web/engines.mjs';
import {phone, serveSite} from '../../tests/web/phone.mjs';
import {launchGame, pause, share} from '../../tests/web/play.mjs';

const [name = 'chromium', minutes = '30', seed = '1'] = process.argv.slice(2);
const engine = allEngines.find((each) => each.name === name);
if (!engine) {
  console.error(`soak: no engine ${name} (${allEngines.map((each) => each.name).join(', ')})`);
  process.exit(2);
}

/** Chances from the seed (a 32-bit mix of it, step by step). */
let state = Number(seed) >>> 0;
function chance() {
  state = (state + 0x6d2b79f5) >>> 0;
  let t = state;
  t = Math.imul(t ^ (t >>> 15), t | 1);
  t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
  return ((t ^ (t >>> 14)) >>> 0) / 2 ** 32;
}
const between = (low, high) => low + (high - low) * chance();
const onCourt = () => share(between(0.1, 0.9), between(0.15, 0.85));

/** The browser's processes: those that this script started, but for the display, the sound, the server, a driver. */
const notTheBrowser = new Set(['Xvfb', 'pulseaudio', 'nginx', 'web.sh', 'bash', 'sh', 'WebKitWebDriver']);
function browserMemory() {
  const parents = new Map();
  const names = new Map();
  for (const pid of readdirSync('/proc').filter((entry) => /^\d+$/.test(entry))) {
    try {
      const stat = readFileSync(`/proc/${pid}/stat`, 'utf8');
      names.set(Number(pid), stat.slice(stat.indexOf('(') + 1, stat.lastIndexOf(')')));
      parents.set(Number(pid), Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]));
    } catch {
      // Gone already.
    }
  }
  const tree = [process.pid];
  for (let index = 0; index < tree.length; ++index) {
    for (const [child, parent] of parents) {
      if (parent === tree[index]) tree.push(child);
    }
  }
  let rss = 0;
  let pss = 0;
  const byName = new Map();
  const browser = tree.slice(1).filter((pid) => !notTheBrowser.has(names.get(pid)));
  for (const pid of browser) {
    try {
      const rollup = readFileSync(`/proc/${pid}/smaps_rollup`, 'utf8');
      const own = Number(/^Pss:\s+(\d+)/m.exec(rollup)[1]);
      rss += Number(/^Rss:\s+(\d+)/m.exec(rollup)[1]);
      pss += own;
      byName.set(names.get(pid), (byName.get(names.get(pid)) ?? 0) + own);
    } catch {
      // Gone, or not ours to read.
    }
  }
  const largest = [...byName].sort((a, b) => b[1] - a[1]).slice(0, 2)
      .map(([kind, kB]) => `${kind} ${(kB / 1024).toFixed(0)} MB`).join(', ');
  return {rss: rss / 1024, pss: pss / 1024, processes: browser.length, largest};
}

/** The first of these that a finger can reach is tapped to find the way back to the court. */
const waysOut = ['advertSkip', 'helpClose', 'outfitDone', 'skipTutorial', 'videoProblemClose', 'videoSkip',
                 'videoStop', 'videoScreen', 'videoClose', 'hintClose'];
/** Controls that a player's taps reach on the court and in the replay. */
const controls = ['startButton', 'replayButton', 'playButton', 'pauseButton', 'cameraButton', 'restartButton',
                  'speedButton', 'videoButton', 'videoStart', 'jumpModeButton', 'helpButton', 'outfitButton'];

async function reachable(game, names) {
  const places = [];
  for (const landmark of names) {
    const place = await game.place(landmark).catch(() => null);
    if (place) places.push([landmark, place]);
  }
  return places;
}

async function act(game) {
  const {touch} = game;
  const roll = chance();
  if (roll < 0.25) return game.tap(onCourt());
  if (roll < 0.45) return game.drag(onCourt(), onCourt(), between(0.2, 1.2));
  if (roll < 0.6) {
    await touch.press(0, onCourt());
    await game.wait(between(0.1, 1.2));
    return touch.lift(0);
  }
  if (roll < 0.7) {
    const [x, y] = onCourt();
    const [dx, dy] = [between(-200, 200), between(-150, 150)];
    const within = (value, most) => Math.min(Math.max(value, 1), most - 1);
    const inside = ([px, py]) => [within(px, phone.width), within(py, phone.height)];
    await touch.press(0, inside([x, y]));
    await touch.press(1, inside([x + 60, y]));
    await game.slide({0: inside([x + dx, y + dy]), 1: inside([x + 60 + dx, y + dy])}, between(0.1, 0.4));
    await touch.lift(1);
    return touch.lift(0);
  }
  if (roll < 0.8) {
    const start = await game.place('startButton').catch(() => null);
    if (start) return game.tap(start);
    return game.tap(onCourt());
  }
  const ways = await reachable(game, roll < 0.9 ? controls : waysOut);
  if (ways.length) return game.tap(ways[Math.floor(chance() * ways.length)][1]);
  return game.tap(onCourt());
}

const site = await serveSite();
const game = await launchGame(engine, site.url);
// The game stays in front: a tab that it opens (the privacy page, a video) would stop its frames.
await game.browser.addInitScript(() => {
  window.open = () => null;
});
const samples = [];
const started = Date.now();
let actions = 0;
let failures = 0;
let errors = [];
const sample = async () => {
  const memory = browserMemory();
  const heap = await game.evaluate(() => (typeof HEAP8 !== 'undefined' ? HEAP8.length : 0)).catch(() => 0);
  const video = await game.value('video').catch(() => '?');
  const at = (Date.now() - started) / 60000;
  samples.push({at, ...memory});
  console.log(`${at.toFixed(2).padStart(6)} min  rss ${memory.rss.toFixed(0).padStart(5)} MB  pss ` +
              `${memory.pss.toFixed(0).padStart(5)} MB  ${memory.processes} processes (most: ${memory.largest})  ` +
              `wasm heap ` +
              `${(heap / 2 ** 20).toFixed(0)} MB  video ${video}  ${actions} actions`);
};
try {
  await game.load();
  await game.toCourt();
  await game.skipTutorial().catch(() => {});
  await sample();
  let next = Date.now() + 15000;
  const end = started + Number(minutes) * 60000;
  while (Date.now() < end) {
    try {
      await act(game);
      ++actions;
    } catch (error) {
      // A control that went before the finger came, a page that ran no frames for a while: play on.
      if (++failures % 20 === 1) console.log(`# ${error.message.split('\n')[0]}`);
      for (const id of [...game.touch.down.keys()]) await game.touch.lift(id).catch(() => {});
    }
    await pause(between(0, 0.3));
    if (Date.now() >= next) {
      await sample();
      next += 15000;
    }
  }
  await sample();
} finally {
  errors = await game.browser.errors().catch(() => []);
  await game.browser.close().catch(() => {});
  site.stop();
}

const pss = samples.map((each) => each.pss);
const mean = (values) => values.reduce((sum, value) => sum + value, 0) / values.length;
const [meanAt, meanPss] = [mean(samples.map((each) => each.at)), mean(pss)];
const slope = samples.reduce((sum, each) => sum + (each.at - meanAt) * (each.pss - meanPss), 0) /
              samples.reduce((sum, each) => sum + (each.at - meanAt) ** 2, 0);
console.log(`${name}, seed ${seed}: ${actions} actions (${failures} failed) in ${minutes} min; pss start ` +
            `${pss[0].toFixed(0)} MB, end ${pss.at(-1).toFixed(0)} MB, peak ${Math.max(...pss).toFixed(0)} MB, ` +
            `${slope.toFixed(1)} MB/min; rss peak ${Math.max(...samples.map((each) => each.rss)).toFixed(0)} MB; ` +
            `${errors.length} console errors`);
for (const line of errors.slice(0, 10)) console.log(`  ${line}`);
