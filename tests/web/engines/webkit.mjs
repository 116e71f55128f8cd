// WebKitGTK: Debian's WebKitWebDriver driving the MiniBrowser of libwebkit2gtk-4.1 over W3C WebDriver (HTTP), in a
// window on an X display of its own, with an iPhone's user agent at a device pixel ratio of 1. The driver turns
// touch actions into the mouse, so fingers are sent as the mouse, as the game reads them: the mean of the fingers
// is where it points, and one, two and three fingers are its left, right and middle buttons.
import {spawn} from 'node:child_process';
import {readdirSync, readFileSync, writeFileSync} from 'node:fs';
import {Fingers, freePort, injectingProxy, killTree, phone, startDisplay, startSoundSink, waitFor} from '../phone.mjs';

const miniBrowser = process.env.MINIBROWSER ?? '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
const iPhone = 'Mozilla/5.0 (iPhone; CPU iPhone OS 18_5 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) ' +
               'Version/18.5 Mobile/15E148 Safari/604.1';

/** The page's error lines, kept where the driver can read them: WebDriver's HTTP protocol carries no console. */
function keepErrors() {
  const kept = (window.__rimshotErrors = []);
  const error = console.error;
  console.error = (...parts) => {
    kept.push(parts.map(String).join(' '));
    error.apply(console, parts);
  };
  addEventListener('error', (event) => kept.push(`${event.message}`));
  addEventListener('unhandledrejection', (event) => kept.push(`unhandled: ${event.reason}`));
}

class MouseFingers extends Fingers {
  constructor(send) {
    super();
    this.send = send;
    this.held = [];
  }

  async changed(kind, ids) {
    const staying = [...this.down].filter(([id]) => kind !== 'up' || !ids.includes(id)).map(([, at]) => at);
    const actions = [];
    if (staying.length) {
      const mean = (axis) => Math.round(staying.reduce((sum, at) => sum + at[axis], 0) / staying.length);
      actions.push({type: 'pointerMove', x: mean(0), y: mean(1), origin: 'viewport', duration: 0});
    }
    // WebDriver's buttons: 0 left, 1 middle, 2 right.
    const held = [0, 2, 1].slice(0, staying.length);
    const lifted = this.held.filter((button) => !held.includes(button)).reverse();
    for (const button of lifted) actions.push({type: 'pointerUp', button});
    for (const button of held.filter((b) => !this.held.includes(b))) actions.push({type: 'pointerDown', button});
    this.held = held;
    await this.send({actions: [{type: 'pointer', id: 'mouse', parameters: {pointerType: 'mouse'}, actions}]});
  }
}

export async function launch({size = phone}) {
  const display = await startDisplay();
  const sound = await startSoundSink();
  const port = await freePort();
  const driver = spawn('WebKitWebDriver', [`--port=${port}`],
                       {stdio: 'ignore', env: {...process.env, ...sound.env, DISPLAY: display.display}});
  const scripts = [String(keepErrors)];
  let proxy = null;
  const stop = () => {
    // The driver and the browser it started, should that still be there.
    killTree(driver.pid);
    proxy?.stop();
    display.stop();
    sound.stop();
  };
  try {
    const base = `http://127.0.0.1:${port}`;
    const call = async (method, where, body, signal) => {
      const response = await fetch(base + where, {method, headers: {'content-type': 'application/json'},
                                                  body: body && JSON.stringify(body), signal});
      const {value} = await response.json();
      if (!response.ok) throw new Error(`WebDriver ${where}: ${value.error}: ${value.message}`);
      return value;
    };
    await waitFor(async () => (await fetch(`${base}/status`)).ok, 'WebKitWebDriver did not start', 10);
    const {sessionId} = await call('POST', '/session', {capabilities: {alwaysMatch: {
      'webkitgtk:browserOptions': {binary: miniBrowser, args: ['--automation', `--user-agent=${iPhone}`]},
    }}});
    const session = (where, body) => call(body === undefined ? 'GET' : 'POST', `/session/${sessionId}${where}`, body);
    // A script may wait on the game for longer than the driver's 30 s.
    await session('/timeouts', {script: 600_000});
    const evaluate = async (script, argument) => {
      const {value, error} = await session('/execute/async', {
        script: `const [argument, done] = arguments;
                 Promise.resolve().then(() => (${script})(argument))
                   .then((value) => done({value}), (error) => done({error: String(error)}));`,
        args: [argument ?? null],
      });
      if (error) throw new Error(error);
      return value;
    };
    // The window holds the page and a toolbar: sized so that the page is the phone's screen.
    const resize = async (to) => {
      await session('/window/rect', to);
      const [width, height] = await evaluate(() => [innerWidth, innerHeight]).catch(() => [to.width, to.height]);
      if (width !== to.width || height !== to.height)
        await session('/window/rect', {width: 2 * to.width - width, height: 2 * to.height - height});
    };
    await resize(size);
    const errors = [];
    const collect = async () => errors.push(...(await evaluate(() => (window.__rimshotErrors ?? []).splice(0))));
    const gone = () => collect().catch(() => {});
    return {
      fingers: new MouseFingers((actions) => session('/actions', actions)),
      deviceScaleFactor: 1,
      addInitScript: (script) => scripts.push(String(script)),
      evaluate,
      async goto(url) {
        proxy ??= await injectingProxy(url, scripts);
        await gone();
        const {pathname, search} = new URL(url);
        await session('/url', {url: new URL(pathname + search, proxy.url).href});
      },
      async reload() {
        await gone();
        await session('/refresh', {});
      },
      resize,
      async screenshot(file) {
        writeFileSync(file, Buffer.from(await session('/screenshot'), 'base64'));
      },
      async errors() {
        await gone();
        return errors;
      },
      async kill() {
        const browser = readdirSync('/proc').filter((name) => /^\d+$/.test(name)).find((pid) => {
          try {
            const stat = readFileSync(`/proc/${pid}/stat`, 'utf8');
            const parent = Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
            return stat.includes('(MiniBrowser)') && parent === driver.pid;
          } catch {
            return false;
          }
        });
        if (!browser) throw new Error('no MiniBrowser under the driver');
        killTree(Number(browser));
        stop();
      },
      async close() {
        // A page that hangs may hold the driver: the browser goes with it all the same.
        await call('DELETE', `/session/${sessionId}`, undefined, AbortSignal.timeout(10_000)).catch(() => {});
        stop();
      },
    };
  } catch (error) {
    stop();
    throw error;
  }
}
