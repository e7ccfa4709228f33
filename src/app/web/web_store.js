// The preference store's folder kept in IndexedDB. It is read in full before
// the game opens the store (tried again a few times when IndexedDB fails), and
// written back after each change: every write is one transaction holding every
// file changed since the last write that completed, so IndexedDB always holds
// a whole store, never half of a change. A store that could not be read is
// never written: the game then plays on a copy in memory. The layout is the
// one the page has always kept (Emscripten's IDBFS: a database named after the
// folder, each file under its path with its time and mode), so what earlier
// versions saved is read as it is.
Module.rlStoreMirror = (function() {
  var DB_VERSION = 21, FILES = 'FILE_DATA';
  // Waits between tries of a read that failed (storage busy, blocked for a
  // moment, being cleaned): about four seconds in all before giving up.
  var READ_RETRY_MS = [100, 300, 900, 2700];
  // An open that never answers counts as failed.
  var OPEN_TIMEOUT_MS = 3000;
  // A write that failed is tried again after this, and at the next change.
  var WRITE_RETRY_MS = 1000;

  // The browser's IndexedDB, or null where there is none (some private modes,
  // site storage turned off; touching it may even throw there).
  function factory() {
    try { return window.indexedDB || null; } catch (e) { return null; }
  }

  // Opens the folder's database: done(error, db, threw), `threw` when the
  // browser refused the open outright rather than failing it.
  function openDb(name, done) {
    var idb = factory();
    if (!idb) return done(new Error('this browser offers no IndexedDB'), null, true);
    var request;
    try { request = idb.open(name, DB_VERSION); } catch (e) { return done(e, null, true); }
    var over = false;
    var timer = setTimeout(function() { finish(new Error('IndexedDB did not answer in ' + OPEN_TIMEOUT_MS + ' ms')); }, OPEN_TIMEOUT_MS);
    function finish(e, db) {
      if (over) { if (db) db.close(); return; }
      over = true;
      clearTimeout(timer);
      done(e, db || null, false);
    }
    request.onupgradeneeded = function() {
      var db = request.result;
      var files = db.objectStoreNames.contains(FILES) ? request.transaction.objectStore(FILES) : db.createObjectStore(FILES);
      if (!files.indexNames.contains('timestamp')) files.createIndex('timestamp', 'timestamp', { unique: false });
    };
    request.onsuccess = function() { finish(null, request.result); };
    request.onerror = function(e) {
      if (e && e.preventDefault) e.preventDefault();
      finish(request.error || new Error('IndexedDB failed to open'));
    };
  }

  // Every file and folder saved under `folder`, as [path, entry] in path order.
  function readAll(db, folder, done) {
    var found = [], tx;
    try {
      tx = db.transaction([FILES], 'readonly');
      var range = IDBKeyRange.bound(folder + '/', folder + '/\uffff');
      tx.objectStore(FILES).openCursor(range).onsuccess = function(e) {
        var cursor = e.target.result;
        if (!cursor) return;
        found.push([cursor.key, cursor.value]);
        cursor.continue();
      };
    } catch (e) { return done(e); }
    tx.oncomplete = function() { done(null, found); };
    tx.onerror = function(e) { e.preventDefault(); };
    tx.onabort = function() { done(tx.error || new Error('the read was stopped')); };
  }

  function Mirror(folder, log) {
    this.folder = folder;
    this.log = log;
    this.db = null;
    this.live = false;    // read in full: changes may be written
    this.saved = {};      // path -> the change count IndexedDB holds for it
    this.changes = {};    // path -> the change count of its last change
    this.count = 0;
    this.inFlight = 0;
    this.timer = null;
    this.opening = false;
    this.failing = 0;     // writes failed in a row
    this.writes = 0;      // writes completed
  }

  // Reads the folder's saved files into the game's file system, trying again
  // when IndexedDB fails; done(null) once live, else done({reason, unavailable})
  // with the folder left empty (`unavailable`: no IndexedDB in this browser, or
  // it refused the open outright).
  Mirror.prototype.read = function(done) {
    var self = this, tries = 0, refusedEveryTime = true;
    function attempt() {
      ++tries;
      openDb(self.folder, function(e, db, threw) {
        if (e) return failed(e, threw);
        readAll(db, self.folder, function(e2, files) {
          if (!e2) {
            try { self.fill(files); } catch (e3) { e2 = e3; }
          }
          if (e2) { db.close(); self.empty(); return failed(e2, false); }
          self.adopt(db);
          files.forEach(function(f) { self.saved[f[0]] = 0; });
          self.live = true;
          done(null);
        });
      });
    }
    function failed(e, threw) {
      refusedEveryTime = refusedEveryTime && threw;
      // An open refused outright (no IndexedDB, storage turned off) is refused again: no waiting.
      var again = !threw && tries <= READ_RETRY_MS.length;
      self.log('[prefs] the store could not be read from IndexedDB (try ' + tries + '): ' + e +
               (again ? '; trying again' : ''));
      if (again) setTimeout(attempt, READ_RETRY_MS[tries - 1]);
      else done({ reason: String(e), unavailable: refusedEveryTime });
    }
    attempt();
  };

  // A saved file's bytes, as any version of the page kept them.
  function fileBytes(contents) {
    if (contents instanceof Uint8Array) return contents;
    if (contents instanceof ArrayBuffer || Array.isArray(contents)) return new Uint8Array(contents);
    return null;
  }

  Mirror.prototype.fill = function(files) {
    files.forEach(function(f) {
      var path = f[0], entry = f[1];
      if (!entry || typeof entry.mode !== 'number') throw new Error(path + ' is not saved as a file or a folder');
      if (FS.isDir(entry.mode)) {
        FS.mkdirTree(path);
      } else if (FS.isFile(entry.mode) && fileBytes(entry.contents)) {
        FS.mkdirTree(path.substring(0, path.lastIndexOf('/')));
        FS.writeFile(path, fileBytes(entry.contents));
      } else {
        throw new Error(path + ' is not saved as a file or a folder');
      }
      if (entry.timestamp instanceof Date) FS.utime(path, entry.timestamp.getTime(), entry.timestamp.getTime());
    });
  };

  // The folder as it is before the read: nothing in it.
  Mirror.prototype.empty = function() {
    var local = this.local();
    Object.keys(local).sort().reverse().forEach(function(p) {
      if (local[p]) FS.rmdir(p); else FS.unlink(p);
    });
    this.changes = {};
  };

  Mirror.prototype.adopt = function(db) {
    var self = this;
    this.db = db;
    // The browser may close it (site data cleared) or another page may ask to
    // upgrade it; the next write opens it again.
    db.onclose = function() { if (self.db === db) self.db = null; };
    db.onversionchange = function() { db.close(); if (self.db === db) self.db = null; };
  };

  // Every file and folder now under the folder: path -> true for a folder.
  Mirror.prototype.local = function() {
    var out = {}, todo = [this.folder];
    while (todo.length) {
      var dir = todo.pop();
      FS.readdir(dir).forEach(function(name) {
        if (name === '.' || name === '..') return;
        var p = dir + '/' + name, isDir = FS.isDir(FS.stat(p).mode);
        out[p] = isDir;
        if (isDir) todo.push(p);
      });
    }
    return out;
  };

  // A path under the folder changed (its contents, or it is new).
  Mirror.prototype.changed = function(path) {
    this.changes[path] = ++this.count;
  };

  // What a write would carry now: the paths to put and those to delete.
  Mirror.prototype.pending = function() {
    var local = this.local(), puts = [], drops = [], self = this;
    Object.keys(local).forEach(function(p) {
      if (!(p in self.saved) || (self.changes[p] || 0) > self.saved[p]) puts.push(p);
    });
    Object.keys(this.saved).forEach(function(p) { if (!(p in local)) drops.push(p); });
    return { local: local, puts: puts.sort(), drops: drops.sort().reverse() };
  };

  Mirror.prototype.entry = function(path, isDir) {
    var stat = FS.stat(path);
    var entry = { timestamp: stat.mtime, mode: stat.mode };
    if (!isDir) entry.contents = FS.readFile(path);
    return entry;
  };

  // Writes every change not yet in IndexedDB, in one transaction started at
  // once; `strict` asks the browser to have it on disk before it completes.
  Mirror.prototype.saveNow = function(strict) {
    if (!this.live) return;
    if (this.timer !== null) { clearTimeout(this.timer); this.timer = null; }
    var self = this;
    if (!this.db) {
      if (this.opening) return;
      this.opening = true;
      openDb(this.folder, function(e, db) {
        self.opening = false;
        if (e) return self.failed(e);
        self.adopt(db);
        self.saveNow(strict);
      });
      return;
    }
    var work = this.pending();
    if (!work.puts.length && !work.drops.length) return;
    var counts = work.puts.map(function(p) { return self.changes[p] || 0; });
    var tx;
    try {
      tx = this.db.transaction([FILES], 'readwrite', { durability: strict ? 'strict' : 'relaxed' });
      var files = tx.objectStore(FILES);
      work.puts.forEach(function(p) { files.put(self.entry(p, work.local[p]), p); });
      work.drops.forEach(function(p) { files.delete(p); });
    } catch (e) {
      if (tx) try { tx.abort(); } catch (e2) { /* already over */ }
      if (e && e.name === 'InvalidStateError') this.db = null;
      this.failed(e);
      return;
    }
    ++this.inFlight;
    tx.oncomplete = function() {
      --self.inFlight;
      ++self.writes;
      work.puts.forEach(function(p, i) { self.saved[p] = Math.max(self.saved[p] || 0, counts[i]); });
      work.drops.forEach(function(p) { delete self.saved[p]; });
      if (self.failing) self.log('[prefs] the store is saved to IndexedDB again');
      self.failing = 0;
    };
    tx.onerror = function(e) { e.preventDefault(); };
    tx.onabort = function() {
      --self.inFlight;
      self.failed(tx.error || new Error('the write was stopped'));
    };
    // Committed now, not when the page's task ends.
    if (tx.commit) tx.commit();
  };

  Mirror.prototype.failed = function(e) {
    if (!this.failing) this.log('[prefs] the store could not be saved to IndexedDB: ' + e + '; trying again');
    ++this.failing;
    this.saveSoon(WRITE_RETRY_MS);
  };

  // Writes within `ms`, together with whatever else changes meanwhile.
  Mirror.prototype.saveSoon = function(ms) {
    if (!this.live || this.timer !== null) return;
    var self = this;
    this.timer = setTimeout(function() { self.timer = null; self.saveNow(false); }, ms);
  };

  // Whether changes wait because IndexedDB refused them more than once in a
  // row (one refusal tried again at once is no news to the player).
  Mirror.prototype.heldBack = function() { return this.failing >= 2; };

  // Whether IndexedDB holds every change so far.
  Mirror.prototype.isSaved = function() {
    if (!this.live) return false;
    var work = this.pending();
    return this.inFlight === 0 && !work.puts.length && !work.drops.length;
  };

  return Mirror;
})();
