// In the air: two fingers swiped make a trick (where the engine can send two), one finger dragged spins the body.
import {beside, inEachEngine, share} from './play.mjs';

/** Degrees between two headings, the short way round. */
const turn = (from, to) => Math.abs(((to - from + 540) % 360) - 180);

inEachEngine('fingers in the air make tricks and spins', {timeout: 150_000}, async (game) => {
  const {touch} = game;
  await game.load();
  await game.toCourt();
  await game.skipTutorial();

  if (!game.engine.cannot.twoFingers) {
    await game.runAndJump();
    const athlete = await game.seen('athlete');
    await touch.press(0, beside(athlete, 0.2, 0.2));
    await touch.press(1, beside(athlete, 0.2, 0.2));
    await game.slide({0: beside(athlete, 0.2, 0), 1: beside(athlete, 0.2, 0)}, 0.1);
    await touch.lift(1);
    await touch.lift(0);
    await game.until('tricks', '!=', '', 3);
    await game.shot('trick');
    await game.until('hang', '!=', 'none', 10);
    await game.tap('restartButton');
  }

  // The body turns about the vertical. (On the desktop this drag makes a whole "Clockwise 360", and so it
  // does in the page while the machine is quiet. The drag takes real time, and on a busy machine the page
  // runs fewer game frames in it, so the same drag is a quicker one to the game.)
  await game.runAndJump();
  const heading = Number(await game.value('heading.athlete'));
  await game.drag(share(0.8, 0.25), share(0.3, 0.25), 0.4);
  await game.poll(async () => turn(heading, Number(await game.value('heading.athlete'))) > 45,
                  async () => `the body did not turn: heading ${heading} then ${await game.value('heading.athlete')}`, 1);
  await game.expectNoErrors();
});
