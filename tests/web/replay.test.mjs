// The replay after a dunk: played, scrubbed by the knob, and filmed through the video menu into a file
// with a picture and sound.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {mkdtempSync, rmSync, writeFileSync} from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {test} from 'node:test';
import {share, withGame} from './play.mjs';

test('the replay plays, scrubs and films', {timeout: 180_000}, () =>
  withGame(async (game) => {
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
    const handle = await game.page.waitForFunction(
      async () => window.rimshotVideo && window.rimshotVideo.done &&
        {name: rimshotVideo.name, type: rimshotVideo.type, bytes: [...new Uint8Array(await rimshotVideo.blob.arrayBuffer())]},
      null, {timeout: 10_000});
    const video = await handle.jsonValue();
    assert.match(video.name, /^Rimshot .*\.(mp4|webm)$/);

    const folder = mkdtempSync(path.join(os.tmpdir(), 'rimshot-video-'));
    try {
      const file = path.join(folder, video.name);
      writeFileSync(file, Buffer.from(video.bytes));
      const probe = JSON.parse(execFileSync('ffprobe', ['-v', 'error', '-show_streams', '-show_format', '-of', 'json', file]));
      const kinds = probe.streams.map((stream) => stream.codec_type).sort();
      assert.deepEqual(kinds, ['audio', 'video'], `streams: ${JSON.stringify(probe.streams.map((s) => s.codec_name))}`);
      // A browser's WebM carries no duration of its own: the last picture's time tells how long it is.
      const times = execFileSync('ffprobe', ['-v', 'error', '-select_streams', 'v', '-show_entries', 'packet=pts_time',
        '-of', 'csv=p=0', file]).toString().trim().split('\n').map(Number);
      const length = Number(probe.format.duration) || Math.max(...times);
      assert.ok(length > 1, `${length} s long (${times.length} pictures)`);
    } finally {
      rmSync(folder, {recursive: true, force: true});
    }
    game.expectNoErrors();
  }));
