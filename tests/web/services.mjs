// The page's services, by touch in an emulated phone: progress saved just before the browser is killed is there
// at the next launch, and the video menu films the replay into a file that ffprobe reads, with its sound.
// Build first (tools/web.sh).
import {execFileSync, spawnSync} from 'node:child_process';
import {mkdtempSync, rmSync, writeFileSync} from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {launchPhone, serveSite, value, waitForGame, waitForPlace} from './phone.mjs';

const pause = (seconds) => new Promise((resolve) => setTimeout(resolve, seconds * 1000));
let failed = false;
const check = (what, holds, seen) => {
  console.log(`${holds ? 'ok  ' : 'FAIL'} ${what}${seen === undefined ? '' : `: ${seen}`}`);
  failed ||= !holds;
};

async function until(page, name, wanted, seconds) {
  await page.waitForFunction(([n, w]) => window.rimshot.value(n) === w, [name, wanted], {timeout: seconds * 1000});
}

/** Loads the page and goes through the advert. */
async function toCourt({page, touch}, url) {
  await page.goto(url);
  await waitForGame(page);
  await touch.tap(await waitForPlace(page, 'advertSkip'));
}

/** The browser that this process started: killed, it has no moment to write anything more. */
function killBrowser() {
  const children = execFileSync('ps', ['-o', 'pid=,comm=', '--ppid', String(process.pid)], {encoding: 'utf8'});
  for (const line of children.trim().split('\n')) {
    const [pid, name] = line.trim().split(/\s+/);
    if (/chrom/.test(name)) process.kill(Number(pid), 'SIGKILL');
  }
}

const site = await serveSite();
const work = mkdtempSync(path.join(os.tmpdir(), 'rimshot-services-'));
try {
  // Saves: the tutorial skipped, and the browser killed two frames later.
  const profile = path.join(work, 'profile');
  const first = await launchPhone({profile});
  await toCourt(first, site.url);
  await first.touch.tap(await waitForPlace(first.page, 'skipTutorial', 30));
  await until(first.page, 'slot.4', '1', 2);
  await pause(2 / 60);
  killBrowser();
  await first.context.close().catch(() => {});

  const again = await launchPhone({profile});
  await toCourt(again, site.url);
  await waitForPlace(again.page, 'startButton', 30);
  check('the skipped tutorial is stored before the kill', (await value(again.page, 'slot.4')) === '1',
        await value(again.page, 'slot.4'));
  check('and the next launch has no tutorial', (await value(again.page, 'tutorial')) === '0',
        await value(again.page, 'tutorial'));

  // Video: a run, its replay filmed for two seconds, paused and stopped.
  const {page, touch} = again;
  await touch.tap(await waitForPlace(page, 'startButton'));
  await page.waitForFunction(() => Number(window.rimshot.value('samples')) >= 160, null, {timeout: 30000});
  await touch.tap(await waitForPlace(page, 'replayButton'));
  await touch.tap(await waitForPlace(page, 'videoButton'));
  await touch.tap(await waitForPlace(page, 'videoStart'));
  await touch.tap(await waitForPlace(page, 'videoSkip'));
  await until(page, 'video', 'recording', 3);
  await pause(2);
  await touch.tap(await waitForPlace(page, 'videoScreen'));
  await until(page, 'video', 'paused', 1);
  await touch.tap(await waitForPlace(page, 'videoStop', 5));
  await until(page, 'video', 'off', 1);
  await page.waitForFunction(() => window.rimshotVideo && window.rimshotVideo.done, null, {timeout: 10000});
  const video = await page.evaluate(async () => {
    const {name, type, blob} = window.rimshotVideo;
    const bytes = new Uint8Array(await blob.arrayBuffer());
    let text = '';
    for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
    return {name, type, data: btoa(text)};
  });
  console.log(`the video is "${video.name}", ${video.type}`);
  const file = path.join(work, video.name);
  writeFileSync(file, Buffer.from(video.data, 'base64'));
  const probe = JSON.parse(execFileSync('ffprobe', ['-v', 'error', '-show_streams', '-show_format', '-of', 'json', file],
                                        {encoding: 'utf8'}));
  const streams = (kind) => probe.streams.filter((stream) => stream.codec_type === kind);
  check('it has pictures', streams('video').length === 1, streams('video').map((s) => s.codec_name).join());
  check('it has sound', streams('audio').length === 1, streams('audio').map((s) => s.codec_name).join());
  // A recorder's WebM gives no duration of its own: the last picture's time tells it.
  const times = execFileSync('ffprobe', ['-v', 'error', '-select_streams', 'v', '-show_entries', 'packet=pts_time',
                                         '-of', 'csv=p=0', file], {encoding: 'utf8'}).trim().split('\n');
  const seconds = Number(times[times.length - 1]);
  check('it lasts the two seconds filmed', seconds > 1.5 && seconds < 4, seconds.toFixed(2));
  // The loudest sample, in dB below full scale: digital silence reads -91.
  const loudness = spawnSync('ffmpeg', ['-i', file, '-af', 'volumedetect', '-f', 'null', '-'], {encoding: 'utf8'});
  const loudest = Number((/max_volume: (-?[\d.]+) dB/.exec(loudness.stderr) ?? [])[1]);
  check('its sound is not silence', loudest > -60, `${loudest} dB at the loudest`);
  await again.close();
} catch (error) {
  console.log(`FAIL ${error.message}`);
  failed = true;
} finally {
  site.stop();
  rmSync(work, {recursive: true, force: true});
}
process.exit(failed ? 1 : 0);
