// tools/web.sh serve-built, as the server that a phone reaches: run as root, no worker of it is root; over
// https (TLS 1.2 and 1.3) it answers with a certificate for this machine that its own authority signs, and hands
// that authority out for a phone to trust; the authority signs for this machine's names and private addresses
// alone, and each certificate is made again before it ends. No browser: for every engine alike. Every
// certificate is made in a folder of the tests' own, never in the player's.
import assert from 'node:assert/strict';
import {execFileSync, spawn, spawnSync} from 'node:child_process';
import {X509Certificate} from 'node:crypto';
import {chmodSync, cpSync, mkdirSync, mkdtempSync, readFileSync, rmSync, statSync, symlinkSync,
        writeFileSync} from 'node:fs';
import https from 'node:https';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import {after, test} from 'node:test';
import tls from 'node:tls';
import {fileURLToPath} from 'node:url';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const scratch = mkdtempSync(path.join(os.tmpdir(), 'rimshot-serve-'));
chmodSync(scratch, 0o755);
after(() => rmSync(scratch, {recursive: true, force: true}));

// A machine on a home network, as `hostname` tells it: private addresses and others (public, shared, link-local,
// global IPv6), of which the certificate may name only the private ones.
const bin = path.join(scratch, 'bin');
mkdirSync(bin);
writeFileSync(path.join(bin, 'hostname'), `#!/bin/sh
case "$1" in
    -I) echo "\${FAKE_ADDRESSES:-192.168.1.20 203.0.113.5 10.4.0.2 172.31.9.9 172.32.0.1 100.64.0.1 169.254.7.7 \
2001:db8::20 fd12:3456::20 fe80::20}" ;;
    *) echo "\${FAKE_HOST:-box}" ;;
esac
`, {mode: 0o755});

async function freePort() {
  const server = net.createServer();
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const {port} = server.address();
  await new Promise((resolve) => server.close(resolve));
  return port;
}

let folders = 0;
/** A new folder in the scratch one, named with a space. */
function folder(name) {
  const made = path.join(scratch, `${++folders} ${name}`);
  mkdirSync(made, {recursive: true, mode: 0o755});
  return made;
}

/**
 * tools/web.sh serve-built (of the clone at `base`) on free ports, its data in `data`, until `body` is done; `body`
 * has what the script printed and the folder of its certificates.
 */
