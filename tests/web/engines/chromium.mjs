// Debian's chromium, headless, through playwright-core over the DevTools protocol: a phone emulated whole
// (size, a device pixel ratio of 3, touch, a phone's user agent), touches sent as the protocol's touch input.
import {execFileSync} from 'node:child_process';
import {readdirSync, readFileSync} from 'node:fs';
import {chromium} from 'playwright-core';
import {Fingers, killTree, phone} from '../phone.mjs';

export const emulated = {
  viewport: phone,
  screen: phone,
  deviceScaleFactor: 3,
  isMobile: true,
  hasTouch: true,
  userAgent:
    'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/156.0.0.0 Mobile Safari/537.36',
};

/** The chromium on PATH, or the one $CHROMIUM names. */
function findChromium() {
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

class TouchInput extends Fingers {
  constructor(cdp) {
    super();
    this.cdp = cdp;
  }

  async changed(kind, ids) {
    const type = {down: 'touchStart', move: 'touchMove', up: 'touchEnd', cancel: 'touchCancel'}[kind];
    // A touchEnd lists the fingers that stay down; a touchCancel takes them all.
    const staying = [...this.down].filter(([id]) => kind === 'down' || kind === 'move' || !ids.includes(id));
    const touchPoints = staying.map(([id, [x, y]]) => ({id, x, y, radiusX: 4, radiusY: 4, force: 1}));
    await this.cdp.send('Input.dispatchTouchEvent', {type, touchPoints});
  }
}

/** The browser process of a profile (not one of its helpers, which have a --type). */
function browserOf(profile) {
  for (const pid of readdirSync('/proc').filter((name) => /^\d+$/.test(name))) {
    try {
      const line = readFileSync(`/proc/${pid}/cmdline`, 'utf8');
      if (line.includes(`--user-data-dir=${profile}`) && !line.includes('--type=')) return Number(pid);
    } catch {
      // Gone already.
    }
  }
  return null;
}

export async function launch({profile, size = phone}) {
  const context = await chromium.launchPersistentContext(profile, {
    ...emulated,
    viewport: size,
    executablePath: findChromium(),
    headless: true,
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
    fingers: new TouchInput(cdp),
    deviceScaleFactor: emulated.deviceScaleFactor,
    addInitScript: (script) => context.addInitScript(script),
    evaluate: (script, argument) => page.evaluate(script, argument),
    goto: (url) => page.goto(url),
    reload: () => page.reload(),
    resize: (to) => page.setViewportSize(to),
    screenshot: (file) => page.screenshot({path: file}),
    errorLines: errors,
    errors: async () => errors,
    kill() {
      const browser = browserOf(profile);
      if (!browser) throw new Error('the browser process is not found by its profile');
      killTree(browser);
      return context.close().catch(() => {});
    },
    close: () => context.close(),
  };
}
