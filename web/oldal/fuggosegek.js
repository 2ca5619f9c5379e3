// The dependency table, fetched from the worker a part at a time, and the
// details of the selected dependency, fetched when it is selected: Z and
// the missing names with the proof that it is lost (bizonyitek.js) for a
// lost one, the derivation of a preserved one when asked for.
'use strict';

const TABLA_SOR = 100;  // dependency rows fetched and drawn at a time
// Names up to which the counterexample is a table (two rows, scrolling in
// its box): 600 cells draw at once; past that it is given in words.
const KICSI_ELLENPELDA = 300;
let kijelolt = -1;      // the selected dependency

// The first rows again, or (tovabb) the next ones, from the worker.
async function sorokBetolt(tovabb) {
  const e = eredmeny;
  const csakElveszett = $('csak-elveszett').checked;
  const kezdet = tovabb ? e.sorok.length : 0;
  const v = await kerdez('sorok', { kezdet, db: TABLA_SOR, csakElveszett });
  if (eredmeny !== e || csakElveszett !== $('csak-elveszett').checked || kezdet !== (tovabb ? e.sorok.length : 0)) return;
  const elso = !e.sorok.length;
  e.sorok = tovabb ? e.sorok.concat(v.sorok) : v.sorok;
  e.sorOsszes = v.osszes;
  fuggosegTabla();
  if (elso) kepenJelol('sorokKepen');
}

// The first rows, sent with the verdict: drawn at once, their verdicts
// still unknown unless the input preserves every dependency. Only the lost
// ones asked for: none on a preserving input, and otherwise they wait for
// every verdict.
function elsoSorokJottek(v) {
  const csakElveszett = $('csak-elveszett').checked;
  if (csakElveszett && !eredmeny.osszegzes.preserving) return;
  eredmeny.sorok = csakElveszett ? [] : v.sorok;
  eredmeny.sorOsszes = csakElveszett ? 0 : v.osszes;
  fuggosegTabla();
  kepenJelol('sorokKepen');
}

// Rows laid out in one task: the first screen of the table at once, the
// rest of a page of rows in the tasks that follow, so that no task of the
// page's thread lays out a hundred rows.
const TABLA_RESZLET = 25;
let tablaRajz = 0;  // the drawing in progress; a newer one ends it

function fuggosegTabla() {
  const { sorok, sorOsszes } = eredmeny;
  const tbody = $('fuggosegek').tBodies[0];
  const rajz = ++tablaRajz;
  const tovabb = (k) => {
    if (rajz !== tablaRajz || k >= sorok.length) return;
    tbody.append(...sorok.slice(k, k + TABLA_RESZLET).map(fuggSor));
    setTimeout(() => tovabb(k + TABLA_RESZLET), 0);
  };
  tbody.replaceChildren(...sorok.slice(0, TABLA_RESZLET).map(fuggSor));
  setTimeout(() => tovabb(TABLA_RESZLET), 0);
  // An empty table says why in words.
  const a = eredmeny.attekintes;
  const ures = $('tabla-ures');
  let miert = '';
  if (a && !eredmeny.osszegzes.sizes.dependencies) miert = t('nincs_fuggoseg_tabla');
  else if (a && !a.elveszettDb && $('csak-elveszett').checked) miert = t('nincs_elveszett', { n: eredmeny.osszegzes.sizes.dependencies });
  ures.hidden = !miert;
  ures.textContent = miert;
  const maradt = sorOsszes - sorok.length;
  const tobb = $('tobb');
  // More rows once every verdict is known.
  tobb.hidden = maradt <= 0 || !eredmeny.attekintes;
  tobb.textContent = t('tobb', { n: Math.min(maradt, TABLA_SOR) });
}

