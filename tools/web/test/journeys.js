// Browser journeys of the web build in headless Chromium, by CDP touch
// events as a phone's fingers make them:
//   node tools/web/test/journeys.js SITE_DIR NATIVE_RIDGELINE
// Each journey prints "ok" or "FAILED" with the reason; the exit code is the
// number of failures.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');
const { launch, startServer, pageUrl } = require('./browser.js');
const { decodePng, variety } = require('./png.js');
const { GamePage, PHONE, check, until, sleep } = require('./game_page.js');
const { RouteDriver } = require('./route.js');
const { seedPlayerStore } = require('./stores.js');
const { runBytesOf, readRun, positionAt, withVersion, toBase64url, distance } = require('./runs.js');

const [site = 'build/web', native = 'build/release/ridgeline'] = process.argv.slice(2);

// What a player hears: the loudness of the game's mix now (a meter the test
// puts on the master output), and the clips playing with their speeds and volumes.
async function heard(page) {
  return page.evaluate(() => {
    if (!window.testMeter) {
      window.testMeter = RlAudio.ctx.createAnalyser();
      window.testMeter.fftSize = 4096;
      RlAudio.master.connect(window.testMeter);
    }
    const d = new Float32Array(window.testMeter.fftSize);
    window.testMeter.getFloatTimeDomainData(d);
    let sum = 0;
    for (const v of d) sum += v * v;
    const playing = {}, volume = {};
    for (const key of Object.keys(RlAudio.voices)) {
      playing[key.split('\n')[1]] = RlAudio.voices[key].src.playbackRate.value;
      volume[key.split('\n')[1]] = RlAudio.voices[key].gain.gain.value;
    }
    return { level: Math.sqrt(sum / d.length), playing, volume };
  });
}

async function untilHeard(page, what, test) {
  let last;
  await until(what, async () => { last = await heard(page); return test(last); }, 5000).catch(() => {
    throw new Error(what + ': ' + JSON.stringify(last));
  });
  return last;
}

// ------------------------------------------------------------------ journeys

async function menusToADrive(browser, base) {
  const g = await GamePage.open(browser, pageUrl(base, []));
  await g.scene('Menu');
  await g.tapTo('Play', 'ModeSelection');
  await g.tapTo('Traffic', 'CarSelection');
  await g.tap('Car1');
  await sleep(300);
  await g.tap('Drive');
  await g.scene('Traffic', 90000);
  await g.tap('TutorialOverlay');
  await sleep(300);
  // Standing, the engine idles under the drive's music.
  const idle = await untilHeard(g.page, 'the engine idling and the music', (h) =>
    h.playing.engine_car01 > 0 && h.playing.drive_music === 1 && h.level > 0.01);
  // Two fingers at once: the pedal held while the other steers.
  const pedal = await g.down('CarAccelerator');
  await g.gameSeconds(1.5);
  const revving = await heard(g.page);
  check(revving.playing.engine_car01 > idle.playing.engine_car01 * 1.5 && revving.level > 0.01,
    'the engine climbs with the speed (' + JSON.stringify(idle.playing) + ' then ' + JSON.stringify(revving.playing) + ')');
  console.log('  heard: the engine at ' + idle.playing.engine_car01.toFixed(2) + 'x standing, ' +
    revving.playing.engine_car01.toFixed(2) + 'x on the pedal; the mix at ' + revving.level.toFixed(3) + ' rms');
  const before = await g.state();
  const steer = await g.down('SteerLeft');
  await g.gameSeconds(1.5);
  const after = await g.state();
  // A third finger pulls the hand brake: the tyres squeal in the slide.
  const quietTyres = (await heard(g.page)).volume.tyre_skid;
  const brake = await g.down('Btn_Break');
  const sliding = await untilHeard(g.page, 'the tyres squealing in a hand-brake slide', (h) => h.volume.tyre_skid > 0.1);
  await g.up(brake);
  await g.up(steer);
  await g.up(pedal);
  console.log('  heard: the skid at ' + quietTyres.toFixed(2) + ' rolling, ' + sliding.volume.tyre_skid.toFixed(2) + ' in the slide');
  check(before.player && before.player.speed > 1, 'the held pedal moves the vehicle (speed ' + (before.player && before.player.speed) + ')');
  check(after.player.speed >= before.player.speed * 0.8, 'the pedal stays held while the other finger steers (speed ' +
    before.player.speed + ' then ' + after.player.speed + ')');
  const moved = Math.hypot(after.player.position[0] - before.player.position[0], after.player.position[2] - before.player.position[2]);
  check(moved > 2, 'the vehicle drives on while steering (moved ' + moved + ')');
  // What the player sees is a drawn world, not an empty canvas.
  const shot = variety(decodePng(Buffer.from(await g.page.screenshot({ type: 'png', path: process.env.RL_WEB_SHOT || undefined }))));
  check(shot.colours > 200 && shot.notBackground > 0.3, 'the screenshot shows the game (' + JSON.stringify(shot) + ')');
  check((await g.exitCode()) === null, 'the game is still running');
  const backing = await g.page.evaluate(() => [document.getElementById('canvas').width, document.getElementById('canvas').height]);
  // 844 x 390 at DPR 3: twice the CSS pixels would be 1688 x 780; the default quality's
  // 1 050 000 pixels hold it to 1507 x 697.
  check(backing[0] === 1507 && backing[1] === 697, 'the backing store is capped at the quality\'s pixels (' + backing + ')');
  check(await g.page.evaluate(() => window.crossOriginIsolated), 'the page is cross-origin isolated, so its clock can time a frame');
  await g.page.close();
}

async function reloadKeepsProgress(browser, base) {
  // A write the game returned from, then a reload straight after it.
  const g = await GamePage.open(browser, pageUrl(base, ['--data-dir', '/reload', '--pref', 'Quality=int:2', '--pref', 'sv_webCheck=string:kept']));
  await g.scene('Splash');
  await g.page.reload();
  await g.scene('Splash');
  let s = await g.state();
  check(s.prefs.Quality === 2 && s.prefs.sv_webCheck === 'kept', 'the reloaded page has the stored values: ' + JSON.stringify(s.prefs));
  // And a write made by a touch in the game: the sound switch.
  await g.scene('Menu');
  const sound = s.prefs.Sound;
  await until('IndexedDB to work again', () => g.page.evaluate(() => performance.now() > 6500), 20000);
  await g.tap('SwitchSound');
  await until('the switch to store', async () => { const t = await g.state(); return t.prefs.Sound !== sound; });
  await g.page.reload();
  await g.scene('Splash');
  s = await g.state();
  check(s.prefs.Sound !== sound, 'the switched sound setting survives a reload (' + sound + ' then ' + s.prefs.Sound + ')');
  // The mouse is one finger: one click switches once, not off and on again.
  await g.scene('Menu');
  const before = s.prefs.Sound;
  const at = await g.where('SwitchSound');
  await g.page.mouse.click(at.x, at.y, { delay: 120 });
  await g.gameSeconds(0.5);
  s = await g.state();
  check(s.prefs.Sound !== before, 'one mouse click switches the sound once (' + before + ' then ' + s.prefs.Sound + ')');
  await g.page.close();
}

