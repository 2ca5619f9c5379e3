// The question box: three questions about the dependencies of the input
// shown, answered by the worker through the library: the closure X+ with its
// rounds (the dependency that fired and what it added), whether X->Y is
// implied (the rounds that derive it, or two rows that satisfy every
// dependency and break it), and whether a second dependency list typed here
// is equivalent (each dependency of one list the other does not imply, with
// its two rows). A new run clears the answers.
'use strict';

Object.assign(SZOVEGEK.hu, {
  kd_cim: 'Kérdések a függőségekről',
  kd_mutat: 'Lezárt, következmény, egyenértékűség',
  kd_lezart: 'X (lezárt, X+): nevek vesszővel',
  kd_kovetkezik: 'Következik-e: X->Y',
  kd_masodik: 'Egyenértékű-e ezzel a függőséglistával (soronként egy függőség):',
  kd_gomb: 'Kérdezés',
  kd_szamolas: 'Számolás…',
  kd_ures: 'Nincs kérdés: írjon be legalább egyet.',
  kd_lezart_cim: '{x}+ = {z}',
  kd_kor: '{k}. kör: {f} hozzáadta: {h}',
  kd_nincs_kor: 'Egyik függőség sem ad hozzá semmit.',
  kd_koveti: '{f} következik a függőségekből:',
  kd_nem_koveti: '{f} nem következik: {x}+ = {z}, hiányzik: {h}.',
  kd_ellenpelda: 'Két sor, amely minden függőséget teljesít, de ezt nem: egyeznek ezeken: {a}, különböznek ezeken: {d}.',
  kd_eldontetlen: 'Nem dőlt el: a számítás leállt, mert túl sokáig tartott volna.',
  kd_ekv: 'A két függőséglista egyenértékű.',
  kd_nem_ekv: 'A két függőséglista nem egyenértékű.',
  kd_masodik_nem: 'A második listából nem következik: {f}.',
  kd_elso_nem: 'A bemenet függőségeiből nem következik: {f}.',
});
Object.assign(SZOVEGEK.en, {
  kd_cim: 'Questions about the dependencies',
  kd_mutat: 'Closure, implication, equivalence',
  kd_lezart: 'X (closure, X+): names separated by commas',
  kd_kovetkezik: 'Is it implied: X->Y',
  kd_masodik: 'Is it equivalent to this dependency list (one dependency a line):',
  kd_gomb: 'Ask',
  kd_szamolas: 'Computing…',
  kd_ures: 'No question: type at least one.',
  kd_lezart_cim: '{x}+ = {z}',
  kd_kor: 'round {k}: {f} added {h}',
  kd_nincs_kor: 'No dependency adds anything.',
  kd_koveti: '{f} is implied by the dependencies:',
  kd_nem_koveti: '{f} is not implied: {x}+ = {z}, missing {h}.',
  kd_ellenpelda: 'Two rows that satisfy every dependency but not this one: equal on {a}, different on {d}.',
  kd_eldontetlen: 'Not decided: the computation stopped, as it would have taken too long.',
  kd_ekv: 'The two dependency lists are equivalent.',
  kd_nem_ekv: 'The two dependency lists are not equivalent.',
  kd_masodik_nem: 'Not implied by the second list: {f}.',
  kd_elso_nem: 'Not implied by the input\'s dependencies: {f}.',
});

// The answer shown: the result it belongs to and the library's JSON, or null.
let fuggKerdesValasz = null;

const kdHalmaz = (l) => '{' + l.join(', ') + '}';
const kdFugg = (f) => f.left.join(', ') + ' → ' + f.right.join(', ');

function kerdesDobozSzakasz() {
  const mezo = (id, cimke, ...tobb) => [el('label', { for: id, 'data-t': cimke, text: t(cimke) }), ...tobb];
  const szakasz = el('section', { id: 'fugg-kerdes', class: 'terv', 'aria-labelledby': 'fugg-kerdes-cim' },
    el('h3', { id: 'fugg-kerdes-cim', 'data-t': 'kd_cim', text: t('kd_cim') }),
    el('details', { id: 'fugg-kerdes-doboz' },
      el('summary', { 'data-t': 'kd_mutat', text: t('kd_mutat') }),
      ...mezo('fugg-kerdes-lezart', 'kd_lezart', el('input', { id: 'fugg-kerdes-lezart', type: 'text', spellcheck: 'false', autocomplete: 'off' })),
      ...mezo('fugg-kerdes-kovetkezik', 'kd_kovetkezik', el('input', { id: 'fugg-kerdes-kovetkezik', type: 'text', spellcheck: 'false', autocomplete: 'off' })),
      ...mezo('fugg-kerdes-masodik', 'kd_masodik', el('textarea', { id: 'fugg-kerdes-masodik', rows: '5', spellcheck: 'false', autocomplete: 'off' })),
      el('div', { class: 'gombsor' },
        el('button', { type: 'button', id: 'fugg-kerdes-gomb', 'data-t': 'kd_gomb', text: t('kd_gomb') })),
      el('div', { id: 'fugg-kerdes-eredmeny', 'aria-live': 'polite' })));
  $('terv').after(szakasz);
  $('fugg-kerdes-gomb').addEventListener('click', () => fuggKerdesKerdez().catch(kerdesHiba));
  $('nyelv').addEventListener('click', () => setTimeout(fuggKerdesRajzol, 0));
}

