// What the browser tests share, whatever the engine: waiting on the game's values in real time, places as
// touch scripts name them, a finger's slides, the way from the advert to the court, and screenshots.
import {appendFileSync, mkdirSync, mkdtempSync, rmSync} from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {test} from 'node:test';
import {allEngines, engines} from './engines.mjs';
import {pause, phone, root, serveSite} from './phone.mjs';

export {pause};

/** Where screenshots go: $RIMSHOT_SCREENS, or build-web/screens. */
export const screens = path.resolve(process.env.RIMSHOT_SCREENS ?? path.join(root, 'build-web/screens'));

/** A place as touch scripts give it, in shares of the screen from the bottom left, in CSS pixels. */
export const share = (x, y) => [x * phone.width, (1 - y) * phone.height];

/** A place moved by shares of the screen, as `@landmark(dx,dy)` is in touch scripts. */
export const beside = ([x, y], dx, dy) => [x + dx * phone.width, y - dy * phone.height];

const comparisons = {
  '==': (seen, x) => seen === String(x),
  '!=': (seen, x) => seen !== String(x),
  '<': (seen, x) => Number(seen) < x,
  '<=': (seen, x) => Number(seen) <= x,
  '>': (seen, x) => Number(seen) > x,
  '>=': (seen, x) => Number(seen) >= x,
  has: (seen, x) => seen.includes(x),
};

/**
 * The game in one phone of an engine: `browser` is the engine's driver (tests/web/engines), `touch` its fingers,
 * and the values are those that touch scripts read.
 */
export class Game {
  constructor(engine, browser, url) {
    this.engine = engine;
    this.browser = browser;
    this.touch = browser.fingers;
    this.url = url;
    this.loaded = false;
  }

  /** Chromium's playwright page, context and DevTools session, for a test that needs the protocol. */
  get page() {
    return this.browser.page;
  }

  get context() {
    return this.browser.context;
  }

  get cdp() {
    return this.browser.cdp;
  }

  /** The console's error lines so far, where the driver holds them as they come (Chromium, Firefox). */
  get errors() {
    return this.browser.errorLines;
  }

  /** Runs `script(argument)` in the page and gives what it gives (awaited). */
  evaluate(script, argument) {
    return this.browser.evaluate(script, argument);
  }

  value(name) {
    return this.evaluate((n) => window.rimshot.value(n), name);
  }

  place(landmark) {
    return this.evaluate((name) => window.rimshot.place(name), landmark);
  }

  /** Waits until `script(argument)` gives something true in the page, in real time, and gives it. */
  async waitFor(script, argument, seconds, what = 'the page was not ready') {
    const end = Date.now() + seconds * 1000;
    for (;;) {
      const seen = await this.evaluate(script, argument).catch(() => null);
      if (seen) return seen;
      if (Date.now() > end) throw new Error(`${what} within ${seconds} s`);
      await pause(0.05);
    }
  }

  /**
   * Loads the page (again) and waits for its first frame. A reload waits first until the store has confirmed
   * every value that the game saved, as a saved value is kept from then on (a reload may abort a transaction
   * still on its way); a kill is what tries the moment before.
   */
  async load(seconds = 60) {
    if (this.loaded) {
      const stored = await this.waitFor(() => !(window.rimshot && window.rimshot.unsaved), null, 10)
          .then(() => true, () => false);
      if (!stored) throw new Error(`the store did not confirm the saved values within 10 s (${await this.saving()})`);
      await this.browser.reload();
    }
    else await this.browser.goto(this.url);
    const first = !this.loaded;
    this.loaded = true;
    const ready = () => this.waitFor(() => window.rimshot && window.rimshot.ready, null, seconds, 'the game ran no first frame');
    try {
      await ready();
    } catch (error) {
      // Once, with the machine loaded by other browsers and a linter, a fresh WebKitGTK showed no first frame of
      // a page that it opens in one to two seconds, also under load. A player would load it again; so does the
      // test, once, and the line below keeps it visible in the output.
      if (!first) throw error;
      console.log(`# ${this.engine.name}: ${error.message}; loading the page once more`);
      await this.browser.reload();
      await ready();
    }
  }

  /** The saving notice that the page shows, or what it says when it shows none. */
  saving() {
    return this.evaluate(() => {
      const notice = document.getElementById('saving');
      return notice && !notice.hidden ? notice.textContent : 'no saving notice';
    }).catch((error) => `the page could not be read: ${error.message}`);
  }

