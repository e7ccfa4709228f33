// A game page in headless Chromium with a phone's fingers: touches sent by
// CDP as a touch screen sends them, the game read through window.ridgeline,
// and the drives the journeys make with the on-screen controls.
'use strict';
const fs = require('fs');
const path = require('path');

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
  // `before` runs in the page before any of its own scripts (to take a browser facility away or fake
  // one), at every load of the page: a function, or [function, ...its arguments].
  static async open(browser, url, viewport = PHONE, before = null) {
    const page = await browser.newPage();
    await page.setViewport(viewport);
    page.on('pageerror', (e) => console.log('  page error:', e.message));
    const g = new GamePage(page, await page.createCDPSession());
    // The game's log lines as the page's console has them.
    g.log = [];
    page.on('console', (m) => g.log.push(m.text()));
    if (before) await page.evaluateOnNewDocument(...(Array.isArray(before) ? before : [before]));
    if (url) await page.goto(url);
    return g;
  }
  // With RL_WEB_SHOTS=DIR, what the player sees at a step of the journey, kept as DIR/NAME.png.
  async shot(name) {
    const dir = process.env.RL_WEB_SHOTS;
    if (!dir) return;
    fs.mkdirSync(dir, { recursive: true });
    await this.gameSeconds(1.2);  // panels and buttons done sliding in
    await this.page.screenshot({ type: 'png', path: path.join(dir, name + '.png') });
  }
  state() { return this.page.evaluate(() => { const s = window.ridgeline.state(); return s === 'null' ? null : JSON.parse(s); }); }
  exitCode() { return this.page.evaluate(() => window.ridgeline.exitCode); }
  async scene(name, ms) { return until('scene ' + name, async () => { const s = await this.state(); return s && s.scene === name && s; }, ms); }
  // Where the named button is, once it has stopped sliding in: the same place
  // a few frames apart (a slow frame rate shows one frame to many reads).
  async where(name, ms = 40000) {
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
  // CDP lifts the points a touch end lists (none listed: every finger), not those left out.
  async up(id) {
    const p = this.fingers.get(id);
    this.fingers.delete(id);
    await this.cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [{ x: p.x, y: p.y, id }] });
  }
  // Waits for `seconds` of the game's own time: a slow machine draws fewer frames, not faster ones.
  async gameSeconds(seconds) {
    const from = (await this.state()).time;
    await until(seconds + ' s of game time', async () => (await this.state()).time >= from + seconds, 120000);
  }
  async tap(name) { const id = await this.down(name); await sleep(120); await this.up(id); }
  // A finger kept on a control by name (the controls stay put while driving, so
  // their places are looked up once): true holds it, false lets go.
  async hold(name, on) {
    this.held = this.held || new Map();
    this.places = this.places || new Map();
    if (on === this.held.has(name)) return;
    if (!on) { const id = this.held.get(name); this.held.delete(name); await this.up(id); return; }
    if (!this.places.has(name)) this.places.set(name, await this.where(name));
    const id = this.next++;
    this.fingers.set(id, this.places.get(name));
    this.held.set(name, id);
    await this.cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: this.points() });
  }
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
  // A finger on the steering wheel (the ui record's "SteeringWheel"), turned
  // to `steering` (-1 full left .. 1 full right): it goes down at the top of
  // the wheel and moves round its rim, clockwise to steer right. A move never
  // crosses the top in one step, where the wheel could not tell the way round.
  async wheel(steering) {
    if (steering === null) {
      if (this.wheelFinger) { const id = this.wheelFinger.id; this.wheelFinger = null; await this.up(id); }
      return;
    }
    if (!this.wheelFinger) {
      const s = await this.state();
      const e = s.ui.find((u) => u.name === 'SteeringWheel');
      check(e, 'the steering wheel is on the screen');
      const k = await this.page.evaluate(() => { const c = document.getElementById('canvas'); return c.getBoundingClientRect().width / c.width; });
      const size = Math.min(e.rect[2], e.rect[3]) * k;
      this.wheelFinger = { id: this.next++, angle: 0, centre: { x: (e.rect[0] + e.rect[2] / 2) * k, y: (e.rect[1] + e.rect[3] / 2) * k }, r: 0.3 * size };
      this.fingers.set(this.wheelFinger.id, this.rim(0));
      await this.cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: this.points() });
    }
    const w = this.wheelFinger, to = Math.round(steering * 95);
    if (Math.abs(to - w.angle) < 3) return;
    const path = Math.sign(to) * Math.sign(w.angle) < 0 ? [0, to] : [to];
    for (const a of path) {
      w.angle = a;
      this.fingers.set(w.id, this.rim(a));
      await this.cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: this.points() });
    }
  }
  rim(degrees) {
    const w = this.wheelFinger, t = degrees * Math.PI / 180;
    return { x: w.centre.x + w.r * Math.sin(t), y: w.centre.y - w.r * Math.cos(t) };
  }
  async letGo() {
    for (const name of [...(this.held || new Map()).keys()]) await this.hold(name, false);
    await this.wheel(null);
    this.places = new Map();
  }
  // Drives by `driver` (route.js) until `done(state)` holds or the route is
  // driven, within `seconds` of game time, steering by the wheel or (`buttons`)
  // the steering buttons; `each(state)` runs every look and returns true when
  // the drive must start over from where the vehicle now is.
  async driveAlong(driver, seconds, { buttons = false, done = () => false, each = async () => false } = {}) {
    const from = (await this.state()).time;
    for (;;) {
      const s = await this.state();
      if (done(s)) return s;
      if (s.time > from + seconds) throw new Error('not done after ' + seconds + ' s of game time: ' + JSON.stringify(s.player));
      if (await each(s)) { driver.rejoin(); await this.letGo(); continue; }
      if (!s.player) continue;
      const c = driver.drive(s.player.position, s.player.forward, s.player.speed);
      if (process.env.RL_WEB_TRACE && s.time >= (this.traced || 0) + 0.5) {
        this.traced = s.time;
        console.log('  ', s.time.toFixed(1), s.player.position.map((v) => v.toFixed(1)).join(' '), 'v', s.player.speed.toFixed(1), JSON.stringify(c));
      }
      if (c.arrived) { await this.letGo(); return s; }
      if (buttons) {
        // The buttons steer all or nothing: held while the vehicle points more than a little off.
        await this.hold('SteerLeft', c.steering < -0.2);
        await this.hold('SteerRight', c.steering > 0.2);
      } else {
        await this.wheel(c.steering);
      }
      await this.hold('CarAccelerator', c.pedal > 0);
      await this.hold('CarBrakePedal', c.pedal < 0);
    }
  }
}

module.exports = { GamePage, PHONE, check, until, sleep };
