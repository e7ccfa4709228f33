// The page side of the browser game, run before the game's code starts:
// the command line from the address, the canvas layout, the one-tab lock,
// the preference store on IndexedDB and the files automation asks for.
(function() {
  var page = window.ridgeline = window.ridgeline || {};
  page.exitCode = null;
  // Both read the running game; before its runtime is up there is no state yet.
  page.state = function() {
    return runtimeInitialized ? Module.ccall('rl_web_state_json', 'string', [], []) : 'null';
  };
  // {frames, stepMs, drawMs, gameMedianMs, gameTrimmedMs, sceneScale} since the last reset: a
  // frame's mean step and its drawing, its median and trimmed mean step without the drawing, in
  // ms, and the 3D pass's size against the canvas's.
  page.timings = function(reset) {
    return runtimeInitialized ? JSON.parse(Module.ccall('rl_web_timings_json', 'string', ['number'], [reset ? 1 : 0])) : null;
  };
  // Where a finger lands to tap the named object, in CSS pixels of the window
  // (null when no such object is on the screen): automation touches it there.
  page.where = function(name) {
    if (!runtimeInitialized) return null;
    var p = JSON.parse(Module.ccall('rl_web_tap_point_json', 'string', ['string'], [name]));
    if (!p || !layout) return null;
    var x = p[0] * layout.cssWidth / layout.pixelWidth;
    var y = (layout.pixelHeight - p[1]) * layout.cssHeight / layout.pixelHeight;
    // An object still waiting off the window to slide in is not there yet.
    if (x < 0 || y < 0 || x > layout.cssWidth || y > layout.cssHeight) return null;
    return layout.turned ? { x: layout.cssHeight - y, y: x } : { x: x, y: y };
  };

  // Each `arg` parameter of the address is one word of the command line, in order.
  var query = new URLSearchParams(location.search);
  Module.arguments = query.getAll('arg');
  var words = Module.arguments;
  function optionValue(name) {
    var i = words.indexOf(name);
    return i >= 0 && i + 1 < words.length ? words[i + 1] : null;
  }

  // A folder as an absolute path the way the game resolves it (from "/", no links).
  function absolute(dir) {
    var out = [];
    dir.split('/').forEach(function(part) {
      if (part === '..') out.pop();
      else if (part && part !== '.') out.push(part);
    });
    return '/' + out.join('/');
  }

  // Which store an address plays on. A plain visit (no `arg` word) is the
  // player's game on the player's store. Any `arg` word makes the run
  // automation, which never touches the player's store: it plays on the
  // folder its --data-dir names (kept in IndexedDB apart from the player's),
  // or, with none, on a fresh folder in memory that goes with the page. So no
  // link can reset or unlock the player's progress.
  var PLAYER_STORE = '/store';
  var SCRATCH_STORE = '/scratch';
  var automation = query.has('arg');
  var namedStore = automation ? optionValue('--data-dir') : null;
  var STORE = !automation ? PLAYER_STORE : namedStore !== null ? absolute(namedStore) : SCRATCH_STORE;
  var storeKept = !automation || namedStore !== null;
  Module.rlStoreFolder = STORE;
  // Folders an address cannot keep a store in: the player's own, the root,
  // the browser file system's own devices, and where the page's data puts the
  // game's files (mounted over, they would vanish from the game).
  var RESERVED = ['/dev', '/proc', '/assets', '/generated', '/font'];
  function unusableStore() {
    if (!automation) return null;
    if (STORE === '/') return 'the root folder holds the game itself';
    if (STORE === PLAYER_STORE || STORE.indexOf(PLAYER_STORE + '/') === 0)
      return 'the player\'s own progress is kept there, and an address never touches it';
    for (var i = 0; i < RESERVED.length; ++i) {
      var r = RESERVED[i];
      if (STORE === r || STORE.indexOf(r + '/') === 0) return r + ' is the browser\'s or the game\'s own folder';
    }
    return null;
  }

  // The game is landscape: a portrait window gets the canvas turned a quarter
  // clockwise. The backing store follows the device's pixels up to twice the
  // CSS pixels; more costs frame rate for little to see on a phone.
  var layout = null;
  Module.rlLayout = function() {
    var vw = window.innerWidth, vh = window.innerHeight;
    var dpr = Math.min(window.devicePixelRatio || 1, 2);
    if (layout && layout.vw === vw && layout.vh === vh && layout.dpr === dpr) return layout;
    var canvas = Module.canvas, turned = vh > vw;
    var w = turned ? vh : vw, h = turned ? vw : vh;
    canvas.style.width = w + 'px';
    canvas.style.height = h + 'px';
    canvas.style.transform = turned ? 'translate(' + vw + 'px, 0) rotate(90deg)' : 'none';
    canvas.width = Math.max(1, Math.round(w * dpr));
    canvas.height = Math.max(1, Math.round(h * dpr));
    // The hint to turn the phone, upright over the turned game (index.html's #turn).
    document.body.classList.toggle('turned', turned);
    layout = { vw: vw, vh: vh, dpr: dpr, cssWidth: w, cssHeight: h,
               pixelWidth: canvas.width, pixelHeight: canvas.height, turned: turned };
    return layout;
  };

  // Every write to the store reaches IndexedDB soon after it returns, and at
  // once when the tab is hidden or left.
  var flushTimer = null, flushing = false, again = false;
  function flush() {
    if (flushTimer !== null) { clearTimeout(flushTimer); flushTimer = null; }
    if (!page.storeMounted) return;
    if (flushing) { again = true; return; }
    flushing = true;
    FS.syncfs(false, function(e) {
      flushing = false;
      if (e) err('[prefs] the store could not be saved to IndexedDB: ' + e);
      page.storeWrites = (page.storeWrites || 0) + 1;
      if (again) { again = false; flush(); }
    });
  }
  page.flushStore = flush;
  // Whether every change so far has reached IndexedDB (automation waits for it before a reload).
  page.saved = function() { return flushTimer === null && !flushing; };
  function soon() { if (flushTimer === null) flushTimer = setTimeout(flush, 50); }
  function inStore(p) {
    if (p.indexOf(STORE + '/') === 0 && p.indexOf('/.') < 0) return true;
    return absolute(p.charAt(0) === '/' ? p : FS.cwd() + '/' + p).indexOf(STORE + '/') === 0;
  }
  function watchStore() {
    ['write', 'rename', 'unlink', 'truncate', 'ftruncate'].forEach(function(op) {
      var inner = FS[op];
      FS[op] = function(target) {
        var r = inner.apply(this, arguments);
        var p = typeof target === 'string' ? target : target && target.path;
        if (typeof p === 'string' && inStore(p)) soon();
        return r;
      };
    });
  }
  document.addEventListener('visibilitychange', function() { if (document.hidden) flush(); });
  window.addEventListener('pagehide', flush);

  function refuse(text, code) {
    page.exitCode = code || 5;
    page.refused = text;
    if (Module.rlShowMessage) Module.rlShowMessage(text);
    err(text);
  }

  // The store's folder on IndexedDB, read back before the game opens the store;
  // a scratch store is a folder in memory only.
  function mountStore(done) {
    FS.mkdirTree(STORE);
    if (!storeKept) { done(); return; }
    FS.mount(IDBFS, {}, STORE);
    FS.syncfs(true, function(e) {
      if (e) err('[prefs] the store could not be read from IndexedDB: ' + e);
      page.storeMounted = true;
      watchStore();
      done();
    });
  }

  // --input and --assets name files beside the page; they are fetched into
  // the game's file system under the same names before the game starts. Only
  // this site's own files: an address could otherwise feed the game anything
  // from anywhere (another site, a data: or blob: address).
  function ownUrl(path) {
    var url;
    try { url = new URL(path, location.href); } catch (e) { return null; }
    return url.origin === location.origin && /^https?:$/.test(url.protocol) ? url : null;
  }
  function fetchInto(path, optional) {
    return fetch(ownUrl(path), { mode: 'same-origin', credentials: 'same-origin' }).then(function(r) {
      if (!r.ok) { if (optional) return; throw new Error(path + ': ' + r.status); }
      return r.arrayBuffer().then(function(b) {
        var full = path.charAt(0) === '/' ? path : '/' + path;
        FS.mkdirTree(full.substring(0, full.lastIndexOf('/')) || '/');
        FS.writeFile(full, new Uint8Array(b));
      });
    });
  }
  // The option whose file is not one of this site's, or null.
  function foreignFile() {
    var input = optionValue('--input'), assets = optionValue('--assets');
    if (input !== null && !ownUrl(input)) return '--input ' + input;
    if (assets !== null && !ownUrl(assets + '/')) return '--assets ' + assets;
    return null;
  }
  function fetchAutomationFiles() {
    var wanted = [];
    var input = optionValue('--input');
    if (input) wanted.push(fetchInto(input, true));
    var assets = optionValue('--assets');
    if (assets) {
      wanted.push(fetch('assets.txt').then(function(r) { return r.text(); }).then(function(list) {
        return Promise.all(list.split('\n').filter(Boolean).map(function(f) { return fetchInto(assets + '/' + f, true); }));
      }));
    }
    return Promise.all(wanted);
  }

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function() {
    addRunDependency('ridgeline-start');
    var unusable = unusableStore();
    if (unusable) {
      refuse('ridgeline: --data-dir ' + namedStore + ': progress cannot be kept there (' + unusable +
             '); name a folder of its own, such as /saves', 2);
      return;
    }
    var foreign = foreignFile();
    if (foreign) {
      refuse('ridgeline: ' + foreign + ': only this site\'s own files can be fetched; name one by its path ' +
             'beside the page, such as scripts/drive.txt', 2);
      return;
    }
    var start = function() {
      mountStore(function() {
        fetchAutomationFiles().then(function() { removeRunDependency('ridgeline-start'); },
          function(e) { err('ridgeline: ' + e.message); removeRunDependency('ridgeline-start'); });
      });
    };
    // A scratch store is the page's own; nothing else can reach it.
    if (!storeKept) { start(); return; }
    // One tab at a time holds a store: a second would save over the first's
    // progress. Tabs on different stores do not meet.
    if (!navigator.locks) {
      err('[prefs] this browser cannot tell whether the game is open in another tab');
      start();
      return;
    }
    navigator.locks.request('ridgeline-store:' + STORE, { ifAvailable: true }, function(lock) {
      if (!lock) {
        refuse('Ridgeline is already open in another tab. Close that tab, then reload this one.');
        return;
      }
      start();
      return new Promise(function() {});  // held while the page lives
    });
  });

  Module.rlExit = function(code) {
    flush();
    page.exitCode = code;
  };
})();
