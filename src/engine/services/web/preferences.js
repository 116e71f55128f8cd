// The preferences in the page's IndexedDB. They are read before the game starts (a run dependency holds the
// start), and each save is one transaction, made at once and written through before the browser calls it
// complete: a value survives a killed browser from the moment its transaction is done, a frame or two later.
mergeInto(LibraryManager.library, {
  $RimshotPreferences__postset: 'RimshotPreferences.load();',
  $RimshotPreferences: {
    database: 'rimshot',
    table: 'preferences',
    db: null,
    // What the store holds as far as this page knows: read at the start, then kept up with each save.
    values: null,
    // 0 read, 1 created, 2 damaged and started clean, 3 nothing can be stored.
    state: 3,
    reason: '',
    entries: [],
    batch: null,
    // Values of transactions that failed, written again with the next one unless a newer value came since.
    unwritten: null,
    failure: '',

    load: function() {
      var self = RimshotPreferences;
      self.values = new Map();
      self.unwritten = new Map();
      if (typeof indexedDB === 'undefined') {
        self.reason = 'this browser keeps no IndexedDB';
        return;
      }
      addRunDependency('preferences');
      var finished = false;
      var done = function(state, reason) {
        if (finished) return;
        finished = true;
        self.state = state;
        self.reason = reason || '';
        if (state === 1) out('No saved progress in this browser; starting afresh');
        removeRunDependency('preferences');
      };
      var open = function(damage) {
        var request;
        try {
          request = indexedDB.open(self.database, 1);
        } catch (error) {
          return done(3, error.name);
        }
        var created = false;
        request.onupgradeneeded = function() {
          created = true;
          request.result.createObjectStore(self.table);
        };
        request.onblocked = function() { done(3, 'another page of the game holds an older store open'); };
        request.onerror = function(event) {
          event.preventDefault();
          damaged(damage, request.error ? request.error.name : 'it cannot be opened');
        };
        request.onsuccess = function() {
          var db = request.result;
          if (!db.objectStoreNames.contains(self.table)) {
            db.close();
            return damaged(damage, 'it has no table of preferences');
          }
          // Another page of the game that wants a newer store gets it; this one plays on without saving.
          db.onversionchange = function() { db.close(); self.db = null; };
          var read = db.transaction(self.table, 'readonly').objectStore(self.table);
          var keys = read.getAllKeys();
          var values = read.getAll();
          read.transaction.onerror = function(event) {
            event.preventDefault();
            db.close();
            damaged(damage, read.transaction.error ? read.transaction.error.name : 'it cannot be read');
          };
          read.transaction.oncomplete = function() {
            for (var i = 0; i < keys.result.length; ++i) {
              var key = keys.result[i], value = values.result[i];
              if (typeof key !== 'string' || typeof value !== 'number' || !isFinite(value)) {
                db.close();
                return damaged(damage, 'it holds ' + JSON.stringify(String(value)) + ' as a preference');
              }
              self.values.set(key, value);
            }
            self.db = db;
            done(damage ? 2 : created ? 1 : 0, damage);
          };
        };
      };
      var damaged = function(earlier, reason) {
        self.values.clear();
        if (earlier) return done(3, reason);
        var removal = indexedDB.deleteDatabase(self.database);
        removal.onsuccess = function() { open(reason); };
        removal.onerror = function() { done(3, reason); };
        removal.onblocked = function() { done(3, reason + ', and another page of the game holds it open'); };
      };
      open('');
    },

    commit: function() {
      var self = RimshotPreferences;
      var batch = self.batch;
      self.batch = null;
      if (!batch) return;
      self.unwritten.forEach(function(value, key) {
        if (!batch.has(key)) batch.set(key, value);
      });
      self.unwritten = new Map();
      batch.forEach(function(value, key) { self.values.set(key, value); });
      var failed = function(error) {
        self.failure = error ? error.name : 'the browser refused it';
        batch.forEach(function(value, key) {
          if (!self.unwritten.has(key)) self.unwritten.set(key, value);
        });
      };
      if (!self.db) return failed({name: 'the store is closed'});
      try {
        var transaction = self.db.transaction(self.table, 'readwrite', {durability: 'strict'});
        var table = transaction.objectStore(self.table);
        batch.forEach(function(value, key) { table.put(value, key); });
        transaction.oncomplete = function() { self.failure = ''; };
        transaction.onabort = function() { failed(transaction.error); };
        if (transaction.commit) transaction.commit();
      } catch (error) {
        failed(error);
      }
    },
  },

  // Returns the state of the store as it was opened (see `state`), and the reason why it is damaged or not there.
  rimshot_preferences_opened__deps: ['$RimshotPreferences'],
  rimshot_preferences_opened: function(reason, size) {
    var self = RimshotPreferences;
    var state = self.state;
    stringToUTF8(self.reason, reason, size);
    // Damage is told once; whoever opens the store later finds it sound.
    if (state === 2) self.state = 0;
    return state;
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
  rimshot_preferences_put: function(key, value) {
    var self = RimshotPreferences;
    if (!self.batch) self.batch = new Map();
    self.batch.set(UTF8ToString(key), value);
  },

  // Sends the values put since the last commit as one transaction. Returns 0, or 1 with the reason that the
  // last transaction failed (its values go again with this one).
  rimshot_preferences_commit__deps: ['$RimshotPreferences'],
  rimshot_preferences_commit: function(reason, size) {
    var self = RimshotPreferences;
    var failure = self.failure;
    self.commit();
    if (!failure) return 0;
    stringToUTF8(failure, reason, size);
    return 1;
  },
});
