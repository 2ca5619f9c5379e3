// Small helpers of the drawing: an element by id, a new element with its
// attributes and children, and names and dependencies as the page writes
// them.
'use strict';

const $ = (id) => document.getElementById(id);

function el(nev, tulajdonsagok, ...gyerekek) {
  const e = document.createElement(nev);
  if (tulajdonsagok) {
    for (const [k, v] of Object.entries(tulajdonsagok)) {
      if (k === 'class') e.className = v;
      else if (k === 'text') e.textContent = v;
      else e.setAttribute(k, v);
    }
  }
  for (const g of gyerekek) e.append(g);
  return e;
}

// Text made safe inside HTML.
const html = (s) => s.replace(/[&<>"]/g, (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' })[c]);

// A list of names as the program writes it; the worker shortens a long one
// to {l: its first names, db: their number}.
function nevek(lista) {
  const l = Array.isArray(lista) ? lista : lista.l;
  const s = l.map((n) => (n === '' ? t('ures') : n)).join(',');
  return l === lista ? s : s + ',… ' + t('tovabbi_nevek', { n: lista.db - l.length });
}
const fuggSzoveg = (f) => nevek(f.bal) + '->' + nevek(f.jobb);
