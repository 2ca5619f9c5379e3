// The connection to the Web Worker that runs the compiled library: starts
// it from the source that munkas_forras.js holds, sends it an input (a run)
// and asks it questions about the input it keeps (kerdez). A run answers in
// three steps, the verdict and the output file first (eredmeny.js draws
// each as it comes); a new input, or the stop button, replaces a worker that
// still computes a run. The status line says where a run stands.
'use strict';

let munkas = null;
let kovetkezoId = 1;
let futo = null;        // the run not yet answered in full: {id, kezdet, nev, nul}
let befejezett = 0;     // runs finished (shown in data-befejezett, for tests and tools)
let kovetkezoKerdes = 1;
const kerdesek = new Map();  // question number -> {siker, kudarc}

function ujMunkas(tervhez = false) {
  const url = URL.createObjectURL(new Blob([MEGORZES_MUNKAS_FORRAS], { type: 'text/javascript' }));
  const w = new Worker(url);
  URL.revokeObjectURL(url);
  w.onmessage = (e) => valasz(e.data);
  w.onerror = (e) => {
    e.preventDefault();
    if (tervhez) {
      tervLeall(e.message || 'worker');
      return;
    }
    munkasLeall();
    hibaUzenet('hibas', { h: e.message || 'worker' });
  };
  return w;
}

// The design facts of a large input take a few times the verdict's time:
// they are worked out by a worker of their own, which reads the input
// again, so that the table and the details keep answering meanwhile and
// the stop button (tervLeall) ends that work alone.
let tervMunkas = null;   // {id (the run's), w, kerdesek (its open questions)}
let utolsoBajtok = null;  // {id, bajtok}: a copy of the last run's input

function tervKerdez(tipus, adatok, resz) {
  if (!eredmeny || !utolsoBajtok || utolsoBajtok.id !== eredmeny.id) return Promise.reject(new Error('elavult'));
  if (!tervMunkas || tervMunkas.id !== eredmeny.id) {
    tervLeall();
    tervMunkas = { id: eredmeny.id, w: ujMunkas(true), kerdesek: new Set() };
    const bajtok = utolsoBajtok.bajtok.slice();
    tervMunkas.w.postMessage({ tipus: 'beolvas', id: eredmeny.id, bajtok }, [bajtok.buffer]);
  }
  const kerdes = kovetkezoKerdes++;
  tervMunkas.kerdesek.add(kerdes);
  tervMunkas.w.postMessage({ tipus, id: eredmeny.id, kerdes, ...adatok });
  return new Promise((siker, kudarc) => kerdesek.set(kerdes, { siker, kudarc, resz }));
}

// Ends the design worker; its open questions fail with hiba ('leallitva'
// when the user stopped it).
function tervLeall(hiba = 'leallitva') {
  if (!tervMunkas) return;
  tervMunkas.w.terminate();
  for (const kerdes of tervMunkas.kerdesek) {
    const k = kerdesek.get(kerdes);
    kerdesek.delete(kerdes);
    if (k) k.kudarc(new Error(hiba));
  }
  tervMunkas = null;
}

// Stops the worker; the questions still open fail.
function munkasLeall() {
  if (munkas) munkas.terminate();
  munkas = null;
  for (const k of kerdesek.values()) k.kudarc(new Error('elavult'));
  kerdesek.clear();
}

// Runs the input; with gorget the result is scrolled into view when its
// verdict comes (a run the user asked for, not one started by typing). With
// szoveg (a number of characters) the worker also sends the input's text,
// after the verdict, to szovegJott (bemenet.js); nul null: whether the
// bytes are binary comes with the verdict.
function indit(bajtok, nev, nul, gorget = false, szoveg = 0) {
  // The library's call cannot be interrupted: a new input replaces the
  // worker that still computes the old one.
  if (futo) munkasLeall();
  tervLeall('elavult');
  if (!munkas) munkas = ujMunkas();
  const id = kovetkezoId++;
  utolsoBajtok = { id, bajtok: bajtok.slice() };
  futo = { id, kezdet: performance.now(), nev, nul, gorget, valtozat };
  allapotT('dolgozik', null, 'dolgozik');
  $('megse').hidden = false;
  document.body.dataset.allapot = 'dolgozik';
  $('eredmeny').setAttribute('aria-busy', 'true');
  munkas.postMessage({ tipus: 'futtat', id, bajtok, lepesek: $('lepesek').checked, szoveg }, [bajtok.buffer]);
}

// A question about the input of the result shown; the worker's answer.
// resz hears what the worker sends of the answer before it (the design
// facts a part at a time).
function kerdez(tipus, adatok, resz) {
  if (!munkas || !eredmeny) return Promise.reject(new Error('elavult'));
  return kuld({ tipus, id: eredmeny.id, ...adatok }, resz);
}

// A file's bytes decoded as text by the worker: {encoding, text, binary,
// csonka}, the text cut after max characters when csonka. A run still
// computing gives way, since a new input follows.
function dekodol(bajtok, max) {
  if (futo) munkasLeall();
  futo = null;
  if (!munkas) munkas = ujMunkas();
  return kuld({ tipus: 'dekodol', bajtok, max });
}

