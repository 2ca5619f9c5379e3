// The Web Worker's own part (the compiled module, MegorzesModul, comes
// before it in the same source). It keeps one input, read by the module
// once, and answers the page in small pieces, so that the page never parses
// or draws more than it shows.
//
// From the page (every message carries the run's id):
//   {tipus: 'futtat', id, bajtok, lepesek}: a new input. Answered at once by
//     {tipus: 'itelet', id, osszegzes, lf, ms} (the summary: encoding, sizes,
//     the verdict; the output file with LF; the engine's time), then by
//     {tipus: 'crlf', id, crlf} (the output file with CR LF), then by
//     {tipus: 'eszrevetelek', id, eszrevetelek, ms} (the input checks'
//     findings: [{line, column, kind, severity, message_hu, message_en,
//     suggestion}]), then by {tipus: 'attekintes', id, ms, elveszettDb,
//     elsoElveszett, kivul, lossless, lossless_row, tableau}.
//   {tipus: 'sorok', id, kerdes, kezdet, db, csakElveszett}: dependency rows
//     from kezdet, all or the lost ones only: {sorok: [{i, bal, jobb,
//     megorzott}], osszes}.
//   {tipus: 'reszletek', id, kerdes, d, lepesek, oszlopMax, sorMax,
//     ellenpeldaMax}: dependency d in detail (d < 0: none) and the slice of
//     the attribute x sub-schema matrix that shows it.
//   {tipus: 'dekodol', kerdes, bajtok, max}: a file's bytes as text, whatever
//     the input kept: {encoding, text, binary, csonka}, the text cut after
//     max characters when csonka.
//   {tipus: 'javit', kerdes, bajtok}: the input decoded with every suggested
//     rewrite of the checks applied: {szoveg}.
//   {tipus: 'kovetes', id, kerdes}: the lossless-join chase of the kept input
//     step by step, when its tableau is small: {kezdo (the standard
//     tableau), lepesek: [{d, bal, jobb, sorok: [r1, r2], oszlopok}]}, or
//     {lepesek: null} when the tableau is not shown.
// A list of names is an array, or past its limit {l: the first names, db:
// their number}. A question is answered by {tipus: 'valasz', id, kerdes,
// ...}. A failure: {tipus: 'hiba', id, kerdes (for a question), hiba}, where
// hiba is a key the page translates ("memoria", "belso", "elavult" for a
// question about an input no longer kept, ...) or an error's own message.
// Once idle, the worker warms up (bemelegites) and says {tipus:
// 'bemelegitve'}.
'use strict';
let megorzesModul = null;
const megorzesKesz = MegorzesModul().then((m) => { megorzesModul = m; });

// The kept input: its id, and what has been fetched from the module.
let bemenet = null;

const hibaSzoveg = (hiba) => String(hiba && hiba.message ? hiba.message : hiba);

function nevek() {
  if (!bemenet.nevek) bemenet.nevek = JSON.parse(megorzesModul.nevek());
  return bemenet.nevek;
}

function reszek() {
  if (!bemenet.reszek) bemenet.reszek = megorzesModul.listak(false);
  return bemenet.reszek;
}

function fuggek() {
  if (!bemenet.fuggek) bemenet.fuggek = megorzesModul.listak(true);
  return bemenet.fuggek;
}

// List k of {ids, kezd}.
const lista = (l, k) => l.ids.subarray(l.kezd[k], l.kezd[k + 1]);
// The names of ids; past max only the first ones, and the count: a list of
// thousands of names is not read on a page, and laying it out would stall it.
// A name past NEV_HOSSZ characters (a binary file is one long line) is cut
// there and ends in "…".
const NEV_HOSSZ = 200;
function rovid(nev, hossz = NEV_HOSSZ) {
  if (nev.length <= hossz) return nev;
  const felbe = nev.charCodeAt(hossz - 1) >= 0xd800 && nev.charCodeAt(hossz - 1) < 0xdc00;  // half a pair
  return nev.slice(0, felbe ? hossz - 1 : hossz) + '…';
}
const nevsor = (ids, max = Infinity) => {
  const n = nevek();
  const l = Array.from(ids.length > max ? ids.slice(0, max) : ids, (a) => rovid(n[a]));
  return ids.length > max ? { l, db: ids.length } : l;
};
const SOR_NEVEK = 30;      // names of a side in a table row
const RESZLET_NEVEK = 300;  // names of a list in the details
const kulonbozo = (ids) => [...new Set(ids)].sort((a, b) => a - b);

