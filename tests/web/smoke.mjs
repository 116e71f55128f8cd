// Loads the page in an emulated phone, waits for the first frame, goes through the advert to the court,
// taps the start button by touch and takes screenshots on the way; also held in portrait. Build first
// (tools/web.sh). Screenshots go to build-web/screens, or the folder given.
import {mkdirSync} from 'node:fs';
import path from 'node:path';
import {launchPhone, root, serveSite, value, waitForGame, waitForPlace} from './phone.mjs';

const screens = path.resolve(process.argv[2] ?? path.join(root, 'build-web/screens'));
mkdirSync(screens, {recursive: true});
const pause = (seconds) => new Promise((resolve) => setTimeout(resolve, seconds * 1000));

const site = await serveSite();
const phone = await launchPhone();
const {page, cdp, touch} = phone;
const shot = async (name) => page.screenshot({path: path.join(screens, `${name}.png`)});
let failed = false;
const check = (what, holds, seen) => {
  console.log(`${holds ? 'ok  ' : 'FAIL'} ${what}${seen === undefined ? '' : `: ${seen}`}`);
  failed ||= !holds;
};

try {
  // What is downloaded before the first frame, as sent over the wire.
  let bytes = 0;
  await cdp.send('Network.enable');
  cdp.on('Network.loadingFinished', (event) => (bytes += event.encodedDataLength));

  const loaded = Date.now();
  await page.goto(site.url);
  await waitForGame(page);
  const firstFrame = Date.now() - loaded;
  const before = bytes;
  console.log(`first frame after ${(firstFrame / 1000).toFixed(2)} s, ${(before / 1e6).toFixed(2)} MB downloaded`);
  check('the first frame comes before 10 MB are downloaded', before <= 10e6, `${(before / 1e6).toFixed(2)} MB`);
  // The start scene hands over to the advert's within frames.
  check('the game is starting', ['0', '1'].includes(await value(page, 'scene')), await value(page, 'scene'));
  await pause(0.5);
  await shot('1-start');

  const skip = await waitForPlace(page, 'advertSkip');
  await pause(1);
  await shot('2-advert');
  await touch.tap(skip);

  // A first launch starts the tutorial, which can be skipped.
  const skipTutorial = await waitForPlace(page, 'skipTutorial', 30);
  check('the court is loaded', (await value(page, 'scene')) === '2', await value(page, 'scene'));
  await pause(1);
  await shot('3-court');
  await touch.tap(skipTutorial);
  await touch.tap(await waitForPlace(page, 'startButton'));
  await pause(2);
  check('the run has started', (await value(page, 'state')) !== 'idle', await value(page, 'state'));
  await shot('4-run');

  // Held in portrait, no frame runs; turned back, the game goes on where it was.
  await page.setViewportSize({width: 390, height: 844});
  await pause(0.5);
  const portrait = await value(page, 'frames');
  await pause(1);
  check('no frame runs in portrait', (await value(page, 'frames')) === portrait, portrait);
  await shot('5-portrait');
  await page.setViewportSize({width: 844, height: 390});
  await pause(1);
  check('turned back, the game goes on', Number(await value(page, 'frames')) > Number(portrait));
  await shot('6-back');

  // A mouse works too: its click on the restart button reloads the court.
  const loads = await value(page, 'loads');
  const [x, y] = await waitForPlace(page, 'restartButton');
  await page.mouse.click(x, y, {delay: 100});
  await page.waitForFunction((before) => window.rimshot.value('loads') !== before, loads, {timeout: 20000});
  check('a mouse click restarts the run', true);

  // The game keeps 60 frames a second of real time; the browser draws as many of them as it can.
  const frames = Number(await value(page, 'frames'));
  const drawn = await page.evaluate(
    () => new Promise((resolve) => {
      let count = 0;
      const end = performance.now() + 2000;
      const tick = (now) => (now < end ? (++count, requestAnimationFrame(tick)) : resolve(count / 2));
      requestAnimationFrame(tick);
    }));
  const ran = (Number(await value(page, 'frames')) - frames) / 2;
  console.log(`${ran.toFixed(1)} game frames and ${drawn.toFixed(1)} animation frames a second`);
  console.log(`wasm heap ${(await page.evaluate(() => Module.HEAP8.length) / 2 ** 20).toFixed(0)} MiB`);

  const glErrors = phone.errors.filter((line) => /GL_|WebGL|gl[A-Z]/.test(line));
  check('no GL errors on the console', glErrors.length === 0, glErrors.join(' | '));
  if (phone.errors.length) console.log('console errors:\n  ' + phone.errors.join('\n  '));
} catch (error) {
  console.log(`FAIL ${error.message}`);
  await shot('failure').catch(() => {});
  if (phone.errors.length) console.log('console errors:\n  ' + phone.errors.join('\n  '));
  failed = true;
} finally {
  await phone.close();
  site.stop();
}
console.log(`screenshots in ${screens}`);
process.exit(failed ? 1 : 0);