// The input's text (decoded from bajtok) with every suggested rewrite of
// the input checks applied: {szoveg}.
function javitast(bajtok) {
  if (!munkas) munkas = ujMunkas();
  return kuld({ tipus: 'javit', bajtok });
}

function kuld(uzenet, resz) {
  const kerdes = kovetkezoKerdes++;
  munkas.postMessage({ ...uzenet, kerdes });
  return new Promise((siker, kudarc) => kerdesek.set(kerdes, { siker, kudarc, resz }));
}

function megse() {
  if (!futo) return;
  const id = futo.id;
  munkasLeall();
  futo = null;
  szovegKell();
  $('megse').hidden = true;
  document.body.dataset.allapot = 'leallitva';
  $('eredmeny').removeAttribute('aria-busy');
  allapotT('leallitva', null, '');
  leallitvaJelol(id);
}

function valasz(v) {
  if (v.kerdes) {
    const k = kerdesek.get(v.kerdes);
    if (!k) return;
    if (v.tipus === 'tervResz') {
      if (k.resz) k.resz(v);
      return;
    }
    kerdesek.delete(v.kerdes);
    if (tervMunkas) tervMunkas.kerdesek.delete(v.kerdes);
    if (v.tipus === 'hiba') k.kudarc(new Error(v.hiba));
    else k.siker(v);
    return;
  }
  if (v.tipus === 'bemelegitve') {
    document.body.dataset.bemelegitve = '1';
    return;
  }
  if (!futo || v.id !== futo.id) return;
  if (v.tipus === 'itelet') {
    if (futo.nul === null) futo.nul = v.osszegzes.binary;
    iteletJott(futo, v);
    kepenJelol('iteletKepen');
  } else if (v.tipus === 'szoveg') {
    // Into the text area after the verdict is painted, or with the run's
    // last answer if that comes first.
    varoSzoveg = v;
    kepUtan(() => {
      if (varoSzoveg === v) szovegBe();
    });
  } else if (v.tipus === 'elsoSorok') {
    kepUtan(() => { if (eredmeny && eredmeny.id === v.id && !eredmeny.attekintes) elsoSorokJottek(v); });
  } else if (v.tipus === 'crlf') {
    if (eredmeny && eredmeny.id === v.id) eredmeny.crlfJott(v.crlf);
  } else if (v.tipus === 'eszrevetelek') {
    if (eredmeny && eredmeny.id === v.id) eszrevetelekJottek(v);
  } else if (v.tipus === 'attekintes') {
    if (varoSzoveg) szovegBe();
    const f = futo;
    futo = null;
    $('megse').hidden = true;
    attekintesJott(f, v);
  } else if (v.tipus === 'hiba') {
    // The module may be left unusable (memory exhausted): the next run
    // gets a fresh worker.
    futo = null;
    munkasLeall();
    hibaUzenet('hibas', { h: () => hibaNeve(v.hiba) });
    szovegKell();
  }
}

let varoSzoveg = null;  // the file's text from the worker, not yet in the text area

function szovegBe() {
  const v = varoSzoveg;
  varoSzoveg = null;
  szovegJott(v);
}

// The worker's error keys in words.
const hibaNeve = (h) => (['memoria', 'belso'].includes(h) ? t('hiba_' + h) : h);

// A failure in the status line: the text's key and values (see allapotT).
function hibaUzenet(kulcs, p) {
  futo = null;
  $('megse').hidden = true;
  $('eredmeny').removeAttribute('aria-busy');
  allapotT(kulcs, p, 'hiba');
  document.body.dataset.allapot = 'hiba';
  document.body.dataset.befejezett = String(++befejezett);
}

// The status line: a text, or (allapotT) a text's key and values, kept so
// that the line follows a switch of the language at once. A value may be a
// function, called in the language of the moment.
let allapotKulcs = null;
function allapot(s, osztaly) {
  allapotKulcs = null;
  const a = $('allapot');
  a.textContent = s;
  a.className = 'allapot ' + osztaly;
}

function allapotT(kulcs, p, osztaly) {
  const ertekek = {};
  for (const [k, v] of Object.entries(p || {})) ertekek[k] = typeof v === 'function' ? v() : v;
  allapot(t(kulcs, ertekek), osztaly);
  allapotKulcs = { kulcs, p, osztaly };
}

// After a switch of the language.
function allapotUjra() {
  if (allapotKulcs) allapotT(allapotKulcs.kulcs, allapotKulcs.p, allapotKulcs.osztaly);
}

// Runs f after the next frame has been painted: what was just drawn (the
// verdict) reaches the screen before the larger parts that follow it.
function kepUtan(f) {
  requestAnimationFrame(() => setTimeout(f, 0));
}

// Records in data-NEV the moment (performance.now()) when what was just
// drawn is on the screen. The benchmark and the tests read it.
function kepenJelol(nev) {
  kepUtan(() => { document.body.dataset[nev] = String(performance.now()); });
}
