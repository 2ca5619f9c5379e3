// The attribute x sub-schema matrix: a dot where a sub-schema holds a name;
// the selected dependency's left side, Z and missing names coloured. Past
// the limits it shows the attributes of the selected dependency (and says
// so).
'use strict';

const MATRIX_OSZLOP = 300;
const MATRIX_SOR = 150;

function matrix() {
  const { m } = eredmeny;
  const d = kijelolt >= 0 ? m.deps[kijelolt] : null;
  const szin = new Map();
  if (d) {
    for (const i of d.zi || []) szin.set(i, 'm-z');
    for (const i of d.li) szin.set(i, 'm-bal');
    for (const i of d.mi || []) szin.set(i, 'm-hiany');
  }
  // The columns: every attribute, or, past the limit, those of the
  // selected dependency (left side and missing ones first).
  let oszlopok;
  if (m.attrs.length <= MATRIX_OSZLOP) {
    oszlopok = m.attrs.map((_, i) => i);
  } else {
    const valasztott = new Set();
    const tesz = (lista) => { for (const i of lista || []) if (valasztott.size < MATRIX_OSZLOP) valasztott.add(i); };
    if (d) { tesz(d.li); tesz(d.mi); tesz(d.ri); tesz(d.zi); }
    if (!d) for (let i = 0; i < MATRIX_OSZLOP; i++) valasztott.add(i);
    oszlopok = [...valasztott].sort((a, b) => a - b);
  }
  const oszlopHalmaz = new Set(oszlopok);
  let sorok = m.subs.map((_, r) => r);
  if (m.subs.length > MATRIX_SOR) {
    sorok = sorok.filter((r) => m.subs[r].some((a) => oszlopHalmaz.has(a))).slice(0, MATRIX_SOR);
  }
  const megj = $('matrix-megjegyzes');
  megj.textContent = oszlopok.length < m.attrs.length || sorok.length < m.subs.length
    ? t('matrix_resz', { a: m.attrs.length, k: oszlopok.length, r: m.subs.length, s: sorok.length })
    : t('matrix_teljes', { r: m.subs.length, a: m.attrs.length });

  const jel = { 'm-bal': ' (X)', 'm-z': ' (Z)', 'm-hiany': ' (Y \\ Z)' };
  const fej = el('tr', null, el('th', { scope: 'col' }));
  for (const a of oszlopok) {
    const th = el('th', { scope: 'col', text: m.attrs[a] === '' ? t('ures') : m.attrs[a] });
    const s = szin.get(a);
    if (s) {
      th.className = s;
      th.append(el('span', { class: 'rejtett', text: jel[s] }));
    }
    fej.append(th);
  }
  const tbody = el('tbody');
  for (const r of sorok) {
    const tartalmaz = new Set(m.subs[r]);
    const tr = el('tr', null, el('th', { scope: 'row', text: 'R' + (r + 1) }));
    for (const a of oszlopok) {
      const s = szin.get(a);
      const td = document.createElement('td');
      if (tartalmaz.has(a)) {
        td.textContent = '●';
        td.className = s ? 'van ' + s : 'van';
      } else if (s) {
        td.className = s;
      }
      tr.append(td);
    }
    tbody.append(tr);
  }
  $('matrix').replaceChildren(el('thead', null, fej), tbody);
}