function futtat({ id, bajtok, lepesek }) {
  bemenet = null;
  let kezdet = performance.now();
  const { osszegzes, lf } = megorzesModul.olvas(bajtok);
  bemenet = { id, bajtok };
  self.postMessage({ tipus: 'itelet', id, osszegzes: JSON.parse(osszegzes), lf, ms: performance.now() - kezdet }, [lf.buffer]);
  const crlf = megorzesModul.kimenet(true);
  self.postMessage({ tipus: 'crlf', id, crlf }, [crlf.buffer]);
  // The input checks read every byte a few times: after the verdict, which
  // must come at the program's own cost.
  kezdet = performance.now();
  const eszrevetelek = JSON.parse(ellenorzo().ellenoriz(bajtok));
  self.postMessage({ tipus: 'eszrevetelek', id, eszrevetelek, ms: performance.now() - kezdet });

  kezdet = performance.now();
  const a = megorzesModul.attekint(!!lepesek);
  const j = JSON.parse(a.json);
  bemenet.iteletek = a.iteletek;
  let db = 0;
  for (const m of a.iteletek) if (!m) db++;
  bemenet.elveszett = new Uint32Array(db);
  for (let i = 0, k = 0; i < a.iteletek.length; i++) if (!a.iteletek[i]) bemenet.elveszett[k++] = i;
  self.postMessage({
    tipus: 'attekintes', id, ms: performance.now() - kezdet,
    elveszettDb: db, elsoElveszett: db ? sor(bemenet.elveszett[0]) : null,
    kivul: nevsor(j.outside, RESZLET_NEVEK),
    lossless: j.lossless, lossless_row: j.lossless_row,
    tableau: j.tableau ? { columns: nevek().map((n) => rovid(n, MATRIX_NEV)), rows: j.tableau } : null,
  });
}

// Dependency i as a table row.
const sor = (i) => ({
  i, bal: nevsor(lista(fuggek(), 2 * i), SOR_NEVEK), jobb: nevsor(lista(fuggek(), 2 * i + 1), SOR_NEVEK),
  megorzott: !bemenet.iteletek || bemenet.iteletek[i] === 1,
});

function sorok({ kezdet, db, csakElveszett }) {
  const osszes = csakElveszett ? bemenet.elveszett.length : bemenet.iteletek.length;
  const ki = [];
  for (let k = kezdet; k < Math.min(osszes, kezdet + db); k++) ki.push(sor(csakElveszett ? bemenet.elveszett[k] : k));
  return { sorok: ki, osszes };
}

// The matrix's columns: every name, or past oszlopMax those of the shown
// dependency (left side and missing ones first); its rows: every
// sub-schema, or past sorMax those that hold a column. Colours: X, Z, Y \ Z.
const MATRIX_NEV = 24;  // characters of a column's name in the matrix

function matrixSzelet(f, oszlopMax, sorMax) {
  const n = nevek().length;
  const r = reszek();
  const sub = r.kezd.length - 1;
  let oszlopok;
  if (n <= oszlopMax) {
    oszlopok = Array.from({ length: n }, (_, i) => i);
  } else {
    const valasztott = new Set();
    const tesz = (l) => { for (const a of l) if (valasztott.size < oszlopMax) valasztott.add(a); };
    if (f) { tesz(f.li); tesz(f.mi); tesz(f.ri); tesz(f.zi); } else tesz(Array.from({ length: oszlopMax }, (_, i) => i));
    oszlopok = [...valasztott].sort((a, b) => a - b);
  }
  const hely = new Map(oszlopok.map((a, k) => [a, k]));
  const szin = new Map();
  if (f) {
    for (const a of f.zi) szin.set(a, 'm-z');
    for (const a of f.li) szin.set(a, 'm-bal');
    for (const a of f.mi) szin.set(a, 'm-hiany');
  }
  const sorok = [];
  for (let k = 0; k < sub; k++) {
    const tagok = [];
    for (const a of lista(r, k)) {
      const h = hely.get(a);
      if (h !== undefined && tagok[tagok.length - 1] !== h) tagok.push(h);
    }
    if (sub > sorMax && !tagok.length) continue;
    sorok.push({ r: k, tagok });
    if (sorok.length >= sorMax) break;
  }
  const nv = nevek();
  return {
    oszlopok: oszlopok.map((a) => ({ nev: rovid(nv[a], MATRIX_NEV), szin: szin.get(a) || '' })),
    sorok, osszesOszlop: n, osszesSor: sub,
  };
}

