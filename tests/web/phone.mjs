// What every engine's phone shares: the site served as tools/web.sh serves it, the phone's size, a display and
// a sound card of the tests' own for the engines that need them, fingers, and the way to kill a browser outright.
import {spawn} from 'node:child_process';
import {mkdtempSync, readdirSync, readFileSync, rmSync} from 'node:fs';
import http from 'node:http';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

export const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');

/** A phone held in landscape, in CSS pixels. */
export const phone = {width: 844, height: 390};

export const pause = (seconds) => new Promise((resolve) => setTimeout(resolve, seconds * 1000));

export async function freePort() {
  const server = net.createServer();
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const {port} = server.address();
  await new Promise((resolve) => server.close(resolve));
  return port;
}

/** Polls `ready()` until it gives something true, for at most `seconds`. */
export async function waitFor(ready, what, seconds) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    try {
      const seen = await ready();
      if (seen) return seen;
    } catch {
      // Not yet.
    }
    if (Date.now() > end) throw new Error(`${what} within ${seconds} s`);
    await pause(0.05);
  }
}

/** Serves build-web/site as tools/web.sh does. Build it first. */
export async function serveSite() {
  const port = await freePort();
  // In a process group of its own, so that stopping it stops nginx too, not only the script that started it.
  const server = spawn(path.join(root, 'tools/web.sh'), ['serve-built', String(port)],
                       {stdio: ['ignore', 'ignore', 'inherit'], detached: true});
  const url = `http://localhost:${port}/`;
  await waitFor(async () => (await fetch(url)).ok, 'the server did not start', 10);
  return {url, stop: () => process.kill(-server.pid, 'SIGTERM')};
}

/**
 * A server in front of the site that puts `scripts` (the source of functions) at the top of every page, before the
 * page's own: for an engine whose driver cannot add a script to each new document itself. Everything else passes
 * as it was served.
 */
export async function injectingProxy(target, scripts) {
  const upstream = new URL(target);
  const server = http.createServer((request, response) => {
    const isPage = request.method === 'GET' && /(\/|\.html)(\?.*)?$/.test(request.url);
    const headers = {...request.headers, host: upstream.host};
    if (isPage) delete headers['accept-encoding'];
    const forwarded = http.request({host: upstream.hostname, port: upstream.port, path: request.url,
                                    method: request.method, headers}, (answer) => {
      if (!isPage || !/text\/html/.test(answer.headers['content-type'] ?? '')) {
        response.writeHead(answer.statusCode, answer.headers);
        answer.pipe(response);
        return;
      }
      const chunks = [];
      answer.on('data', (chunk) => chunks.push(chunk));
      answer.on('end', () => {
        const added = scripts.map((script) => `<script>(${script})();</script>`).join('');
        const html = Buffer.concat(chunks).toString('utf8').replace(/<head[^>]*>/i, (head) => head + added);
        const {'content-length': _, ...rest} = answer.headers;
        response.writeHead(answer.statusCode, rest);
        response.end(html);
      });
    });
    forwarded.on('error', () => response.destroy());
    request.pipe(forwarded);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {url: `http://localhost:${server.address().port}/`, stop: () => server.close()};
}

/** An X display of the tests' own, for the engines that draw WebGL only in a window. */
export async function startDisplay() {
  const xvfb = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '2560x1440x24', '-nolisten', 'tcp'],
                     {stdio: ['ignore', 'ignore', 'ignore', 'pipe']});
  const number = await new Promise((resolve, reject) => {
    let text = '';
    xvfb.stdio[3].on('data', (chunk) => {
      text += chunk;
      if (text.includes('\n')) resolve(text.trim());
    });
    xvfb.on('exit', () => reject(new Error('Xvfb did not start')));
  });
  return {display: `:${number}`, stop: () => xvfb.kill()};
}

/**
 * A PulseAudio server of the tests' own with one sink that plays to nowhere: a browser without a sound card
 * never starts its AudioContext. Gives the environment that points a browser at it.
 */
export async function startSoundSink() {
  const folder = mkdtempSync(path.join(os.tmpdir(), 'rimshot-pulse-'));
  const socket = path.join(folder, 'native');
  const pulse = spawn('pulseaudio', ['--daemonize=no', '--exit-idle-time=-1', '-n', '--use-pid-file=no',
                                     '--disallow-exit', '--load=module-null-sink',
                                     `--load=module-native-protocol-unix socket=${socket} auth-anonymous=1`],
                      {stdio: 'ignore', env: {...process.env, HOME: folder, PULSE_RUNTIME_PATH: folder,
                                              PULSE_STATE_PATH: folder}});
  await waitFor(async () => readdirSync(folder).includes('native'), 'PulseAudio did not start', 10);
  return {
    env: {PULSE_SERVER: `unix:${socket}`},
    stop() {
      pulse.kill();
      rmSync(folder, {recursive: true, force: true});
    },
  };
}

/** Kills a process and everything it started, all at once, as a phone ends an app. */
export function killTree(pid) {
  const parents = new Map();
  for (const name of readdirSync('/proc').filter((entry) => /^\d+$/.test(entry))) {
    try {
      // pid (comm) state ppid ...: the command may hold spaces and brackets, so read after the last one.
      const stat = readFileSync(`/proc/${name}/stat`, 'utf8');
      parents.set(Number(name), Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]));
    } catch {
      // Gone already.
    }
  }
  const tree = [pid];
  for (let index = 0; index < tree.length; ++index) {
    for (const [child, parent] of parents) if (parent === tree[index]) tree.push(child);
  }
  for (const member of tree) {
    try {
      process.kill(member, 'SIGKILL');
    } catch {
      // Gone already.
    }
  }
}

/**
 * Fingers on the screen, in CSS pixels from the page's top left. An engine's driver sends what changed, in
 * `changed(kind, ids)`: 'down', 'move', 'up' or 'cancel' of the fingers with those ids.
 */
export class Fingers {
  down = new Map();

  async press(id, place) {
    this.down.set(id, place);
    await this.changed('down', [id]);
  }

  async move(id, place) {
    await this.moveAll({[id]: place});
  }

  /** Moves several fingers at once (id to place). */
  async moveAll(places) {
    const ids = Object.keys(places).map(Number);
    for (const id of ids) this.down.set(id, places[id]);
    await this.changed('move', ids);
  }

  async lift(id) {
    await this.changed('up', [id]);
    this.down.delete(id);
  }

  /** The system takes every finger away, as a call or a gesture of its own does. */
  async cancel() {
    await this.changed('cancel', [...this.down.keys()]);
    this.down.clear();
  }
}
