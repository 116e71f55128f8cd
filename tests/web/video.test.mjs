// The video menu when the page or the browser does not go along: a page turned to portrait while filming, a
// browser that refuses the share sheet or a new tab, and a recorder that throws, fails late or hands over
// nothing. The browser's own parts are stood in for where it would not fail by itself.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {mkdtempSync, rmSync, writeFileSync} from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {phone} from './phone.mjs';
import {inEachEngine, pause} from './play.mjs';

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

/** Through the video menu, the countdown skipped, until it films. */
async function record(game) {
  await game.tap('videoButton');
  await game.tap('videoStart');
  await game.tap('videoSkip');
  await game.until('video', '==', 'recording', 5);
}

/** Pauses the filming by a tap on the screen, until the menu shows. */
async function pauseFilming(game) {
  await game.tap('videoScreen');
  await game.until('video', '==', 'paused', 3);
  await game.seen('videoStop');
}

const lastVideo = (page) => page.evaluate(() => window.rimshotVideo &&
  {name: rimshotVideo.name, done: rimshotVideo.done, bytes: rimshotVideo.blob.size});

/** How long a video is, by the time of its last picture where the file gives no duration (a browser's WebM). */
function length(bytes, name) {
  const folder = mkdtempSync(path.join(os.tmpdir(), 'rimshot-video-'));
  try {
    const file = path.join(folder, name);
    writeFileSync(file, bytes);
    const times = execFileSync('ffprobe', ['-v', 'error', '-select_streams', 'v', '-show_entries', 'packet=pts_time',
      '-of', 'csv=p=0', file]).toString().trim().split('\n').map(Number);
    return Math.max(...times);
  } finally {
    rmSync(folder, {recursive: true, force: true});
  }
}

inEachEngine('a video waits while the page is turned, and what the browser refuses is downloaded',
             {timeout: 240_000, needs: ['devtools']}, async (game) => {
  const {page} = game;
  await page.addInitScript(() => {
    navigator.canShare = () => true;
    navigator.share = () => Promise.reject(new DOMException('The share came too long after the tap', 'NotAllowedError'));
    // The first tab is refused, as one asked for too long after the tap.
    const open = window.open;
    let refused = false;
    window.open = function (...options) {
      if (refused) return open.apply(this, options);
      refused = true;
      return null;
    };
  });
  const downloads = [];
  page.on('download', (download) => downloads.push(download));
  await toReplay(game);

  // The recorder runs on the browser's clock: the landscape's real time is what the file may hold.
  await record(game);
  const started = Date.now();
  await pause(1.5);
  const turned = Date.now();
  await page.setViewportSize({width: phone.height, height: phone.width});
  await pause(6);
  await page.setViewportSize(phone);
  const back = Date.now();
  await pause(1.5);
  await game.tap('videoScreen');
  const filmed = (turned - started + Date.now() - back) / 1000;
  await game.until('video', '==', 'paused', 3);
  await game.seen('videoStop');

  await game.tap('videoShare');
  await game.poll(async () => downloads.length === 1, () => 'the refused share downloaded nothing', 5);
  await game.tap('videoButton');
  await game.tap('videoEdit');
  await game.poll(async () => downloads.length === 2, () => 'the refused tab downloaded nothing', 5);
  await game.until('shown.videoSaved', '==', 1, 3);
  assert.match(downloads[1].suggestedFilename(), /^Rimshot .*\.webm$/);
  // Let through, the tab plays the video so far, and has no way back to the game's.
  const tabbed = game.context.waitForEvent('page', {timeout: 10_000});
  await game.tap('videoButton');
  await game.tap('videoEdit');
  const tab = await tabbed;
  await tab.waitForURL(/^blob:/, {timeout: 10_000});
  assert.equal(await tab.evaluate(() => window.opener), null);
  assert.ok(tab.url().startsWith('blob:' + new URL(game.url).origin), tab.url());
  await tab.close();

  await game.tap('videoButton');
  await game.tap('videoStop');
  await game.until('video', '==', 'off', 5);
  const handle = await page.waitForFunction(async () => window.rimshotVideo.done &&
    [...new Uint8Array(await rimshotVideo.blob.arrayBuffer())], null, {timeout: 10_000});
  const seconds = length(Buffer.from(await handle.jsonValue()), 'video.webm');
  // The 6 s in portrait are not in it.
  assert.ok(seconds > filmed - 2.5 && seconds < filmed + 2.5, `${seconds} s long, of ${filmed} s filmed`);
  await game.expectNoErrors();
});

inEachEngine('a recorder that throws, fails after its stop or hands over nothing leaves the last video',
             {timeout: 240_000, needs: ['devtools']}, async (game) => {
  const {page} = game;
  await page.addInitScript(() => {
    // `rimshotRecorder` is what the next recorder does: 'throw' at its start, or hand over 'nothing'.
    window.rimshotRecorder = '';
    window.recorders = [];
    const Real = window.MediaRecorder;
    window.MediaRecorder = class extends Real {
      constructor(...options) {
        super(...options);
        this.mode = window.rimshotRecorder;
        window.recorders.push(this);
      }
      start(...options) {
        if (this.mode === 'throw') throw new DOMException('No encoder is free', 'NotSupportedError');
        super.start(...options);
      }
      set ondataavailable(handler) {
        super.ondataavailable = this.mode === 'nothing' ? () => handler({data: new Blob([])}) : handler;
      }
      get ondataavailable() {
        return super.ondataavailable;
      }
    };
  });
  await toReplay(game);

  await record(game);
  await game.wait(1.5);
  await pauseFilming(game);
  await game.tap('videoStop');
  await game.until('shown.videoSaved', '==', 1, 5);
  const first = await lastVideo(page);
  assert.ok(first.done && first.bytes > 0, JSON.stringify(first));

  // The stopped recorder's late error reaches nobody.
  await game.wait(1);
  await page.evaluate(() => recorders[0].dispatchEvent(new Event('error')));
  await game.wait(1);
  await game.expect('shown.videoProblemClose', '==', 0);

  // A start that throws is told, and the last video stays.
  await page.evaluate(() => { window.rimshotRecorder = 'throw'; });
  await game.tap('videoButton');
  await game.tap('videoStart');
  await game.tap('videoSkip');
  await game.until('shown.videoProblemClose', '==', 1, 5);
  assert.deepEqual(await lastVideo(page), first);
  await game.tap('videoProblemClose');

  // So does a recording that comes out empty, which is never said to be saved.
  await page.evaluate(() => { window.rimshotRecorder = 'nothing'; });
  await game.tap('videoStart');
  await game.tap('videoSkip');
  await game.until('video', '==', 'recording', 5);
  await game.wait(1.5);
  await pauseFilming(game);
  await game.expect('shown.videoSaved', '==', 0);
  await game.tap('videoStop');
  await game.until('shown.videoProblemClose', '==', 1, 5);
  await game.expect('shown.videoSaved', '==', 0);
  assert.deepEqual(await lastVideo(page), first);
  const errors = game.errors.splice(0);
  assert.equal(errors.length, 2, errors.join('\n'));
  assert.match(errors[0], /could not be started: NotSupportedError/);
  assert.match(errors[1], /The video is empty/);
  await game.expectNoErrors();
});
