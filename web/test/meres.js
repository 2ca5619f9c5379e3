// The page's benchmark (not a test): opens the built page in Debian's
// headless Chromium, gives it the large inputs one after the other through
// the file chooser, and prints a Markdown table of what the page took beside
// what the native megorzes takes on the same file (wall clock, the fastest
// of the repetitions; the machine's load shows in both).
//
//   MEGORZES_OLDAL=build-web/oldal MEGORZES_EXE=build/megorzes \
//   MEGORZES_GEN=build/bench/megorzes_gen node web/test/meres.js [REPETITIONS] [FAMILY...]
//
// (MEGORZES_TERV=1 adds the design section's figures, see tervSzakasz.)
//
// Each input is chosen once the page has opened and its worker has warmed up
// (see munkas.js), as a person would choose it a moment after opening the
// page. Columns: the engine's part of the first answer in the worker (reading the
// input once, the verdict, the output file), the time until the verdict
// is on the page (from choosing the file), until everything is drawn (every
// dependency's verdict, the lossless join, the first rows, the details and
// the matrix of the selected dependency), and the longest task of the
// page's main thread meanwhile, in wall clock and in the thread's CPU time
// (from a trace of the browser: on a loaded machine the wall clock of a task
// also counts the time other processes held the CPU).
'use strict';
const { spawnSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const puppeteer = require('puppeteer-core');
const { CSUCSOK, csucs, veszteseges, leghosszabbFeladat } = require('./nagy_bemenetek.js');

const kell = (nev) => {
  if (!process.env[nev]) throw new Error(`${nev} is not set`);
  return path.resolve(process.env[nev]);
};
const OLDAL = kell('MEGORZES_OLDAL');
const EXE = kell('MEGORZES_EXE');
const GEN = kell('MEGORZES_GEN');
const CHROMIUM = process.env.CHROMIUM || '/usr/bin/chromium';
const ISMETLES = Number(process.argv[2] || 3);
const csaladok = process.argv.length > 3 ? process.argv.slice(3) : [...Object.keys(CSUCSOK), 'veszteseges'];

function nativ(fajl, munka) {
  let legjobb = Infinity;
  for (let i = 0; i < Math.max(ISMETLES, 3); i++) {
    const kezdet = process.hrtime.bigint();
    const r = spawnSync(EXE, [fajl, path.join(munka, 'ki.txt')]);
    const ms = Number(process.hrtime.bigint() - kezdet) / 1e6;
    if (r.status !== 0) throw new Error(`megorzes failed on ${fajl}`);
    legjobb = Math.min(legjobb, ms);
  }
  return legjobb;
}

async function oldalon(oldal, fajl, munka) {
  await oldal.reload();
  // A file chosen a moment after the page opened, as a person would: the
  // worker has warmed up by then.
  await oldal.waitForFunction(() => document.body.dataset.bemelegitve === '1', { timeout: 600000, polling: 200 });
  const elotte = await oldal.evaluate(() => {
    // The user's action: the moment the file chooser says a file was chosen
    // (the event's own time stamp, on the clock of performance.now()).
    document.getElementById('fajl').addEventListener('change', (e) => { window.megorzesValasztas = e.timeStamp; }, { capture: true });
    // The browser's own account of the main thread's tasks over 50 ms
    // (wall clock), from the file's choice on.
    window.megorzesHosszu = [];
    if (window.megorzesFigyelo) window.megorzesFigyelo.disconnect();
    window.megorzesFigyelo = new PerformanceObserver((l) => {
      for (const f of l.getEntries()) if (f.startTime >= (window.megorzesValasztas || Infinity) - 1) window.megorzesHosszu.push(f.duration);
    });
    window.megorzesFigyelo.observe({ type: 'longtask' });
    return Number(document.body.dataset.befejezett);
  });
  const nyom = path.join(munka, 'nyom.json');
  await oldal.tracing.start({ path: nyom, categories: ['devtools.timeline', 'disabled-by-default-devtools.timeline'] });
  const kezdet = Date.now();
  await (await oldal.$('#fajl')).uploadFile(fajl);
  await oldal.waitForFunction((e) => Number(document.body.dataset.befejezett) > e, { timeout: 600000, polling: 200 }, elotte);
  const osszes = Date.now() - kezdet;
  // What the last answer changed is painted in the next frame.
  await oldal.evaluate(() => new Promise((siker) => requestAnimationFrame(() => setTimeout(siker, 50))));
  await oldal.waitForFunction(() => document.body.dataset.sorokKepen > window.megorzesValasztas, { timeout: 600000, polling: 200 });
  await oldal.tracing.stop();
  const [fal, cpu] = leghosszabbFeladat(nyom);
  const terv = TERV ? await tervSzakasz(oldal, munka) : null;
  return oldal.evaluate((o, fal, cpu, terv) => {
    const d = document.body.dataset;
    if (d.allapot !== 'kesz') throw new Error(document.getElementById('allapot').textContent);
    const itelet = Number(d.iteletKepen) - window.megorzesValasztas;
    const hosszu = window.megorzesHosszu;
    return {
      motor: Number(d.motorMs), itelet, sorok: Number(d.sorokKepen) - Number(d.iteletKepen), osszes: o, fal, cpu,
      hosszuDb: hosszu.length, hosszuMax: hosszu.length ? Math.max(...hosszu) : 0, ...terv,
    };
  }, osszes, fal, cpu, terv);
}

// With MEGORZES_TERV set, the design section too: opened once the run is
// drawn, the time until its first part and until its last part is on the
// screen, and the longest main-thread task meanwhile (CPU, from a trace).
const TERV = Boolean(process.env.MEGORZES_TERV);

async function tervSzakasz(oldal, munka) {
  const nyom = path.join(munka, 'terv.json');
  await oldal.tracing.start({ path: nyom, categories: ['devtools.timeline', 'disabled-by-default-devtools.timeline'] });
  const kezdet = await oldal.evaluate(() => {
    // A small input's section is open and drawn with its result.
    if (document.getElementById('terv-doboz').open) return null;
    document.getElementById('terv-doboz').open = true;
    return performance.now();
  });
  if (kezdet === null) {
    await oldal.tracing.stop();
    return { tervElso: NaN, tervMind: NaN, tervCpu: NaN };
  }
  await oldal.waitForFunction((k) => Number(document.body.dataset.tervKepen) > k, { timeout: 1800000, polling: 500 }, kezdet);
  await oldal.tracing.stop();
  const [, tervCpu] = leghosszabbFeladat(nyom);
  return oldal.evaluate((k, tervCpu) => ({
    tervElso: Number(document.body.dataset.tervElso) - k, tervMind: Number(document.body.dataset.tervKepen) - k, tervCpu,
  }), kezdet, tervCpu);
}

(async () => {
  const munka = fs.mkdtempSync(path.join(os.tmpdir(), 'megorzes-meres-'));
  const bongeszo = await puppeteer.launch({
    executablePath: CHROMIUM, headless: true, protocolTimeout: 900000,
    args: ['--no-sandbox', '--disable-gpu', '--no-first-run', `--user-data-dir=${path.join(munka, 'profil')}`],
  });
  try {
    const oldal = await bongeszo.newPage();
    await oldal.setViewport({ width: 1000, height: 900 });
    await oldal.goto(pathToFileURL(path.join(OLDAL, 'index.html')).href);
    console.log('| input | size | megorzes ms | verdict on screen ms | verdict / megorzes | target ms | engine ms | ' +
      'first rows after the verdict ms | all drawn ms | longest main-thread task, wall ms | the same, CPU ms | ' +
      'tasks over 50 ms (long-task observer) |' +
      (TERV ? ' design: first part ms | all parts ms | longest task, CPU ms |' : ''));
    console.log('|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|' + (TERV ? '---:|---:|---:|' : ''));
    for (const cs of csaladok) {
      const fajl = cs === 'veszteseges' ? veszteseges(GEN, munka) : csucs(GEN, munka, cs);
      const nev = cs === 'veszteseges' ? 'nem_megorzo 6 without every tenth sub-schema' : `${cs} ${CSUCSOK[cs]}`;
      const n = nativ(fajl, munka);
      let legjobb = null;
      for (let i = 0; i < ISMETLES; i++) {
        const m = await oldalon(oldal, fajl, munka);
        if (!legjobb) legjobb = m;
        for (const k of Object.keys(m)) legjobb[k] = Math.min(legjobb[k], m[k]);
      }
      const kb = Math.round(fs.statSync(fajl).size / 1024);
      const cel = 3 * n + 100;
      console.log(`| ${nev} | ${kb} KiB | ${n.toFixed(0)} | ${legjobb.itelet.toFixed(0)}${legjobb.itelet > cel ? ' (over)' : ''} | ` +
        `${(legjobb.itelet / n).toFixed(2)} | ${cel.toFixed(0)} | ${legjobb.motor} | ${legjobb.sorok.toFixed(0)} | ` +
        `${legjobb.osszes} | ${legjobb.fal.toFixed(0)} | ${legjobb.cpu.toFixed(0)} | ` +
        `${legjobb.hosszuDb}${legjobb.hosszuDb ? ` (longest ${legjobb.hosszuMax.toFixed(0)})` : ''} |` +
        (TERV ? ` ${legjobb.tervElso.toFixed(0)} | ${legjobb.tervMind.toFixed(0)} | ${legjobb.tervCpu.toFixed(0)} |` : ''));
    }
  } finally {
    await bongeszo.close();
    fs.rmSync(munka, { recursive: true, force: true });
  }
})().catch((hiba) => {
  console.error(hiba);
  process.exit(1);
});
