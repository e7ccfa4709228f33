// The game's stores in a test browser's IndexedDB, laid out as the page keeps
// them (a database named after the folder, each file under its path): a
// player's store seeded with known progress, as an earlier visit would have
// left it, and a store's files read out.
'use strict';
const { GamePage, check, until } = require('./game_page.js');
const { pageUrl } = require('./browser.js');

// In the page: copies every file of the store `from` into the store `to`, which is emptied first.
function copyStoreInPage(from, to) {
  const open = (name) => new Promise((resolve, reject) => {
    const r = indexedDB.open(name, 21);
    r.onupgradeneeded = () => r.result.createObjectStore('FILE_DATA').createIndex('timestamp', 'timestamp', { unique: false });
    r.onsuccess = () => resolve(r.result);
    r.onerror = () => reject(r.error);
  });
  const done = (tx) => new Promise((resolve, reject) => { tx.oncomplete = resolve; tx.onabort = () => reject(tx.error); });
  return (async () => {
    const src = await open(from), dst = await open(to);
    const files = [];
    const read = src.transaction('FILE_DATA');
    read.objectStore('FILE_DATA').openCursor().onsuccess = (e) => {
      const c = e.target.result;
      if (c) { files.push([c.key, c.value]); c.continue(); }
    };
    await done(read);
    const write = dst.transaction('FILE_DATA', 'readwrite');
    const store = write.objectStore('FILE_DATA');
    store.clear();
    for (const [key, value] of files) store.put(value, to + key.slice(from.length));
    await done(write);
    src.close();
    dst.close();
    return files.map(([key]) => key);
  })();
}

// The player's store (a plain visit's) holding `prefs` (["KEY=int:V", ...]) and nothing else,
// made by a run on a store of its own and copied over; the page is left on that run.
async function seedPlayerStore(browser, base, prefs) {
  const words = ['--data-dir', '/seed', '--frames', '1'];
  for (const p of prefs) words.push('--pref', p);
  const g = await GamePage.open(browser, pageUrl(base, words));
  await until('the seeding run to end and be saved', () => g.page.evaluate(() => window.ridgeline.exitCode !== null && window.ridgeline.saved()));
  const files = await g.page.evaluate(copyStoreInPage, '/seed', '/store');
  check(files.includes('/seed/prefs.db'), 'the seeding run saved its store: ' + JSON.stringify(files));
  return g;
}

module.exports = { seedPlayerStore, copyStoreInPage };