  async frames() {
    return Number(await this.value('frames'));
  }

  /**
   * Polls until `holds()` gives something true and gives it, or fails with `what` once `seconds` of the
   * game's time (60 frames a second) have run. Software WebGL may draw far fewer than 60 frames a second, and
   * the game then runs slower than real time, so its own frames are the clock; a real-time limit stops a
   * game that runs no frames at all.
   */
  async poll(holds, what, seconds) {
    const first = await this.frames();
    const end = Date.now() + (seconds * 10 + 20) * 1000;
    for (;;) {
      const seen = await holds();
      if (seen) return seen;
      if ((await this.frames()) - first > seconds * 60 || Date.now() > end) throw new Error(await what());
      await pause(0.02);
    }
  }

  /** As a touch script's `until NAME OP X within S`, and gives what it read last. */
  async until(name, op, x, seconds = 10) {
    let seen;
    await this.poll(async () => comparisons[op]((seen = await this.value(name)), x) && seen,
                    async () => `${name} ${op} ${x} did not hold within ${seconds} s: ${name} is ${await this.value(name)}`,
                    seconds);
    return seen;
  }

  /** Lets `seconds` of the game's time run, as a touch script's `wait`. */
  async wait(seconds) {
    const until = (await this.frames()) + Math.max(1, Math.round(seconds * 60));
    await this.poll(async () => (await this.frames()) >= until, () => 'the game ran no frames', seconds + 1);
  }

  /**
   * Fails on any error line on the console. Await it: an engine may have to fetch the lines from the page. (Where
   * the driver holds them already, it throws at once.)
   */
  expectNoErrors() {
    const check = (lines) => {
      if (lines.length) throw new Error(`errors on the console:\n  ${lines.join('\n  ')}`);
    };
    if (this.browser.errorLines) return Promise.resolve(check(this.browser.errorLines));
    return this.browser.errors().then(check);
  }

  async expect(name, op, x) {
    const seen = await this.value(name);
    if (!comparisons[op](seen, x)) throw new Error(`expected ${name} ${op} ${x}, but ${name} is ${seen}`);
    return seen;
  }

  /** Waits until the landmark is seen on the screen, and gives its place. */
  async seen(landmark, seconds = 10) {
    const end = Date.now() + seconds * 1000;
    for (;;) {
      const place = await this.place(landmark);
      if (place) return place;
      if (Date.now() > end) throw new Error(`${landmark} was not seen within ${seconds} s`);
      await pause(0.03);
    }
  }

  /**
   * Where a landmark comes to rest: a screen that opens moves its controls in over a few frames, and a finger
   * that a player puts on one goes where it has arrived. A landmark that keeps moving is taken where it is after
   * half a second.
   */
  async steady(landmark) {
    let place = await this.seen(landmark);
    for (let frame = 0; frame < 30; ++frame) {
      await this.wait(1 / 60);
      const next = await this.seen(landmark);
      if (Math.hypot(next[0] - place[0], next[1] - place[1]) < 0.5) return next;
      place = next;
    }
    return place;
  }

  /**
   * A finger's tap on a landmark (by name, once it has come to rest) or a place: down for three frames, as a touch
   * script's `tap`.
   */
  async tap(where) {
    await this.touch.press(0, typeof where === 'string' ? await this.steady(where) : where);
    await this.wait(3 / 60);
    await this.touch.lift(0);
    await this.wait(1 / 60);
  }

  /** Slides the fingers (id to place) to their places over `seconds` of the game's time, a step a frame. */
  async slide(targets, seconds) {
    const starts = new Map([...Object.keys(targets)].map((id) => [Number(id), this.touch.down.get(Number(id))]));
    const steps = Math.max(1, Math.round(seconds * 60));
    const first = await this.frames();
    for (let step = 1; step <= steps; ++step) {
      const share = step / steps;
      for (const [id, [x0, y0]] of starts) {
        const [x1, y1] = targets[id];
        this.touch.down.set(id, [x0 + (x1 - x0) * share, y0 + (y1 - y0) * share]);
      }
      await this.touch.moveAll(Object.fromEntries([...starts.keys()].map((id) => [id, this.touch.down.get(id)])));
      await this.poll(async () => (await this.frames()) >= first + step, () => 'the game ran no frames', 1);
    }
  }

