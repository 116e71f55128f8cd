// tools/web.sh serve-built, as the server that a phone reaches: run as root, no worker of it is root; over
// https it answers with a certificate for this machine that its own authority signs, and hands that authority
// out for a phone to trust. No browser: for every engine alike.
import assert from 'node:assert/strict';
import {execFileSync, spawn} from 'node:child_process';
import {readFileSync} from 'node:fs';
import https from 'node:https';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import {test} from 'node:test';
import {fileURLToPath} from 'node:url';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');

async function freePort() {
  const server = net.createServer();
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const {port} = server.address();
  await new Promise((resolve) => server.close(resolve));
  return port;
}

/** tools/web.sh serve-built on free ports, until `body` is done. */
async function serving(body) {
  const [port, httpsPort] = [await freePort(), await freePort()];
  const server = spawn(path.join(root, 'tools/web.sh'), ['serve-built', String(port), String(httpsPort)],
                       {stdio: ['ignore', 'ignore', 'inherit'], detached: true});
  try {
    for (let tries = 0; ; ++tries) {
      try {
        if ((await fetch(`http://localhost:${port}/`)).ok) break;
      } catch {
        if (tries > 100) throw new Error('the server did not start');
      }
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
    await body({port, httpsPort, pid: server.pid});
  } finally {
    process.kill(-server.pid, 'SIGTERM');
  }
}

/** The users of the processes in the process group. */
const users = (group) => execFileSync('ps', ['-o', 'user=,pgid=,comm=', '-e'], {encoding: 'utf8'})
  .split('\n').map((line) => line.trim().split(/\s+/))
  .filter(([, pgid, command]) => Number(pgid) === group && command === 'nginx').map(([user]) => user);

test('served as root, the workers are not root', {skip: os.userInfo().uid !== 0 && 'not run as root'}, () =>
  serving(async ({pid}) => {
    const seen = users(pid);
    assert.ok(seen.length >= 2, `nginx processes: ${seen}`);
    assert.deepEqual(seen.filter((user) => user === 'root'), ['root'], `nginx runs as ${seen}`);
  }));

test('over https, with a certificate that the authority it hands out signs', () =>
  serving(async ({httpsPort}) => {
    const authority = await new Promise((resolve, reject) => https.get(
                        `https://localhost:${httpsPort}/rimshot-authority.crt`, {rejectUnauthorized: false},
                        (answer) => {
                          let text = '';
                          answer.on('data', (part) => (text += part)).on('end', () => resolve(text));
                        }).on('error', reject));
    assert.match(authority, /BEGIN CERTIFICATE/);
    const data = process.env.XDG_DATA_HOME ?? path.join(os.homedir(), '.local/share');
    assert.equal(authority, readFileSync(path.join(data, 'rimshot/certificate/authority.crt'), 'utf8'));
    // Trusting that authority alone, the page's address by this machine's name verifies.
    const status = await new Promise((resolve, reject) => https.get(
      `https://localhost:${httpsPort}/`, {ca: authority}, (answer) => resolve(answer.statusCode)).on('error', reject));
    assert.equal(status, 200);
  }));
