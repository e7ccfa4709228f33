// Speed and size of the browser build, printed as a table:
//   node tools/web/test/bench.js SITE_DIR NATIVE_RIDGELINE WASM_RIDGELINE_JS
// - download: gzip sizes of ridgeline.wasm, .data and .js (goal: at most 2.5 MB together);
// - first frame: from navigation to the first drawn frame, on loopback (goal: 1 s);
// - game step: wall time of a frame of the open world at the fixed frame
//   time, without its drawing: the trimmed mean frame in the cross-origin
//   isolated page (whose clock is fine enough) against the mean of the native
//   headless executable (goal: 1.5x), and the headless executable as wasm under node;
// - frame rate of the open world with software WebGL, counted by the page's
//   animation frames, at 844 x 390 and at a phone's 844 x 390 at device pixel
//   ratio 3 (goal: 60 each), and at 2532 x 1170, with the canvas's size, the
//   3D pass's scale in it, the step and drawing time of a frame in the page and
//   the CPU time a frame of the browser's GPU process, page and browser process.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const { execFileSync } = require('child_process');
const { launch, startServer, pageUrl } = require('./browser.js');

const [site = 'build/web', native = 'build/release/ridgeline', wasmJs = 'build/web-cmake/ridgeline.js'] = process.argv.slice(2);
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const OPEN_WORLD = ['--scene', 'Traffic', '--set', 'sv_gameModeSelected=Traffic'];
// An automated run steps by the fixed frame time, as the headless one does.
const FIXED_STEP = ['--frames', '100000000'];
const rows = [];
function row(what, value, goal, ok) { rows.push([what, value, goal, ok === undefined ? '' : ok ? 'yes' : 'NO']); }
const load = () => os.loadavg()[0].toFixed(1);

function sizes() {
  let total = 0;
  for (const f of ['ridgeline.wasm', 'ridgeline.data', 'ridgeline.js']) {
    const body = fs.readFileSync(path.join(site, f));
    const gz = zlib.gzipSync(body, { level: 6 }).length;
    total += gz;
    row(`${f} (raw / gzip)`, `${(body.length / 1e6).toFixed(2)} / ${(gz / 1e6).toFixed(2)} MB`, '');
  }
  row('download, gzip', `${(total / 1e6).toFixed(2)} MB`, '<= 2.5 MB', total <= 2.5e6);
}

// Mean ms a frame of the open world over 20000 frames, after 120 frames to
// settle: the fastest of three long runs less the fastest of three short ones,
// each run's start-up (loading, compiling the wasm) cancelling out. Each
// fastest run is the one the busy machine disturbed least; a difference of
// single runs drowns the frames in the start-up's own noise.
function headlessStepMs(command, args) {
  const tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'ridgeline-bench-'));
  const run = (frames) => {
    const t = process.hrtime.bigint();
    execFileSync(command, [...args, '--headless', '--quiet', '--data-dir', tmp, '--frames', String(frames), ...OPEN_WORLD]);
    return Number(process.hrtime.bigint() - t) / 1e6;
  };
  try {
    const FRAMES = 20000;
    let short = Infinity, long = Infinity;
    for (let i = 0; i < 3; ++i) {
      short = Math.min(short, run(120));
      long = Math.min(long, run(120 + FRAMES));
    }
    return (long - short) / FRAMES;
  } finally { fs.rmSync(tmp, { recursive: true, force: true }); }
}

// CPU seconds so far of the browser's processes by kind (its GPU process, where software
// WebGL draws; the page's renderer, where the game runs; the browser itself, which composites),
// read from /proc: on a shared machine the frame rate shares the cores, the CPU time does not.
function processSeconds(browser) {
  const tick = 100;  // USER_HZ, as /proc counts
  const out = { gpu: 0, renderer: 0, browser: 0 };
  const root = browser.process() && browser.process().pid;
  if (!root) return out;
  const procs = new Map();
  for (const d of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(d)) continue;
    try {
      const stat = fs.readFileSync(`/proc/${d}/stat`, 'utf8');
      const f = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      const args = fs.readFileSync(`/proc/${d}/cmdline`, 'utf8');
      procs.set(Number(d), { ppid: Number(f[1]), cpu: (Number(f[11]) + Number(f[12])) / tick, args });
    } catch (e) { /* gone */ }
  }
  const mine = (pid) => { for (let p = pid; p; p = procs.has(p) ? procs.get(p).ppid : 0) if (p === root) return true; return false; };
  for (const [pid, p] of procs) {
    if (!mine(pid)) continue;
    const kind = /--type=gpu-process/.test(p.args) ? 'gpu' : /--type=renderer/.test(p.args) ? 'renderer' : 'browser';
    out[kind] += p.cpu;
  }
  return out;
}

