// A first launch on an empty profile: the advert, then the tutorial played through by touch (in an engine that
// cannot send two fingers, up to the first step that needs them, and skipped there), and no tutorial at the next
// load.
import assert from 'node:assert/strict';
import {beside, inEachEngine, share} from './play.mjs';

inEachEngine('a new player is taught by the tutorial once', {timeout: 180_000}, async (game) => {
  const {touch} = game;
  await game.load();
  await game.seen('advertSkip');
  await game.shot('advert');
  await game.toCourt();
  await game.until('tutorial', '==', 1);
  assert.equal(await game.place('startButton'), null);
  await game.shot('tutorial');

  await game.tap(share(0.5, 0.5));
  await game.until('tutorial', '==', 2, 3);
  await game.tap('tutorialSpot');
  await game.until('tutorial', '==', 3, 3);
  await game.tap('startButton');
  await game.until('tutorial', '==', 4, 10);

  // Held, then let go: the jump.
  await touch.press(0, share(0.7, 0.4));
  await game.until('tutorial', '==', 5, 3);
  await game.wait(0.45);
  await touch.lift(0);
  await game.until('tutorial', '==', 6, 6);

  // A swipe turns the body, the ball is dragged into the hands, two fingers pass it and make a trick.
  await game.drag(share(0.8, 0.3), share(0.2, 0.3), 0.6);
  await game.until('tutorial', '==', 10, 6);
  const ball = await game.seen('ball');
  await game.drag(ball, beside(ball, 0.08, -0.12), 0.4);
  await game.until('tutorial', '==', 11, 3);
  if (game.engine.cannot.twoFingers) {
    // The rest is played with two fingers: skipped, as a player may.
    await game.skipTutorial();
  } else {
    await touch.press(0, share(0.3, 0.4));
    await touch.press(1, share(0.25, 0.4));
    await touch.lift(1);
    await touch.lift(0);
    await game.until('tutorial', '==', 13, 4);
    await game.expect('ball', '==', 'leftHand');
    await touch.press(0, share(0.7, 0.3));
    await touch.press(1, share(0.75, 0.3));
    await game.slide({0: share(0.2, 0.3), 1: share(0.25, 0.3)}, 0.4);
    await touch.lift(1);
    await touch.lift(0);
    await game.until('tutorial', '==', 14, 5);

    await game.tap(share(0.5, 0.5));
    await game.until('tutorial', '==', 15, 3);
    await game.until('hang', '!=', 'none', 10);
    await game.until('tutorial', '==', 16, 10);
    await game.expect('streak', '==', 1);
    await game.expect('slot.4', '==', 1);
    await game.tap(share(0.5, 0.5));
    await game.until('tutorial', '==', 0, 3);
    await game.seen('startButton');
  }

  // The same profile again: straight to the court's start button.
  await game.load();
  await game.toCourt();
  await game.seen('startButton');
  await game.wait(1);
  await game.expect('tutorial', '==', 0);
  assert.equal(await game.place('skipTutorial'), null);
  await game.expectNoErrors();
});
