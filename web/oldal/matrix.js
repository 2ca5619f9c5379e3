// The attribute x sub-schema matrix: a dot where a sub-schema holds a name;
// the selected dependency's left side, Z and missing names coloured. The
// worker sends the slice to draw: every name and sub-schema, or past the
// limits the attributes of the selected dependency and the sub-schemas that
// hold them (and the note says so).
'use strict';

// A cell costs its share of the table's layout, so the matrix is kept to
// a size that draws at once.
const MATRIX_OSZLOP = 50;
const MATRIX_SOR = 32;

function matrix() {
  const r = eredmeny.reszlet;
  const megj = $('matrix-megjegyzes');
  if (!r) {
    megj.textContent = '';
    $('matrix').replaceChildren();
    return;
  }
  const m = r.matrix;
  megj.textContent = m.oszlopok.length < m.osszesOszlop || m.sorok.length < m.osszesSor
    ? t('matrix_resz', { a: m.osszesOszlop, k: m.oszlopok.length, r: m.osszesSor, s: m.sorok.length })
    : t('matrix_teljes', { r: m.osszesSor, a: m.osszesOszlop });
  $('matrix').innerHTML = matrixHtml(m);
}

// The matrix m as one string of HTML, parsed once: far cheaper than an
// element per cell. A row marked uj (a sub-schema the repair adds) is
// marked in words and colour.
function matrixHtml(m) {
  const jel = { 'm-bal': ' (X)', 'm-z': ' (Z)', 'm-hiany': ' (Y \\ Z)' };
  const h = ['<thead><tr><th scope="col">', html(t('reszsema')), '</th>'];
  for (const o of m.oszlopok) {
    h.push(o.szin ? '<th scope="col" class="' + o.szin + '">' : '<th scope="col">', html(nevKi(o.nev)));
    if (o.szin) h.push('<span class="rejtett">', html(jel[o.szin]), '</span>');
    h.push('</th>');
  }
  h.push('</tr></thead><tbody>');
  const cella = m.oszlopok.map((o) => (o.szin ? '<td class="' + o.szin + '"></td>' : '<td></td>'));
  // The dot is said in words to a screen reader, which reads the cell's row
  // and column headers with it.
  const pont = '<span role="img" aria-label="' + html(t('matrix_benne')) + '">●</span></td>';
  const teli = m.oszlopok.map((o) => (o.szin ? '<td class="van ' + o.szin + '">' : '<td class="van">') + pont);
  for (const s of m.sorok) {
    if (s.uj) h.push('<tr class="uj"><th scope="row">R', String(s.r + 1), ' <span class="uj-jel">', html(t('uj_resz')), '</span></th>');
    else h.push('<tr><th scope="row">R', String(s.r + 1), '</th>');
    let k = 0;
    for (const tag of s.tagok) {
      for (; k < tag; k++) h.push(cella[k]);
      h.push(teli[k++]);
    }
    for (; k < m.oszlopok.length; k++) h.push(cella[k]);
    h.push('</tr>');
  }
  h.push('</tbody>');
  return h.join('');
}