// The page's own timings over `ms` after `settle` ms: frames per second counted by the page's
// animation frames, a frame's step and drawing, the 3D pass's scale at the end, and the CPU
// time a frame of the browser's processes.
async function timed(page, settle, ms) {
  await sleep(settle);
  const cpu0 = processSeconds(page.browser());
  await page.evaluate(() => {
    window.benchFrames = 0;
    const count = () => { window.benchFrames++; requestAnimationFrame(count); };
    requestAnimationFrame(count);
    window.ridgeline.timings(true);
  });
  const t0 = Date.now();
  await sleep(ms);
  const [t, frames, canvas] = await page.evaluate(() => [window.ridgeline.timings(true), window.benchFrames,
    [document.getElementById('canvas').width, document.getElementById('canvas').height]]);
  const cpu1 = processSeconds(page.browser());
  const perFrame = (k) => (1000 * (cpu1[k] - cpu0[k]) / Math.max(1, frames)).toFixed(1);
  return { fps: frames * 1000 / (Date.now() - t0), stepMs: t.stepMs, drawMs: t.drawMs, gameMs: t.gameTrimmedMs,
    sceneScale: t.sceneScale, canvas, cpu: `GPU process ${perFrame('gpu')}, page ${perFrame('renderer')}, browser ${perFrame('browser')} ms` };
}

async function openWorld(browser, w, h, dpr, words) {
  const page = await browser.newPage();
  await page.setViewport({ width: w, height: h, deviceScaleFactor: dpr });
  await page.goto(pageUrl(browserBase, [...OPEN_WORLD, ...words]));
  await page.waitForFunction(() => window.ridgeline && window.ridgeline.firstFrame, { timeout: 60000 });
  return page;
}

let browserBase = '';
async function inBrowser(nativeStep) {
  let browser = await launch();
  try {
    let page = await browser.newPage();
    await page.setViewport({ width: 844, height: 390, deviceScaleFactor: 1 });
    await page.goto(pageUrl(browserBase, []));
    const first = await page.waitForFunction(() => window.ridgeline && window.ridgeline.firstFrame, { timeout: 60000 });
    const ms = await first.jsonValue();
    row('first frame after navigation', `${(ms / 1000).toFixed(2)} s`, '<= 1 s', ms <= 1000);
    const isolated = await page.evaluate(() => window.crossOriginIsolated);
    row('page cross-origin isolated (a clock fine enough)', isolated ? 'yes' : 'no', 'yes', isolated);
    await page.close();

    page = await openWorld(browser, 844, 390, 1, FIXED_STEP);
    const s = await timed(page, 3000, 5000);
    await page.close();
    // The inner four fifths of the frames: a busy machine's stalls inflate the mean, and the
    // median of a clock that counts in 5 us steps is as coarse as its steps.
    const step = s.gameMs;
    row('game step, page at the fixed frame time (trimmed mean)', `${step.toFixed(3)} ms (${(step / nativeStep).toFixed(2)}x native)`,
      '<= 1.5x', step / nativeStep <= 1.5);
    row('  its mean with the stalls', `${(s.stepMs - s.drawMs).toFixed(3)} ms`, '');

    for (const [w, h, dpr, goal] of [[844, 390, 1, true], [844, 390, 3, true], [2532, 1170, 1, false]]) {
      page = await openWorld(browser, w, h, dpr, []);
      const f = await timed(page, 3000, 5000);
      await page.close();
      const what = `frame rate, open world ${w} x ${h}${dpr > 1 ? ` at DPR ${dpr}` : ''}`;
      // 60 a second is the display's own rate: 57 allows for the count's edges.
      row(what, `${f.fps.toFixed(1)} fps (load ${load()})`, goal ? '60 fps' : '', goal ? f.fps >= 57 : undefined);
      row(`  canvas, 3D pass scale, step / drawing in the page`,
        `${f.canvas[0]} x ${f.canvas[1]}, ${f.sceneScale.toFixed(2)}, ${f.stepMs.toFixed(2)} / ${f.drawMs.toFixed(2)} ms`, '');
      row(`  CPU time a frame`, f.cpu, '');
    }
  } finally { await browser.close(); }
  // The same page with its layers composited on SwiftShader too: no read-back of the canvas each frame.
  browser = await launch([], { gpuCompositing: true });
  try {
    const page = await openWorld(browser, 844, 390, 1, []);
    const f = await timed(page, 3000, 5000);
    row('frame rate, 844 x 390, GPU compositing on SwiftShader', `${f.fps.toFixed(1)} fps`, '');
    row(`  its step / drawing in the page`, `${f.stepMs.toFixed(2)} / ${f.drawMs.toFixed(2)} ms`, '');
  } finally { await browser.close(); }
}

(async () => {
  const loadBefore = load();
  sizes();
  const n = headlessStepMs(native, []);
  const wa = headlessStepMs(process.execPath, ['--no-experimental-fetch', wasmJs]);
  row('game step, native headless', `${n.toFixed(3)} ms`, '');
  row('game step, wasm headless (node)', `${wa.toFixed(3)} ms (${(wa / n).toFixed(2)}x)`, '');
  const { server, url } = await startServer(site);
  browserBase = url;
  try { await inBrowser(n); } finally { server.close(); }
  row('load average (1 min) before / after', `${loadBefore} / ${load()} on ${os.cpus().length} cores`, '');
  const width = [0, 1, 2, 3].map((i) => Math.max(...rows.map((r) => String(r[i]).length)));
  for (const r of [['measure', 'value', 'goal', 'met'], ...rows]) console.log(r.map((c, i) => String(c).padEnd(width[i])).join('  '));
})();
