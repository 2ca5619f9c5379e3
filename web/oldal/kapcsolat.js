// The connection to the Web Worker that runs the compiled library: starts
// it from the source that munkas_forras.js holds, sends it the input's bytes
// and takes its answer; a new input, or the stop button, replaces a worker
// that still computes. The status line says where a run stands.
'use strict';

let munkas = null;
let kovetkezoId = 1;
let futo = null;        // {id, kezdet, nev, nul}
let befejezett = 0;     // runs finished (shown in data-befejezett, for tests and tools)

function ujMunkas() {
  const url = URL.createObjectURL(new Blob([MEGORZES_MUNKAS_FORRAS], { type: 'text/javascript' }));
  const w = new Worker(url);
  URL.revokeObjectURL(url);
  w.onmessage = (e) => valasz(e.data);
  w.onerror = (e) => {
    e.preventDefault();
    hibaUzenet(t('hibas', { h: e.message || 'worker' }));
    munkas.terminate();
    munkas = null;
  };
  return w;
}

function indit(bajtok, nev, nul) {
  if (futo && munkas) {
    // The library's call cannot be interrupted: a new input replaces the
    // worker that still computes the old one.
    munkas.terminate();
    munkas = null;
  }
  if (!munkas) munkas = ujMunkas();
  const id = kovetkezoId++;
  futo = { id, kezdet: performance.now(), nev, nul };
  allapot(t('dolgozik'), 'dolgozik');
  $('megse').hidden = false;
  document.body.dataset.allapot = 'dolgozik';
  $('eredmeny').setAttribute('aria-busy', 'true');
  munkas.postMessage({ id, bajtok, lepesek: $('lepesek').checked }, [bajtok.buffer]);
}

function megse() {
  if (!futo) return;
  if (munkas) munkas.terminate();
  munkas = null;
  futo = null;
  $('megse').hidden = true;
  document.body.dataset.allapot = 'leallitva';
  $('eredmeny').removeAttribute('aria-busy');
  allapot(t('leallitva'), '');
}

function valasz(v) {
  if (!futo || v.id !== futo.id) return;
  const f = futo;
  futo = null;
  $('megse').hidden = true;
  $('eredmeny').removeAttribute('aria-busy');
  if (v.hiba) {
    // The module may be left unusable (memory exhausted): the next run
    // gets a fresh worker.
    munkas.terminate();
    munkas = null;
    hibaUzenet(t('hibas', { h: v.hiba }));
    return;
  }
  let m;
  try {
    m = modell(JSON.parse(v.jelentes));
  } catch (hiba) {
    hibaUzenet(t('hibas', { h: hiba.message }));
    return;
  }
  eredmeny = { m, lf: v.lf, crlf: v.crlf, nev: f.nev, nul: f.nul };
  const elveszett = m.deps.findIndex((d) => !d.preserved);
  kijelolt = elveszett >= 0 ? elveszett : m.deps.length ? 0 : -1;
  lathatoSor = TABLA_SOR;
  rajzol();
  allapot(t('kesz', { ms: Math.round(performance.now() - f.kezdet) }), '');
  document.body.dataset.allapot = 'kesz';
  document.body.dataset.befejezett = String(++befejezett);
}

function hibaUzenet(s) {
  futo = null;
  $('megse').hidden = true;
  $('eredmeny').removeAttribute('aria-busy');
  allapot(s, 'hiba');
  document.body.dataset.allapot = 'hiba';
  document.body.dataset.befejezett = String(++befejezett);
}

function allapot(s, osztaly) {
  const a = $('allapot');
  a.textContent = s;
  a.className = 'allapot ' + osztaly;
}
