// On a phone with a notch, held in landscape: every control, the HUD and the hints keep inside the safe area
// that the page's style sheets report, while the court and the backdrops still fill the screen; so does the
// failure screen's button. The insets are Chromium's, by its DevTools protocol.
import assert from 'node:assert/strict';
import {inEachEngine} from './play.mjs';

const notched = {width: 932, height: 430};
const insets = {left: 59, top: 0, right: 59, bottom: 21};

const safe = [insets.left, insets.top, notched.width - insets.right, notched.height - insets.bottom];

function expectBoundsInside(name, bounds, when) {
  const [left, top, right, bottom] = bounds;
  const inside = left >= safe[0] - 0.5 && top >= safe[1] - 0.5 && right <= safe[2] + 0.5 && bottom <= safe[3] + 0.5;
  assert.ok(inside, `${name} takes ${bounds.map(Math.round)}, outside the safe area ${safe} ${when}`);
}

async function expectInside(game, landmarks, when) {
  for (const name of landmarks) {
    await game.seen(name);
    const bounds = await game.evaluate((landmark) => window.rimshot.bounds(landmark), name);
    assert.ok(bounds, `${name} is not part of the UI ${when}`);
    expectBoundsInside(name, bounds, when);
  }
}

inEachEngine('a notched phone keeps every control inside its safe area', {timeout: 240_000, needs: ['devtools']},
             async (game) => {
  await game.browser.resize(notched);
  await game.cdp.send('Emulation.setSafeAreaInsetsOverride', {insets});
  await game.load();
  const canvas = await game.evaluate(() => document.querySelector('canvas').getBoundingClientRect().toJSON());
  assert.deepEqual([canvas.left, canvas.top, canvas.width, canvas.height], [0, 0, notched.width, notched.height]);

  await expectInside(game, ['advertSkip'], 'on the advert');
  await game.shot('notch-advert');
  await game.tap('advertSkip');
  await game.until('scene', '==', 2, 30);
  await expectInside(game, ['skipTutorial', 'hintClose'], 'in the tutorial');
  await game.shot('notch-tutorial');

  await game.skipTutorial();
  const court = ['scoreboard', 'powerBar', 'startButton', 'jumpModeButton', 'spawnMenu', 'outfitButton',
                 'helpButton', 'cameraButton', 'restartButton'];
  await expectInside(game, court, 'on the court');
  await game.shot('notch-court');

  await game.tap('helpButton');
  await expectInside(game, ['helpClose', 'musicSwitch', 'tutorialSwitch', 'streakUp', 'streakDown',
                            'resetButton', 'advertButton'], 'in the help');
  await game.shot('notch-help');
  await game.tap('helpClose');

  await game.runAndJump();
  await game.until('hang', '!=', 'none', 15);
  await game.wait(1);
  await game.tap('replayButton');
  await expectInside(game, ['rewindButton', 'playButton', 'knob', 'keyButton', 'speedButton', 'videoButton',
                            'cameraMenu', 'helpButton', 'restartButton', 'scoreboard'], 'in the replay');
  await game.shot('notch-replay');
  await game.expectNoErrors();

  // A trap of the game's code, and the failure screen's way back.
  await game.evaluate(() => requestAnimationFrame(() => Module._free(-16)));
  await game.waitFor(() => !document.getElementById('failure').hidden, null, 10, 'the failure screen did not show');
  const again = await game.evaluate(() => {
    const box = document.getElementById('again').getBoundingClientRect();
    return [box.left, box.top, box.right, box.bottom];
  });
  expectBoundsInside('Play again', again, 'on the failure screen');
  await game.shot('notch-failure');
});