function reszletek({ d, lepesek, oszlopMax, sorMax, ellenpeldaMax }) {
  if (d < 0) return { d, matrix: matrixSzelet(null, oszlopMax, sorMax) };
  const j = JSON.parse(megorzesModul.reszletek(d, !!lepesek));
  const bal = lista(fuggek(), 2 * d);
  const jobb = lista(fuggek(), 2 * d + 1);
  const f = { li: kulonbozo(bal), ri: kulonbozo(jobb), zi: j.closure, mi: j.missing || [] };
  const lsz = (ids) => nevsor(ids, RESZLET_NEVEK);
  const ki = {
    d, bal: lsz(bal), jobb: lsz(jobb), megorzott: j.preserved,
    z: lsz(j.closure), hianyzo: j.missing ? lsz(j.missing) : null,
    matrix: matrixSzelet(f, oszlopMax, sorMax),
  };
  if (j.steps) {
    ki.lepesek = j.steps.map((l) => ({ kor: l.round, r: l.subschema, metszet: lsz(l.intersection), hozzaadott: lsz(l.added) }));
  }
  if (j.witnesses) {
    ki.tanuk = j.witnesses.map((w, r) => ({ r, metszet: lsz(w.intersection), lezart: lsz(w.closed) }));
  }
  if (!j.preserved && nevek().length <= ellenpeldaMax) {
    const z = new Set(j.closure);
    ki.ellenpelda = { oszlopok: nevek().map((n) => rovid(n, MATRIX_NEV)), z: nevek().map((_, a) => z.has(a)) };
  }
  return ki;
}

// A file's bytes as text, decoded as the report decodes an input:
// {encoding, text, binary, csonka}; past max characters only the text's
// beginning, cut at a line end (csonka).
function dekodol({ bajtok, max }) {
  const d = dekodolt(bajtok);
  d.csonka = d.text.length > max;
  if (d.csonka) {
    const vege = d.text.lastIndexOf('\n', max);
    d.text = d.text.slice(0, vege > 0 ? vege + 1 : max);
  }
  return d;
}

function dekodolt(bajtok) {
  if (megorzesModul.dekodol) return JSON.parse(megorzesModul.dekodol(bajtok));
  // Until the module decodes: UTF-8 when the bytes are valid UTF-8, else
  // Windows-1250; not text when they hold a NUL.
  let text;
  let encoding = 'utf-8';
  try {
    text = new TextDecoder('utf-8', { fatal: true, ignoreBOM: true }).decode(bajtok);
  } catch (_) {
    encoding = 'windows-1250';
    text = new TextDecoder('windows-1250').decode(bajtok);
  }
  return { encoding, text, binary: bajtok.includes(0) };
}

