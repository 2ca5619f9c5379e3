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

const nevek = (lista) => lista.map((n) => (n === '' ? t('ures') : n)).join(',');
const fuggSzoveg = (f) => f.left.join(',') + '->' + f.right.join(',');
