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
  // With the chase step by step: the tableau after the step chosen, the
  // cells that step changed marked.
  const k = eredmeny.kovetes;
  const allas = k ? kovetesAllapot(eredmeny.kovetesLepes) : { cellak: tb.rows, valtozott: new Set() };
  const vegen = !k || eredmeny.kovetesLepes === k.lepesek.length;
  const fej = el('tr', null, el('th', { scope: 'col', text: t('reszsema') }),
    ...tb.columns.map((n) => el('th', { scope: 'col', text: nevKi(n) })));
  const tbody = el('tbody');
  allas.cellak.forEach((sor, r) => {
    const tr = el('tr', { class: vegen && r === a.lossless_row ? 'teljes' : '' }, el('th', { scope: 'row', text: 'R' + (r + 1) }));
    sor.forEach((cella, c) => {
      const osztaly = (cella === 'a' ? 'megkulonboztetett' : '') + (allas.valtozott.has(r + ',' + c) ? ' valtozott' : '');
      tr.append(el('td', { class: osztaly.trim(), text: cella }));
    });
    tbody.append(tr);
  });
  tablaEl.append(el('thead', null, fej), tbody);
  megj.textContent = typeof a.lossless_row === 'number'
    ? t('tabla_sor', { r: 'R' + (a.lossless_row + 1) })
    : t('tabla_nincs_sor');
  kovetesRajzol();
}

// The chase step by step, from the worker, when the derivations are asked
// for and the tableau is shown.
async function kovetesBetolt() {
  const e = eredmeny;
  if (!$('lepesek').checked || !e.attekintes || !e.attekintes.tableau) {
    e.kovetes = null;
    tabla();
    return;
  }
  const v = await kerdez('kovetes', {});
  if (eredmeny !== e) return;
  e.kovetes = v.lepesek ? v : null;
  e.kovetesLepes = v.lepesek ? v.lepesek.length : 0;
  tabla();
}

// The tableau after the first k steps of the chase, replayed on the
// standard tableau: in each column named by a step, the two rows' symbols
// become one (distinguished if either was), and every cell holding either
// takes it. A symbol is written bK after the first row K that holds it.
function kovetesAllapot(k) {
  const { kezdo, lepesek } = eredmeny.kovetes;
  const jel = kezdo.map((sor) => sor.map((s) => (s === 'a' ? -1 : Number(s.slice(1)) - 1)));
  let valtozott = new Set();
  for (const l of lepesek.slice(0, k)) {
    valtozott = new Set();
    const [r1, r2] = l.sorok;
    for (const c of l.oszlopok) {
      const [x, y] = [jel[r1][c], jel[r2][c]];
      if (x === y) continue;
      const uj = x === -1 || y === -1 ? -1 : Math.min(x, y);
      jel.forEach((sor, r) => {
        if (sor[c] !== x && sor[c] !== y) return;
        if (sor[c] !== uj) valtozott.add(r + ',' + c);
        sor[c] = uj;
      });
    }
  }
  return { cellak: jel.map((sor) => sor.map((j) => (j === -1 ? 'a' : 'b' + (j + 1)))), valtozott };
}

function kovetesRajzol() {
  const k = eredmeny && eredmeny.kovetes;
  $('kovetes').hidden = !k;
  if (!k) return;
  const n = k.lepesek.length;
  const most = eredmeny.kovetesLepes;
  const oszlopNevek = eredmeny.attekintes.tableau.columns;
  $('kovetes-lepesek').replaceChildren(...k.lepesek.map((l, i) => {
    const li = el('li', {
      class: i + 1 === most ? 'most' : '',
      text: t('kovetes_lepes', {
        f: fuggSzoveg(l), d: l.d + 1, r1: 'R' + (l.sorok[0] + 1), r2: 'R' + (l.sorok[1] + 1),
        o: l.oszlopok.map((c) => nevKi(oszlopNevek[c])).join(', '),
      }),
    });
    if (i + 1 === most) li.setAttribute('aria-current', 'step');
    return li;
  }));
  if (!n) $('kovetes-lepesek').append(el('li', { text: t('kovetes_nincs') }));
  $('kovetes-hol').textContent = most === 0 ? t('kovetes_kezdo', { n }) : t('kovetes_hol', { k: most, n });
  $('kovetes-elozo').disabled = most === 0;
  $('kovetes-kovetkezo').disabled = most === n;
}

function kovetesLep(irany) {
  const k = eredmeny && eredmeny.kovetes;
  if (!k) return;
  eredmeny.kovetesLepes = Math.max(0, Math.min(k.lepesek.length, eredmeny.kovetesLepes + irany));
  tabla();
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
