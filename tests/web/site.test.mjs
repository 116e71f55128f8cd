// The built site as a phone installs it: every file that index.html, the manifest and the service worker name is
// there, named by its content where it changes from build to build, and the icons are PNGs of the sizes that
// they claim. No browser: for every engine alike.
import assert from 'node:assert/strict';
import {createHash} from 'node:crypto';
import {existsSync, readFileSync} from 'node:fs';
import path from 'node:path';
import {test} from 'node:test';
import {fileURLToPath} from 'node:url';

const site = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../build-web/site');
const read = (name) => readFileSync(path.join(site, name));
const index = () => read('index.html').toString();

/** A PNG's width and height, from its header. */
function pngSize(name) {
  const data = read(name);
  assert.equal(data.subarray(1, 4).toString(), 'PNG', `${name} is no PNG`);
  return [data.readUInt32BE(16), data.readUInt32BE(20)];
}

test('each file of the build is named by its content, and there', () => {
  const files = JSON.parse(/<script id="files" type="application\/json">(.*?)<\/script>/.exec(index())[1]);
  for (const name of ['rimshot.js', 'rimshot.wasm', 'rimshot.data', 'sounds.pack', 'page.js', 'page.css'])
    assert.ok(name in files, `${name} is not in the table`);
  for (const [name, file] of Object.entries(files)) {
    const hash = /\.([0-9a-f]{12})\.[a-z]+$/.exec(file)?.[1];
    assert.ok(hash, `${file} for ${name} is not named by its content`);
    assert.equal(createHash('sha256').update(read(file)).digest('hex').slice(0, 12), hash, file);
  }
  assert.match(index(), new RegExp(`<script src="${files['page.js']}">`));
  assert.match(index(), new RegExp(`href="${files['page.css']}"`));
});

test('the icons that the manifest and the page name are there, at their sizes', () => {
  const manifest = JSON.parse(read('manifest.webmanifest'));
  const sizes = manifest.icons.filter((icon) => icon.type === 'image/png').map((icon) => icon.sizes);
  assert.deepEqual(sizes.sort(), ['192x192', '512x512']);
  for (const icon of manifest.icons) {
    assert.ok(existsSync(path.join(site, icon.src)), icon.src);
    if (icon.type === 'image/png') assert.equal(pngSize(icon.src).join('x'), icon.sizes, icon.src);
  }
  const apple = /<link rel="apple-touch-icon" href="([^"]+)" sizes="180x180">/.exec(index());
  assert.ok(apple, 'no apple-touch-icon of 180 pixels');
  assert.deepEqual(pngSize(apple[1]), [180, 180]);
});

test('the service worker keeps files that are there', () => {
  const worker = read('sw.js').toString();
  const listed = (name) => /\[([^\]]*)\]/.exec(worker.slice(worker.indexOf(`const ${name} =`)))[1]
    .split(',').map((entry) => entry.trim().replace(/^'|'$/g, '')).filter(Boolean);
  const files = listed('files');
  assert.ok(files.length >= 12, `the worker keeps ${files}`);
  for (const file of [...files, ...listed('songs')]) assert.ok(existsSync(path.join(site, file)), file);
  assert.match(worker, /const build = '[0-9a-f]{12}'/);
});
