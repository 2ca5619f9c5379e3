// The dependency table, drawn a part at a time, and the details of the
// selected dependency: Z and the missing names with a counterexample for a
// lost one, the derivation of a preserved one when asked for.
'use strict';

const TABLA_SOR = 200;  // dependency rows drawn at a time
const KICSI_ELLENPELDA = 16;
let kijelolt = -1;      // selected dependency
let lathatoSor = TABLA_SOR;

function fuggosegTabla() {
  const { m } = eredmeny;
  const csakElveszett = $('csak-elveszett').checked;
  const tbody = $('fuggosegek').tBodies[0];
  const sorok = [];
  let maradt = 0;
  for (let i = 0; i < m.deps.length; i++) {
    const d = m.deps[i];
    if (csakElveszett && d.preserved) continue;
    if (sorok.length >= lathatoSor) {
      maradt++;
      continue;
    }
    const gomb = el('button', { type: 'button', 'data-fugg': String(i), 'aria-pressed': String(i === kijelolt), text: t('mutat') });
    gomb.setAttribute('aria-label', t('mutat') + ': ' + (i + 1) + '. ' + fuggSzoveg(d));
    const tr = el('tr', { class: i === kijelolt ? 'kijelolt' : '', 'data-fugg': String(i) },
      el('td', { text: String(i + 1) }),
      el('td', { class: 'nevek', text: nevek(d.left) }),
      el('td', { class: 'nevek', text: nevek(d.right) }),
      el('td', { class: d.preserved ? 'igen' : 'nem', text: t(d.preserved ? 'igen' : 'nem') }),
      el('td', null, gomb));
    sorok.push(tr);
  }
  tbody.replaceChildren(...sorok);
  const tobb = $('tobb');
  tobb.hidden = maradt === 0;
  tobb.textContent = t('tobb', { n: Math.min(maradt, TABLA_SOR) });
}

function kijelol(i) {
  kijelolt = i;
  for (const tr of $('fuggosegek').tBodies[0].rows) {
    const sajat = Number(tr.dataset.fugg) === i;
    tr.className = sajat ? 'kijelolt' : '';
    tr.querySelector('button').setAttribute('aria-pressed', String(sajat));
  }
  reszletek();
  matrix();
}

function reszletek() {
  const { m } = eredmeny;
  const doboz = $('reszletek');
  doboz.replaceChildren();
  if (kijelolt < 0) return;
  const d = m.deps[kijelolt];
  doboz.append(el('h4', { text: (kijelolt + 1) + '. ' + fuggSzoveg(d) }));
  const dl = el('dl');
  if (d.closure) dl.append(el('dt', { text: t('z') }), el('dd', { text: '{' + nevek(d.closure) + '}' }));
  if (d.missing) dl.append(el('dt', { text: t('hianyzo') }), el('dd', { text: '{' + nevek(d.missing) + '}' }));
  if (dl.childElementCount) doboz.append(dl);
  if (!d.preserved) {
    doboz.append(el('h5', { text: t('ellenpelda') }), ellenpelda(d));
  } else if (d.steps) {
    doboz.append(el('h5', { text: t('levezetes') }), levezetes(d.steps));
  } else {
    doboz.append(el('p', { text: t('megorzott_reszlet') }));
    if (!$('lepesek').checked) doboz.append(el('p', { class: 'megjegyzes', text: t('nincs_levezetes', { l: t('lepesek') }) }));
  }
}

// Two rows equal on Z and different elsewhere; a table when the universe
// is small, words otherwise.
function ellenpelda(d) {
  const { m } = eredmeny;
  if (m.attrs.length > KICSI_ELLENPELDA || !d.zi) return el('p', { text: t('ellenpelda_szoveg') });
  const z = new Set(d.zi);
  const fej = el('tr', null, el('th'), ...m.attrs.map((a) => el('th', { scope: 'col', text: a === '' ? t('ures') : a })));
  const sor = (n) => el('tr', null, el('th', { scope: 'row', text: 't' + n }),
    ...m.attrs.map((_, i) => el('td', { text: n === 1 || z.has(i) ? '0' : '1' })));
  return el('div', null, el('table', { class: 'ellenpelda' }, el('thead', null, fej), el('tbody', null, sor(1), sor(2))),
    el('p', { class: 'megjegyzes', text: t('ellenpelda_szoveg') }));
}

function levezetes(lepesek) {
  const ol = el('ol');
  for (const l of lepesek) {
    const r = 'R' + (l.subschema + 1);
    ol.append(el('li', { text: t('lepes', { k: l.round, r, m: nevek(l.intersection), u: nevek(l.added) }) }));
  }
  return ol;
}
