// Speed and size of the browser build, printed as a table:
//   node tools/web/test/bench.js SITE_DIR NATIVE_RIDGELINE WASM_RIDGELINE_JS
// - download: gzip sizes of ridgeline.wasm, .data and .js (goal: at most 2.5 MB together);
// - first frame: from navigation to the first drawn frame, on loopback (goal: 3 s);
// - game step: mean wall time of a frame of the open world, the headless
//   executable as wasm under node against the native one (goal: 1.5x), and
//   in the page with its drawing;
// - frame rate of the open world at 844 x 390 with software WebGL (goal: 60).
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
const rows = [];
function row(what, value, goal, ok) { rows.push([what, value, goal, ok === undefined ? '' : ok ? 'yes' : 'NO']); }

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

// Mean ms a frame of the open world over 1200 frames, after 120 frames to settle.
function headlessStepMs(command, args) {
  const tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'ridgeline-bench-'));
  const run = (frames) => {
    const t = process.hrtime.bigint();
    execFileSync(command, [...args, '--headless', '--quiet', '--data-dir', tmp, '--frames', String(frames), ...OPEN_WORLD]);
    return Number(process.hrtime.bigint() - t) / 1e6;
  };
  try {
    const short = run(120), long = run(1320);
    return (long - short) / 1200;
  } finally { fs.rmSync(tmp, { recursive: true, force: true }); }
}

async function inBrowser(base) {
  const browser = await launch();
  try {
    let page = await browser.newPage();
    await page.setViewport({ width: 844, height: 390, deviceScaleFactor: 1 });
    await page.goto(pageUrl(base, []));
    const first = await page.waitForFunction(() => window.ridgeline && window.ridgeline.firstFrame, { timeout: 60000 });
    const ms = await first.jsonValue();
    row('first frame after navigation', `${(ms / 1000).toFixed(2)} s`, '<= 3 s', ms <= 3000);
    await page.close();
    for (const [w, h] of [[844, 390], [2400, 1080]]) {
      page = await browser.newPage();
      await page.setViewport({ width: w, height: h, deviceScaleFactor: 1 });
      await page.goto(pageUrl(base, OPEN_WORLD));
      await page.waitForFunction(() => window.ridgeline && window.ridgeline.firstFrame, { timeout: 60000 });
      await sleep(3000);
      const count = () => page.evaluate(() => JSON.parse(window.ridgeline.state()).frame);
      const f0 = await count(), t0 = Date.now();
      await sleep(5000);
      const fps = ((await count()) - f0) * 1000 / (Date.now() - t0);
      const step = await page.evaluate(() => window.ridgeline.meanStepMs());
      row(`frame rate, open world ${w} x ${h}`, `${fps.toFixed(1)} fps`, w === 844 ? '60 fps' : '', w === 844 ? fps >= 57 : undefined);
      row(`step with drawing in the page, ${w} x ${h}`, `${step.toFixed(2)} ms`, '');
      await page.close();
    }
  } finally { await browser.close(); }
}

(async () => {
  sizes();
  const n = headlessStepMs(native, []);
  const wasmArgs = ['--no-experimental-fetch', wasmJs];
  const wa = headlessStepMs(process.execPath, wasmArgs);
  row('game step, native headless', `${n.toFixed(3)} ms`, '');
  row('game step, wasm headless (node)', `${wa.toFixed(3)} ms (${(wa / n).toFixed(2)}x)`, '<= 1.5x', wa / n <= 1.5);
  const { server, url } = await startServer(site);
  try { await inBrowser(url); } finally { server.close(); }
  const width = [0, 1, 2, 3].map((i) => Math.max(...rows.map((r) => String(r[i]).length)));
  for (const r of [['measure', 'value', 'goal', 'met'], ...rows]) console.log(r.map((c, i) => String(c).padEnd(width[i])).join('  '));
})();