// ---- Until the module checks the input itself ---------------------------
// A stand-in for the module's input checks (ellenoriz, javit), with three of
// their kinds: blanks around a name, an arrow look-alike ("=>", "→") in a
// dependency line, and a dependency line among the sub-schemas (the empty
// line missing). Same shapes as the module's answers.
const helyettes = {
  ellenoriz(bajtok) {
    return JSON.stringify(helyettes.eszrevetelek(dekodolt(bajtok).text));
  },
  javit(bajtok) {
    const szoveg = dekodolt(bajtok).text;
    const javitott = new Map(helyettes.eszrevetelek(szoveg).map((e) => [e.line, e.suggestion]));
    return szoveg.split('\n').flatMap((sor, i) => {
      if (!javitott.has(i + 1)) return [sor];
      const cr = sor.endsWith('\r') ? '\r' : '';
      return javitott.get(i + 1).split('\n').map((s) => s + cr);
    }).join('\n');
  },
  eszrevetelek(szoveg) {
    const ki = [];
    const sorok = szoveg.split('\n').map((s) => s.replace(/\r$/, ''));
    const ures = sorok.indexOf('');
    const vege = ures < 0 ? sorok.length : sorok.indexOf('', ures + 1) < 0 ? sorok.length : sorok.indexOf('', ures + 1);
    const nyilMegvolt = { db: 0 };
    for (let i = 0; i < vege; i++) {
      const sor = sorok[i];
      if (sor === '') continue;
      const fugg = i > ures && ures >= 0;
      let uj = sor;
      const kiir = (kind, column, hu, en) => ki.push({ line: i + 1, column, kind, severity: 'warning', message_hu: hu, message_en: en });
      if (!fugg && sor.includes('->') && !nyilMegvolt.db++) {
        kiir('arrow_in_decomposition', sor.indexOf('->') + 1, 'Függőség a részsémák között: valószínűleg hiányzik előle az üres sor.',
          'A dependency among the sub-schemas: the empty line before it is probably missing.');
        uj = '\n' + uj;
      }
      const nyil = uj.match(/=>|→/);
      if (fugg && !uj.includes('->') && nyil) {
        kiir('arrow_lookalike', nyil.index + 1, `„${nyil[0]}” nyílnak látszik, de a program csak a „->” nyilat ismeri.`,
          `“${nyil[0]}” looks like an arrow, but the program knows only “->”.`);
        uj = uj.replace(nyil[0], '->');
      }
      if (/(^|,|->)[ \t]|[ \t]($|,|->)/.test(uj.replace(/^\n/, ''))) {
        kiir('blank_around_name', null, 'Szóköz egy név elején vagy végén: a program a név részének olvassa.',
          'A blank at the start or end of a name: the program reads it as part of the name.');
        uj = uj.split('\n').map((s) => s.split('->').map((o) => o.split(',').map((n) => n.trim()).join(',')).join('->')).join('\n');
      }
      if (uj !== sor) for (const e of ki) if (e.line === i + 1) e.suggestion = uj;
    }
    for (const e of ki) if (e.column === null) delete e.column;
    return ki;
  },
};
const ellenorzo = () => (megorzesModul.ellenoriz ? megorzesModul : helyettes);

// The chase step by step on the standard tableau (rows by sub-schema,
// columns by name id), when the tableau is small enough to show.
function kovetes() {
  const n = nevek().length;
  const r = reszek();
  const sorDb = r.kezd.length - 1;
  if (sorDb > 12 || n > 16) return { lepesek: null };
  const kezdo = [];
  for (let k = 0; k < sorDb; k++) {
    const sajat = new Set(lista(r, k));
    kezdo.push(Array.from({ length: n }, (_, c) => (sajat.has(c) ? 'a' : 'b' + (k + 1))));
  }
  const nyers = megorzesModul.kovetes ? JSON.parse(megorzesModul.kovetes()) : helyettesKovetes(kezdo);
  const hely = new Map(nevek().map((nev, c) => [nev, c]));
  return {
    kezdo,
    lepesek: nyers.map((l) => ({
      d: l.dependency, bal: nevsor(lista(fuggek(), 2 * l.dependency)), jobb: nevsor(lista(fuggek(), 2 * l.dependency + 1)),
      sorok: l.rows, oszlopok: l.columns.map((c) => (typeof c === 'number' ? c : hely.get(c))),
    })),
  };
}

