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
  // A shared run ("?run=" and the run's bytes) is watched as a ghost on its level: the game reads
  // it from the address itself. Like any address with automation words it plays on a store of
  // its own, never the player's.
  var sharedRun = query.has('run');
  var page_address = location.origin + location.pathname;
  if (sharedRun) words.push('--replay-url', location.href);
  // The page a run shared from here opens: this one (served pages only).
  if (/^https?:$/.test(location.protocol)) words.push('--share-page', page_address);
  // Every value given to an option, in order; the game takes the last.
  function optionValues(name) {
    var out = [];
    for (var i = 0; i + 1 < words.length; ++i) if (words[i] === name) out.push(words[++i]);
    return out;
  }
  function optionValue(name) {
    var all = optionValues(name);
    return all.length ? all[all.length - 1] : null;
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
  var automation = query.has('arg') || sharedRun;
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
  // CSS pixels, and up to `pixelBudget` pixels (the quality level's, 0 for no
  // cap) but never under the CSS pixels: past that a phone's browser pays for
  // every pixel three times (drawn, stretched from a smaller 3D picture,
  // composited) for little to see.
  var layout = null;
  Module.rlLayout = function(pixelBudget) {
    var vw = window.innerWidth, vh = window.innerHeight;
    var turned = vh > vw;
    var w = turned ? vh : vw, h = turned ? vw : vh;
    var dpr = Math.min(window.devicePixelRatio || 1, 2);
    if (pixelBudget > 0) dpr = Math.min(dpr, Math.max(1, Math.sqrt(pixelBudget / Math.max(1, w * h))));
    if (layout && layout.vw === vw && layout.vh === vh && layout.dpr === dpr) return layout;
    var canvas = Module.canvas;
    canvas.style.width = w + 'px';
    canvas.style.height = h + 'px';
    canvas.style.transform = turned ? 'translate(' + vw + 'px, 0) rotate(90deg)' : 'none';
    var hud = document.getElementById('hud');
    if (hud) {
      hud.style.width = canvas.style.width;
      hud.style.height = canvas.style.height;
      hud.style.transform = canvas.style.transform;
    }
    canvas.width = Math.max(1, Math.round(w * dpr));
    canvas.height = Math.max(1, Math.round(h * dpr));
    // The hint to turn the phone, upright over the turned game (index.html's #turn).
    document.body.classList.toggle('turned', turned);
    layout = { vw: vw, vh: vh, dpr: dpr, cssWidth: w, cssHeight: h,
               pixelWidth: canvas.width, pixelHeight: canvas.height, turned: turned };
    return layout;
  };

  // The store on IndexedDB (none for a scratch store). Progress the game
  // writes (a diamond, a win, an unlock, a setting) is written to IndexedDB at
  // once, in the same moment; the distance driven and whatever else changes
  // the store's files within a moment; everything at once when the tab is
  // hidden or left.
  var BATCH_MS = 250;
  var mirror = null;
  function saveNow() { if (mirror) mirror.saveNow(true); }
  Module.rlStoreChanged = function(progress) {
    if (!mirror) return;
    if (progress) mirror.saveNow(true); else mirror.saveSoon(BATCH_MS);
  };
  // Whether IndexedDB keeps refusing the store's writes (the game then tells the player once).
  Module.rlStoreHeldBack = function() { return !!mirror && mirror.heldBack(); };
  // Whether every change so far is in IndexedDB (automation waits for it before
  // a reload): always for a scratch store, which keeps nothing; never for a
  // store kept only in memory because IndexedDB failed.
  page.saved = function() { return storeKept ? !!mirror && mirror.isSaved() : true; };
  function inStore(p) {
    if (p.indexOf(STORE + '/') === 0 && p.indexOf('/.') < 0) return true;
    return absolute(p.charAt(0) === '/' ? p : FS.cwd() + '/' + p).indexOf(STORE + '/') === 0;
  }
  // The path a file system call changes: by name, open file, descriptor or node.
  function changedPath(target) {
    if (typeof target === 'string') return target;
    if (typeof target === 'number') { var stream = FS.getStream(target); return stream && stream.path; }
    if (target && typeof target.path === 'string') return target.path;
    if (target && target.parent && target.name !== undefined) return FS.getPath(target);
    return null;
  }
  function watchStore() {
    ['write', 'truncate', 'ftruncate', 'rename', 'open'].forEach(function(op) {
      var inner = FS[op];
      FS[op] = function(target, second) {
        var r = inner.apply(this, arguments);
        // A rename changes its new name; an open only when it empties the file.
        if (op === 'open' && !(typeof second === 'string' ? /w/.test(second) : second & 512)) return r;
        var p = changedPath(op === 'rename' ? second : target);
        if (typeof p === 'string' && inStore(p)) {
          mirror.changed(absolute(p.charAt(0) === '/' ? p : FS.cwd() + '/' + p));
          mirror.saveSoon(BATCH_MS);
        }
        return r;
      };
    });
  }
  document.addEventListener('visibilitychange', function() { if (document.hidden) saveNow(); });
  window.addEventListener('pagehide', saveNow);

  // The run stops before it starts: `shown` (and its `detail`) on the page, `logged` in the console.
  function stop(code, shown, detail, logged) {
    page.exitCode = code;
    page.refused = shown + (detail ? '\n' + detail : '');
    if (Module.rlShowMessage) Module.rlShowMessage(shown, detail);
    if (logged) err(logged);
  }
  function refuse(text) { stop(5, text, null, text); }
  // An address the game cannot be started from: the way to the game itself,
  // and the reason below it.
  function refuseAddress(detail, code, alreadyLogged) {
    stop(code, 'This address cannot start the game. Open the game at its plain address to play.', detail,
         alreadyLogged ? null : 'ridgeline: ' + detail);
  }
  // The game's own refusals ("ridgeline: ..." on its error output, before its
  // usage text) are shown the same way when the run ends on one.
  var problems = [];
  Module.printErr = function(text) {
    if (/^ridgeline: /.test(text)) problems.push(text.substring(11));
    console.warn(text);
  };

  // What the player is told when progress cannot be kept, once, as the game starts.
  var NOT_KEPT_HERE = 'This browser mode keeps no site data (a private window, or storage turned off), so ' +
    'progress will not be kept. Play on, or open the game in a normal window to save it.';
  var NOT_READ_NOW = 'Your saved progress could not be read just now. It is left as it is, but what you play ' +
    'now will not be kept. Reload the page later to play on with it.';

  // The store's folder, read back from IndexedDB before the game opens the
  // store. When that fails the folder starts empty in memory and is never
  // written to IndexedDB, so what is saved there stays as it was.
  function mountStore(done) {
    FS.mkdirTree(STORE);
    if (!storeKept) { done(); return; }
    var reading = new Module.rlStoreMirror(STORE, err);
    reading.read(function(failure) {
      if (failure) {
        err('[prefs] the store could not be read from IndexedDB; progress is kept in memory for this run only ' +
            'and what IndexedDB holds is left as it is');
        if (Module.rlShowNotice) Module.rlShowNotice('Progress is not saved', failure.unavailable ? NOT_KEPT_HERE : NOT_READ_NOW);
      } else {
        mirror = reading;
        watchStore();
      }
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
    var inputs = optionValues('--input'), assets = optionValues('--assets');
    for (var i = 0; i < inputs.length; ++i) if (!ownUrl(inputs[i])) return '--input ' + inputs[i];
    for (var j = 0; j < assets.length; ++j) if (!ownUrl(assets[j] + '/')) return '--assets ' + assets[j];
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
      refuseAddress('--data-dir ' + namedStore + ': progress cannot be kept there (' + unusable +
                    '); name a folder of its own, such as /saves', 2);
      return;
    }
    var foreign = foreignFile();
    if (foreign) {
      refuseAddress(foreign + ': only this site\'s own files can be fetched; name one by its path ' +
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

  // A shared run goes to the share sheet where the browser has one, else to the clipboard; the
  // page keeps it (automation reads it).
  Module.rlShareRun = function(address) {
    page.lastShare = address;
    var copy = function() {
      if (navigator.clipboard && navigator.clipboard.writeText) navigator.clipboard.writeText(address).catch(function() {});
    };
    if (navigator.share) {
      navigator.share({ title: 'Ridgeline: race my run', url: address }).catch(copy);
      return 2;
    }
    if (!navigator.clipboard || !navigator.clipboard.writeText) return 0;
    copy();
    return 1;
  };

  Module.rlExit = function(code) {
    saveNow();
    // A shared run the game refused (damaged, or made by another version) is explained plainly,
    // with the way back to the game.
    if (code === 2 && sharedRun && problems.length && !page.refused) {
      var why = problems.join('\n').replace(/^--replay-url: /, '');
      stop(2, 'This shared run cannot be watched.', why.charAt(0).toUpperCase() + why.slice(1) +
           '. Open ' + page_address + ' to play the game.', null);
    }
    // A refusal of the game's (2: a bad option, a script or scene it cannot
    // use; 4: a script command that found nothing) is shown; a signal's is not.
    if ((code === 2 || code === 4) && problems.length && !page.refused) {
      if (code === 2) refuseAddress(problems.join('\n'), 2, true);
      else stop(4, 'The run stopped.', problems.join('\n'), null);
    }
    page.exitCode = code;
  };
})();
