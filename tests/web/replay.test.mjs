// The replay after a dunk: played, scrubbed by the knob, and filmed through the video menu into a file
// with a picture and sound that is not silence; where an engine's recorder cannot make one, the game says so.
// Filmed while the sound does not run (a browser with no sound device), the file still has its picture.
import assert from 'node:assert/strict';
import {execFileSync, spawnSync} from 'node:child_process';
import {mkdtempSync, rmSync, writeFileSync} from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {inEachEngine, share} from './play.mjs';

/** The last video once it is whole: its name, type and bytes. */
async function lastVideo(game) {
  const video = await game.waitFor(async () => {
    const {rimshotVideo} = window;
    if (!rimshotVideo?.done) return null;
    const bytes = new Uint8Array(await rimshotVideo.blob.arrayBuffer());
    let text = '';
    for (let at = 0; at < bytes.length; at += 0x8000) text += String.fromCharCode(...bytes.subarray(at, at + 0x8000));
    return {name: rimshotVideo.name, type: rimshotVideo.type, data: btoa(text)};
  }, null, 10, 'no video was made');
  assert.match(video.name, /^Rimshot .*\.(mp4|webm)$/);
  return video;
}

/** Gives `look(file, probe, length, pictures)` the video as a file, what ffprobe finds in it, its length in seconds. */
function inspect(video, look) {
  const folder = mkdtempSync(path.join(os.tmpdir(), 'rimshot-video-'));
  try {
    const file = path.join(folder, video.name);
    writeFileSync(file, Buffer.from(video.data, 'base64'));
    const probe = JSON.parse(execFileSync('ffprobe', ['-v', 'error', '-show_streams', '-show_format', '-of', 'json', file]));
    // A browser's WebM carries no duration of its own: the last picture's time tells how long it is.
    const times = execFileSync('ffprobe', ['-v', 'error', '-select_streams', 'v', '-show_entries', 'packet=pts_time',
      '-of', 'csv=p=0', file]).toString().trim().split('\n').map(Number);
    const length = Number(probe.format.duration) || Math.max(...times);
    return look(file, probe, length, times.length);
  } finally {
    rmSync(folder, {recursive: true, force: true});
  }
}

/** From the first frame to the replay of a dunk, paused. */
async function toReplay(game) {
  await game.load();
  await game.toCourt();
  await game.skipTutorial();
  await game.runAndJump();
  await game.until('hang', '!=', 'none', 10);
  await game.until('samples', '>=', 600, 15);
  await game.tap('replayButton');
  await game.until('recorder', '==', 'paused', 3);
}

inEachEngine('the replay plays, scrubs and films', {timeout: 180_000}, async (game) => {
  await toReplay(game);
  await game.tap('playButton');
  await game.until('frame', '>', 30, 5);
  await game.tap('pauseButton');
  await game.until('recorder', '==', 'paused', 3);
  const paused = Number(await game.value('frame'));
  await game.wait(0.5);
  await game.expect('frame', '==', paused);
  await game.shot('replay');

  // The knob follows the finger, to the middle and to both ends.
  const {touch} = game;
  await touch.press(0, await game.seen('knob'));
  await game.slide({0: share(0.5, 0.1)}, 0.3);
  await game.until('frame', '>', 200, 3);
  await game.expect('frame', '<', 400);
  await game.slide({0: share(1, 0.1)}, 0.3);
  await game.until('frame', '>=', 590, 3);
  await game.slide({0: share(0, 0.1)}, 0.3);
  await game.until('frame', '<=', 5, 3);
  await touch.lift(0);
  await game.expect('recorder', '==', 'paused');

  // Filmed: the countdown skipped, a pause, then stopped and saved.
  if (game.engine.cannot.video && !(await game.place('videoButton'))) {
    // The game offers no video in this engine: its button is shown without the means to press it.
    await game.expect('video', '==', 'off');
    return;
  }
  await game.tap('videoButton');
  await game.seen('videoStart');
  await game.wait(0.4);
  await game.shot('video-menu');
  await game.tap('videoStart');
  await game.tap('videoSkip');
  await game.until('video', '==', 'recording', 5);
  await game.wait(2.5);
  await game.tap('videoScreen');
  await game.until('video', '==', 'paused', 3);
  await game.tap('videoStop');
  await game.until('video', '==', 'off', 5);
  if (game.engine.cannot.video) {
    // No file to look into: the game says that the video failed, and not that it was saved.
    await game.poll(async () => (await game.place('videoProblemClose')) ||
                                (await game.browser.errors()).some((line) => /video|record/i.test(line)),
                    () => 'the empty video was not told as a failure', 5);
    assert.equal(await game.place('videoSaved'), null);
    return;
  }
  inspect(await lastVideo(game), (file, probe, length, pictures) => {
    const kinds = probe.streams.map((stream) => stream.codec_type).sort();
    assert.deepEqual(kinds, ['audio', 'video'], `streams: ${JSON.stringify(probe.streams.map((s) => s.codec_name))}`);
    assert.ok(length > 1, `${length} s long (${pictures} pictures)`);
    // The loudest sample, in dB below full scale: digital silence reads -91.
    const loudness = spawnSync('ffmpeg', ['-i', file, '-af', 'volumedetect', '-f', 'null', '-'], {encoding: 'utf8'});
    const loudest = Number((/max_volume: (-?[\d.]+) dB/.exec(loudness.stderr) ?? [])[1]);
    assert.ok(loudest > -60, `its sound is silence: ${loudest} dB at the loudest`);
  });
  await game.expectNoErrors();
});

// Firefox's recorder, given the track of a context that does not run, handed over nothing while it filmed, and at
// its stop often nothing at all or only after it had said it was done: the file was empty, one time in five with
// no sound device and more often than not with the context held here.
inEachEngine('a replay filmed while the sound does not run has its picture', {timeout: 180_000, needs: ['video']},
             async (game) => {
  await game.browser.addInitScript(() => {
    // The speakers' context never runs, as in a browser with no sound device.
    const Real = window.AudioContext;
    window.AudioContext = class extends Real {
      constructor(...options) {
        super(...options);
        super.suspend();
      }

      resume() {
        return Promise.resolve();
      }
    };
  });
  await toReplay(game);
  const lengths = [];
  for (let take = 0; take < 3; ++take) {
    // From the replay's start, so that its end does not stop the take.
    await game.touch.press(0, await game.seen('knob'));
    await game.slide({0: share(0, 0.1)}, 0.3);
    await game.touch.lift(0);
    await game.tap('videoButton');
    await game.tap('videoStart');
    await game.tap('videoSkip');
    await game.until('video', '==', 'recording', 5);
    await game.wait(1.5);
    await game.tap('videoScreen');
    await game.until('video', '==', 'paused', 3);
    await game.tap('videoStop');
    await game.until('video', '==', 'off', 5);
    // An empty file is told, and not said to be saved.
    await game.poll(async () => (await game.value('shown.videoSaved')) === '1' ||
                                (await game.value('shown.videoProblemClose')) === '1',
                    () => 'the video was neither saved nor told as a failure', 5);
    await game.expect('shown.videoProblemClose', '==', 0);
    assert.equal(await game.evaluate(() => window.rimshotSound.state), 'suspended');
    lengths.push(inspect(await lastVideo(game), (file, probe, length) => {
      assert.ok(probe.streams.some((stream) => stream.codec_type === 'video'), 'no picture in the file');
      return length;
    }));
  }
  assert.ok(lengths.every((length) => length > 0.5), `lengths ${lengths.join(', ')} s`);
  await game.expectNoErrors();
});
