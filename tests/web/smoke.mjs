// Loads the page in a phone of one engine (the first of $RIMSHOT_ENGINES, or chromium), waits for the first frame,
// goes through the advert to the court, taps the start button and takes screenshots on the way; also held in
// portrait. Build first (tools/web.sh); run.sh links node_modules. Screenshots go to build-web/screens, or
// $RIMSHOT_SCREENS.
import {engines} from './engines.mjs';
import {pause, phone, serveSite} from './phone.mjs';
import {launchGame, screens} from './play.mjs';

const site = await serveSite();
const game = await launchGame(engines[0], site.url);
let failed = false;
const check = (what, holds, seen) => {
  console.log(`${holds ? 'ok  ' : 'FAIL'} ${what}${seen === undefined ? '' : `: ${seen}`}`);
  failed ||= !holds;
};

try {
  const loaded = Date.now();
  await game.load();
  console.log(`first frame after ${((Date.now() - loaded) / 1000).toFixed(2)} s in ${game.engine.name}`);
  await game.shot('1-start');
  await game.seen('advertSkip', 30);
  await pause(1);
  await game.shot('2-advert');
  await game.toCourt();
  await game.seen('skipTutorial', 30);
  await pause(1);
  await game.shot('3-court');
  await game.skipTutorial();
  await game.tap('startButton');
  await pause(2);
  check('the run has started', (await game.value('state')) !== 'idle', await game.value('state'));
  await game.shot('4-run');

  // Held in portrait, no frame runs; turned back, the game goes on where it was.
  await game.browser.resize({width: phone.height, height: phone.width});
  await pause(0.5);
  const portrait = await game.value('frames');
  await pause(1);
  check('no frame runs in portrait', (await game.value('frames')) === portrait, portrait);
  await game.shot('5-portrait');
  await game.browser.resize(phone);
  await pause(1);
  check('turned back, the game goes on', Number(await game.value('frames')) > Number(portrait));
  await game.shot('6-back');

  const errors = await game.browser.errors();
  const glErrors = errors.filter((line) => /GL_|WebGL|gl[A-Z]/.test(line));
  check('no GL errors on the console', glErrors.length === 0, glErrors.join(' | '));
  if (errors.length) console.log('console errors:\n  ' + errors.join('\n  '));
} catch (error) {
  console.log(`FAIL ${error.message}`);
  await game.shot('failure').catch(() => {});
  failed = true;
} finally {
  await game.browser.close();
  site.stop();
}
console.log(`screenshots in ${screens}`);
process.exit(failed ? 1 : 0);
