// The replay after a dunk: played, scrubbed by the knob, and filmed through the video menu into a file
// with a picture and sound that is not silence; where an engine's recorder cannot make one, the game says so.
import assert from 'node:assert/strict';
import {execFileSync, spawnSync} from 'node:child_process';
import {mkdtempSync, rmSync, writeFileSync} from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {inEachEngine, share} from './play.mjs';

inEachEngine('the replay plays, scrubs and films', {timeout: 180_000}, async (game) => {
  await game.load();
  await game.toCourt();
  await game.skipTutorial();
  await game.runAndJump();
  await game.until('hang', '!=', 'none', 10);
  await game.until('samples', '>=', 600, 15);

  await game.tap('replayButton');
  await game.until('recorder', '==', 'paused', 3);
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
  const video = await game.waitFor(async () => {
    const {rimshotVideo} = window;
    if (!rimshotVideo?.done) return null;
    const bytes = new Uint8Array(await rimshotVideo.blob.arrayBuffer());
    let text = '';
    for (let at = 0; at < bytes.length; at += 0x8000) text += String.fromCharCode(...bytes.subarray(at, at + 0x8000));
    return {name: rimshotVideo.name, type: rimshotVideo.type, data: btoa(text)};
  }, null, 10, 'no video was made');
  assert.match(video.name, /^Rimshot .*\.(mp4|webm)$/);

  const folder = mkdtempSync(path.join(os.tmpdir(), 'rimshot-video-'));
  try {
    const file = path.join(folder, video.name);
    writeFileSync(file, Buffer.from(video.data, 'base64'));
    const probe = JSON.parse(execFileSync('ffprobe', ['-v', 'error', '-show_streams', '-show_format', '-of', 'json', file]));
    const kinds = probe.streams.map((stream) => stream.codec_type).sort();
    assert.deepEqual(kinds, ['audio', 'video'], `streams: ${JSON.stringify(probe.streams.map((s) => s.codec_name))}`);
    // A browser's WebM carries no duration of its own: the last picture's time tells how long it is.
    const times = execFileSync('ffprobe', ['-v', 'error', '-select_streams', 'v', '-show_entries', 'packet=pts_time',
      '-of', 'csv=p=0', file]).toString().trim().split('\n').map(Number);
    const length = Number(probe.format.duration) || Math.max(...times);
    assert.ok(length > 1, `${length} s long (${times.length} pictures)`);
    // The loudest sample, in dB below full scale: digital silence reads -91.
    const loudness = spawnSync('ffmpeg', ['-i', file, '-af', 'volumedetect', '-f', 'null', '-'], {encoding: 'utf8'});
    const loudest = Number((/max_volume: (-?[\d.]+) dB/.exec(loudness.stderr) ?? [])[1]);
    assert.ok(loudest > -60, `its sound is silence: ${loudest} dB at the loudest`);
  } finally {
    rmSync(folder, {recursive: true, force: true});
  }
  await game.expectNoErrors();
});
