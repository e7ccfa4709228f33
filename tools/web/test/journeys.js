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

const [site = 'build/web', native = 'build/release/ridgeline'] = process.argv.slice(2);
const PHONE = { width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: true };
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

function check(ok, what) { if (!ok) throw new Error(what); }

async function until(what, fn, ms = 60000) {
  const end = Date.now() + ms;
  for (;;) {
    const v = await fn();
    if (v) return v;
    if (Date.now() > end) throw new Error('timed out waiting for ' + what);
    await sleep(50);
  }
}

// A game page with its fingers: touches by CDP, the game read through window.ridgeline.
class GamePage {
  constructor(page, cdp) { this.page = page; this.cdp = cdp; this.fingers = new Map(); this.next = 1; }
  static async open(browser, url, viewport = PHONE) {
    const page = await browser.newPage();
    await page.setViewport(viewport);
    page.on('pageerror', (e) => console.log('  page error:', e.message));
    const g = new GamePage(page, await page.createCDPSession());
    if (url) await page.goto(url);
    return g;
  }
  state() { return this.page.evaluate(() => { const s = window.ridgeline.state(); return s === 'null' ? null : JSON.parse(s); }); }
  exitCode() { return this.page.evaluate(() => window.ridgeline.exitCode); }
  async scene(name, ms) { return until('scene ' + name, async () => { const s = await this.state(); return s && s.scene === name && s; }, ms); }
  // Where the named button is, once it has stopped sliding in: the same place
  // a few frames apart (a slow frame rate shows one frame to many reads).
  async where(name, ms = 15000) {
    const look = () => this.page.evaluate((n) => {
      const s = window.ridgeline.state();
      return { at: window.ridgeline.where(n), frame: s === 'null' ? 0 : JSON.parse(s).frame };
    }, name);
    return until('a still button named ' + name, async () => {
      const a = await look();
      if (!a.at) return null;
      let b = a;
      while (b.frame < a.frame + 3) { await sleep(30); b = await look(); if (!b.at) return null; }
      return Math.abs(a.at.x - b.at.x) < 0.5 && Math.abs(a.at.y - b.at.y) < 0.5 && b.at;
    }, ms);
  }
  points() { return [...this.fingers.entries()].map(([id, p]) => ({ x: p.x, y: p.y, id })); }
  async down(name) {
    const p = await this.where(name);
    const id = this.next++;
    this.fingers.set(id, p);
    await this.cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: this.points() });
    return id;
  }
  async up(id) {
    this.fingers.delete(id);
    await this.cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: this.points() });
  }
  // Waits for `seconds` of the game's own time: a slow machine draws fewer frames, not faster ones.
  async gameSeconds(seconds) {
    const from = (await this.state()).time;
    await until(seconds + ' s of game time', async () => (await this.state()).time >= from + seconds, 120000);
  }
  async tap(name) { const id = await this.down(name); await sleep(120); await this.up(id); }
  // A menu tap that must lead to `scene`: tapped again if nothing changed, as a
  // player would when a first touch lands while the screen is still settling.
  async tapTo(name, scene, tries = 4) {
    for (let i = 1; ; i++) {
      const now = await this.state();
      if (now && now.scene === scene) return now;
      await this.tap(name);
      try { return await this.scene(scene, 15000); } catch (e) { if (i >= tries) throw e; }
    }
  }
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

const JOURNEYS = [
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
