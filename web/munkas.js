// The Web Worker's own part (the compiled module, MegorzesModul, comes
// before it in the same source). It keeps one input, read by the module
// once, and answers the page in small pieces, so that the page never parses
// or draws more than it shows.
//
// From the page (every message carries the run's id):
//   {tipus: 'futtat', id, bajtok, lepesek, szoveg}: a new input. Answered at
//     once by {tipus: 'itelet', id, osszegzes, lf, ms} (the summary:
//     encoding, binary, sizes, the verdict; the output file with LF; the
//     engine's time), then by {tipus: 'elsoSorok', id, sorok, osszes} (the
//     table's first rows, as sorok below gives them, their verdicts null
//     unless the input preserves every dependency), with szoveg (a number
//     of characters) by {tipus: 'szoveg', id, encoding, text, binary,
//     csonka} (the input as text, as dekodol below gives it), then by
//     {tipus: 'crlf', id, crlf} (the output file with CR LF), then by
//     {tipus: 'eszrevetelek', id, eszrevetelek, ms} (the input checks'
//     findings: [{line, column, kind, severity, message_hu, message_en,
//     suggestion}]), then by {tipus: 'attekintes', id, ms, elveszettDb,
//     elsoElveszett, kivul, lossless, lossless_row, tableau}.
//   {tipus: 'beolvas', id, bajtok}: a new input kept, not answered (for a
//     worker that is asked only its design facts).
//   {tipus: 'sorok', id, kerdes, kezdet, db, csakElveszett}: dependency rows
//     from kezdet, all or the lost ones only: {sorok: [{i, bal, jobb,
//     megorzott}], osszes}; asked once 'attekintes' has come.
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
//   {tipus: 'terv', id, kerdes, oszlopMax, sorMax}: the design facts of the kept input (the
//     repair when it needs one, the minimal cover, the keys and prime
//     attributes, the normal form of each sub-schema, the 3NF synthesis),
//     lists cut to what a page shows, and the attribute x sub-schema matrix
//     with the repair's sub-schemas as rows of their own (uj): {javitas:
//     {hozzaadott, helyreallit: [[{d, bal, jobb}]], ismert, kulcs,
//     kulcsMinimalis, megorzo, vesztesegmentes, kisebb, matrix} or null,
//     fedes, fedesMinimalis, kulcsok, kulcsokTeljes, elsodleges,
//     normalformak: [{r, nevek, forma, ok, eldontetlen, szelesseg,
//     vetulet, vetuletTeljes}], nfOsszes, szintezis, szintezisKulcs,
//     szintezis3nf, szintezisEllenorizve, bcnf: {reszek, lepesek, lepesDb, elveszett,
//     elveszettIsmert, vesztesegmentes, teljes}, bcnfMegorzo: {van, reszek, elveszett, oka, max},
//     reszek: the parts given ('javitas', 'fedes', 'kulcsok', 'nf',
//     'szintezis', 'bcnf'; a part not given is null)}. The first time, while
//     they are worked out, each part is also sent as it comes: {tipus:
//     'tervResz', id, kerdes, kesz, osszes, terv: the parts so far, as above}.
//   {tipus: 'javitott', id, kerdes}: the kept input's text (decoded as the
//     report decodes it) with the repair's sub-schemas appended as lines to
//     its decomposition: {szoveg}.
//   {tipus: 'sajatValasz', id, kerdes, bajtok}: a student's answer file graded
//     on the kept input: {tetelek: [{item, line, grade, reason_hu,
//     reason_en, ...}]} (valasz.js).
//   {tipus: 'tervLepesek', id, kerdes}: the steps behind the design facts,
//     the JSON report's "design_steps": {lepesek} (lepesek.js).
//   {tipus: 'fuggKerdes', id, kerdes, lezart, kovetkezik, masodik}: X+, X->Y
//     and equivalence with a second input's bytes (masodik, or null), each
//     asked when given: {valasz: the report's "closure", "implies",
//     "equivalent", or {error_hu, error_en}} (kerdesdoboz.js).
//   {tipus: 'feladat', kerdes, fajta, szint, mag}: a practice exercise, whatever
//     the input kept (gyakorlas.js): {feladat: {kind, level, seed, input,
//     properties, asked, statement: {hu, en}}}, or {hiba: 'feladat_' and
//     the setting that cannot be read ('kind', 'level', 'seed') or 'made'}.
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