  /** One finger down at `from`, slid to `to` over `seconds`, and up. */
  async drag(from, to, seconds) {
    await this.touch.press(0, from);
    await this.slide({0: to}, seconds);
    await this.touch.lift(0);
  }

  /** From the first frame past the advert, by touch, until the court runs. */
  async toCourt() {
    await this.seen('advertSkip', 30);
    await this.tap('advertSkip');
    await this.until('scene', '==', 2, 30);
    // The court is loaded a frame before its objects' first steps run (the streak is set in them): a slow
    // engine can be read in between.
    await this.wait(1 / 60);
  }

  /** Skips a first launch's tutorial, and waits for the start button. */
  async skipTutorial() {
    await this.tap('skipTutorial');
    await this.seen('startButton');
  }

  /** From the start button to a jump at the rim, by touch. */
  async runAndJump() {
    await this.tap('startButton');
    await this.until('toRim', '<', 60, 15);
    await this.touch.press(0, share(0.5, 0.5));
    await this.wait(0.4);
    await this.touch.lift(0);
    await this.until('state', '==', 'jumpingUp', 5);
  }

  /** A screenshot into `screens`, named after the moment and the engine. */
  async shot(name) {
    mkdirSync(screens, {recursive: true});
    await this.browser.screenshot(path.join(screens, `${name}-${this.engine.name}.png`));
  }
}

/** Launches a fresh phone of the engine on its own profile (the folder given, or a temporary one). */
export async function launchGame(engine, url, {profile} = {}) {
  const folder = profile ?? mkdtempSync(path.join(os.tmpdir(), 'rimshot-phone-'));
  const browser = await engine.launch({profile: folder});
  // For a count of the launches over many runs: RIMSHOT_LAUNCHES names a file that gets the engine's name for each.
  if (process.env.RIMSHOT_LAUNCHES) appendFileSync(process.env.RIMSHOT_LAUNCHES, engine.name + '\n');
  const game = new Game(engine, browser, url);
  const close = browser.close;
  browser.close = async () => {
    await close();
    if (!profile) rmSync(folder, {recursive: true, force: true});
  };
  return game;
}

/**
 * Runs `body` with the game in a fresh phone of the engine (its own profile, or the one given), served by its own
 * server (`withGame(body, options)` runs it in chromium); on failure, leaves a screenshot and adds the console's
 * error lines to the error.
 */
export async function withGame(engine, body, {profile} = {}) {
  // withGame(body, options): in chromium.
  if (typeof engine === 'function') return withGame(allEngines[0], engine, body);
  const site = await serveSite();
  const game = await launchGame(engine, site.url, {profile});
  try {
    await body(game);
  } catch (error) {
    await game.shot(`failed-${process.pid}`).catch(() => {});
    error.message += `\n${await game.saving()}`;
    const errors = await game.browser.errors().catch(() => []);
    if (errors.length) error.message += `\nconsole errors:\n  ${errors.join('\n  ')}`;
    error.trap = errors.find((line) => line.startsWith('RuntimeError: '));
    throw error;
  } finally {
    await game.browser.close().catch(() => {});
    site.stop();
  }
}

/**
 * One test for each engine: `body(game, t)` with a fresh phone of that engine (t is node's test context), or
 * with `manual`, `body(engine, t)` for a test that launches its phones itself. `needs` names what the test cannot go without (a key of an
 * engine's `cannot`); an engine that cannot do it skips the test and says why. In an engine with `spuriousTraps`,
 * a test that ends on one of those traps runs once more, and says so; it has twice the time for that.
 */
export function inEachEngine(name, {timeout, needs = [], manual = false}, body) {
  for (const engine of engines) {
    const missing = needs.find((need) => engine.cannot[need]);
    // An engine that may be given a second try has the time for it.
    const time = timeout && engine.spuriousTraps && !manual ? 2 * timeout : timeout;
    test(`${name} (${engine.name})`, {timeout: time, skip: missing && `${engine.name} ${engine.cannot[missing]}`},
         async (t) => {
           if (manual) return body(engine, t);
           try {
             await withGame(engine, (game) => body(game, t));
           } catch (error) {
             const spurious = engine.spuriousTraps?.some((kind) => error.trap?.includes(kind));
             if (!spurious) throw error;
             t.diagnostic(`${engine.name} stopped the game on a trap of its own (${error.trap}); once more`);
             await withGame(engine, (game) => body(game, t));
           }
         });
  }
}
