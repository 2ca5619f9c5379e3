// The menu of worked examples: the bundled ones (examples/, put into
// peldak_forras.js when the page is assembled) and a few textbook cases,
// each one click: its text goes into the text area and runs.
'use strict';

// Title keys of the bundled files, in the menu's order; a file not listed
// here comes after them under its own name.
const PELDA_CIMEK = {
  'pelda.txt': 'pelda_alap',
  'elemzes_pelda.txt': 'pelda_elveszett',
  'nem_orzo.txt': 'pelda_veszteseges',
  'varos_utca_irsz.txt': 'pelda_varos',
  'tankonyv_kor.txt': 'pelda_kor',
};

// Textbook cases that no bundled file shows.
const TANKONYVI_PELDAK = [
  // A->C holds only through B: preserved, but no sub-schema holds it.
  { cim: 'pelda_levezetett', szoveg: 'A,B\nB,C\n\nA->B\nB->C\nA->C\n' },
  // D is in no sub-schema: C->D is lost and no row of the tableau can fill.
  { cim: 'pelda_kivul', szoveg: 'A,B\nB,C\n\nA->B\nC->D\n' },
  // A key sub-schema makes the join lossless although a dependency is lost.
  { cim: 'pelda_kulcs', szoveg: 'A,B\nB,C\nA,D\n\nA->B\nB->C\nC->D\n' },
];

function peldak() {
  const sajat = typeof MEGORZES_PELDAK === 'undefined' ? [] : MEGORZES_PELDAK;
  const sorrend = Object.keys(PELDA_CIMEK);
  const csomagban = sajat.slice().sort((a, b) => {
    const i = (f) => (sorrend.includes(f.fajl) ? sorrend.indexOf(f.fajl) : sorrend.length);
    return i(a) - i(b) || (a.fajl < b.fajl ? -1 : 1);
  }).map((p) => ({ cim: PELDA_CIMEK[p.fajl], fajl: p.fajl, szoveg: p.szoveg }));
  return csomagban.concat(TANKONYVI_PELDAK);
}

// The menu's buttons, in the current language.
function peldaMenu() {
  $('peldak-gombok').replaceChildren(...peldak().map((p) => {
    const gomb = el('button', { type: 'button', class: 'kicsi', text: p.cim ? t(p.cim) : p.fajl });
    if (p.fajl) gomb.title = p.fajl;
    gomb.addEventListener('click', () => szovegAd(p.szoveg));
    return gomb;
  }));
}