function futtat({ id, bajtok, lepesek, szoveg }) {
  bemenet = null;
  let kezdet = performance.now();
  const { osszegzes, lf } = megorzesModul.olvas(bajtok);
  const o = JSON.parse(osszegzes);
  bemenet = { id, bajtok, megorzo: o.preserving };
  self.postMessage({ tipus: 'itelet', id, osszegzes: o, lf, ms: performance.now() - kezdet }, [lf.buffer]);
  // The table's first rows at once: on a preserving input every verdict is
  // known; otherwise they say so when every dependency's verdict comes.
  self.postMessage({ tipus: 'elsoSorok', id, ...sorok({ kezdet: 0, db: ELSO_SOROK, csakElveszett: false }) });
  // A file's text for the text area comes after them, its beginning only
  // when the page shows no more.
  if (szoveg) self.postMessage({ tipus: 'szoveg', id, ...dekodol({ bajtok, max: szoveg }) });
  const crlf = megorzesModul.kimenet(true);
  self.postMessage({ tipus: 'crlf', id, crlf }, [crlf.buffer]);
  // The input checks read every byte a few times: after the verdict, which
  // must come at the program's own cost.
  kezdet = performance.now();
  const eszrevetelek = JSON.parse(megorzesModul.ellenoriz(bajtok));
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

// The input kept without answering: a worker that works out only the
// design facts (and the repaired input) of a large input.
function beolvas({ id, bajtok }) {
  bemelegitve = true;
  bemenet = null;
  const { osszegzes } = megorzesModul.olvas(bajtok);
  bemenet = { id, bajtok, megorzo: JSON.parse(osszegzes).preserving };
}

const ELSO_SOROK = 100;  // rows of the table sent with the verdict

// Dependency i as a table row; megorzott is null while its verdict is
// not yet known.
const sor = (i) => ({
  i, bal: nevsor(lista(fuggek(), 2 * i), SOR_NEVEK), jobb: nevsor(lista(fuggek(), 2 * i + 1), SOR_NEVEK),
  megorzott: bemenet.iteletek ? bemenet.iteletek[i] === 1 : bemenet.megorzo ? true : null,
});

function sorok({ kezdet, db, csakElveszett }) {
  const osszes = csakElveszett ? bemenet.elveszett.length : fuggek().kezd.length >> 1;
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
  const d = JSON.parse(megorzesModul.dekodol(bajtok, max));
  d.csonka = d.text.length > max;
  if (d.csonka) {
    const vege = d.text.lastIndexOf('\n', max);
    d.text = d.text.slice(0, vege > 0 ? vege + 1 : max);
  }
  return d;
}

const dekodolt = (bajtok) => JSON.parse(megorzesModul.dekodol(bajtok, 0));

// The input's text, decoded as the report decodes it, with every rewrite the
// input checks suggest applied (the module rewrites text, not bytes).
const javit = (bajtok) => megorzesModul.javit(dekodolt(bajtok).text);

// The chase step by step, as the library records it, and the standard
// tableau it starts from (rows by sub-schema, columns by name id), when the
// tableau is small enough to show.
function kovetes() {
  const nyers = JSON.parse(megorzesModul.kovetes());
  if (!nyers) return { lepesek: null };
  const n = nevek().length;
  const r = reszek();
  const sorDb = r.kezd.length - 1;
  const kezdo = [];
  for (let k = 0; k < sorDb; k++) {
    const sajat = new Set(lista(r, k));
    kezdo.push(Array.from({ length: n }, (_, c) => (sajat.has(c) ? 'a' : 'b' + (k + 1))));
  }
  return {
    kezdo,
    lepesek: nyers.map((l) => ({
      d: l.dependency, bal: nevsor(lista(fuggek(), 2 * l.dependency)), jobb: nevsor(lista(fuggek(), 2 * l.dependency + 1)),
      sorok: l.rows, oszlopok: l.columns,
    })),
  };
}

// ---- The design facts ------------------------------------------------------
// What a page shows of the design facts of a large input: more would be
// read by nobody, and its layout would stall the page.
const TERV_FUGG = 50;    // dependencies of a cover, at most
const TERV_VETULET = 10;  // dependencies of a projection, or restored by a sub-schema, at most
const TERV_RESZ = 30;    // sub-schemas (normal forms, synthesis, repair) and keys, at most

// The first max items of a list through f: an array, or past max {l: the
// first ones, db: the list's length}.
function vag(l, max, f) {
  const elso = l.slice(0, max).map(f);
  return l.length > max ? { l: elso, db: l.length } : elso;
}
const nevLista = (l) => vag(l, SOR_NEVEK, (n) => rovid(n));
// The first max dependencies of a list, and the list's length.
const fuggLista = (l, max) => ({ lista: l.slice(0, max).map((f) => ({ bal: nevLista(f.left), jobb: nevLista(f.right) })), osszes: l.length });

// The design facts, worked out a part at a time: each part's members go
// into one object, as the JSON report gives them, and reszJott(j, kesz,
// osszes) hears of each part. The steps (the last part, megabytes on a
// large input, read only when asked for) are kept as text until then.
function tervJson(reszJott) {
  if (bemenet.terv) return bemenet.terv;
  const j = { reszek: new Set() };
  megorzesModul.tervReszenkent((resz, kesz, osszes) => {
    if (resz.startsWith('{"design_steps"')) {
      bemenet.tervLepesek = resz;
      j.reszek.add('lepesek');
    } else {
      const r = JSON.parse(resz);
      Object.assign(j, r);
      j.reszek.add(tervReszNeve(r));
    }
    if (reszJott) reszJott(j, kesz, osszes);
  });
  bemenet.terv = j;
  return j;
}

// Which part an object of members is: the repair's is empty when there is
// nothing to repair.
function tervReszNeve(r) {
  if (!Object.keys(r).length || 'repair' in r) return 'javitas';
  if ('cover' in r) return 'fedes';
  if ('keys' in r) return 'kulcsok';
  if ('normal_forms' in r) return 'nf';
  if ('synthesis' in r) return 'szintezis';
  return 'bcnf';
}

// The design facts as a page shows them. Asked while they are worked out,
// the question hears a {tipus: 'tervResz', kesz, osszes, terv} of the parts
// so far after each part, before its answer.
function terv({ kerdes, oszlopMax, sorMax }) {
  const kivonat = (j) => tervKivonat(j, oszlopMax, sorMax);
  const j = tervJson((r, kesz, osszes) => {
    if (kesz < osszes) self.postMessage({ tipus: 'tervResz', id: bemenet.id, kerdes, kesz, osszes, terv: kivonat(r) });
  });
  return kivonat(j);
}

// The parts of j so far, cut to what a page shows; reszek names them.
function tervKivonat(j, oszlopMax, sorMax) {
  const van = (r) => j.reszek.has(r);
  const ki = {
    reszek: [...j.reszek].filter((r) => r !== 'lepesek'),
    javitas: null,
    fedes: van('fedes') ? fuggLista(j.cover, TERV_FUGG) : null, fedesMinimalis: j.cover_minimal,
    kulcsok: van('kulcsok') ? vag(j.keys, TERV_RESZ, nevLista) : null, kulcsokTeljes: j.keys_complete,
    elsodleges: van('kulcsok') ? nevLista(j.prime) : null,
    normalformak: van('nf') ? j.normal_forms.slice(0, TERV_RESZ).map((nf) => ({
      r: nf.subschema, nevek: nevsor(kulonbozo(lista(reszek(), nf.subschema)), SOR_NEVEK), forma: nf.form,
      ok: nf.reason && { bal: nevLista(nf.reason.left), jobb: nevLista(nf.reason.right), serti: nf.reason.breaks, kulcs: nf.reason.key ? nevLista(nf.reason.key) : null },
      eldontetlen: nf.undecided || null, szelesseg: nf.names_on_left,
      vetulet: fuggLista(nf.projected, TERV_VETULET), vetuletTeljes: nf.projected_complete,
    })) : null,
    nfOsszes: van('nf') ? j.normal_forms.length : 0,
    szintezis: j.synthesis && vag(j.synthesis, TERV_RESZ, nevLista),
    szintezisDb: j.synthesis ? j.synthesis.length : 0,
    szintezisKulcs: j.synthesis_key, szintezis3nf: j.synthesis_3nf, szintezisEllenorizve: j.synthesis_checked,
    bcnf: j.bcnf && {
      reszek: vag(j.bcnf.subschemas, TERV_RESZ, nevLista),
      lepesek: j.bcnf.steps.slice(0, TERV_RESZ).map((l) => ({
        resz: nevLista(l.part), bal: nevLista(l.left), jobb: nevLista(l.right), lezart: nevLista(l.closure),
        elso: nevLista(l.parts[0]), masodik: nevLista(l.parts[1]),
      })),
      lepesDb: j.bcnf.steps.length,
      elveszett: vag(j.bcnf.lost, TERV_VETULET, (f) => sor(f.dependency)),
      elveszettIsmert: j.bcnf.lost_known, vesztesegmentes: j.bcnf.lossless, teljes: j.bcnf.complete,
    },
    bcnfMegorzo: j.bcnf_preserving && {
      van: j.bcnf_preserving.exists,
      reszek: j.bcnf_preserving.subschemas && vag(j.bcnf_preserving.subschemas, TERV_RESZ, nevLista),
      elveszett: j.bcnf_preserving.lost && sor(j.bcnf_preserving.lost.dependency),
      oka: j.bcnf_preserving.undecided, max: j.bcnf_preserving.max_names,
    },
  };
  const jv = j.repair;
  if (jv) {
    const id = new Map(nevek().map((nev, a) => [nev, a]));
    const hozzaadottIds = jv.added.map((r) => r.map((n) => id.get(n)));
    ki.javitas = {
      hozzaadott: jv.added.slice(0, TERV_RESZ).map(nevLista), hozzaadottDb: jv.added.length,
      helyreallit: jv.restores.slice(0, TERV_RESZ).map((l) => vag(l, TERV_VETULET, sor)),
      ismert: jv.restores_known, kulcs: jv.key, kulcsMinimalis: jv.key_minimal,
      megorzo: jv.preserving, vesztesegmentes: jv.lossless, kisebb: jv.smaller_may_exist,
      egyutt: jv.only_together.slice(0, TERV_RESZ), tartalmaz: jv.contains.slice(0, TERV_RESZ).map((l) => vag(l, TERV_RESZ, (r) => r)),
      formak: jv.forms.slice(0, TERV_RESZ),
      formaOk: jv.form_reasons.slice(0, TERV_RESZ).map((f) => f && { bal: nevLista(f.left), jobb: nevLista(f.right) }),
      kulcsotTart: jv.holds_key.slice(0, TERV_RESZ), vesztesegetJavit: jv.makes_lossless,
      szukitett: jv.reduced, legszukebb: jv.narrowest_3nf, bcnfVan: jv.bcnf_repair_exists,
      matrix: javitasMatrix(hozzaadottIds, oszlopMax, sorMax),
    };
  }
  return ki;
}

// The matrix with the repair: every name and sub-schema, or past the limits
// the names of the added sub-schemas and the sub-schemas that hold them;
// then the added sub-schemas, each a row marked uj: at most sorMax rows in
// all, up to half of them added ones.
function javitasMatrix(hozzaadott, oszlopMax, sorMax) {
  const n = nevek().length;
  let oszlopok;
  if (n <= oszlopMax) {
    oszlopok = Array.from({ length: n }, (_, i) => i);
  } else {
    const valasztott = new Set();
    for (const r of hozzaadott) for (const a of r) if (valasztott.size < oszlopMax) valasztott.add(a);
    oszlopok = [...valasztott].sort((a, b) => a - b);
  }
  const hely = new Map(oszlopok.map((a, k) => [a, k]));
  const tagjai = (ids) => {
    const tagok = [];
    for (const a of ids) {
      const h = hely.get(a);
      if (h !== undefined && tagok[tagok.length - 1] !== h) tagok.push(h);
    }
    return tagok.sort((x, y) => x - y);
  };
  const r = reszek();
  const sub = r.kezd.length - 1;
  const ujDb = Math.min(hozzaadott.length, Math.max(1, Math.floor(sorMax / 2)));
  const sorok = [];
  for (let k = 0; k < sub && sorok.length < sorMax - ujDb; k++) {
    const tagok = tagjai(lista(r, k));
    if (sub + hozzaadott.length > sorMax && !tagok.length) continue;
    sorok.push({ r: k, tagok });
  }
  const meglevo = sorok.length;
  hozzaadott.slice(0, ujDb).forEach((ids, k) => sorok.push({ r: sub + k, tagok: tagjai(ids), uj: true }));
  const nv = nevek();
  return {
    oszlopok: oszlopok.map((a) => ({ nev: rovid(nv[a], MATRIX_NEV), szin: '' })),
    sorok, osszesOszlop: n, osszesSor: sub + hozzaadott.length, latottSor: sorok.length, meglevo,
  };
}

// The kept input's text with the repair's sub-schemas as lines at the end of
// its decomposition (before its first empty line), in its own line ends.
function javitott() {
  const jv = tervJson().repair;
  const { text } = dekodolt(bemenet.bajtok);
  if (!jv) return { szoveg: text };
  const vege = text.includes('\r\n') ? '\r\n' : '\n';
  const uj = jv.added.map((r) => r.join(',') + vege).join('');
  const ures = /(^|\n)\r?(\n|$)/.exec(text);
  if (!ures) return { szoveg: text + (text === '' || text.endsWith('\n') ? '' : vege) + uj };
  const hol = ures.index + ures[1].length;
  return { szoveg: text.slice(0, hol) + uj + text.slice(hol) };
}

const sajatValasz = ({ bajtok }) => ({ tetelek: JSON.parse(megorzesModul.valasz(bajtok)) });

// The steps behind the design facts, as the JSON report gives them (lepesek.js).
function tervLepesek() {
  tervJson();
  if (!('design_steps' in bemenet.terv)) bemenet.terv.design_steps = bemenet.tervLepesek ? JSON.parse(bemenet.tervLepesek).design_steps : null;
  return { lepesek: bemenet.terv.design_steps };
}
// The questions about the dependencies: X+, X->Y, equivalence with a second
// list (kerdesdoboz.js); an empty question is not asked.
const fuggKerdes = ({ lezart, kovetkezik, masodik }) => ({
  valasz: JSON.parse(megorzesModul.kerdes(lezart || '', kovetkezik || '', masodik || new Uint8Array(0), !!masodik)),
});

// Exercise 1 of a run with the kind, level and seed given, its statement in
// both languages (letters as names: the input is the same in both).
function feladat({ fajta, szint, mag }) {
  const hu = JSON.parse(megorzesModul.feladat(String(fajta), String(szint), String(mag), 'hu'));
  if (hu.error) return { hiba: 'feladat_' + hu.error };
  const en = JSON.parse(megorzesModul.feladat(String(fajta), String(szint), String(mag), 'en'));
  if (en.error) return { hiba: 'feladat_' + en.error };
  return {
    feladat: {
      kind: hu.kind, level: hu.level, seed: hu.seed, input: hu.input, properties: hu.properties, asked: hu.asked,
      statement: { hu: hu.statement, en: en.statement },
    },
  };
}

const kerdesek = { sorok, reszletek, kovetes, terv, javitott, sajatValasz, tervLepesek, fuggKerdes };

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
    megorzesModul.ellenoriz(minta);
    megorzesModul.dekodol(minta, 100);
    // A chain takes other paths of the verdict (long fixpoints through many
    // sub-schemas), which a random input barely runs: a function whose
    // loop first ran unoptimised keeps that code until its next call.
    for (let k = 0; k < 2; k++) megorzesModul.olvas(lancMinta());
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

// A chain of 3,000 sub-schemas {Ai, Ai+1} with Ai->Ai+1, closed by the
// last name determining the first.
function lancMinta() {
  const sorok = [];
  for (let k = 0; k < 3000; k++) sorok.push('A' + k + ',A' + (k + 1));
  sorok.push('');
  for (let k = 0; k < 3000; k++) sorok.push('A' + k + '->A' + (k + 1));
  sorok.push('A3000->A0');
  return new TextEncoder().encode(sorok.join('\n') + '\n');
}

self.onmessage = async (uzenet) => {
  const u = uzenet.data;
  try {
    await megorzesKesz;
    if (u.tipus === 'futtat') {
      futtat(u);
    } else if (u.tipus === 'beolvas') {
      beolvas(u);
    } else if (u.tipus === 'dekodol') {
      self.postMessage({ tipus: 'valasz', id: u.id, kerdes: u.kerdes, ...dekodol(u) });
    } else if (u.tipus === 'feladat') {
      self.postMessage({ tipus: 'valasz', id: u.id, kerdes: u.kerdes, ...feladat(u) });
    } else if (u.tipus === 'javit') {
      self.postMessage({ tipus: 'valasz', id: u.id, kerdes: u.kerdes, szoveg: javit(u.bajtok) });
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
