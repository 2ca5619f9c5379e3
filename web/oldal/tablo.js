// The lossless-join tableau at the end of the chase, when the report gives
// it (small inputs), with its fully distinguished row; and the tabs that
// switch between the matrix and the tableau.
'use strict';

let fulTabla = false;

function tabla() {
  const { osszegzes: o, attekintes: a } = eredmeny;
  const megj = $('tabla-megjegyzes');
  const tablaEl = $('tabla');
  tablaEl.replaceChildren();
  if (!a) {
    megj.textContent = '';
    return;
  }
  const tb = a.tableau;
  if (!tb) {
    // The report leaves out a tableau too large to read.
    megj.textContent = t('tabla_nagy', { r: o.sizes.subschemas, a: o.sizes.attributes }) + ' ' +
      t(a.lossless ? 'vm' : 'nemvm') + '.';
    return;
  }
  const fej = el('tr', null, el('th', { scope: 'col', text: t('reszsema') }),
    ...tb.columns.map((n) => el('th', { scope: 'col', text: n === '' ? t('ures') : n })));
  const tbody = el('tbody');
  tb.rows.forEach((sor, r) => {
    const tr = el('tr', { class: r === a.lossless_row ? 'teljes' : '' }, el('th', { scope: 'row', text: 'R' + (r + 1) }));
    for (const cella of sor) tr.append(el('td', { class: cella === 'a' ? 'megkulonboztetett' : '', text: cella }));
    tbody.append(tr);
  });
  tablaEl.append(el('thead', null, fej), tbody);
  megj.textContent = typeof a.lossless_row === 'number'
    ? t('tabla_sor', { r: 'R' + (a.lossless_row + 1) })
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
