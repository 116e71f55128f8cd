// Debian's firefox-esr through puppeteer-core over WebDriver BiDi. Headless Firefox has no WebGL here, so it runs
// in a window on an X display of its own, with WebGL forced on; fingers go as BiDi touch actions; a PulseAudio
// sink of its own stands in for a sound card, without which its AudioContext never starts.
import puppeteer from 'puppeteer-core';
import {Fingers, killTree, pause, phone, startDisplay, startSoundSink} from '../phone.mjs';

const deviceScaleFactor = 3;

class TouchActions extends Fingers {
  constructor(page) {
    super();
    this.page = page;
    this.handles = new Map();
  }

  async changed(kind, ids) {
    for (const id of ids) {
      const [x, y] = this.down.get(id);
      if (kind === 'down') this.handles.set(id, await this.page.touchscreen.touchStart(x, y));
      else if (kind === 'move') await this.handles.get(id).move(x, y);
      else {
        await this.handles.get(id).end();
        this.handles.delete(id);
      }
    }
  }
}

export async function launch({profile, size = phone}) {
  const display = await startDisplay();
  const sound = await startSoundSink();
  try {
    const browser = await puppeteer.launch({
      browser: 'firefox',
      executablePath: process.env.FIREFOX ?? '/usr/bin/firefox-esr',
      headless: false,
      userDataDir: profile,
      env: {...process.env, ...sound.env, DISPLAY: display.display},
      extraPrefsFirefox: {
        'webgl.force-enabled': true,
        'dom.w3c_touch_events.enabled': 1,
        'media.autoplay.default': 0,
        'general.useragent.override': 'Mozilla/5.0 (Android 14; Mobile; rv:153.0) Gecko/153.0 Firefox/153.0',
      },
    });
    const page = (await browser.pages())[0] ?? (await browser.newPage());
    const viewport = (to) => page.setViewport({...to, deviceScaleFactor, hasTouch: true, isMobile: true});
    await viewport(size);
    const errors = [];
    page.on('console', (message) => {
      if (message.type() === 'error') errors.push(message.text());
    });
    page.on('pageerror', (error) => errors.push(String(error)));
    const stop = () => {
      display.stop();
      sound.stop();
    };
    return {
      browser,
      page,
      fingers: new TouchActions(page),
      deviceScaleFactor,
      addInitScript: (script) => page.evaluateOnNewDocument(script),
      evaluate: (script, argument) => page.evaluate(script, argument),
      goto: (url) => page.goto(url),
      reload: () => page.reload(),
      resize: viewport,
      screenshot: (file) => page.screenshot({path: file}),
      errorLines: errors,
      errors: async () => errors,
      async kill() {
        killTree(browser.process().pid);
        await browser.disconnect().catch(() => {});
        stop();
      },
      async close() {
        const {pid} = browser.process();
        await Promise.race([browser.close().catch(() => {}), pause(20)]);
        // A browser that did not close in that time goes all the same.
        killTree(pid);
        stop();
      },
    };
  } catch (error) {
    display.stop();
    sound.stop();
    throw error;
  }
}
