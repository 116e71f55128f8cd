// The preferences in the page's IndexedDB. They are read before the game starts (a run dependency holds the
// start), and each save is one transaction, made at once and written through before the browser calls it
// complete: a value survives a killed browser from the moment its transaction is done, a frame or two later.
//
// Nothing here deletes what the store holds. A store that cannot be opened or read is left as it is and the
// game plays on without saving; an entry that is no preference is left out, with one error line. Values that
// are not yet known to be stored wait in `pending`, newest first, and go again with each transaction until one
// that holds them completes: a closed connection is opened again for them, and the player is told on the
// screen when that fails too.
//
// A browser completes a transaction after its page has gone only when the page has nothing more to do in it:
// puts alone, committed. A rising value is read before it is written, and a page that goes before the read is
// answered loses that transaction, with every value in it and (in Chromium) every transaction queued after it.
// So what waits as the page is hidden or left goes in two transactions, the plain values' first; as it is
// left, the transactions still on their way are given up and the rising values are put without a read.
mergeInto(LibraryManager.library, {
  $RimshotPreferences__postset: 'RimshotPreferences.load();',
  $RimshotPreferences__deps: ['$getWasmTableEntry'],
  $RimshotPreferences: {
    database: 'rimshot',
    table: 'preferences',
    version: 1,
    // An open that has not settled by then starts the game without saving.
    openSeconds: 5,
    db: null,
    // What the store holds as far as this page knows: read at the start, then kept up with each save.
    values: null,
    // 0 read, 1 created, 2 nothing can be stored.
    state: 2,
    reason: '',
    entries: [],
    // Key to {value, rising}: put since the last commit, and given but not yet stored.
    batch: null,
    pending: null,
    // Why the last transaction failed, until one completes.
    failure: '',
    reopening: false,
    // Whether the connection was opened again since the last transaction that completed.
    reopened: false,
    // The game's function that saves what it has not yet given, called as the page is hidden or left.
    leaving: 0,
    // True while the game gives what it held back as the page is hidden or left.
    departing: false,
    // The transactions sent and not yet complete or aborted.
    flying: [],
    // Whether the browser was asked to keep the site's storage in this visit.
    askedToKeep: false,
    notice: null,

    load: function() {
      var self = RimshotPreferences;
      self.values = new Map();
      self.pending = new Map();
      // For tests and bug reports: how many values the page has given and the store has not yet confirmed.
      Module['rimshotUnsaved'] = function() {
        return self.pending.size + (self.batch ? self.batch.size : 0);
      };
      if (typeof indexedDB === 'undefined') {
        self.reason = 'this browser keeps no IndexedDB';
        return;
      }
      // The game gives what it has not yet saved, and whatever still waits goes once more.
      var leave = function(gone) {
        self.departing = true;
        try {
          if (self.leaving) getWasmTableEntry(self.leaving)();
        } finally {
          self.departing = false;
        }
        self.sendLeaving(gone);
      };
      document.addEventListener('visibilitychange', function() {
        if (document.visibilityState === 'hidden') leave(false);
      });
      // WebKit completes nothing begun at `pagehide`; a page that is reloaded or goes elsewhere still runs for a
      // moment after `beforeunload`.
      window.addEventListener('beforeunload', function() { leave(false); });
      window.addEventListener('pagehide', function() { leave(true); });

      addRunDependency('preferences');
      var finished = false;
      var done = function(state, reason) {
        if (finished) return;
        finished = true;
        clearTimeout(timer);
        self.state = state;
        self.reason = reason || '';
        if (state === 1) out('No saved progress in this browser; starting afresh');
        removeRunDependency('preferences');
      };
      var timer = setTimeout(function() {
        done(2, 'the browser did not open the store within ' + self.openSeconds + ' seconds');
      }, self.openSeconds * 1000);
      self.open(function(db, created) {
        if (finished) return db.close();
        var read, cursor;
        try {
          read = db.transaction(self.table, 'readonly');
          cursor = read.objectStore(self.table).openCursor();
        } catch (error) {
          db.close();
          return done(2, 'it cannot be read: ' + error.name);
        }
        cursor.onsuccess = function() {
          var entry = cursor.result;
          if (!entry) return;
          var key = entry.key, value = entry.value;
          if (typeof key === 'string' && typeof value === 'number' && isFinite(value)) {
            self.values.set(key, value);
          } else {
            err('The saved ' + JSON.stringify(String(key)) + ' holds ' + JSON.stringify(String(value)) +
                ', which is no preference; it is left out');
          }
          entry.continue();
        };
        read.onabort = function() {
          db.close();
          self.values.clear();
          done(2, 'it cannot be read: ' + (read.error ? read.error.name : 'the browser stopped the reading'));
        };
        read.oncomplete = function() {
          if (finished) return db.close();
          self.adopt(db);
          done(created ? 1 : 0);
        };
      }, function(reason) { done(2, reason); });
    },

    // Opens the store, and gives the connection and whether it was made just now, or why it cannot be opened.
    open: function(opened, failed) {
      var self = RimshotPreferences;
      var request;
      try {
        request = indexedDB.open(self.database, self.version);
      } catch (error) {
        return failed(error.name);
      }
      var created = false;
      request.onupgradeneeded = function() {
        created = true;
        request.result.createObjectStore(self.table);
      };
      // Another page holds an older store open: this open waits for it, and the start does not.
      request.onblocked = function() { failed('another page of the game holds an older store open'); };
      request.onerror = function(event) {
        // Handled here: the browser need not report it again.
        event.preventDefault();
        failed(request.error ? request.error.name : 'it cannot be opened');
      };
      request.onsuccess = function() {
        var db = request.result;
        if (db.objectStoreNames.contains(self.table)) return opened(db, created);
        db.close();
        failed('it has no table of preferences');
      };
    },

    adopt: function(db) {
      var self = RimshotPreferences;
      self.db = db;
      var lose = function() {
        if (self.db === db) self.db = null;
      };
      // Another page of the game that wants a newer store gets it; this one tries to open its own again.
      db.onversionchange = function() {
        db.close();
        lose();
      };
      db.onclose = lose;
    },

    commit: function() {
      var self = RimshotPreferences;
      var batch = self.batch;
      self.batch = null;
      if (batch) {
        batch.forEach(function(change, key) {
          var waiting = self.pending.get(key);
          // A reset that is not yet stored stays a reset: the store must not keep the larger of the two.
          if (waiting && !waiting.rising) change.rising = false;
          self.pending.set(key, change);
          self.values.set(key, change.rising ? self.larger(self.values.get(key), change.value) : change.value);
        });
      }
      // As the page is hidden or left, what the game gives goes with the rest (`sendLeaving`).
      if (!self.departing) self.send();
    },

    // The larger of what the store holds (or the page knows it to hold) and a rising value.
    larger: function(old, value) {
      return typeof old === 'number' && old > value ? old : value;
    },

    // Sends everything that waits, as one transaction.
    send: function() {
      var self = RimshotPreferences;
      if (!self.pending.size || self.reopening) return;
      if (!self.db) return self.reopen();
      self.transact(new Map(self.pending), false);
    },

    // Sends what waits as the page is hidden or left (`gone`): the plain values in a transaction of their own,
    // then the rising ones. A page that is left cannot see a read answered, so it gives up what is still on its
    // way (all of it is among what waits) and puts each rising value as the larger of it and what the page
    // knows the store to hold.
    sendLeaving: function(gone) {
      var self = RimshotPreferences;
      if (!self.pending.size || self.reopening) return;
      if (!self.db) return self.reopen();
      if (gone) {
        self.flying.slice().forEach(function(transaction) {
          transaction.givenUp = true;
          try {
            transaction.abort();
          } catch (error) {
            // Committing already: the browser completes it.
          }
        });
      }
      var plain = new Map(), rising = new Map();
      self.pending.forEach(function(change, key) { (change.rising ? rising : plain).set(key, change); });
      if (plain.size) self.transact(plain, false);
      if (rising.size && self.db) self.transact(rising, gone);
    },

    // Sends `sent` as one transaction. A rising value is read first, unless `unread`, when it is put as the
    // larger of it and what the page knows the store to hold.
    transact: function(sent, unread) {
      var self = RimshotPreferences;
      var transaction;
      try {
        transaction = self.db.transaction(self.table, 'readwrite', {durability: 'strict'});
      } catch (error) {
        // The connection is closing or closed.
        self.db = null;
        return self.failed(error.name);
      }
      self.flying.push(transaction);
      var land = function() {
        var at = self.flying.indexOf(transaction);
        if (at >= 0) self.flying.splice(at, 1);
      };
      var table = transaction.objectStore(self.table);
      var reads = false;
      sent.forEach(function(change, key) {
        if (!change.rising) return table.put(change.value, key);
        if (unread) return table.put(self.larger(self.values.get(key), change.value), key);
        reads = true;
        // Another page of the game on the same store may have gone further.
        var stored = table.get(key);
        stored.onsuccess = function() {
          var larger = self.larger(stored.result, change.value);
          table.put(larger, key);
          // Known from now on, unless the game has given the key a newer value since.
          if (self.pending.get(key) === change) self.values.set(key, larger);
        };
      });
      transaction.oncomplete = function() {
        land();
        var rose = false;
        sent.forEach(function(change, key) {
          if (self.pending.get(key) === change) self.pending.delete(key);
          if (change.rising) rose = true;
        });
        self.failure = '';
        self.reopened = false;
        self.tell('');
        if (rose) self.askToKeep();
      };
      transaction.onabort = function() {
        land();
        // What it held still waits, and has gone again already.
        if (transaction.givenUp) return;
        self.failed(transaction.error ? transaction.error.name : 'the browser refused it');
      };
      // The reads of rising values still place their writes, so those transactions end by themselves.
      if (transaction.commit && !reads) transaction.commit();
    },

    // Asks the browser, once in a visit, to keep the site's storage when it is short of room, once the player has
    // progress worth keeping: a rising value (a high score, a best streak, an unlock) stored. Some browsers ask
    // the player; none is asked at launch.
    askToKeep: function() {
      var self = RimshotPreferences;
      var storage = navigator.storage;
      if (self.askedToKeep || !storage || !storage.persist || !storage.persisted) return;
      self.askedToKeep = true;
      storage.persisted().then(function(kept) {
        if (!kept) return storage.persist();
      }).then(function(kept) {
        if (kept === false) out('The browser may clear saved progress when it runs short of room');
      }, function() {});
    },

    failed: function(reason) {
      var self = RimshotPreferences;
      self.failure = reason;
      if (self.reopened) return self.tell(reason);
      // Once per failure, the connection is opened again and what waits goes once more.
      if (self.db) self.db.close();
      self.db = null;
      self.reopen();
    },

    reopen: function() {
      var self = RimshotPreferences;
      if (self.reopening) return;
      self.reopening = true;
      self.reopened = true;
      self.open(function(db, created) {
        self.reopening = false;
        self.adopt(db);
        // The store was emptied behind the page's back: all that the page knows goes back in.
        if (created) {
          self.values.forEach(function(value, key) {
            if (!self.pending.has(key)) self.pending.set(key, {value: value, rising: true});
          });
        }
        self.send();
      }, function(reason) {
        self.reopening = false;
        self.failure = reason;
        self.tell(reason);
      });
    },

    // The browser's names for what went wrong, as a player would say them.
    words: {
      VersionError: 'a newer page of the game keeps its progress in this browser',
      QuotaExceededError: 'the browser has no room left for this site',
      InvalidStateError: 'the browser closed the store',
      UnknownError: 'the browser could not open its storage',
      NotFoundError: 'the store has lost its table',
    },

    // Shows the player that progress is not being saved, and why; an empty reason takes the notice away. It
    // sits at the bottom between the corner buttons, and lets every touch through.
    tell: function(reason) {
      var self = RimshotPreferences;
      if (!reason) {
        if (self.notice) self.notice.hidden = true;
        return;
      }
      if (!self.notice) {
        var notice = self.notice = document.createElement('div');
        notice.id = 'saving';
        notice.setAttribute('role', 'status');
        notice.style.cssText = 'position:fixed;bottom:calc(0.6em + env(safe-area-inset-bottom, 0px));left:50%;' +
            'transform:translateX(-50%);z-index:10;max-width:50%;padding:0.3em 0.8em;border-radius:0.6em;' +
            'background:rgba(16,22,64,0.88);color:#fff;box-shadow:0 0.15em 0.5em rgba(0,0,0,0.35);' +
            'font:600 14px/1.3 "League Spartan",sans-serif;text-align:center;pointer-events:none';
        document.body.appendChild(notice);
      }
      var words = Object.prototype.hasOwnProperty.call(self.words, reason) ? self.words[reason] : reason;
      self.notice.textContent = 'Progress cannot be saved: ' + words + '. The game plays on.';
      self.notice.hidden = false;
    },
  },

  // Returns the state of the store as it was opened (see `state`), and the reason why nothing can be stored.
  rimshot_preferences_opened__deps: ['$RimshotPreferences'],
  rimshot_preferences_opened: function(reason, size) {
    var self = RimshotPreferences;
    stringToUTF8(self.reason, reason, size);
    if (self.state === 2 && self.reason) self.tell(self.reason);
    return self.state;
  },

  rimshot_preferences_count__deps: ['$RimshotPreferences'],
  rimshot_preferences_count: function() {
    RimshotPreferences.entries = Array.from(RimshotPreferences.values);
    return RimshotPreferences.entries.length;
  },

  // Writes the key of entry `index` of the last count (cut to fit `size` bytes) and its value. Returns the key's
  // whole length.
  rimshot_preferences_entry__deps: ['$RimshotPreferences'],
  rimshot_preferences_entry: function(index, key, size, value) {
    var entry = RimshotPreferences.entries[index];
    stringToUTF8(entry[0], key, size);
    HEAPF64[value >> 3] = entry[1];
    return lengthBytesUTF8(entry[0]);
  },

  rimshot_preferences_put__deps: ['$RimshotPreferences'],
  rimshot_preferences_put: function(key, value, rising) {
    var self = RimshotPreferences;
    if (!self.batch) self.batch = new Map();
    self.batch.set(UTF8ToString(key), {value: value, rising: !!rising});
  },

  // Sends the values put since the last commit, with all that still waits, as one transaction. Returns 0, or 1
  // with the reason that the last transaction failed (its values go again with this one).
  rimshot_preferences_commit__deps: ['$RimshotPreferences'],
  rimshot_preferences_commit: function(reason, size) {
    var self = RimshotPreferences;
    self.commit();
    if (!self.failure) return 0;
    stringToUTF8(self.failure, reason, size);
    return 1;
  },

  // `save` (a void function) is called as the page is hidden or left; 0 stops that.
  rimshot_preferences_on_leaving__deps: ['$RimshotPreferences'],
  rimshot_preferences_on_leaving: function(save) {
    RimshotPreferences.leaving = save;
  },
});
