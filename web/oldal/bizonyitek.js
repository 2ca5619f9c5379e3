// The proof that a dependency X->Y is lost, as the textbook gives it: the
// rounds that build Z from X (each sub-schema that added names, and what),
// each sub-schema's witness that Z is closed ((Z ∩ Ri)⁺ ∩ Ri ⊆ Z, so no
// round can add more), and the two-row counterexample, which satisfies
// every dependency that holds inside the sub-schemas and breaks X->Y. The
// worker gives the rounds and the witnesses for a few sub-schemas (and the
// rounds whenever the derivations are asked for); what is not given is
// said so, with the reason.
'use strict';

// The proof's parts, to be appended to the details of lost dependency r.
function elveszettBizonyitek(r) {
  const ki = [el('h5', { text: t('miert_elveszett') })];
  if (r.lepesek && !r.lepesek.length) {
    ki.push(el('p', { text: t('z_korok_nincs', { z: nevek(r.z) }) }));
  } else if (r.lepesek) {
    ki.push(el('p', { text: t('z_korok') }), levezetes(r.lepesek), el('p', { text: t('z_korok_vege', { z: nevek(r.z) }) }));
  } else {
    ki.push(el('p', { class: 'megjegyzes', text: t('z_korok_kerheto', { l: t('lepesek') }) }));
  }
  if (r.tanuk) {
    ki.push(el('p', { text: t('tanuk_cim') }), tanuTabla(r.tanuk));
  } else {
    ki.push(el('p', { text: t('tanuk_sok') }));
  }
  ki.push(el('p', { text: t('igy_elveszett', { h: nevek(r.hianyzo) }) }));
  ki.push(el('h5', { text: t('ellenpelda') }), ellenpelda(r));
  return ki;
}

// Each sub-schema: Z ∩ Ri and (Z ∩ Ri)⁺ ∩ Ri, which lies in Z.
function tanuTabla(tanuk) {
  const fej = el('tr', null, ...['reszsema', 'tanu_metszet', 'tanu_lezart'].map((k) => el('th', { scope: 'col', text: t(k) })));
  const sorok = tanuk.map((w) => el('tr', null, el('th', { scope: 'row', text: 'R' + (w.r + 1) }),
    el('td', { class: 'nevek', text: '{' + nevek(w.metszet) + '}' }),
    el('td', { class: 'nevek', text: '{' + nevek(w.lezart) + '} ⊆ Z' })));
  return el('div', { class: 'gorgeto' }, el('table', { class: 'tanuk' }, el('thead', null, fej), el('tbody', null, ...sorok)));
}

// Two rows equal on Z and different elsewhere: a table, scrolling inside
// its box however many names there are, up to the number the worker sends;
// past that in words, with the reason.
function ellenpelda(r) {
  const magyarazat = el('p', { class: 'megjegyzes', text: t('ellenpelda_szoveg') });
  if (!r.ellenpelda) {
    const n = eredmeny.osszegzes.sizes.attributes;
    const zDb = Array.isArray(r.z) ? r.z.length : r.z.db;
    return el('div', null, el('p', { text: t('ellenpelda_szeles', { n, max: KICSI_ELLENPELDA, z: zDb, m: n - zDb }) }), magyarazat);
  }
  const { oszlopok, z } = r.ellenpelda;
  const fej = el('tr', null, el('th', { scope: 'col', text: t('sor') }),
    ...oszlopok.map((a, i) => el('th', { scope: 'col', class: z[i] ? 'm-z' : '', text: nevKi(a) })));
  const sor = (n) => el('tr', null, el('th', { scope: 'row', text: 't' + n }),
    ...oszlopok.map((_, i) => el('td', { class: z[i] ? 'm-z' : '', text: n === 1 || z[i] ? '0' : '1' })));
  return el('div', null,
    el('div', { class: 'gorgeto ellenpelda-doboz', tabindex: '0', role: 'region', 'aria-label': t('ellenpelda') },
      el('table', { class: 'ellenpelda' }, el('thead', null, fej), el('tbody', null, sor(1), sor(2)))),
    magyarazat);
}
