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

// A name as the page shows it. The program keeps a blank at a name's start
// or end, and a character that prints as nothing, as part of the name: " B"
// and "B" are two names. So that they do not print alike, such a blank is
// shown as ␣, a tab as ⇥, and a character that prints as nothing or as a
// mere blank (a no-break space, a zero-width space, a control character)
// by its code, ⟨U+200B⟩. Costs one pass over the name.
const NEM_LATSZO = /[\p{Cc}\p{Cf}\p{Z}]/u;
function nevKi(n) {
  if (n === '') return t('ures');
  if (!NEM_LATSZO.test(n)) return n;
  const j = Array.from(n);
  let eleje = 0;
  while (eleje < j.length && j[eleje] === ' ') eleje++;
  let vege = j.length;
  while (vege > eleje && j[vege - 1] === ' ') vege--;
  return j.map((c, i) => {
    if (c === ' ') return i < eleje || i >= vege ? '␣' : ' ';
    if (c === '\t') return '⇥';
    if (!NEM_LATSZO.test(c)) return c;
    return '⟨U+' + c.codePointAt(0).toString(16).toUpperCase().padStart(4, '0') + '⟩';
  }).join('');
}

// A list of names as the program writes it; the worker shortens a long one
// to {l: its first names, db: their number}.
function nevek(lista) {
  const l = Array.isArray(lista) ? lista : lista.l;
  const s = l.map(nevKi).join(',');
  return l === lista ? s : s + ',… ' + t('tovabbi_nevek', { n: lista.db - l.length });
}
const fuggSzoveg = (f) => nevek(f.bal) + '->' + nevek(f.jobb);

// The same list as nodes, with a place to break the line after each comma
// (<wbr>, which adds no text): a narrow cell breaks between names, not
// inside one.
function nevekEl(lista) {
  const ki = [];
  for (const resz of nevek(lista).split(',')) {
    if (ki.length) ki[ki.length - 1] += ',';
    if (ki.length) ki.push(el('wbr'));
    ki.push(resz);
  }
  return ki;
}

// What the browser keeps between visits (the language, the typed input), in
// its local storage; a browser that refuses it (a setting, a private
// window) keeps nothing, and the page works as on a first visit.
function tarol(kulcs, ertek) {
  try {
    if (ertek === null) localStorage.removeItem(kulcs);
    else localStorage.setItem(kulcs, ertek);
  } catch (_) {
    // Nothing kept.
  }
}

function tarolt(kulcs) {
  try {
    return localStorage.getItem(kulcs);
  } catch (_) {
    return null;
  }
}
