// Plays the web version in Debian's chromium, emulating a phone held in landscape, by the browser's own
// touch input (the DevTools protocol's): nothing reaches the game but what a finger would send.
import {execFileSync, spawn} from 'node:child_process';
import {mkdtempSync, rmSync} from 'node:fs';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import {chromium} from 'playwright-core';

export const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');

/** 844x390 CSS pixels at a device pixel ratio of 3, touch, and a phone browser's user agent. */
export const phone = {
  viewport: {width: 844, height: 390},
  screen: {width: 844, height: 390},
  deviceScaleFactor: 3,
  isMobile: true,
  hasTouch: true,
  userAgent:
    'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/156.0.0.0 Mobile Safari/537.36',
};

/** The chromium on PATH, or the one $CHROMIUM names. */
export function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('which', [name], {encoding: 'utf8'}).trim();
    } catch {
      // Not this one.
    }
  }
  throw new Error('no chromium on PATH: install Debian\'s chromium, or set CHROMIUM');
}

async function freePort() {
  const server = net.createServer();
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const {port} = server.address();
  await new Promise((resolve) => server.close(resolve));
  return port;
}

/** Serves build-web/site as tools/web.sh does. Build it first. */
export async function serveSite() {
  const port = await freePort();
  // In a process group of its own, so that stopping it stops nginx too, not only the script that started it.
  const server = spawn(path.join(root, 'tools/web.sh'), ['serve-built', String(port)],
                       {stdio: ['ignore', 'ignore', 'inherit'], detached: true});
  const url = `http://localhost:${port}/`;
  for (let tries = 0; ; ++tries) {
    try {
      if ((await fetch(url)).ok) break;
    } catch {
      if (tries > 100) throw new Error('the server did not start');
    }
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  return {url, stop: () => process.kill(-server.pid, 'SIGTERM')};
}

/**
 * A fresh phone: its own profile (in `profile`, or a temporary folder), software WebGL 2, and no traffic
 * but to the page. `errors` collects the console's error lines.
 */
export async function launchPhone({profile, headless = true} = {}) {
  const folder = profile ?? mkdtempSync(path.join(os.tmpdir(), 'rimshot-phone-'));
  const context = await chromium.launchPersistentContext(folder, {
    ...phone,
    executablePath: findChromium(),
    headless,
    args: [
      '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
      '--disable-background-networking', '--disable-component-update', '--disable-sync', '--disable-quic',
      '--no-first-run', '--autoplay-policy=no-user-gesture-required',
    ],
  });
  const page = context.pages()[0] ?? (await context.newPage());
  const errors = [];
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(message.text());
  });
  page.on('pageerror', (error) => errors.push(String(error)));
  const cdp = await context.newCDPSession(page);
  return {
    context,
    page,
    cdp,
    errors,
    touch: new Fingers(cdp),
    async close() {
      await context.close();
      if (!profile) rmSync(folder, {recursive: true, force: true});
    },
  };
}

/** Fingers on the screen, in CSS pixels from the page's top left. */
export class Fingers {
  constructor(cdp) {
    this.cdp = cdp;
    this.down = new Map();
  }

  async send(type) {
    const touchPoints = [...this.down].map(([id, [x, y]]) => ({id, x, y, radiusX: 4, radiusY: 4, force: 1}));
    await this.cdp.send('Input.dispatchTouchEvent', {type, touchPoints});
  }

  async press(id, [x, y]) {
    this.down.set(id, [x, y]);
    await this.send('touchStart');
  }

  async move(id, [x, y]) {
    this.down.set(id, [x, y]);
    await this.send('touchMove');
  }

  async lift(id) {
    this.down.delete(id);
    await this.send('touchEnd');
  }

  /** The system takes every finger away, as a call or a gesture of its own does. */
  async cancel() {
    this.down.clear();
    await this.send('touchCancel');
  }

  /** One finger down and up again, held for `seconds`. */
  async tap(place, seconds = 0.1) {
    await this.press(0, place);
    await new Promise((resolve) => setTimeout(resolve, seconds * 1000));
    await this.lift(0);
  }
}

/** Waits until the game has run its first frame. */
export async function waitForGame(page, seconds = 30) {
  await page.waitForFunction(() => window.rimshot && window.rimshot.ready, null, {timeout: seconds * 1000});
}

/** Waits until the landmark is seen, and gives its place. */
export async function waitForPlace(page, landmark, seconds = 20) {
  const handle = await page.waitForFunction((name) => window.rimshot.place(name), landmark, {timeout: seconds * 1000});
  return handle.jsonValue();
}

export const value = (page, name) => page.evaluate((n) => window.rimshot.value(n), name);
