// The page's opener (src/engine/services/web/opener.js) with a stand-in for the browser's window and the
// game's files: web addresses open in a tab that has no opener, a file of the game's opens from a blob: copy,
// and any other scheme opens nothing; the page's own video opens in the same kind of tab. No browser: it runs in
// node, for every engine alike.
import assert from 'node:assert/strict';
import {readFileSync} from 'node:fs';
import path from 'node:path';
import {test} from 'node:test';
import {fileURLToPath} from 'node:url';
import vm from 'node:vm';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');

/** The library's function, in a sandbox whose window records what it opens. */
function opener({blocked = false} = {}) {
  const library = {};
  const tabs = [];
  const sandbox = {
    LibraryManager: {library},
    mergeInto: (into, functions) => Object.assign(into, functions),
    UTF8ToString: (text) => text,
    FS: {
      readFile(file) {
        if (file !== '/rimshot/privacy.html') throw new Error('no such file');
        return new TextEncoder().encode('<p>privacy</p>');
      },
    },
    Blob,
    URL: {createObjectURL: (blob) => `blob:https://site/${blob.type}`},
    window: {
      open(url, target) {
        if (blocked) return null;
        const tab = {opener: 'the game', url, target, location: {}};
        tabs.push(tab);
        return tab;
      },
    },
  };
  vm.runInNewContext(readFileSync(path.join(root, 'src/engine/services/web/opener.js'), 'utf8'), sandbox);
  // As the link names a `$` entry of the library for the functions that list it.
  sandbox.RimshotOpener = library.$RimshotOpener;
  return {open: library.rimshot_open_address, tab: library.$RimshotOpener.tab, tabs};
}

const cases = [
  // address, what rimshot_open_address gives, where the tab goes (none: no tab)
  ['https://example.org/privacy', 1, 'https://example.org/privacy'],
  ['HTTP://example.org/', 1, 'HTTP://example.org/'],
  ['/rimshot/privacy.html', 1, 'blob:https://site/text/html'],
  ['/rimshot/missing.html', 0, null],
  ['javascript:alert(document.cookie)', 3, null],
  ['JavaScript:void(0)', 3, null],
  ['data:text/html,<script>opener.location="https://evil"</script>', 3, null],
  ['file:///etc/passwd', 3, null],
  ['blob:https://elsewhere/1', 3, null],
];

for (const [address, answer, goes] of cases) {
  test(`opening ${address}`, () => {
    const {open, tabs} = opener();
    assert.equal(open(address), answer);
    if (goes === null) return assert.equal(tabs.length, 0);
    assert.equal(tabs.length, 1);
    assert.equal(tabs[0].target, '_blank');
    assert.equal(tabs[0].opener, null, 'the opened page can reach the game\'s tab');
    assert.equal(tabs[0].location.href, goes);
  });
}

test('a tab that the browser refuses is told', () => {
  assert.equal(opener({blocked: true}).open('https://example.org/'), 2);
});

test('the page\'s own video opens in a tab with no opener, and a refused one is told', () => {
  const {tab, tabs} = opener();
  assert.equal(tab('blob:https://site/video'), true);
  assert.deepEqual(tabs.map(({target, opener, location}) => [target, opener, location.href]),
                   [['_blank', null, 'blob:https://site/video']]);
  assert.equal(opener({blocked: true}).tab('blob:https://site/video'), false);
});
