// What the browser tests share on top of the phone: waiting on the game's values in real time, places as
// touch scripts name them, a finger's slides, the way from the advert to the court, and screenshots.
import {mkdirSync} from 'node:fs';
import path from 'node:path';
import {launchPhone, phone, root, serveSite} from './phone.mjs';

export const pause = (seconds) => new Promise((resolve) => setTimeout(resolve, seconds * 1000));

/** Where screenshots go: $RIMSHOT_SCREENS, or build-web/screens. */
export const screens = path.resolve(process.env.RIMSHOT_SCREENS ?? path.join(root, 'build-web/screens'));

/** A place as touch scripts give it, in shares of the screen from the bottom left, in CSS pixels. */
export const share = (x, y) => [x * phone.viewport.width, (1 - y) * phone.viewport.height];

/** A place moved by shares of the screen, as `@landmark(dx,dy)` is in touch scripts. */
export const beside = ([x, y], dx, dy) => [x + dx * phone.viewport.width, y - dy * phone.viewport.height];

const comparisons = {
  '==': (seen, x) => seen === String(x),
  '!=': (seen, x) => seen !== String(x),
  '<': (seen, x) => Number(seen) < x,
  '<=': (seen, x) => Number(seen) <= x,
  '>': (seen, x) => Number(seen) > x,
  '>=': (seen, x) => Number(seen) >= x,
  has: (seen, x) => seen.includes(x),
};

/** The game in one phone: its page, fingers and the values that touch scripts read. */
export class Game {
  constructor(launched, url) {
    Object.assign(this, launched);
    this.url = url;
  }

  value(name) {
    return this.page.evaluate((n) => window.rimshot.value(n), name);
  }

  place(landmark) {
    return this.page.evaluate((name) => window.rimshot.place(name), landmark);
  }

  /** Loads the page (again) and waits for its first frame. */
  async load(seconds = 60) {
    if (this.page.url() === this.url) await this.page.reload();
    else await this.page.goto(this.url);
    await this.page.waitForFunction(() => window.rimshot && window.rimshot.ready, null, {timeout: seconds * 1000});
  }

  /** Waits in real time until the value compares as asked, and gives what it read last. */
  async until(name, op, x, seconds = 10) {
    const holds = comparisons[op];
    const end = Date.now() + seconds * 1000;
    let seen;
    for (;;) {
      seen = await this.value(name);
      if (holds(seen, x)) return seen;
      if (Date.now() > end) throw new Error(`${name} ${op} ${x} did not hold within ${seconds} s: ${name} is ${seen}`);
      await pause(0.03);
    }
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

  /** A finger's tap on a landmark (by name) or a place. */
  async tap(where, seconds = 0.06) {
    await this.touch.tap(typeof where === 'string' ? await this.seen(where) : where, seconds);
    await pause(0.05);
  }

  /** Slides the fingers (id to place) to their places over `seconds`, in steps of about a frame. */
  async slide(targets, seconds) {
    const starts = new Map([...Object.keys(targets)].map((id) => [Number(id), this.touch.down.get(Number(id))]));
    const steps = Math.max(1, Math.round(seconds * 60));
    const begun = Date.now();
    for (let step = 1; step <= steps; ++step) {
      const share = step / steps;
      for (const [id, [x0, y0]] of starts) {
        const [x1, y1] = targets[id];
        this.touch.down.set(id, [x0 + (x1 - x0) * share, y0 + (y1 - y0) * share]);
      }
      await this.touch.send('touchMove');
      const due = begun + (seconds * 1000 * step) / steps;
      if (due > Date.now()) await pause((due - Date.now()) / 1000);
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
    await pause(0.4);
    await this.touch.lift(0);
    await this.until('state', '==', 'jumpingUp', 5);
  }

  async shot(name) {
    mkdirSync(screens, {recursive: true});
    await this.page.screenshot({path: path.join(screens, `${name}.png`)});
  }
}

/**
 * Runs `body` with the game in a fresh phone (its own profile, or the one given), served by its own server;
 * on failure, leaves a screenshot and adds the console's error lines to the error.
 */
export async function withGame(body, {profile} = {}) {
  const site = await serveSite();
  const game = new Game(await launchPhone({profile}), site.url);
  try {
    await body(game);
  } catch (error) {
    await game.shot(`failed-${process.pid}`).catch(() => {});
    if (game.errors.length) error.message += `\nconsole errors:\n  ${game.errors.join('\n  ')}`;
    throw error;
  } finally {
    await game.close().catch(() => {});
    site.stop();
  }
}
