// "My answer": a student types an answer to the exercise in the text area
// (keys, prime, cover, nf R1, preserving, lost, lossless, decomposition, bcnf,
// bcnf_preserving, repair, closure X, one item a line, KEY: VALUE, in English or Hungarian), and the worker grades
// it on the input shown, item by item: right, partly right, wrong, not
// checked or unreadable, each with the reasons a student can act on (the
// library's, in both languages). The section builds itself after the design
// section; its texts join the page's. A new run clears the grades.
'use strict';

Object.assign(SZOVEGEK.hu, {
  sv_cim: 'Saját válasz ellenőrzése',
  sv_mutat: 'Írja be a megoldását, és a program tételenként ellenőrzi',
  sv_sugo: 'Soronként egy tétel, KULCS: ÉRTÉK. Kulcsok: kulcsok, elsodleges, fedes, nf R1, megorzo, ' +
    'elveszett, vesztesegmentes, felbontas, bcnf, bcnf_megorzo, javitas, lezart X (például lezart A,B: A,B,C; ' +
    'angolul is). Halmaz: A,B vagy {A,B}; több halmaz vagy ' +
    'függőség ; jellel elválasztva; igen/nem; BCNF, 3NF, 2NF, 1NF. A # utáni rész megjegyzés.',
  sv_szoveg: 'Saját válasz',
  sv_gomb: 'Ellenőrzés',
  sv_szamolas: 'Ellenőrzés…',
  sv_ures: 'A válaszban nincs egyetlen tétel sem.',
  sv_sor: '{n}. sor',
  sv_osszesen: 'Összesen: {jo} jó, {reszben} részben jó, {rossz} rossz, {nincs} nincs ellenőrizve, {olvashatatlan} olvashatatlan.',
  sv_right: 'jó',
  sv_partly: 'részben jó',
  sv_wrong: 'rossz',
  sv_not_checked: 'nincs ellenőrizve',
  sv_unreadable: 'olvashatatlan',
});
Object.assign(SZOVEGEK.en, {
  sv_cim: 'Check my answer',
  sv_mutat: 'Type your solution, and the program checks it item by item',
  sv_sugo: 'One item a line, KEY: VALUE. Keys: keys, prime, cover, nf R1, preserving, lost, lossless, ' +
    'decomposition, bcnf, bcnf_preserving, repair, closure X (for example closure A,B: A,B,C; or in Hungarian). A set: A,B or {A,B}; several sets or dependencies separated by ;; ' +
    'yes/no; BCNF, 3NF, 2NF, 1NF. What follows # is a comment.',
  sv_szoveg: 'My answer',
  sv_gomb: 'Check',
  sv_szamolas: 'Checking…',
  sv_ures: 'The answer holds no item.',
  sv_sor: 'line {n}',
  sv_osszesen: 'Summary: {jo} right, {reszben} partly right, {rossz} wrong, {nincs} not checked, {olvashatatlan} unreadable.',
  sv_right: 'right',
  sv_partly: 'partly right',
  sv_wrong: 'wrong',
  sv_not_checked: 'not checked',
  sv_unreadable: 'unreadable',
});

// The grades shown: the result they belong to and the items, or null.
let sajatValasz = null;

function sajatValaszSzakasz() {
  const szakasz = el('section', { id: 'sajat-valasz', class: 'terv', 'aria-labelledby': 'sajat-valasz-cim' },
    el('h3', { id: 'sajat-valasz-cim', 'data-t': 'sv_cim', text: t('sv_cim') }),
    el('details', { id: 'sajat-valasz-doboz' },
      el('summary', { 'data-t': 'sv_mutat', text: t('sv_mutat') }),
      el('p', { class: 'megjegyzes', 'data-t': 'sv_sugo', text: t('sv_sugo') }),
      el('label', { for: 'sajat-valasz-szoveg', 'data-t': 'sv_szoveg', text: t('sv_szoveg') }),
      el('textarea', { id: 'sajat-valasz-szoveg', rows: '8', spellcheck: 'false', autocomplete: 'off' }),
      el('div', { class: 'gombsor' },
        el('button', { type: 'button', id: 'sajat-valasz-gomb', 'data-t': 'sv_gomb', text: t('sv_gomb') })),
      el('div', { id: 'sajat-valasz-eredmeny', 'aria-live': 'polite' })));
  $('terv').after(szakasz);
  $('sajat-valasz-gomb').addEventListener('click', () => sajatValaszEllenoriz().catch(kerdesHiba));
  // The language button's own listener (oldal.js) switches the texts first.
  $('nyelv').addEventListener('click', () => setTimeout(sajatValaszRajzol, 0));
}

async function sajatValaszEllenoriz() {
  const e = eredmeny;
  if (!e) return;
  const bajtok = new TextEncoder().encode($('sajat-valasz-szoveg').value);
  $('sajat-valasz-eredmeny').replaceChildren(el('p', { class: 'megjegyzes', text: t('sv_szamolas') }));
  const v = await kerdez('sajatValasz', { bajtok });
  if (eredmeny !== e) return;
  sajatValasz = { e, tetelek: v.tetelek };
  sajatValaszRajzol();
  // Practice shows the answer once the student's answer is graded.
  $('sajat-valasz').dispatchEvent(new CustomEvent('ertekelve'));
}

function sajatValaszRajzol() {
  const doboz = $('sajat-valasz-eredmeny');
  if (!sajatValasz || sajatValasz.e !== eredmeny) {
    doboz.replaceChildren();
    return;
  }
  const { tetelek } = sajatValasz;
  if (!tetelek.length) {
    doboz.replaceChildren(el('p', { text: t('sv_ures') }));
    return;
  }
  const db = { right: 0, partly: 0, wrong: 0, not_checked: 0, unreadable: 0 };
  const lista = el('ul', { class: 'valasz-tetelek' });
  for (const v of tetelek) {
    db[v.grade]++;
    const fej = t('sv_sor', { n: v.line }) + (v.item ? ', ' + v.item : '') + ': ';
    lista.append(el('li', { 'data-jegy': v.grade },
      el('strong', { text: fej + t('sv_' + v.grade) }),
      el('p', { text: nyelv === 'hu' ? v.reason_hu : v.reason_en })));
  }
  doboz.replaceChildren(lista, el('p', {
    class: 'osszesites',
    text: t('sv_osszesen', { jo: db.right, reszben: db.partly, rossz: db.wrong, nincs: db.not_checked, olvashatatlan: db.unreadable }),
  }));
}

sajatValaszSzakasz();
// A new run: the grades shown belong to the old input.
{
  const elozoIndit = indit;
  indit = (...a) => {
    const ki = elozoIndit(...a);
    sajatValasz = null;
    sajatValaszRajzol();
    return ki;
  };
}
