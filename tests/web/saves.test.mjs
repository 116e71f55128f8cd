// The page's store: nothing that it holds is deleted, whatever the page meets on opening it; a closed
// connection is opened again; what only rises in play is not lowered by a second copy of the game; what waits as
// the page is left is stored; and the browser is asked to keep the site's storage once there is progress.
import assert from 'node:assert/strict';
import {inEachEngine, pause} from './play.mjs';

/**
 * Opens the game's store beside the game (`version` makes it that new), puts `put` and gives all it holds.
 * Before the game's page is loaded, it goes to another address of the site, so the game has not yet read it.
 */
async function store(game, {put = {}, version} = {}) {
  // A page of the site that is not there is still of its origin, and loads no game.
  if (!game.loaded) await game.browser.goto(game.url + 'no-such-page');
  return game.evaluate(async ({put, version}) => {
    // Past whatever the test has put in the game's way.
    const open = (window.unpatchedOpen ?? IDBFactory.prototype.open).bind(indexedDB);
    const db = await new Promise((resolve, reject) => {
      const request = version ? open('rimshot', version) : open('rimshot');
      request.onupgradeneeded = () => {
        if (!request.result.objectStoreNames.contains('preferences')) request.result.createObjectStore('preferences');
      };
      request.onsuccess = () => resolve(request.result);
      request.onerror = () => reject(request.error);
    });
    try {
      return await new Promise((resolve, reject) => {
        const transaction = db.transaction('preferences', 'readwrite');
        const table = transaction.objectStore('preferences');
        for (const [key, value] of Object.entries(put)) table.put(value, key);
        const all = {version: db.version};
        const cursor = table.openCursor();
        cursor.onsuccess = () => {
          if (!cursor.result) return;
          all[cursor.result.key] = cursor.result.value;
          cursor.result.continue();
        };
        transaction.oncomplete = () => resolve(all);
        transaction.onabort = () => reject(transaction.error);
      });
    } finally {
      db.close();
    }
  }, {put, version});
}

const notice = (game) => game.page.evaluate(() => {
  const shown = document.getElementById('saving');
  return shown && !shown.hidden ? shown.textContent : '';
});

inEachEngine('entries that are no preferences are left out, and nothing in the store is deleted',
             {timeout: 180_000, needs: ['devtools']}, async (game) => {
  await store(game, {put: {slot4: 1, slot3: 13, slot1: 1105, slot30: 'seven', color0: NaN}});
  await game.load();
  await game.toCourt();
  await game.seen('startButton');
  await game.expect('slot.3', '==', 13);
  await game.expect('slot.1', '==', 1105);
  await game.expect('slot.30', '==', 0);
  const left = game.errors.filter((line) => /which is no preference/.test(line));
  assert.equal(left.length, 2, left.join('\n'));
  // The page that filled the store is not there.
  const others = game.errors.filter((line) => !left.includes(line) && !/status of 404/.test(line));
  game.errors.splice(0, game.errors.length, ...others);
  await game.expectNoErrors();
  assert.equal(await game.page.locator('#failure').isHidden(), true);
  const held = await store(game);
  assert.equal(held.slot3, 13);
  assert.equal(held.slot30, 'seven');
});

inEachEngine('a store from a newer page is left as it is, and the game plays on without saving',
             {timeout: 180_000, needs: ['devtools']}, async (game) => {
  await store(game, {put: {slot4: 1, slot3: 13}, version: 2});
  await game.load();
  await game.toCourt();
  assert.deepEqual(await store(game), {version: 2, slot3: 13, slot4: 1});
  assert.ok(game.errors.some((line) => /cannot be saved in this browser \(VersionError\)/.test(line)),
            game.errors.join('\n'));
  assert.match(await notice(game), /Progress cannot be saved: a newer page of the game keeps its progress/);
});