// A stand-in for the module's record of the chase: the textbook chase,
// each step a dependency whose left side two rows agree on, making their
// symbols one in its right side's columns where they differ.
function helyettesKovetes(kezdo) {
  const jel = kezdo.map((sor, k) => sor.map((s) => (s === 'a' ? -1 : k)));
  const f = fuggek();
  const lepesek = [];
  for (let valtozott = true; valtozott;) {
    valtozott = false;
    for (let d = 0; d < (f.kezd.length - 1) / 2; d++) {
      const bal = kulonbozo(lista(f, 2 * d));
      const jobb = kulonbozo(lista(f, 2 * d + 1));
      for (let r1 = 0; r1 < jel.length; r1++) {
        for (let r2 = r1 + 1; r2 < jel.length; r2++) {
          if (!bal.every((c) => jel[r1][c] === jel[r2][c])) continue;
          const oszlopok = jobb.filter((c) => jel[r1][c] !== jel[r2][c]);
          if (!oszlopok.length) continue;
          for (const c of oszlopok) {
            const [x, y] = [jel[r1][c], jel[r2][c]];
            const uj = x === -1 || y === -1 ? -1 : Math.min(x, y);
            for (const sor of jel) if (sor[c] === x || sor[c] === y) sor[c] = uj;
          }
          lepesek.push({ dependency: d, rows: [r1, r2], columns: oszlopok });
          valtozott = true;
        }
      }
    }
  }
  return lepesek;
}

const kerdesek = { sorok, reszletek, kovetes };

// ---- Warming up -----------------------------------------------------------
// The browser runs the module's code unoptimised at first and optimises
// what has run a while, so a large input's first run would take several
// times as long as its later ones. Once, after a small input, when the
// worker has been idle for a moment, a made-up input of a few thousand
// dependencies goes through the analysis, and the kept input is read again.
// The page hears {tipus: 'bemelegitve'}.
let bemelegitve = false;
let bemelegitoIdozito = 0;
const BEMELEGITES_UTAN = 500;  // ms of idleness first

function bemelegitesKesobb() {
  if (bemelegitve) return;
  clearTimeout(bemelegitoIdozito);
  bemelegitoIdozito = setTimeout(bemelegites, BEMELEGITES_UTAN);
}

function bemelegites() {
  if (bemelegitve || !bemenet || !bemenet.bajtok || bemenet.bajtok.length > 64 * 1024) return;
  bemelegitve = true;
  try {
    const minta = mintaBemenet();
    megorzesModul.olvas(minta);
    megorzesModul.attekint(true);
    megorzesModul.reszletek(0, true);
    ellenorzo().ellenoriz(minta);
  } finally {
    megorzesModul.olvas(bemenet.bajtok);
  }
  self.postMessage({ tipus: 'bemelegitve' });
}

// 20 sub-schemas of 40 names out of 400 and 4,000 random dependencies.
function mintaBemenet() {
  let s = 12345;
  const r = (n) => ((s = (Math.imul(s, 1103515245) + 12345) >>> 0) >>> 8) % n;
  const sorok = [];
  for (let k = 0; k < 20; k++) sorok.push(Array.from({ length: 40 }, () => 'A' + r(400)).join(','));
  sorok.push('');
  for (let k = 0; k < 4000; k++) sorok.push('A' + r(400) + (r(2) ? ',A' + r(400) : '') + '->A' + r(400));
  return new TextEncoder().encode(sorok.join('\n') + '\n');
}

self.onmessage = async (uzenet) => {
  const u = uzenet.data;
  try {
    await megorzesKesz;
    if (u.tipus === 'futtat') {
      futtat(u);
    } else if (u.tipus === 'dekodol') {
      self.postMessage({ tipus: 'valasz', id: u.id, kerdes: u.kerdes, ...dekodol(u) });
    } else if (u.tipus === 'javit') {
      self.postMessage({ tipus: 'valasz', id: u.id, kerdes: u.kerdes, szoveg: ellenorzo().javit(u.bajtok) });
    } else if (bemenet && bemenet.id === u.id && kerdesek[u.tipus]) {
      self.postMessage({ tipus: 'valasz', id: u.id, kerdes: u.kerdes, ...kerdesek[u.tipus](u) });
    } else {
      self.postMessage({ tipus: 'hiba', id: u.id, kerdes: u.kerdes, hiba: 'elavult' });
    }
  } catch (hiba) {
    self.postMessage({ tipus: 'hiba', id: u.id, kerdes: u.kerdes, hiba: hibaSzoveg(hiba) });
  }
  bemelegitesKesobb();
};
