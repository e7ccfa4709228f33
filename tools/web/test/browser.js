// Headless Chromium for the browser tests and the benchmark: the Debian
// chromium found on PATH, a fresh profile each launch, the site served on
// loopback.
'use strict';
const { execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');
const { serve } = require('../serve.js');

function findChromium() {
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('sh', ['-c', 'command -v "$0"', name], { encoding: 'utf8' }).trim();
    } catch (e) { /* next */ }
  }
  throw new Error('no chromium on PATH (Debian package chromium)');
}

// gpuCompositing: the page's layers are composited on SwiftShader too, instead
// of reading the canvas back every frame for the software compositor.
async function launch(extraArgs = [], { gpuCompositing = false } = {}) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'ridgeline-chromium-'));
  const args = ['--headless', ...(gpuCompositing ? [] : ['--disable-gpu']), '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`,
    // Software WebGL 2 where there is no GPU, and frames even for a page in the background.
    '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-background-timer-throttling',
    '--disable-renderer-backgrounding', '--autoplay-policy=no-user-gesture-required', ...extraArgs];
  // The sandbox cannot start as root.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: findChromium(), headless: true, args, protocolTimeout: 120000 });
  const close = browser.close.bind(browser);
  browser.close = async () => { await close(); fs.rmSync(profile, { recursive: true, force: true }); };
  return browser;
}

function startServer(dir) {
  return new Promise((resolve) => serve(dir, 0, (server, url) => resolve({ server, url })));
}

// The page address for a command line: each word one `arg` parameter.
function pageUrl(base, words) {
  const q = words.map((w) => 'arg=' + encodeURIComponent(w)).join('&');
  return base + 'index.html' + (q ? '?' + q : '');
}

module.exports = { launch, startServer, pageUrl };
