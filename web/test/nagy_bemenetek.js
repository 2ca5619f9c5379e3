// The large inputs that the page's test and its benchmark (meres.js) run:
// the benchmark generator's top rungs, and one input with thousands of lost
// dependencies, made from the top rung of nem_megorzo by dropping every
// tenth sub-schema (5,082 of its 80,001 dependencies are then lost); and
// the longest task of the page's main thread in a browser trace of a run.
'use strict';
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');

// The families' top rungs (bench/generator.cpp, letra_hossz - 1).
const CSUCSOK = {
  megorzo: 6, nem_megorzo: 6, lanc: 5, szeles: 4, legyezo: 5, tavoli_lanc: 5, gyuru: 5, kozpont: 5, kullo: 4,
  suru: 3, tankonyv: 7, egyenlo: 4, szeles_ujra: 5, kozpont_ures: 5, kozos_farok: 5, veletlen: 6, kuszob_alatt: 5,
  csalik: 5,
};

// Writes family's top rung into mappa; its path.
function csucs(gen, mappa, csalad) {
  const fajl = path.join(mappa, `${csalad}${CSUCSOK[csalad]}.txt`);
  if (!fs.existsSync(fajl)) execFileSync(gen, [csalad, String(CSUCSOK[csalad]), '1', fajl]);
  return fajl;
}

// The input with thousands of lost dependencies; its path.
function veszteseges(gen, mappa) {
  const fajl = path.join(mappa, 'veszteseges.txt');
  if (fs.existsSync(fajl)) return fajl;
  const sorok = fs.readFileSync(csucs(gen, mappa, 'nem_megorzo'), 'latin1').split('\n');
  const ures = sorok.indexOf('');
  fs.writeFileSync(fajl, sorok.filter((_, i) => i >= ures || i % 10 !== 9).join('\n'), 'latin1');
  return fajl;
}

// The longest task of the page's main thread in a trace: [wall ms, CPU ms].
function leghosszabbFeladat(nyomfajl) {
  const esemenyek = JSON.parse(fs.readFileSync(nyomfajl, 'utf8')).traceEvents;
  const szalak = new Map();
  for (const e of esemenyek) if (e.name === 'thread_name') szalak.set(e.tid, e.args.name);
  // The page's renderer: the main thread that ran the page's own scripts
  // (a browser's own pages, such as its download shelf, have renderers too).
  const fo = new Set(esemenyek.filter((e) => szalak.get(e.tid) === 'CrRendererMain' && e.args && e.args.data &&
    String(e.args.data.url || '').startsWith('file:')).map((e) => e.tid));
  let fal = 0;
  let cpu = 0;
  for (const e of esemenyek) {
    if (e.name !== 'RunTask' || !fo.has(e.tid)) continue;
    fal = Math.max(fal, (e.dur || 0) / 1000);
    cpu = Math.max(cpu, (e.tdur || 0) / 1000);
  }
  return [fal, cpu];
}

module.exports = { CSUCSOK, csucs, veszteseges, leghosszabbFeladat };