// One tab at a time plays on a store; a tab on another store plays beside it.
async function secondTabRefused(browser, base) {
  const refused = (g) => until('the tab to be refused', () => g.page.evaluate(() => window.ridgeline && window.ridgeline.exitCode === 5));
  const first = await GamePage.open(browser, pageUrl(base, []));
  await first.scene('Splash');
  const second = await GamePage.open(browser, pageUrl(base, []));
  await refused(second);
  const text = await second.page.evaluate(() => document.getElementById('message').textContent);
  check(/already open in another tab/.test(text), 'the second tab says why: ' + text);
  const own = await GamePage.open(browser, pageUrl(base, ['--data-dir', '/saves/seven']));
  await own.scene('Splash');
  const ownAgain = await GamePage.open(browser, pageUrl(base, ['--data-dir', 'saves/seven/']));
  await refused(ownAgain);
  check((await first.exitCode()) === null && (await own.exitCode()) === null, 'the first tab and the one on its own store play on');
  await first.page.close();
  await second.page.reload();
  await second.scene('Splash');
  for (const g of [second, own, ownAgain]) await g.page.close();
}

// The same script gives the same scenes and state record as the native game.
async function automationMatchesNative(browser, base) {
  const script = '@1.5 tap Play\n+0.5 tap Traffic\n+0.5 tap Car1\n+0.5 tap Drive\n+2 tap TutorialOverlay\n' +
    '+0.3 hold CarAccelerator 3\n+3.5 quit\n';
  const dir = path.join(site, 'automation');
  fs.mkdirSync(dir, { recursive: true });
  fs.writeFileSync(path.join(dir, 'drive.txt'), script);
  const tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'ridgeline-native-'));
  try {
    const scriptFile = path.join(tmp, 'drive.txt');
    fs.writeFileSync(scriptFile, script);
    execFileSync(native, ['--headless', '--quiet', '--size', '640x400', '--data-dir', tmp, '--input', scriptFile,
      '--state', path.join(tmp, 'state.json')], { stdio: 'inherit' });
    const want = JSON.parse(fs.readFileSync(path.join(tmp, 'state.json'), 'utf8'));
    // The page's screen is its canvas: a small one draws fast on software WebGL.
    const g = await GamePage.open(browser, pageUrl(base, ['--input', 'automation/drive.txt']),
      { width: 640, height: 400, deviceScaleFactor: 1 });
    await until('the run to end', async () => (await g.exitCode()) !== null, 180000);
    check((await g.exitCode()) === 0, 'the scripted run ends with 0, not ' + (await g.exitCode()));
    const got = await g.state();
    check(got.scene === want.scene && got.frame === want.frame, `scene and frame: ${got.scene} ${got.frame} against ${want.scene} ${want.frame}`);
    check(JSON.stringify(got.state) === JSON.stringify(want.state), 'state record: ' + JSON.stringify(got.state) + ' against ' + JSON.stringify(want.state));
    const d = Math.hypot(...got.player.position.map((v, i) => v - want.player.position[i]));
    check(d < 0.5, 'player position within 0.5 m: ' + got.player.position + ' against ' + want.player.position);
    await g.page.close();
  } finally {
    fs.rmSync(tmp, { recursive: true, force: true });
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

// The guide arrow, the clocks of a timed level and of a stunt course, and the
// result pages as a phone shows them (844 x 390 at three device pixels to the
// CSS pixel), each kept as a screenshot in RL_WEB_SHOTS, else
// build/web-screenshots, and each checked to be drawn. Two page loads: the
// open world's level, then a stunt course.
async function guideClockAndResultPages(browser, base) {
  const shots = process.env.RL_WEB_SHOTS || path.join(path.dirname(path.resolve(site)), 'web-screenshots');
  fs.mkdirSync(shots, { recursive: true });
  const dir = path.join(site, 'automation');
  fs.mkdirSync(dir, { recursive: true });
  const keep = async (g, name) => {
    await g.gameSeconds(1.2);  // pages and buttons done coming in
    const png = await g.page.screenshot({ type: 'png', path: path.join(shots, 'phone-' + name + '.png') });
    const v = variety(decodePng(Buffer.from(png)));
    check(v.colours > 200 && v.notBackground > 0.3, name + ' is drawn (' + JSON.stringify(v) + ')');
  };
  const ui = async () => (await g.state()).ui;
  let g;
  // Each step waits long enough in game time for its screenshot before the next.
  const lastGates = [4, 5, 6].map((n) => '+0.4 teleport Checkpoint' + n + '\n').join('');
  fs.writeFileSync(path.join(dir, 'guide-level.txt'), '@0.6 tap TutorialOverlay\n+2.5 teleport CheckPointLvl3_Activator\n' +
    '+0.6 tap PlayGame\n+0.4 teleport Checkpoint1\n+0.4 teleport Checkpoint2\n+2.5 teleport Checkpoint3\n' + lastGates);
  fs.writeFileSync(path.join(dir, 'guide-stunt.txt'), '@1 teleport FailZone1\n+3 tap Btn_RetryStuntStart\n+2.5 teleport Finish\n');
  try {
    g = await GamePage.open(browser, pageUrl(base, ['--scene', 'Traffic', '--set', 'sv_gameModeSelected=Traffic',
      '--pref', 'z2=int:3', '--pref', 'BestTime_Level3=float:9.5', '--seconds', '600', '--input', 'automation/guide-level.txt']));
    await until('the tutorial tap', async () => { const s = await g.state(); return s && s.scene === 'Traffic' && shown(s, 'OpenWorldHint'); }, 90000);
    await keep(g, 'guide-arrow');
    await until('the level clock at gate 3', async () => (await ui()).some((e) => e.name === 'GateCount' && e.text === 'GATE 3 / 6'));
    await keep(g, 'level-clock');
    await until('the win page', async () => shown(await g.state(), 'WinPageDifference'));
    const won = await g.state();
    check(won.prefs.BestTime_Level3 < 9.5, 'the faster win is the new best: ' + JSON.stringify(won.prefs));
    check(won.ui.some((e) => e.name === 'WinPageDifference' && e.text.startsWith('NEW BEST -')), 'the page says it');
    await keep(g, 'level-complete');
    await g.page.close();

    g = await GamePage.open(browser, pageUrl(base, ['--scene', 'StuntScene01', '--set', 'sv_levelName=StuntScene01',
      '--set', 'sv_levelTypeStunt=true', '--seconds', '600', '--input', 'automation/guide-stunt.txt']));
    await until('the fail page', async () => { const s = await g.state(); return s && shown(s, 'FailPageReason'); }, 90000);
    check((await ui()).some((e) => e.name === 'FailPageReason' && e.text === 'Off the course'), 'the fail page says why');
    await keep(g, 'stunt-failed');
    await until('the course again, timed from its start', async () => { const s = await g.state(); return !shown(s, 'FailPageReason') && shown(s, 'RunTime'); });
    await keep(g, 'stunt-clock');
    await until('the win page', async () => shown(await g.state(), 'WinPageDifference'));
    await keep(g, 'stunt-complete');
    await g.page.close();
  } finally {
    for (const f of ['guide-level.txt', 'guide-stunt.txt']) fs.rmSync(path.join(dir, f), { force: true });
  }
}

// A named object's place on the ground, [x, z], from a scene file.
function placeIn(sceneName, objectName) {
  const file = path.join(__dirname, '..', '..', '..', 'assets', 'scenes', sceneName + '.json');
  const find = (list) => {
    for (const o of list || []) {
      if (o.name === objectName) return o;
      const c = find(o.children);
      if (c) return c;
    }
    return null;
  };
  const o = find(JSON.parse(fs.readFileSync(file, 'utf8')).objects);
  check(o, sceneName + ' has an object named ' + objectName);
  return o;
}
const ground = (o) => [o.position[0], o.position[2]];
const shown = (s, name) => s.ui.some((e) => e.name === name);

// From the splash to a won stunt course by touches only, as a phone player
// plays it: the menus, a vehicle, the open world driven to the first stunt
// board, its course driven by the steering wheel and the pedals to the finish,
// and the level that win opens still open after a reload.
async function aStuntCourseWonByTouch(browser, base) {
  // Each frame a sixtieth of a second of game time: a loaded machine that draws a
  // few frames a second would otherwise step the game a tenth of a second at a
  // time, and the fingers (each touch costs the page a frame or two) would lag.
  // One CSS pixel a canvas pixel: the long drive draws four times fewer pixels than a phone's.
  // RL_WEB_SIZE=WxH plays it in a window of that size instead.
  const size = /^(\d+)x(\d+)$/.exec(process.env.RL_WEB_SIZE || '');
  const viewport = { ...PHONE, deviceScaleFactor: 1, ...(size ? { width: +size[1], height: +size[2] } : {}) };
  const g = await GamePage.open(browser, pageUrl(base, ['--data-dir', '/stunt', '--seconds', '3600']), viewport);
  await g.scene('Splash');
  await g.shot('1-splash');
  await g.scene('Menu');
  await g.where('Play');
  await g.shot('2-menu');
  await g.tapTo('Play', 'ModeSelection');
  await g.where('Freemode');
  await g.shot('3-modes');
  await g.tapTo('Freemode', 'CarSelection');
  await g.where('Drive');
  await g.shot('4-vehicles');
  await g.tap('Car1');
  await until('the first vehicle chosen', async () => (await g.state()).state.sv_carSelected === 'Car01');
  await g.tap('Drive');
  await g.scene('FreeRoam', 90000);
  await until('the vehicle in the open world', async () => (await g.state()).player);
  if ((await g.state()).ui.some((e) => e.name === 'TutorialOverlay')) {
    await g.shot('5-tutorial');
    await g.tap('TutorialOverlay');
    await until('the driving controls', async () => shown(await g.state(), 'CarAccelerator'));
  }
  await g.shot('6-open-world');
  check((await g.state()).prefs.z2 === undefined || (await g.state()).prefs.z2 < 2, 'a new install has not won level 1');

  // Across the open world to the first stunt board; its panel shows once the vehicle stands in it.
  const board = ground(placeIn('FreeRoam', 'BoardPos1'));
  const start = (await g.state()).player.position;
  const toBoard = new RouteDriver([[start[0], start[2]], board], { stopAtEnd: true, topSpeed: 14 });
  await g.driveAlong(toBoard, 90, { buttons: true, done: (s) => shown(s, 'PlayGame') });
  await g.letGo();
  // The board's panel takes the pedals' place: the vehicle rolls to a stop in the board's ring.
  await until('the vehicle to stop at the board', async () => Math.abs((await g.state()).player.speed) < 0.5);
  await g.shot('7-board');
  await g.tapTo('PlayGame', 'LoadingScene');
  await g.scene('StuntScene01', 90000);
  await until('the vehicle on the course', async () => { const s = await g.state(); return s.player && shown(s, 'CarAccelerator'); });
  await g.shot('8-course');

  // The course by the buttons; a fall is retried from the last save point, as the fail page offers.
  const route = placeIn('StuntScene01', 'Route').children.map(ground);
  let falls = 0;
  const course = new RouteDriver(route);
  const won = await g.driveAlong(course, 240, {
    done: (s) => s.state.sv_levelComplete,
    each: async (s) => {
      if (!s.state.sv_levelFailed) return false;
      ++falls;
      await g.letGo();
      await g.tapTo('Btn_RetryStunt', 'StuntScene01');
      await until('the retry', async () => !(await g.state()).state.sv_levelFailed);
      return true;
    },
  });
  await g.letGo();
  console.log(`  the course won in ${won.time.toFixed(1)} s of game time, ${falls} fall(s)`);
  const touchRun = (await g.state()).bestRuns.Level1;
  if (touchRun) console.log(`  its run by touch: ${touchRun.seconds.toFixed(2)} s, ${touchRun.bytes} bytes, ${touchRun.keys} keys, address ${touchRun.address.length} characters`);
  check(won.prefs.z2 === 2, 'winning level 1 stores level 2 as open: ' + JSON.stringify(won.prefs));
  await until('the win page', async () => shown(await g.state(), 'Btn_BackToGameStunt'));
  await g.where('Btn_BackToGameStunt');
  await g.shot('9-won');
  await g.page.reload();
  await g.scene('Splash');
  const after = await g.state();
  check(after.prefs.z2 === 2, 'the win is still stored after a reload: ' + JSON.stringify(after.prefs));
  await g.page.close();
}

// A store named by --data-dir lives in IndexedDB like the default one, apart
// from it; the game's own folders are refused with the reason.
async function aDataDirIsKeptInIndexedDb(browser, base) {
  const g = await GamePage.open(browser, pageUrl(base, ['--data-dir', 'saves/../saves/one', '--pref', 'sv_webCheck=string:in saves']));
  await g.scene('Splash');
  await g.page.reload();
  await g.scene('Splash');
  check((await g.state()).prefs.sv_webCheck === 'in saves', 'the named store is read back after a reload: ' + JSON.stringify((await g.state()).prefs));
  await g.page.goto(pageUrl(base, []));
  await g.scene('Splash');
  check((await g.state()).prefs.sv_webCheck === undefined, 'the default store is another one: ' + JSON.stringify((await g.state()).prefs));
  await g.page.goto(pageUrl(base, ['--data-dir', '/saves/one']));
  await g.scene('Splash');
  check((await g.state()).prefs.sv_webCheck === 'in saves', 'the same folder by its absolute name: ' + JSON.stringify((await g.state()).prefs));
  for (const dir of ['/', '/assets', 'generated/pictures', '/dev', '/proc/self', '/saves/../font']) {
    await g.page.goto(pageUrl(base, ['--data-dir', dir]));
    await until('--data-dir ' + dir + ' to be refused', () => g.page.evaluate(() => window.ridgeline && window.ridgeline.exitCode === 2));
    const text = await g.page.evaluate(() => document.getElementById('message').textContent);
    check(text.includes('--data-dir ' + dir + ': progress cannot be kept there'), 'the refusal names the folder: ' + text);
  }
  await g.page.close();
}

// What an address can do to the player's progress: nothing. A run with
// automation words plays on a store of its own (a fresh one in memory, or the
// folder its --data-dir names, never the player's) and fetches only this
// site's files; a plain visit plays on the player's store as it was.
async function anAddressNeverTouchesThePlayersStore(browser, base) {
  const g = await seedPlayerStore(browser, base, ['z1=float:1234', 'z2=int:6']);
  const prefsAt = async (words) => {
    await g.page.goto(pageUrl(base, words));
    return (await g.scene('Splash')).prefs;
  };
  const refusal = async (words) => {
    await g.page.goto(pageUrl(base, words));
    await until(words.join(' ') + ' to be refused', () => g.page.evaluate(() => window.ridgeline && window.ridgeline.exitCode === 2));
    return g.page.evaluate(() => document.getElementById('message').textContent);
  };
  let prefs = await prefsAt([]);
  check(prefs.z1 === 1234 && prefs.z2 === 6, 'a plain visit plays on the player\'s store: ' + JSON.stringify(prefs));
  // A link that would reset a level and unlock a vehicle plays on a scratch store.
  prefs = await prefsAt(['--pref', 'z2=int:0', '--pref', 'c5=int:1']);
  check(prefs.z2 === 0 && prefs.c5 === 1 && prefs.z1 === undefined, 'the link\'s run has a store of its own: ' + JSON.stringify(prefs));
  prefs = await prefsAt(['--scene', 'Splash']);
  check(prefs.z2 === undefined && prefs.c5 === undefined, 'a scratch store is fresh at every load: ' + JSON.stringify(prefs));
  for (const dir of ['/store', 'store/../store/', '/store/more']) {
    const text = await refusal(['--data-dir', dir, '--pref', 'z2=int:0']);
    check(text.includes('--data-dir ' + dir + ': progress cannot be kept there (the player\'s own progress'),
      'the player\'s folder cannot be named: ' + text);
  }
  for (const [option, value] of [['--input', 'data:text/plain,@0.1%20quit'], ['--input', 'http://localhost:9/drive.txt'],
    ['--input', '/\\localhost:9/drive.txt'], ['--assets', '//localhost:9/assets'], ['--assets', 'blob:' + base + 'x']]) {
    const text = await refusal([option, value]);
    check(text.includes(option + ' ' + value + ': only this site\'s own files can be fetched'), option + ' ' + value + ' is refused: ' + text);
  }
  // The game's own refusals are on the page too, without its usage text.
  for (const [words, says] of [[['--input', 'scripts/none.txt'], 'cannot read the input script \'scripts/none.txt\''],
    [['--fps', 'abc'], '--fps expects a whole number from 1 to 1000, got \'abc\'']]) {
    const text = await refusal(words);
    check(text.includes(says) && !text.includes('usage'), words.join(' ') + ' is refused on the page: ' + text);
  }
  prefs = await prefsAt([]);
  check(prefs.z1 === 1234 && prefs.z2 === 6 && prefs.c5 === undefined, 'the player\'s store is as it was: ' + JSON.stringify(prefs));
  await g.page.close();
}

// IndexedDB failing as it does in a browser: its first `opens` opens, or
// every open in the page's first `untilMs`, fail with an error event, as a
// busy, blocked or cleaned store does; 'throw': every open throws, as some
// private modes do; 'none': there is no IndexedDB at all.
const FAILING_INDEXEDDB = (how) => {
  if (how === 'none') {
    Object.defineProperty(window, 'indexedDB', { get: () => undefined, configurable: true });
    return;
  }
  const open = IDBFactory.prototype.open;
  let left = how.opens;
  IDBFactory.prototype.open = function(...args) {
    if (how === 'throw') throw new DOMException('The operation is insecure.', 'SecurityError');
    if (how.untilMs ? performance.now() > how.untilMs : left-- <= 0) return open.apply(this, args);
    const request = { result: undefined, error: null, readyState: 'pending' };
    setTimeout(() => {
      request.readyState = 'done';
      request.error = new DOMException('The store is busy', 'UnknownError');
      if (request.onerror) request.onerror.call(request, { target: request, preventDefault() {} });
    }, 20);
    return request;
  };
};
const notice = (g) => g.page.evaluate(() => ({
  shown: document.getElementById('notice').className === 'shown',
  text: document.getElementById('notice').textContent,
}));

// A store IndexedDB cannot read is never written over: the read is tried
// again, and when it keeps failing the game plays on a copy in memory and
// says so; without IndexedDB, or with one that throws, the game plays and
// says once that progress will not be kept in this browser mode; writes
// IndexedDB refuses wait, are told of once, and are saved when it takes them.
async function failingIndexedDbCostsNothing(browser, base) {
  const seed = await seedPlayerStore(browser, base, ['z1=float:1234', 'z2=int:6']);
  await seed.page.close();
  const plain = pageUrl(base, []);
  const storedPrefs = async () => {
    const g = await GamePage.open(browser, plain);
    const prefs = (await g.scene('Splash')).prefs;
    await g.page.close();
    return prefs;
  };

  // Two failed opens, then the store reads: the progress is there, nothing to tell.
  let g = await GamePage.open(browser, plain, PHONE, [FAILING_INDEXEDDB, { opens: 2 }]);
  let s = await g.scene('Menu');
  check(s.prefs.z1 === 1234 && s.prefs.z2 === 6, 'the store is read at the third try: ' + JSON.stringify(s.prefs));
  check(g.log.filter((l) => l.includes('trying again')).length === 2, 'two tries failed: ' + g.log.filter((l) => l.includes('[prefs]')));
  check(!(await notice(g)).text, 'a store read in the end needs no notice');
  await g.page.close();

  // IndexedDB fails for longer than the tries take, then works again: the game plays in memory,
  // says so, and a change made once IndexedDB works again is not written over the saved store.
  g = await GamePage.open(browser, plain, PHONE, [FAILING_INDEXEDDB, { untilMs: 6000 }]);
  s = await g.scene('Menu');
  check(s.prefs.z1 === undefined, 'an unread store starts empty in memory: ' + JSON.stringify(s.prefs));
  await until('the notice', async () => (await notice(g)).shown, 10000);
  check(/could not be read just now/.test((await notice(g)).text), 'the notice says so: ' + (await notice(g)).text);
  await g.shot('notice-unread');
  const sound = s.prefs.Sound;
  await until('IndexedDB to work again', () => g.page.evaluate(() => performance.now() > 6500), 20000);
  await g.tap('SwitchSound');
  await until('the switch to store', async () => (await g.state()).prefs.Sound !== sound);
  await g.tapTo('Play', 'ModeSelection');
  check(!(await g.page.evaluate(() => window.ridgeline.saved())), 'a store in memory is not reported as saved');
  await g.page.close();
  const after = await storedPrefs();
  check(after.z1 === 1234 && after.z2 === 6 && after.Sound === sound, 'the saved store is as it was: ' + JSON.stringify(after));

  // No IndexedDB, or one that throws at every open: the game plays, and says why once.
  for (const mode of ['none', 'throw']) {
    g = await GamePage.open(browser, plain, PHONE, [FAILING_INDEXEDDB, mode]);
    await g.scene('Menu');
    await until('the notice', async () => (await notice(g)).shown, 10000);
    const n = await notice(g);
    check(/progress will not be kept/.test(n.text) && /browser mode/.test(n.text), mode + ': the notice says progress is not kept: ' + n.text);
    await g.shot('notice-' + mode);
    await g.tapTo('Play', 'ModeSelection');
    check((await g.exitCode()) === null, mode + ': the game plays on');
    await g.page.close();
  }

  // IndexedDB refuses the writes for a while: the game says once that progress can't be saved
  // right now, keeps the change and saves it once IndexedDB takes it.
  g = await GamePage.open(browser, plain, PHONE, () => {
    const transaction = IDBDatabase.prototype.transaction;
    IDBDatabase.prototype.transaction = function(names, mode, ...rest) {
      if (mode === 'readwrite' && window.refuseWrites) throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
      return transaction.call(this, names, mode, ...rest);
    };
  });
  s = await g.scene('Menu');
  await g.page.evaluate(() => { window.refuseWrites = true; });
  const before = s.prefs.Sound;
  await g.tap('SwitchSound');
  s = await until('the notice in the game', async () => { const t = await g.state(); return t.notice && t; }, 20000);
  check(/can't be saved right now/.test(s.notice) && s.prefs.Sound !== before, 'the game says the switch waits: ' + s.notice);
  await g.shot('notice-held-back');
  check(!(await g.page.evaluate(() => window.ridgeline.saved())), 'a refused write is not reported as saved');
  await g.page.evaluate(() => { window.refuseWrites = false; });
  await until('the waiting change to be saved', () => g.page.evaluate(() => window.ridgeline.saved()), 20000);
  await g.page.close();
  const kept = await storedPrefs();
  check(kept.Sound !== before && kept.z1 === 1234, 'the change that waited is stored: ' + JSON.stringify(kept));
}

// A crash straight after a diamond: how much of it a reload still has. The
// diamond's write starts in the same moment as the game stores it, a little
// after its log line; a crash that lands before then may take the diamond
// with it, one after it never does, and 5 ms after the log line the write is
// always under way. The page tells the test when a write to IndexedDB is
// started (a line from a wrapped commit) so the two are told apart at 0 ms.
const TELL_COMMITS = () => {
  const commit = IDBTransaction.prototype.commit;
  IDBTransaction.prototype.commit = function(...args) {
    const r = commit.apply(this, args);
    console.debug('[test] IndexedDB write started');
    return r;
  };
};

async function aDiamondSurvivesACrash(browser, base) {
  const dir = path.join(site, 'automation');
  fs.mkdirSync(dir, { recursive: true });
  fs.writeFileSync(path.join(dir, 'diamond.txt'), '@0.05 teleport Diamond1\n');
  const small = { width: 480, height: 300, deviceScaleFactor: 1 };
  try {
    const lost = [];
    for (const ms of [0, 5, 20, 50]) {
      const store = '/crash-' + ms;
      const g = await GamePage.open(browser, null, small, TELL_COMMITS);
      let picked = null, writing = false, started = false;
      const crashed = new Promise((resolve) => {
        g.page.on('console', (m) => {
          if (m.text() === '[test] IndexedDB write started') { writing = picked !== null; return; }
          const found = /^Daimond Score: (.*)$/.exec(m.text());
          if (!found || picked !== null) return;
          picked = Number(found[1]);
          setTimeout(() => { started = writing; g.cdp.send('Page.crash').catch(() => {}); resolve(); }, ms);
        });
      });
      await g.page.goto(pageUrl(base, ['--data-dir', store, '--scene', 'Traffic', '--set', 'sv_gameModeSelected=Traffic',
        '--input', 'automation/diamond.txt', '--seconds', '60']));
      await Promise.race([crashed, sleep(120000)]);
      check(picked !== null, 'the vehicle picked up the diamond');
      await g.page.close().catch(() => {});
      const back = await GamePage.open(browser, pageUrl(base, ['--data-dir', store]), small);
      const kept = (await back.scene('Splash')).prefs.z1 || 0;
      await back.page.close();
      console.log(`  a crash ${ms} ms after a diamond of ${picked}, its write ${started ? 'started' : 'not yet seen'}: ` +
        (kept === picked ? 'nothing lost' : 'stored ' + kept));
      // The write starts at once: from 5 ms on it is always under way.
      if (kept !== picked && (started || ms > 0)) lost.push(ms + ' ms');
    }
    check(!lost.length, 'a diamond survives a crash once its write has started, and from 5 ms after it; lost at ' + lost.join(', '));
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

// The open world driven by what a page gets from keys and from a gamepad (a
// faked one: headless Chromium has none), each on its own.
const FAKE_PAD = () => {
  const pad = { id: 'Test pad', index: 0, connected: true, mapping: 'standard', timestamp: 0,
    axes: [0, 0, 0, 0], buttons: Array.from({ length: 17 }, () => ({ pressed: false, touched: false, value: 0 })) };
  window.testPad = pad;
  navigator.getGamepads = () => { pad.timestamp = performance.now(); return [pad, null, null, null]; };
};
const heading = (s) => Math.atan2(s.player.forward[0], s.player.forward[2]) * 180 / Math.PI;
const turned = (a, b) => { let d = heading(b) - heading(a); while (d > 180) d -= 360; while (d < -180) d += 360; return d; };

async function drivenByKeysAndGamepad(browser, base) {
  const words = ['--scene', 'FreeRoam', '--set', 'sv_gameModeSelected=FreeRoam', '--set', 'sv_btnController=true'];
  const g = await GamePage.open(browser, pageUrl(base, words), PHONE, FAKE_PAD);
  await g.scene('FreeRoam', 90000);
  await until('the vehicle in the open world', async () => (await g.state()).player);
  await g.gameSeconds(1);
  const key = (type, code, keyCode) => g.cdp.send('Input.dispatchKeyEvent', { type, code, key: code, windowsVirtualKeyCode: keyCode });
  // Up held, then left as well.
  await key('keyDown', 'ArrowUp', 38);
  await g.gameSeconds(2);
  const rolling = await g.state();
  await key('keyDown', 'ArrowLeft', 37);
  await g.gameSeconds(1.5);
  const left = await g.state();
  await key('keyUp', 'ArrowLeft', 37);
  await key('keyUp', 'ArrowUp', 38);
  check(rolling.player.speed > 1, 'the up key drives the vehicle (speed ' + rolling.player.speed + ')');
  check(turned(rolling, left) < -5, 'the left key turns it left (' + turned(rolling, left).toFixed(1) + ' degrees)');
  // The vehicle brought to a stop by the down key, then the pad's right trigger and stick.
  await key('keyDown', 'ArrowDown', 40);
  await until('the vehicle to stop', async () => Math.abs((await g.state()).player.speed) < 0.5);
  await key('keyUp', 'ArrowDown', 40);
  const still = await g.state();
  await g.page.evaluate(() => { window.testPad.buttons[7] = { pressed: true, touched: true, value: 1 }; });
  await g.gameSeconds(2);
  const padRolling = await g.state();
  await g.page.evaluate(() => { window.testPad.axes[0] = 1; });
  await g.gameSeconds(1.5);
  const right = await g.state();
  await g.page.evaluate(() => { window.testPad.axes[0] = 0; window.testPad.buttons[7] = { pressed: false, touched: false, value: 0 }; });
  check(padRolling.player.speed > 1, 'the right trigger drives the vehicle (speed ' + padRolling.player.speed + ')');
  const moved = Math.hypot(padRolling.player.position[0] - still.player.position[0], padRolling.player.position[2] - still.player.position[2]);
  check(moved > 1, 'the vehicle moves by the trigger (' + moved.toFixed(2) + ' m)');
  check(turned(padRolling, right) > 5, 'the stick turns it right (' + turned(padRolling, right).toFixed(1) + ' degrees)');
  await g.page.close();
}

// Browsers start a page's sound only after a touch: the game's sound waits
// for the first one; where there is no Web Audio at all, one log line says so.
// Headless Chromium lets every page sound at once, so the page gets a sound
// context that starts held, as a phone's does, until the page resumes it.
const HELD_SOUND = () => {
  const Real = window.AudioContext;
  window.AudioContext = class extends Real {
    constructor(...a) { super(...a); this.suspend(); }
  };
};

async function soundStartsOnTheFirstTouch(browser, base) {
  const g = await GamePage.open(browser, pageUrl(base, []), PHONE, HELD_SOUND);
  await g.scene('Menu');
  const audio = () => g.page.evaluate(() => RlAudio.ctx && RlAudio.ctx.state);
  await g.gameSeconds(0.5);
  check((await audio()) === 'suspended', 'no sound before a touch (' + (await audio()) + ')');
  await g.tapTo('Play', 'ModeSelection');
  await until('the sound to start after the first touch', async () => (await audio()) === 'running', 5000);
  await untilHeard(g.page, 'the menu music heard after the first touch', (h) => h.playing.menu_music === 1 && h.level > 0.01);
  await g.page.close();

  // A taken diamond buzzes the phone once, a short tick; the page's vibration is recorded.
  const script = path.join(site, 'buzz.txt');
  fs.writeFileSync(script, '@0.5 teleport Diamond1\n');
  try {
    const buzz = await GamePage.open(browser, pageUrl(base, ['--scene', 'Traffic', '--set', 'sv_gameModeSelected=Traffic',
      '--set', 'sv_btnController=true', '--input', 'buzz.txt', '--seconds', '30']), PHONE, () => {
      window.testBuzzes = [];
      navigator.vibrate = (ms) => { window.testBuzzes.push(ms); return true; };
    });
    const buzzes = await until('the diamond to buzz', async () => {
      const b = await buzz.page.evaluate(() => window.testBuzzes);
      return b && b.length ? b : null;
    }, 30000);
    check(buzzes.length === 1 && buzzes[0] > 10 && buzzes[0] < 60, 'one short buzz for the diamond: ' + JSON.stringify(buzzes));
    await buzz.page.close();
  } finally {
    fs.rmSync(script, { force: true });
  }

  const silent = await GamePage.open(browser, pageUrl(base, []), PHONE, () => { window.AudioContext = undefined; window.webkitAudioContext = undefined; });
  await silent.scene('Menu');
  await silent.tapTo('Play', 'ModeSelection');
  const lines = silent.log.filter((l) => l.includes('[audio]'));
  check(lines.length === 1 && lines[0] === '[audio] this browser offers no Web Audio; running silent',
    'one log line says the game runs silent: ' + JSON.stringify(lines));
  check((await silent.exitCode()) === null, 'the silent game plays on');
  await silent.page.close();
}

// Race your best and pass it on: a stunt course won (by the automation's drive along its route),
// its best run stored and kept to the drive within a tenth of a metre, the next try raced
// against its ghost (the ghost's pose read from the state record against the run), the run
// shared as an address, watched by the native game, and opened in a fresh browser profile whose
// player's progress it never touches; a run of the native game watched in the browser, and a
// run of another version refused on the page.
async function aRunRacedAndShared(browser, base) {
  const dir = path.join(site, 'automation');
  fs.mkdirSync(dir, { recursive: true });
  fs.writeFileSync(path.join(dir, 'ghost.txt'), '@1.2 drive-along Route 40\n');
  const course = ['--scene', 'LoadingScene', '--set', 'sv_LoadScene=StuntScene01', '--set', 'sv_levelName=StuntScene01',
    '--set', 'sv_levelTypeStunt=true'];
  const small = { width: 640, height: 400, deviceScaleFactor: 1 };
  const tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'ridgeline-ghost-'));
  // With RL_WEB_SHOTS=DIR, the win page and the race kept as pictures, taken at once (the race does not wait).
  let keep = async () => {};
  try {
    const g = await GamePage.open(browser, pageUrl(base, [...course, '--data-dir', '/ghost', '--input', 'automation/ghost.txt']), small);
    await g.scene('StuntScene01', 90000);
    if (process.env.RL_WEB_SHOTS) {
      fs.mkdirSync(process.env.RL_WEB_SHOTS, { recursive: true });
      keep = (name) => g.page.screenshot({ type: 'png', path: path.join(process.env.RL_WEB_SHOTS, name + '.png') });
    }
    const drive = [];
    const won = await until('the course won', async () => {
      const s = await g.state();
      // The try's step is the last pose recorded; the vehicle stands where the next one will be.
      if (s.run && s.player) drive.push([s.run.step + 1, s.player.position]);
      return s.state.sv_levelComplete && s;
    }, 180000);
    await until('the best run stored', async () => (await g.state()).bestRuns.Level1);
    const best = (await g.state()).bestRuns.Level1;
    const run = readRun(runBytesOf(best.address));
    check(run.steps === best.steps && run.level === 'Level1', 'the best run is the course\'s: ' + JSON.stringify(best));
    const strayed = Math.max(...drive.map(([step, p]) => distance(positionAt(run, step), p)));
    check(drive.length > 5 && strayed < 0.1, `the run keeps to the drive: ${strayed.toFixed(3)} m at most over ${drive.length} looks`);
    const timeKey = Object.keys(won.prefs).find((k) => k.startsWith('BestTime_'));
    console.log(`  run ${best.seconds.toFixed(2)} s, ${best.bytes} bytes, ${best.keys} keys; address ${best.address.length} characters` +
      (timeKey ? `; ${timeKey} ${won.prefs[timeKey]}` : ''));

    // Shared from the win page: the address the page hands to the share sheet or the clipboard.
    await keep('ghost-won');
    await g.tap('Btn_ShareRun');
    const address = await until('the run shared', () => g.page.evaluate(() => window.ridgeline.lastShare));
    check(address.startsWith(base + 'index.html?run=') && address.length < 4000, 'the share address is this page\'s and short: ' + address.length);

    // The next try, raced against the ghost.
    await g.tap('Btn_RaceBest');
    const ghostAt = [];
    const raced = await until('the ghost to finish', async () => {
      const s = await g.state();
      if (s.ghost && !s.ghost.finished) ghostAt.push([s.ghost.step, s.ghost.position]);
      if (ghostAt.length === 8) await keep('ghost-race');
      return s.ghost && s.ghost.finished && s;
    }, 120000);
    const off = Math.max(...ghostAt.map(([step, p]) => distance(positionAt(run, step + 1), p)));
    check(ghostAt.length > 5 && off < 0.02, `the ghost drives the run: ${off.toFixed(3)} m off at most over ${ghostAt.length} looks`);
    check(raced.ghost.runSteps === run.steps, 'the ghost finishes the best run\'s length');

    // Watched by the native game.
    execFileSync(native, ['--headless', '--quiet', '--replay-url', address, '--state', path.join(tmp, 'watched.json')]);
    const watched = JSON.parse(fs.readFileSync(path.join(tmp, 'watched.json'), 'utf8'));
    check(watched.ghost && watched.ghost.finished && watched.ghost.runSteps === run.steps,
      'the native game watches the browser\'s run to its end: ' + JSON.stringify(watched.ghost));
    await g.page.close();

    // A run of the native game for the browser, its address on this page.
    fs.writeFileSync(path.join(tmp, 'drive.txt'), '@1.2 drive-along Route 40\n');
    execFileSync(native, ['--headless', '--quiet', ...course, '--data-dir', tmp, '--input', path.join(tmp, 'drive.txt'),
      '--share-page', base + 'index.html', '--state', path.join(tmp, 'native.json')]);
    const nativeRun = JSON.parse(fs.readFileSync(path.join(tmp, 'native.json'), 'utf8')).bestRuns.Level1;

    // Another player, in a fresh profile with progress of their own.
    const other = await launch();
    try {
      const h = await seedPlayerStore(other, base, ['z1=float:1234', 'z2=int:6']);
      const watch = async (link, want) => {
        await h.page.goto(link);
        await h.scene('StuntScene01', 90000);
        const seen = [];
        await until('the ghost to drive', async () => {
          const s = await h.state();
          if (s.ghost) seen.push([s.ghost.step, s.ghost.position]);
          return seen.length >= 4;
        }, 60000);
        const wrong = Math.max(...seen.map(([step, p]) => distance(positionAt(want, step + 1), p)));
        check(wrong < 0.02, `the shared run drives as it was recorded: ${wrong.toFixed(3)} m off`);
        check(h.log.some((l) => l.startsWith('[ghost] Watching a run of Level1')), 'the game says it plays a shared run');
      };
      await watch(address, run);
      await watch(nativeRun.address, readRun(runBytesOf(nativeRun.address)));
      const old = base + 'index.html?run=' + toBase64url(withVersion(runBytesOf(address), '0.9.0'));
      await h.page.goto(old);
      await until('the old run to be refused', () => h.page.evaluate(() => window.ridgeline && window.ridgeline.exitCode === 2));
      const text = await h.page.evaluate(() => document.getElementById('message').textContent);
      check(text.includes('recorded by version 0.9.0') && text.includes('cannot be shown'), 'the page says why: ' + text);
      await h.page.goto(pageUrl(base, []));
      const prefs = (await h.scene('Splash')).prefs;
      check(prefs.z1 === 1234 && prefs.z2 === 6 && Object.keys(prefs).every((k) => !k.startsWith('BestTime_')),
        'the player\'s own progress is untouched: ' + JSON.stringify(prefs));
      check(Object.keys((await h.state()).bestRuns).length === 0, 'and no run was kept for them');
      await h.page.close();
    } finally {
      await other.close();
    }
  } finally {
    fs.rmSync(tmp, { recursive: true, force: true });
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

// The screens a phone player meets in the menus and the open
// world, at a phone's size (844 x 390 at three device pixels a CSS pixel),
// each kept as a screenshot (build/web-screenshots, or RL_WEB_SHOTS): only
// buttons that act, a refused drive that says why, settings without the
// resolution a browser does not offer, the scheme readout, the cliff at the
// world's edge, and the card that asks for the phone to be turned.
async function phoneScreens(browser, base) {
  const dir = process.env.RL_WEB_SHOTS || path.join(site, '..', 'web-screenshots');
  fs.mkdirSync(dir, { recursive: true });
  const names = (s) => s.ui.map((e) => e.name);
  // What the player sees now, kept and checked to be drawn.
  const keep = async (page, name) => {
    const png = await page.screenshot({ type: 'png', path: path.join(dir, name + '.png') });
    const v = variety(decodePng(Buffer.from(png)));
    check(v.colours > 200 && v.notBackground > 0.3, name + ' is drawn (' + JSON.stringify(v) + ')');
  };
  const g = await GamePage.open(browser, pageUrl(base, ['--scene', 'MainMenu']));
  await g.scene('MainMenu');
  await g.tap('Btn_Traffic');
  await g.where('Btn_Car05');
  await g.gameSeconds(1.2);
  await keep(g.page, 'MainMenu-Selection-844x390');
  let s = await g.state();
  for (const idle of ['Btn_Start', 'Btn_Levels', 'Btn_MoreGames', 'Btn_slideUp', 'Btn_slideDown'])
    check(!names(s).includes(idle), idle + ' does nothing and is not offered');
  await g.tap('Btn_Car05');
  await g.gameSeconds(0.3);
  await g.tap('Btn_Drive');
  await until('the reason of the refused drive', async () => {
    const t = (await g.state()).ui.find((e) => e.name === 'DriveNoticeText');
    return t && t.text === 'Drive 50 km to unlock';
  }, 20000);
  await keep(g.page, 'MainMenu-LockedDrive-844x390');
  check((await g.state()).scene === 'MainMenu', 'the locked vehicle does not start');
  await g.tap('Btn_Settings');
  await g.where('Quality');
  await g.gameSeconds(1.2);
  await keep(g.page, 'MainMenu-Settings-844x390');
  s = await g.state();
  check(names(s).includes('Shaft') && !names(s).includes('Resolution'),
    'the settings offer no resolution in a browser: ' + names(s).filter((n) => /Resolution|Quality|Shaft/.test(n)));
  // Turned to portrait: the page turns the canvas and asks for the phone to be turned.
  const turn = () => g.page.evaluate(() => {
    const e = document.getElementById('turn');
    return getComputedStyle(e).display !== 'none' && e.textContent.includes('Turn your phone');
  });
  check(!(await turn()), 'no hint in landscape');
  await g.page.setViewport({ width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
  await until('the hint to turn the phone', turn, 10000);
  await g.gameSeconds(0.3);
  await keep(g.page, 'MainMenu-Portrait-390x844');
  await g.page.setViewport(PHONE);
  await until('the hint to go in landscape', async () => !(await turn()), 10000);
  await g.page.close();

  // The button-based vehicle selection: the same meadow, and a refused drive that says why.
  const c = await GamePage.open(browser, pageUrl(base, ['--scene', 'CarSelection']));
  await c.scene('CarSelection');
  await c.where('Car10');
  await c.tap('Car10');
  await c.gameSeconds(0.3);
  await c.tap('Drive');
  await until('the reason of the refused drive', async () => {
    const t = (await c.state()).ui.find((e) => e.name === 'DriveNoticeText');
    return t && t.text === 'Drive 1450 km to unlock';
  }, 20000);
  await keep(c.page, 'CarSelection-LockedDrive-844x390');
  await c.page.close();

  // The open world with the scheme readout, driven out to see the cliff.
  const script = '@0.5 tap TutorialOverlay\n+0.3 teleport Diamond13\n+0.2 hold CarAccelerator 5\n';
  const auto = path.join(site, 'automation');
  fs.mkdirSync(auto, { recursive: true });
  fs.writeFileSync(path.join(auto, 'edge.txt'), script);
  try {
    const w = await GamePage.open(browser, pageUrl(base, ['--scene', 'FreeRoam', '--set', 'sv_btnController=true',
      '--input', 'automation/edge.txt']));
    await w.scene('FreeRoam', 90000);
    await until('the drive out', async () => (await w.state()).time > 6, 120000);
    const t = (await w.state()).ui.find((e) => e.name === 'SchemeName');
    check(t && t.text === 'BUTTONS', 'the readout names the scheme in force: ' + JSON.stringify(t));
    await keep(w.page, 'FreeRoam-WorldEdge-844x390');
    await w.page.close();
  } finally {
    fs.rmSync(auto, { recursive: true, force: true });
  }
}

const JOURNEYS = [
  ['a stunt course won by touch from the splash, kept after a reload', aStuntCourseWonByTouch],
  ['an address never touches the player\'s store; only this site\'s files are fetched', anAddressNeverTouchesThePlayersStore],
  ['a failing IndexedDB costs no saved progress and is told on the screen', failingIndexedDbCostsNothing],
  ['a diamond survives a crash straight after it', aDiamondSurvivesACrash],
  ['a --data-dir store is kept in IndexedDB; the game\'s own folders are refused', aDataDirIsKeptInIndexedDb],
  ['driven by keys and by a gamepad', drivenByKeysAndGamepad],
  ['sound starts on the first touch and a diamond buzzes, or one line says there is none', soundStartsOnTheFirstTouch],
  ['menus to a drive by touch, two fingers at once, not blank', menusToADrive],
  ['a reload keeps every returned write; a mouse click is one click', reloadKeepsProgress],
  ['a second tab on the same store is refused, one on another store plays', secondTabRefused],
  ['a scripted run matches the native game', automationMatchesNative],
  ['a won course raced against its ghost and shared as a link', aRunRacedAndShared],
  ['the menus and the open world at a phone\'s size, kept as screenshots', phoneScreens],
  ['the guide arrow, the level clock and the result pages at phone size', guideClockAndResultPages],
];

(async () => {
  const { server, url } = await startServer(site);
  let failed = 0;
  const only = process.env.RL_WEB_JOURNEY;
  for (const [name, run] of JOURNEYS) {
    if (only && !name.includes(only)) continue;
    // A fresh browser profile per journey: nothing stored carries from one to the next.
    const browser = await launch();
    const t0 = Date.now();
    try {
      await run(browser, url);
      console.log(`ok      ${name} (${((Date.now() - t0) / 1000).toFixed(1)} s)`);
    } catch (e) {
      failed++;
      console.log(`FAILED  ${name}: ${e.message}`);
    } finally {
      await browser.close();
    }
  }
  server.close();
  process.exit(failed);
})();
