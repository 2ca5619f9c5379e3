// The lossless-join tableau at the end of the chase, when the report gives
// it (small inputs), with its fully distinguished row; and the tabs that
// switch between the matrix and the tableau.
'use strict';

let fulTabla = false;

function tabla() {
  const { m } = eredmeny;
  const tb = m.j.tableau;
  const megj = $('tabla-megjegyzes');
  const tablaEl = $('tabla');
  tablaEl.replaceChildren();
  if (!tb) {
    // The report leaves out a tableau too large to read.
    megj.textContent = t('tabla_nagy', { r: m.subs.length, a: m.attrs.length }) + ' ' +
      t(m.j.lossless ? 'vm' : 'nemvm') + '.';
    return;
  }
  const oszlopok = tb.columns || m.attrs;
  const fej = el('tr', null, el('th', { scope: 'col' }),
    ...oszlopok.map((a) => el('th', { scope: 'col', text: a === '' ? t('ures') : a })));
  const tbody = el('tbody');
  tb.rows.forEach((sor, r) => {
    const tr = el('tr', { class: r === m.j.lossless_row ? 'teljes' : '' }, el('th', { scope: 'row', text: 'R' + (r + 1) }));
    for (const cella of sor) {
      const s = String(cella);
      tr.append(el('td', { class: s.startsWith('a') ? 'megkulonboztetett' : '', text: s }));
    }
    tbody.append(tr);
  });
  tablaEl.append(el('thead', null, fej), tbody);
  megj.textContent = typeof m.j.lossless_row === 'number'
    ? t('tabla_sor', { r: m.j.lossless_row + 1 })
    : t('tabla_nincs_sor');
}

function fulValt(tabla) {
  fulTabla = tabla;
  $('ful-matrix').setAttribute('aria-selected', String(!tabla));
  $('ful-tabla').setAttribute('aria-selected', String(tabla));
  $('ful-matrix').tabIndex = tabla ? -1 : 0;
  $('ful-tabla').tabIndex = tabla ? 0 : -1;
  $('nezet-matrix').hidden = tabla;
  $('nezet-tabla').hidden = !tabla;
}