async function fuggKerdesKerdez() {
  const e = eredmeny;
  if (!e) return;
  const lezart = $('fugg-kerdes-lezart').value.trim();
  const kovetkezik = $('fugg-kerdes-kovetkezik').value.trim();
  let szoveg = $('fugg-kerdes-masodik').value;
  if (!lezart && !kovetkezik && !szoveg.trim()) {
    fuggKerdesValasz = { e, v: null };
    fuggKerdesRajzol();
    return;
  }
  // A list of dependencies alone is the dependency section of an input
  // whose decomposition section is empty.
  if (szoveg.trim() && !/\n\s*\n/.test(szoveg.trim())) szoveg = '\n' + szoveg;
  const masodik = szoveg.trim() ? new TextEncoder().encode(szoveg) : null;
  $('fugg-kerdes-eredmeny').replaceChildren(el('p', { class: 'megjegyzes', text: t('kd_szamolas') }));
  const v = await kerdez('fuggKerdes', { lezart, kovetkezik, masodik });
  if (eredmeny !== e) return;
  fuggKerdesValasz = { e, v: v.valasz };
  fuggKerdesRajzol();
}

const kdKorok = (korok) => korok.length
  ? el('ol', { class: 'kerdes-korok' }, ...korok.map((k) =>
    el('li', { text: t('kd_kor', { k: k.round, f: kdFugg(k), h: kdHalmaz(k.added) }) })))
  : el('p', { text: t('kd_nincs_kor') });
const kdEllenpelda = (c) => el('p', { class: 'ellenpelda', text: t('kd_ellenpelda', { a: kdHalmaz(c.agree), d: kdHalmaz(c.differ) }) });

function fuggKerdesRajzol() {
  const doboz = $('fugg-kerdes-eredmeny');
  if (!fuggKerdesValasz || fuggKerdesValasz.e !== eredmeny) {
    doboz.replaceChildren();
    return;
  }
  const v = fuggKerdesValasz.v;
  if (!v) {
    doboz.replaceChildren(el('p', { text: t('kd_ures') }));
    return;
  }
  if (v.error_hu !== undefined) {
    doboz.replaceChildren(el('p', { class: 'hiba', text: nyelv === 'hu' ? v.error_hu : v.error_en }));
    return;
  }
  const reszek = [];
  if (v.closure) {
    const c = v.closure;
    reszek.push(el('div', { id: 'fugg-kerdes-lezart-valasz' },
      el('h4', { text: t('kd_lezart_cim', { x: kdHalmaz(c.of), z: kdHalmaz(c.result) }) }), kdKorok(c.rounds),
      ...(c.complete ? [] : [el('p', { text: t('kd_eldontetlen') })])));
  }
  if (v.implies) {
    const i = v.implies;
    const f = kdFugg(i);
    const resz = el('div', { id: 'fugg-kerdes-kovetkezik-valasz', 'data-holds': String(i.holds) });
    if (i.holds === true) {
      resz.append(el('h4', { text: t('kd_koveti', { f }) }), kdKorok(i.rounds));
    } else if (i.holds === false) {
      resz.append(el('h4', { text: t('kd_nem_koveti', { f, x: kdHalmaz(i.left), z: kdHalmaz(i.closure), h: kdHalmaz(i.missing) }) }),
        kdEllenpelda(i.counterexample));
    } else {
      resz.append(el('h4', { text: f }), el('p', { text: t('kd_eldontetlen') }));
    }
    reszek.push(resz);
  }
  if (v.equivalent) {
    const q = v.equivalent;
    const resz = el('div', { id: 'fugg-kerdes-ekv-valasz', 'data-holds': String(q.holds) },
      el('h4', { text: q.holds === null ? t('kd_eldontetlen') : t(q.holds ? 'kd_ekv' : 'kd_nem_ekv') }));
    const lista = (kulcs, l) => {
      for (const d of l) resz.append(el('p', { text: t(kulcs, { f: kdFugg(d) }) }), kdEllenpelda(d.counterexample));
    };
    lista('kd_masodik_nem', q.not_implied_by_second);
    lista('kd_elso_nem', q.not_implied_by_first);
    reszek.push(resz);
  }
  doboz.replaceChildren(...reszek);
}

kerdesDobozSzakasz();
// A new run: the answers shown belong to the old input.
{
  const elozoIndit = indit;
  indit = (...a) => {
    const ki = elozoIndit(...a);
    fuggKerdesValasz = null;
    fuggKerdesRajzol();
    return ki;
  };
}