// A row of the table: its number, its sides, its verdict ("…" while not
// known) and the button that selects it.
function fuggSor(d) {
  const gomb = el('button', { type: 'button', 'data-fugg': String(d.i), 'aria-pressed': String(d.i === kijelolt), text: t('mutat') });
  gomb.setAttribute('aria-label', t('mutat') + ': ' + (d.i + 1) + '. ' + fuggSzoveg(d));
  const ismert = d.megorzott !== null;
  const allapot = ismert ? (d.megorzott ? 'megorzott' : 'elveszett') : 'fuggo';
  return el('tr', { class: (d.i === kijelolt ? 'kijelolt ' : '') + allapot, 'data-fugg': String(d.i) },
    el('td', { text: String(d.i + 1) }),
    el('td', { class: 'nevek' }, ...nevekEl(d.bal)),
    el('td', { class: 'nevek' }, ...nevekEl(d.jobb)),
    ismert ? el('td', { class: d.megorzott ? 'igen' : 'nem', text: t(d.megorzott ? 'igen' : 'nem') }) : el('td', { class: 'fuggo', text: '…' }),
    el('td', null, gomb));
}

function kijelol(i) {
  kijelolt = i;
  for (const tr of $('fuggosegek').tBodies[0].rows) {
    const sajat = Number(tr.dataset.fugg) === i;
    tr.classList.toggle('kijelolt', sajat);
    tr.querySelector('button').setAttribute('aria-pressed', String(sajat));
  }
  reszletekBetolt().catch(kerdesHiba);
}

// The selected dependency's details and the matrix slice that shows it.
async function reszletekBetolt() {
  const e = eredmeny;
  const d = kijelolt;
  if (d >= 0) {
    // Z is a whole fixpoint, which on some inputs takes seconds: say so.
    const doboz = $('reszletek');
    doboz.replaceChildren(el('p', { class: 'allapot dolgozik', text: t('reszlet_szamolas', { d: d + 1 }) }));
    doboz.setAttribute('aria-busy', 'true');
  }
  const v = await kerdez('reszletek', {
    d, lepesek: $('lepesek').checked, oszlopMax: MATRIX_OSZLOP, sorMax: MATRIX_SOR, ellenpeldaMax: KICSI_ELLENPELDA,
  });
  if (eredmeny !== e || kijelolt !== d) return;
  e.reszlet = v;
  reszletek();
  // The matrix in a task of its own: its layout is the largest of the page's.
  await new Promise((siker) => setTimeout(siker, 0));
  if (eredmeny !== e || kijelolt !== d) return;
  matrix();
  document.body.dataset.reszlet = String(d);
}

function reszletek() {
  const doboz = $('reszletek');
  const r = eredmeny.reszlet;
  doboz.removeAttribute('aria-busy');
  doboz.replaceChildren();
  if (!r || r.d < 0) return;
  doboz.append(el('h4', { text: (r.d + 1) + '. ' + fuggSzoveg(r) }));
  const dl = el('dl');
  dl.append(el('dt', { text: t('z') }), el('dd', null, '{', ...nevekEl(r.z), '}'));
  if (r.hianyzo) dl.append(el('dt', { text: t('hianyzo') }), el('dd', null, '{', ...nevekEl(r.hianyzo), '}'));
  doboz.append(dl);
  if (!r.megorzott) {
    doboz.append(...elveszettBizonyitek(r));
  } else if (r.lepesek) {
    doboz.append(el('h5', { text: t('levezetes') }), levezetes(r.lepesek));
  } else {
    doboz.append(el('p', { text: t('megorzott_reszlet') }));
    if (!$('lepesek').checked) doboz.append(el('p', { class: 'megjegyzes', text: t('nincs_levezetes', { l: t('lepesek') }) }));
  }
}

function levezetes(lepesek) {
  const ol = el('ol');
  for (const l of lepesek) {
    const r = 'R' + (l.r + 1);
    ol.append(el('li', { text: t('lepes', { k: l.kor, r, m: nevek(l.metszet), u: nevek(l.hozzaadott) }) }));
  }
  return ol;
}