inEachEngine('a store that cannot be read is left as it is, and the game plays on without saving',
             {timeout: 180_000, needs: ['devtools']}, async (game) => {
  await store(game, {put: {slot4: 1, slot3: 13}});
  await game.page.addInitScript(() => {
    const refuse = () => {
      throw new DOMException('refused for the test', 'UnknownError');
    };
    const reads = {};
    for (const read of ['openCursor', 'getAll', 'getAllKeys', 'get']) {
      reads[read] = IDBObjectStore.prototype[read];
      IDBObjectStore.prototype[read] = refuse;
    }
    window.restoreReads = () => Object.assign(IDBObjectStore.prototype, reads);
  });
  await game.load();
  await game.toCourt();
  assert.equal(await game.page.locator('#failure').isHidden(), true);
  assert.ok(game.errors.some((line) => /cannot be saved in this browser \(it cannot be read/.test(line)),
            game.errors.join('\n'));
  await game.expect('slot.3', '==', 0);
  await game.page.evaluate(() => window.restoreReads());
  assert.deepEqual(await store(game), {version: 1, slot3: 13, slot4: 1});
});

inEachEngine('an open that never settles starts the game without saving, and says so',
             {timeout: 180_000, needs: ['devtools']}, async (game) => {
  await game.page.addInitScript(() => {
    IDBFactory.prototype.open = () => ({});
  });
  await game.load(30);
  await game.toCourt();
  assert.ok(game.errors.some((line) => /did not open the store within 5 seconds/.test(line)),
            game.errors.join('\n'));
});

inEachEngine('a closed connection is opened again, and the player is told while it cannot be',
             {timeout: 180_000, needs: ['devtools']}, async (game) => {
  // Every connection the game opens is kept where the test can close it, and opening can be refused.
  await game.page.addInitScript(() => {
    const open = window.unpatchedOpen = IDBFactory.prototype.open;
    window.connections = [];
    IDBFactory.prototype.open = function(...args) {
      if (window.refuseOpen) throw new DOMException('refused for the test', 'UnknownError');
      const request = open.apply(this, args);
      request.addEventListener('success', () => window.connections.push(request.result));
      return request;
    };
  });
  await game.load();
  await game.toCourt();
  // The tutorial's skip is saved as the connection is gone and cannot be opened again.
  await game.page.evaluate(() => {
    window.refuseOpen = true;
    for (const connection of window.connections) connection.close();
  });
  await game.skipTutorial();
  await game.poll(() => notice(game), () => 'no notice was shown', 5);
  assert.match(await notice(game), /Progress cannot be saved: the browser could not open its storage/);
  await game.shot('saving-notice');
  assert.notEqual((await store(game)).slot4, 1);

  // Hidden or left, the page opens it again and stores what waits.
  await game.page.evaluate(() => {
    window.refuseOpen = false;
    window.dispatchEvent(new Event('pagehide'));
  });
  await game.poll(async () => (await notice(game)) === '', () => 'the notice stayed', 5);
  assert.equal((await store(game)).slot4, 1);
});

inEachEngine('after failed saves the newest value is stored, once the store opens again',
             {timeout: 180_000, needs: ['devtools']}, async (game) => {
  await store(game, {put: {slot4: 1, slot3: 5}});
  await game.page.addInitScript(() => {
    const open = window.unpatchedOpen = IDBFactory.prototype.open;
    IDBFactory.prototype.open = function(...args) {
      if (window.refuseOpen) throw new DOMException('refused for the test', 'UnknownError');
      const request = open.apply(this, args);
      request.addEventListener('success', () => (window.connection = request.result));
      return request;
    };
  });
  await game.load();
  await game.toCourt();
  await game.tap('helpButton');
  await game.seen('streakUp');
  await game.page.evaluate(() => {
    window.refuseOpen = true;
    window.connection.close();
  });
  // Each choice is a save of its own, and each fails.
  for (const chosen of [1, 2]) {
    await game.tap('streakUp');
    await game.until('slot.30', '==', chosen, 2);
  }
  await game.poll(() => notice(game), () => 'no notice was shown', 5);
  await game.page.evaluate(() => {
    window.refuseOpen = false;
    window.dispatchEvent(new Event('pagehide'));
  });
  await game.poll(async () => (await notice(game)) === '', () => 'the notice stayed', 5);
  assert.equal((await store(game)).slot30, 2);
});

inEachEngine('a second copy of the game on the store does not lower what only rises',
             {timeout: 180_000, needs: ['devtools']}, async (game) => {
  await game.load();
  await game.toCourt();
  await game.skipTutorial();
  // Another tab of the game went further since this one read the store.
  await store(game, {put: {slot3: 13, slot1: 99999, slot30: 13}});
  await game.runAndJump();
  await game.until('streak', '==', 1, 10);
  await game.wait(1);
  const held = await store(game);
  assert.equal(held.slot3, 13);
  assert.equal(held.slot1, 99999);
  // What may fall in play is written as it is.
  assert.equal(held.slot30, 1);
});

inEachEngine('what waits as the page is left is stored, the plain values and the rising',
             {timeout: 180_000}, async (game) => {
  // While `holdSaves` is set, each transaction that the game makes is given up before it can do anything; the
  // page's leaving clears it, before the store hears of it (the test's listeners come first).
  await game.browser.addInitScript(() => {
    const transaction = IDBDatabase.prototype.transaction;
    IDBDatabase.prototype.transaction = function(...args) {
      const made = transaction.apply(this, args);
      if (window.holdSaves && args[1] === 'readwrite') {
        made.commit = () => {};
        queueMicrotask(() => made.abort());
      }
      return made;
    };
    for (const leaving of ['beforeunload', 'pagehide']) addEventListener(leaving, () => (window.holdSaves = false));
  });
  await game.load();
  await game.toCourt();
  await game.skipTutorial();
  await game.evaluate(() => (window.holdSaves = true));
  // A dunk gives the streak (plain: it may fall), and the best streak and the high score (rising).
  await game.runAndJump();
  await game.until('streak', '==', 1, 10);
  await game.wait(0.5);
  const best = Number(await game.value('best'));
  assert.ok(best > 0);
  assert.ok(await game.evaluate(() => window.rimshot.unsaved) >= 3);
  await game.browser.goto(game.url + 'no-such-page');
  const held = await store(game);
  assert.equal(held.slot30, 1);
  assert.equal(held.slot3, 1);
  assert.ok(held.slot1 >= best, `the high score stored is ${held.slot1}, and was ${best} as the page was left`);
});

inEachEngine('a record beaten just before a reload is kept', {timeout: 180_000}, async (game) => {
  await game.load();
  await game.toCourt();
  await game.skipTutorial();
  // At the first frame that shows a record not yet given to the store, the page is loaded again.
  await game.evaluate(() => {
    const watch = () => {
      const best = Number(window.rimshot.value('best'));
      if (best <= Number(window.rimshot.value('slot.1'))) return requestAnimationFrame(watch);
      sessionStorage.setItem('bestAsLeft', String(best));
      window.leaving = true;
      location.reload();
    };
    requestAnimationFrame(watch);
  });
  // The page may be gone before the jump is seen.
  await game.runAndJump().catch(() => {});
  const best = await game.waitFor(() => !window.leaving && window.rimshot && window.rimshot.ready &&
                                         sessionStorage.getItem('bestAsLeft'), null, 60, 'the page was not loaded again');
  assert.ok(Number(await game.value('slot.1')) >= Number(best),
            `the high score stored is ${await game.value('slot.1')}, and was ${best} as the page was left`);
});

inEachEngine("the browser is asked to keep the site's storage once there is progress, and not at launch",
             {timeout: 180_000}, async (game) => {
  // The browser's storage manager, counting the requests (WebKitGTK has none of its own).
  await game.browser.addInitScript(() => {
    window.askedToKeep = 0;
    const storage = {
      persisted: () => Promise.resolve(sessionStorage.getItem('kept') === 'yes'),
      persist() {
        window.askedToKeep += 1;
        return Promise.resolve(true);
      },
    };
    Object.defineProperty(Navigator.prototype, 'storage', {get: () => storage, configurable: true});
  });
  const asked = () => game.evaluate(() => window.askedToKeep);
  // Kept already, the browser is not asked again.
  for (const kept of [false, true]) {
    if (kept) await game.evaluate(() => sessionStorage.setItem('kept', 'yes'));
    await game.load();
    await game.toCourt();
    if (!kept) await game.skipTutorial();
    await game.seen('startButton');
    await game.wait(1);
    assert.equal(await asked(), 0, 'asked at launch');
    // A dunk stores rising values several times over: the best streak, and the high score as it climbs.
    const streak = Number(await game.value('streak'));
    await game.runAndJump();
    await game.until('streak', '==', streak + 1, 10);
    await game.wait(1);
    await game.waitFor(() => !window.rimshot.unsaved, null, 10);
    assert.equal(await asked(), kept ? 0 : 1, `kept: ${kept}`);
    if (!kept) {
      await game.tap('restartButton');
      await game.seen('startButton');
    }
  }
});
