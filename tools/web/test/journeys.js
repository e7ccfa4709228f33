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

const [site = 'build/web', native = 'build/release/ridgeline'] = process.argv.slice(2);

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
  // Two fingers at once: the pedal held while the other steers.
  const pedal = await g.down('CarAccelerator');
  await g.gameSeconds(1.5);
  const before = await g.state();
  const steer = await g.down('SteerLeft');
  await g.gameSeconds(1.5);
  const after = await g.state();
  await g.up(steer);
  await g.up(pedal);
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
  check(backing[0] === 844 * 2 && backing[1] === 390 * 2, 'the backing store is capped at twice the CSS pixels (' + backing + ')');
  await g.page.close();
}

async function reloadKeepsProgress(browser, base) {
  // A write the game returned from, then a reload straight after it.
  const g = await GamePage.open(browser, pageUrl(base, ['--pref', 'Quality=int:2', '--pref', 'sv_webCheck=string:kept']));
  await g.scene('Splash');
  await g.page.reload();
  await g.scene('Splash');
  let s = await g.state();
  check(s.prefs.Quality === 2 && s.prefs.sv_webCheck === 'kept', 'the reloaded page has the stored values: ' + JSON.stringify(s.prefs));
  // And a write made by a touch in the game: the sound switch.
  await g.scene('Menu');
  const sound = s.prefs.Sound;
  await g.tap('SwitchSound');
  await until('the switch to store', async () => { const t = await g.state(); return t.prefs.Sound !== sound; });
  await g.page.reload();
  await g.scene('Splash');
  s = await g.state();
  check(s.prefs.Sound !== sound, 'the switched sound setting survives a reload (' + sound + ' then ' + s.prefs.Sound + ')');
  await g.page.close();
}

async function secondTabRefused(browser, base) {
  const first = await GamePage.open(browser, pageUrl(base, []));
  await first.scene('Splash');
  const second = await GamePage.open(browser, pageUrl(base, []));
  await until('the second tab to be refused', () => second.page.evaluate(() => window.ridgeline && window.ridgeline.exitCode === 5));
  const text = await second.page.evaluate(() => document.getElementById('message').textContent);
  check(/already open in another tab/.test(text), 'the second tab says why: ' + text);
  check((await first.exitCode()) === null, 'the first tab plays on');
  await first.page.close();
  await second.page.reload();
  await second.scene('Splash');
  await second.page.close();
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

const JOURNEYS = [
  ['a --data-dir store is kept in IndexedDB; the game\'s own folders are refused', aDataDirIsKeptInIndexedDb],
  ['menus to a drive by touch, two fingers at once, not blank', menusToADrive],
  ['a reload keeps every returned write', reloadKeepsProgress],
  ['a second tab is refused', secondTabRefused],
  ['a scripted run matches the native game', automationMatchesNative],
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