async function serving(body, {data = folder('data'), base = root, env = {}} = {}) {
  const [port, httpsPort] = [await freePort(), await freePort()];
  const server = spawn(path.join(base, 'tools/web.sh'), ['serve-built', String(port), String(httpsPort)], {
    stdio: ['ignore', 'pipe', 'pipe'], detached: true,
    env: {...process.env, XDG_DATA_HOME: data, PATH: `${bin}:${process.env.PATH}`, ...env},
  });
  // What it prints, and what nginx logs: a refused link among them, so kept for a server that does not start.
  let [output, errors] = ['', ''];
  server.stdout.on('data', (part) => (output += part));
  server.stderr.on('data', (part) => (errors += part));
  try {
    for (let tries = 0; ; ++tries) {
      try {
        if ((await fetch(`http://localhost:${port}/`)).ok && output.includes('Ctrl-C stops the server.')) break;
      } catch {
        // Not yet.
      }
      if (tries > 100) throw new Error(`the server did not start: ${output}${errors}`);
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
    return await body({port, httpsPort, pid: server.pid, output, certificates: path.join(data, 'rimshot/certificate')});
  } finally {
    process.kill(-server.pid, 'SIGTERM');
  }
}

/** The body of an https answer, and its status. */
const get = (url, options = {}) => new Promise((resolve, reject) => https.get(url, options, (answer) => {
  let text = '';
  answer.on('data', (part) => (text += part)).on('end', () => resolve({status: answer.statusCode, text}));
}).on('error', reject));

/** The protocol that a handshake of these versions agrees on, or the error that refused it. */
const handshake = (port, options) => new Promise((resolve) => {
  const socket = tls.connect({host: 'localhost', port, ...options}, () => {
    resolve(socket.getProtocol());
    socket.end();
  });
  socket.on('error', (error) => resolve(error.code));
});

const certificate = (file) => new X509Certificate(readFileSync(file));
const openssl = (...args) => execFileSync('openssl', args, {encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe']});
const days = (file) => Math.round((Date.parse(certificate(file).validTo) - Date.now()) / 86400e3);

/** What `openssl verify` says of a certificate for `names` that the authority in `certificates` signs. */
function signed(certificates, names, subject = '/CN=Rimshot') {
  const work = mkdtempSync(path.join(scratch, 'signed-'));
  const file = (name) => path.join(work, name);
  openssl('req', '-newkey', 'ec', '-pkeyopt', 'ec_paramgen_curve:prime256v1', '-nodes', '-keyout', file('key'),
          '-out', file('csr'), '-subj', subject);
  writeFileSync(file('ext'), names ? `subjectAltName=${names}\n` : 'basicConstraints=CA:FALSE\n');
  openssl('x509', '-req', '-in', file('csr'), '-CA', path.join(certificates, 'authority.crt'),
          '-CAkey', path.join(certificates, 'authority.key'), '-set_serial', '7', '-days', '30',
          '-extfile', file('ext'), '-out', file('crt'));
  const verified = spawnSync('openssl', ['verify', '-CAfile', path.join(certificates, 'authority.crt'), file('crt')],
                             {encoding: 'utf8'});
  return verified.stdout + verified.stderr;
}

test('served as root, the workers are not root', {skip: os.userInfo().uid !== 0 && 'not run as root'}, () =>
  serving(async ({pid}) => {
    const users = execFileSync('ps', ['-o', 'user=,pgid=,comm=', '-e'], {encoding: 'utf8'})
      .split('\n').map((line) => line.trim().split(/\s+/))
      .filter(([, pgid, command]) => Number(pgid) === pid && command === 'nginx').map(([user]) => user);
    assert.ok(users.length >= 2, `nginx processes: ${users}`);
    assert.deepEqual(users.filter((user) => user === 'root'), ['root'], `nginx runs as ${users}`);
  }));

test('over TLS 1.2 and 1.3, for the private addresses, with a certificate that the authority it hands out signs',
     () => serving(async ({httpsPort, output, certificates}) => {
       const {text: authority} = await get(`https://localhost:${httpsPort}/rimshot-authority.crt`,
                                           {rejectUnauthorized: false});
       assert.equal(authority, readFileSync(path.join(certificates, 'authority.crt'), 'utf8'));
       // The fingerprint that the player compares on the phone.
       assert.ok(output.includes(new X509Certificate(authority).fingerprint256), output);
       assert.equal((await get(`https://localhost:${httpsPort}/`, {ca: authority})).status, 200);

       assert.equal(await handshake(httpsPort, {ca: authority, minVersion: 'TLSv1.3'}), 'TLSv1.3');
       assert.equal(await handshake(httpsPort, {ca: authority, maxVersion: 'TLSv1.2'}), 'TLSv1.2');
       assert.equal(await handshake(httpsPort, {ca: authority, minVersion: 'TLSv1.1', maxVersion: 'TLSv1.1',
                                                ciphers: 'DEFAULT:@SECLEVEL=0'}),
                    'ERR_SSL_TLSV1_ALERT_PROTOCOL_VERSION');

       // The machine's names and private addresses, and no other.
       assert.equal(certificate(path.join(certificates, 'server.crt')).subjectAltName,
                    'DNS:localhost, DNS:box.local, IP Address:127.0.0.1, IP Address:0:0:0:0:0:0:0:1, ' +
                    'IP Address:192.168.1.20, IP Address:10.4.0.2, IP Address:172.31.9.9, ' +
                    'IP Address:FD12:3456:0:0:0:0:0:20');
       assert.match(output, /opens https:\/\/192\.168\.1\.20:/);
       assert.match(output, /opens http:\/\/203\.0\.113\.5:\d+\/ \(not https/);
       assert.doesNotMatch(output, /https:\/\/(203\.0\.113\.5|172\.32|100\.64|169\.254)/);

       // Only the player reads the keys.
       assert.equal(statSync(certificates).mode & 0o777, 0o700);
       for (const key of ['authority.key', 'server.key']) {
         assert.equal(statSync(path.join(certificates, key)).mode & 0o777, 0o600, key);
       }
     }));

test('the authority signs for this machine alone', () => serving(async ({certificates}) => {
  assert.match(openssl('verify', '-purpose', 'sslserver', '-CAfile', path.join(certificates, 'authority.crt'),
                       path.join(certificates, 'server.crt')), /: OK/);
  const inside = ['DNS:localhost', 'DNS:box.local', 'DNS:game.box.local', 'IP:127.0.0.1', 'IP:127.8.9.10',
                  'IP:10.0.0.1', 'IP:172.16.0.1', 'IP:172.31.255.254', 'IP:192.168.0.1', 'IP:::1', 'IP:fd00::1',
                  'IP:fc00::1', 'DNS:localhost,IP:192.168.7.7,IP:fd12::7'];
  for (const names of inside) assert.match(signed(certificates, names), /: OK/, names);
  const outside = ['DNS:bank.example', 'DNS:mail.example.com', 'DNS:box', 'DNS:local', 'DNS:evil-box.local',
                   'DNS:localhost.example', 'IP:8.8.8.8', 'IP:172.32.0.1', 'IP:192.169.0.1', 'IP:11.0.0.1',
                   'IP:100.64.0.1', 'IP:169.254.1.1', 'IP:2001:db8::1', 'IP:fe80::1', 'IP:::ffff:10.0.0.1',
                   'DNS:localhost,DNS:bank.example', 'IP:192.168.1.1,IP:8.8.4.4'];
  for (const names of outside) assert.match(signed(certificates, names), /permitted subtree violation/, names);
  // A certificate with no alternative names, for a site named by its subject alone.
  assert.match(signed(certificates, null, '/CN=www.bank.example'), /permitted subtree violation/);
}));

// How each case leaves the folder of certificates that a first serve made, and what the next serve does then.
/** Signs the certificate `name` again, by the authority's key, to end in `days`, with `extensions` if given. */
function resign(certificates, name, days, extensions) {
  const file = path.join(certificates, name);
  const again = path.join(certificates, 'again');
  const key = path.join(certificates, 'authority.key');
  if (name === 'authority.crt') {
    const options = extensions ? ['-clrext', '-extfile', again + '.ext'] : [];
    if (extensions) writeFileSync(again + '.ext', extensions);
    openssl('x509', '-in', file, '-key', key, '-days', String(days), ...options, '-out', again);
  } else {
    openssl('x509', '-x509toreq', '-in', file, '-signkey', path.join(certificates, 'server.key'),
            '-copy_extensions', 'copyall', '-out', again + '.csr');
    openssl('x509', '-req', '-in', again + '.csr', '-CA', path.join(certificates, 'authority.crt'), '-CAkey', key,
            '-copy_extensions', 'copyall', '-set_serial', '9', '-days', String(days), '-out', again);
  }
  cpSync(again, file);
  if (name === 'server.crt') {
    writeFileSync(path.join(certificates, 'chain.crt'),
                  readFileSync(file, 'utf8') + readFileSync(path.join(certificates, 'authority.crt'), 'utf8'));
  }
}
const renewals = [
  // As tools/web.sh made it before its authority was constrained: for any name, ten years.
  {name: 'an authority without name constraints', authority: 'new',
   before: (certificates) => {
     resign(certificates, 'authority.crt', 3650, 'basicConstraints=critical,CA:TRUE,pathlen:0\n' +
            'keyUsage=critical,keyCertSign,cRLSign\nsubjectKeyIdentifier=hash\n');
     rmSync(path.join(certificates, 'constraints'));
   },
   said: /signed for any name: it is made again[^]*should remove it/},
  {name: 'an authority that ends within 60 days', authority: 'new',
   before: (certificates) => resign(certificates, 'authority.crt', 59),
   said: /The authority ends .*: it is made\s+again, and a phone must trust the new one/},
  {name: 'an authority made for another host name', host: 'box', authority: 'new',
   said: /host name changed: the authority is made again, and a phone must trust the new one/},
  {name: 'a certificate that ends within 30 days', authority: 'kept',
   before: (certificates) => resign(certificates, 'server.crt', 29)},
  {name: 'a certificate for other addresses', env: {FAKE_ADDRESSES: '192.168.1.21'}, authority: 'kept',
   names: 'DNS:localhost, DNS:laptop.local, IP Address:127.0.0.1, IP Address:0:0:0:0:0:0:0:1, ' +
          'IP Address:192.168.1.21'},
];

test('an authority made before, or near its end, is made again; a certificate near its end or for other addresses',
     async () => {
       for (const renewal of renewals) {
         const data = folder('data');
         const certificates = path.join(data, 'rimshot/certificate');
         await serving(async () => {}, {data, env: {FAKE_HOST: renewal.host ?? 'laptop'}});
         const first = certificate(path.join(certificates, 'server.crt')).fingerprint256;
         renewal.before?.(certificates);
         const old = certificate(path.join(certificates, 'authority.crt')).fingerprint256;
         await serving(async ({httpsPort, output}) => {
           const authority = readFileSync(path.join(certificates, 'authority.crt'), 'utf8');
           const made = new X509Certificate(authority);
           assert.equal(made.fingerprint256 === old ? 'kept' : 'new', renewal.authority, renewal.name);
           if (renewal.said) assert.match(output, renewal.said, renewal.name);
           else assert.doesNotMatch(output, /authority (is|ends|made)/, renewal.name);
           assert.ok(days(path.join(certificates, 'authority.crt')) > 700, renewal.name);
           assert.match(openssl('x509', '-in', path.join(certificates, 'authority.crt'), '-noout', '-ext',
                                'nameConstraints'), /critical/, renewal.name);
           // The certificate that the server hands out is the new one, and verifies against the authority.
           const served = await new Promise((resolve, reject) => {
             const socket = tls.connect({host: 'localhost', port: httpsPort, ca: authority}, () => {
               resolve(socket.getPeerX509Certificate());
               socket.end();
             });
             socket.on('error', reject);
           });
           assert.ok(days(path.join(certificates, 'server.crt')) > 700, renewal.name);
           assert.notEqual(served.fingerprint256, first, renewal.name);
           assert.equal(served.fingerprint256, certificate(path.join(certificates, 'server.crt')).fingerprint256);
           if (renewal.names) assert.equal(served.subjectAltName, renewal.names, renewal.name);
         }, {data, env: {FAKE_HOST: 'laptop', ...renewal.env}});
       }
     });

test('a site and a data folder whose paths hold a space; no link out of the site, no dot-file', async () => {
  const base = folder('a clone');
  mkdirSync(path.join(base, 'tools'));
  cpSync(path.join(root, 'tools/web.sh'), path.join(base, 'tools/web.sh'));
  const site = path.join(base, 'build-web/site');
  cpSync(path.join(root, 'build-web/site'), site, {recursive: true});
  const outside = path.join(folder('outside'), 'secret.txt');
  writeFileSync(outside, 'outside the site\n');
  symlinkSync(outside, path.join(site, 'linked.txt'));
  symlinkSync(path.dirname(outside), path.join(site, 'linked'));
  writeFileSync(path.join(site, '.env'), 'a dot-file\n');
  mkdirSync(path.join(site, '.git'));
  writeFileSync(path.join(site, '.git/config'), 'a dot-folder\n');
  await serving(async ({port, httpsPort}) => {
    const index = readFileSync(path.join(site, 'index.html'), 'utf8');
    assert.equal(await (await fetch(`http://localhost:${port}/`)).text(), index);
    assert.deepEqual(await get(`https://localhost:${httpsPort}/`, {rejectUnauthorized: false}),
                     {status: 200, text: index});
    for (const address of ['linked.txt', 'linked/secret.txt', '.env', '.git/config']) {
      const answer = await fetch(`http://localhost:${port}/${address}`);
      assert.ok(answer.status === 403 || answer.status === 404, `${address}: ${answer.status}`);
      assert.doesNotMatch(await answer.text(), /outside the site|dot-/, address);
    }
  }, {base});
});
