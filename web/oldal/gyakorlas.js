// Practice: the student chooses a kind of exercise and a level and asks for
// a new one; the worker makes it with a fresh seed (the library's exercise
// maker), its input goes into the text area and is analysed as usual, its
// statement is shown above the input, and the answer is typed into the
// answer form of valasz.js and graded there. While the student has not
// answered nor asked to see the answer, whatever gives it away (the
// verdicts, the output file, the dependency table, the pictures, the design
// facts, the questions box) is hidden, and the page says so. Kind, level and
// seed are kept in the address's fragment (#feladat=KIND/LEVEL/SEED): the
// link makes the same exercise again, so a teacher can send one. A run of
// any other input (an edit, an example, a file) shows everything again.
'use strict';

Object.assign(SZOVEGEK.hu, {
  gy_mod: 'Gyakorlás',
  gy_cim: 'Gyakorlás',
  gy_bevezeto: 'Válasszon feladattípust és nehézséget: a program új feladatot ad, és ellenőrzi a válaszát.',
  gy_fajta: 'Feladattípus',
  gy_szint: 'Nehézség',
  gy_uj: 'Új feladat',
  gy_keszul: 'A feladat készül…',
  gy_feladat: 'A feladat',
  gy_leiras: '{fajta}, {szint}',
  gy_rejtve: 'A választ rejtve tartjuk: az ítéletek, a kimeneti fájl, a függőségek táblázata, a képek és a ' +
    'tervezés eredményei nem látszanak, amíg nem ellenőrizte a válaszát, vagy nem kéri a megoldást.',
  gy_mutat: 'A megoldás megmutatása',
  gy_mutatva: 'A megoldás látható.',
  gy_mas_bemenet: 'A bemenet már nem a feladaté: az eredmény a most beírt bemenetről szól. Új feladatot az ' +
    '„Új feladat” gomb ad.',
  gy_link_gomb: 'Hivatkozás erre a feladatra',
  gy_link: 'Hivatkozás erre a feladatra (ugyanezt a feladatot adja)',
  gy_link_masolva: 'A hivatkozás a vágólapra került.',
  gy_link_kijelolve: 'A hivatkozás ki van jelölve: másolja a Ctrl+C billentyűkkel.',
  gy_valasz_sugo: 'Írja be a válaszát az alábbi „Saját válasz” mezőbe (a kitöltendő sorok már benne vannak), ' +
    'majd nyomja meg az „Ellenőrzés” gombot.',
  gy_hiba_kind: 'A hivatkozás feladattípusa ismeretlen.',
  gy_hiba_level: 'A hivatkozás nehézsége ismeretlen.',
  gy_hiba_seed: 'A hivatkozás feladatszáma nem olvasható.',
  gy_hiba_language: 'Ismeretlen nyelv.',
  gy_hiba_made: 'Ilyen feladatot most nem sikerült készíteni; kérjen újat.',
  gy_hiba_link: 'A hivatkozás feladata nem olvasható: {h}',
  gy_preserving: 'Függőségőrzés: mely függőségek vesznek el?',
  gy_lossless: 'Veszteségmentes összekapcsolás',
  gy_keys: 'Kulcsjelöltek',
  gy_cover: 'Minimális fedés',
  gy_nf: 'A részsémák normálformája',
  gy_bcnf: 'BCNF felbontás',
  gy_synthesis: '3NF szintézis',
  gy_repair: 'A felbontás javítása',
  gy_closure: 'Attribútumhalmaz lezártja',
  gy_easy: 'könnyű',
  gy_medium: 'közepes',
  gy_hard: 'nehéz',
});
Object.assign(SZOVEGEK.en, {
  gy_mod: 'Practice',
  gy_cim: 'Practice',
  gy_bevezeto: 'Choose a kind of exercise and a level: the program gives you a new exercise and checks your answer.',
  gy_fajta: 'Kind of exercise',
  gy_szint: 'Level',
  gy_uj: 'New exercise',
  gy_keszul: 'Making the exercise…',
  gy_feladat: 'The exercise',
  gy_leiras: '{fajta}, {szint}',
  gy_rejtve: 'The answer is kept hidden: the verdicts, the output file, the table of dependencies, the pictures ' +
    'and the design results are not shown until you have checked your answer or ask to see it.',
  gy_mutat: 'Show the answer',
  gy_mutatva: 'The answer is shown.',
  gy_mas_bemenet: 'The input is no longer the exercise\'s: the result is about the input typed now. ' +
    '"New exercise" gives a new one.',
  gy_link_gomb: 'Link to this exercise',
  gy_link: 'Link to this exercise (it gives the same exercise)',
  gy_link_masolva: 'The link is on the clipboard.',
  gy_link_kijelolve: 'The link is selected: copy it with Ctrl+C.',
  gy_valasz_sugo: 'Type your answer into the "My answer" box below (the lines to fill in are already there), ' +
    'then press "Check".',
  gy_hiba_kind: 'The link\'s kind of exercise is unknown.',
  gy_hiba_level: 'The link\'s level is unknown.',
  gy_hiba_seed: 'The link\'s exercise number cannot be read.',
  gy_hiba_language: 'Unknown language.',
  gy_hiba_made: 'No such exercise could be made this time; ask for a new one.',
  gy_hiba_link: 'The link\'s exercise cannot be read: {h}',
  gy_preserving: 'Dependency preservation: which dependencies are lost?',
  gy_lossless: 'Lossless join',
  gy_keys: 'Candidate keys',
  gy_cover: 'Minimal cover',
  gy_nf: 'Normal form of each sub-schema',
  gy_bcnf: 'BCNF decomposition',
  gy_synthesis: '3NF synthesis',
  gy_repair: 'Repairing a decomposition',
  gy_closure: 'Closure of a set of attributes',
  gy_easy: 'easy',
  gy_medium: 'medium',
  gy_hard: 'hard',
});

const GY_FAJTAK = ['preserving', 'lossless', 'keys', 'cover', 'nf', 'bcnf', 'synthesis', 'repair', 'closure'];
const GY_SZINTEK = ['easy', 'medium', 'hard'];

// The exercise shown: {kind, level, seed, input, bajtok (the input's UTF-8),
// statement: {hu, en}, asked, sablon (the answer's lines as put into the
// form), mutatva (the answer shown), sajat (the result shown is of its
// input)}; null outside practice or before the first exercise.
let gyak = null;
let gyakMod = false;
let gyakKeres = 0;  // counts the requests: only the last one's exercise is shown

// The lines a student fills in, in the page's language: the items the
// kind's grading reads.
function gyakSablon(f, nyelvvel = nyelv) {
  const hu = nyelvvel === 'hu';
  const reszek = f.input.split(/\n\n/)[0].split('\n').filter((s) => s !== '').length;
  switch (f.kind) {
    case 'preserving': return hu ? 'megorzo: \nelveszett: \n' : 'preserving: \nlost: \n';
    case 'lossless': return hu ? 'vesztesegmentes: \n' : 'lossless: \n';
    case 'keys': return hu ? 'kulcsok: \n' : 'keys: \n';
    case 'cover': return hu ? 'fedes: \n' : 'cover: \n';
    case 'nf': return Array.from({ length: reszek }, (_, k) => `nf R${k + 1}: \n`).join('');
    case 'bcnf': return hu ? 'bcnf: \nbcnf_megorzo: \n' : 'bcnf: \nbcnf_preserving: \n';
    case 'synthesis': return hu ? 'felbontas: \n' : 'decomposition: \n';
    case 'repair': return hu ? 'javitas: \n' : 'repair: \n';
    case 'closure': return (hu ? 'lezart ' : 'closure ') + f.asked.join(',') + ': \n';
    default: return '';
  }
}

function gyakSzakasz() {
  const valaszto = (id, kulcs, ertekek) => [
    el('label', { for: id, 'data-t': kulcs, text: t(kulcs) }),
    el('select', { id }, ...ertekek.map((v) => el('option', { value: v, 'data-t': 'gy_' + v, text: t('gy_' + v) }))),
  ];
  const szakasz = el('section', { id: 'gyakorlas', class: 'gyakorlas', 'aria-labelledby': 'gyakorlas-cim', hidden: '' },
    el('h2', { id: 'gyakorlas-cim', 'data-t': 'gy_cim', text: t('gy_cim') }),
    el('p', { id: 'gyak-bevezeto', class: 'megjegyzes', 'data-t': 'gy_bevezeto', text: t('gy_bevezeto') }),
    el('div', { class: 'gyak-valasztok' },
      el('div', {}, ...valaszto('gyak-fajta', 'gy_fajta', GY_FAJTAK)),
      el('div', {}, ...valaszto('gyak-szint', 'gy_szint', GY_SZINTEK)),
      el('button', { type: 'button', id: 'gyak-uj', class: 'fo', 'data-t': 'gy_uj', text: t('gy_uj') })),
    el('div', { id: 'gyak-feladat', class: 'gyak-feladat', hidden: '' },
      el('h3', { id: 'gyak-feladat-cim', 'data-t': 'gy_feladat', text: t('gy_feladat') }),
      el('p', { id: 'gyak-leiras', class: 'megjegyzes' }),
      // A long statement scrolls in its box, so that the input stays on the
      // first screen.
      el('p', { id: 'gyak-kerdes', class: 'gyak-kerdes', tabindex: '0', role: 'region', 'aria-labelledby': 'gyak-feladat-cim', 'aria-live': 'polite' }),
      el('div', { class: 'gombsor' },
        el('button', { type: 'button', id: 'gyak-link-gomb', 'data-t': 'gy_link_gomb', text: t('gy_link_gomb') })),
      el('div', { id: 'gyak-link-doboz', class: 'megosztas', hidden: '' },
        el('label', { for: 'gyak-link', 'data-t': 'gy_link', text: t('gy_link') }),
        el('input', { type: 'text', id: 'gyak-link', readonly: '' }),
        el('p', { id: 'gyak-link-allapot', class: 'megjegyzes', role: 'status' }))),
    el('p', { id: 'gyak-allapot', class: 'allapot', role: 'status', 'aria-live': 'polite' }));
  $('bemenet-cim').before(szakasz);

  // In the result: what is hidden, and the button that shows it.
  const jel = el('div', { id: 'gyak-rejtve', class: 'gyak-rejtve', hidden: '' },
    el('p', { id: 'gyak-rejtve-szoveg' }),
    el('p', { id: 'gyak-valasz-sugo', 'data-t': 'gy_valasz_sugo', text: t('gy_valasz_sugo') }),
    el('button', { type: 'button', id: 'gyak-mutat', 'data-t': 'gy_mutat', text: t('gy_mutat') }));
  $('eredmeny-cim').after(jel);

  $('gyak-mod').addEventListener('click', () => (gyakMod ? gyakKilep() : gyakBelep()));
  $('gyak-uj').addEventListener('click', () => gyakUj());
  $('gyak-mutat').addEventListener('click', gyakMutat);
  $('gyak-link-gomb').addEventListener('click', gyakLinkMasol);
  $('sajat-valasz').addEventListener('ertekelve', gyakMutat);
  // The language button's own listener (oldal.js) switches the texts first.
  $('nyelv').addEventListener('click', () => setTimeout(gyakNyelvValt, 0));
}

function gyakBelep() {
  gyakMod = true;
  gyakRajzol();
  $('gyak-fajta').focus();
}

// Leaves practice: everything shows again, and the address no longer names
// an exercise.
function gyakKilep() {
  gyakMod = false;
  gyak = null;
  gyakKeres++;  // an exercise still being made is not shown
  if (location.hash.startsWith('#feladat=')) history.replaceState(null, '', location.pathname + location.search);
  gyakAllapot(null);
  gyakRajzol();
  $('gyak-mod').focus();
}

// A new exercise of the kind and level chosen, or of those given (a link).
async function gyakUj(beallitas) {
  const fajta = beallitas ? beallitas.fajta : $('gyak-fajta').value;
  const szint = beallitas ? beallitas.szint : $('gyak-szint').value;
  const mag = beallitas ? beallitas.mag : String(crypto.getRandomValues(new Uint32Array(1))[0] || 1);
  gyakMod = true;
  const keres = ++gyakKeres;
  gyakAllapot('gy_keszul');
  // A run still computing gives way: a new input follows.
  if (futo) munkasLeall();
  futo = null;
  if (!munkas) munkas = ujMunkas();
  let v;
  try {
    v = await kuld({ tipus: 'feladat', fajta, szint, mag });
  } catch (hiba) {
    if (keres !== gyakKeres) return false;
    if (hiba.message === 'elavult') {
      // The worker was replaced meanwhile (another input): nothing made.
      gyakAllapot(null);
      return false;
    }
    // The module may be left unusable (memory exhausted): the next request
    // gets a fresh worker.
    munkasLeall();
    gyakAllapot('hibas', { h: () => hibaNeve(hiba.message) }, true);
    return false;
  }
  if (keres !== gyakKeres) return false;
  if (v.hiba) {
    gyakAllapot(beallitas ? 'gy_hiba_link' : 'gy_' + v.hiba.replace('feladat_', 'hiba_'),
      beallitas ? { h: () => t('gy_' + v.hiba.replace('feladat_', 'hiba_')) } : null, true);
    gyak = null;
    gyakRajzol();
    return false;
  }
  const f = v.feladat;
  gyak = { ...f, bajtok: new TextEncoder().encode(f.input), mutatva: false, sajat: true };
  gyak.sablon = gyakSablon(gyak);
  $('gyak-fajta').value = f.kind;
  $('gyak-szint').value = f.level;
  history.replaceState(null, '', `#feladat=${f.kind}/${f.level}/${f.seed}`);
  $('gyak-link-doboz').hidden = true;
  gyakAllapot(null);
  gyakRajzol();
  szovegAd(f.input);
  $('sajat-valasz-doboz').open = true;
  $('sajat-valasz-szoveg').value = gyak.sablon;
  return true;
}

// The status line of the practice box: a text's key and values, kept so
// that it follows a switch of the language.
let gyakAllapotKulcs = null;
function gyakAllapot(kulcs, p = null, hiba = false) {
  gyakAllapotKulcs = kulcs && { kulcs, p, hiba };
  gyakAllapotRajzol();
}

function gyakAllapotRajzol() {
  const a = $('gyak-allapot');
  const k = gyakAllapotKulcs;
  if (!k) {
    a.textContent = '';
    a.className = 'allapot';
    return;
  }
  const ertekek = {};
  for (const [n, v] of Object.entries(k.p || {})) ertekek[n] = typeof v === 'function' ? v() : v;
  a.textContent = t(k.kulcs, ertekek);
  a.className = 'allapot' + (k.hiba ? ' hiba' : '');
}

// Whether the answer is hidden now: an exercise whose input is the one
// analysed, not yet answered nor shown.
const gyakRejtett = () => gyakMod && !!gyak && gyak.sajat && !gyak.mutatva;

function gyakRajzol() {
  $('gyak-mod').setAttribute('aria-pressed', String(gyakMod));
  $('gyakorlas').hidden = !gyakMod;
  document.body.classList.toggle('gyakorlas-mod', gyakMod);
  document.body.classList.toggle('gyak-rejtett', gyakRejtett());
  const van = gyakMod && !!gyak;
  $('gyak-feladat').hidden = !van;
  // Once an exercise is shown, the introduction gives way to it.
  $('gyak-bevezeto').hidden = van;
  const jel = $('gyak-rejtve');
  jel.hidden = !van || (gyak.sajat && gyak.mutatva);
  if (van) {
    $('gyak-leiras').textContent = t('gy_leiras', { fajta: t('gy_' + gyak.kind), szint: t('gy_' + gyak.level) });
    $('gyak-kerdes').textContent = gyak.statement[nyelv];
    $('gyak-rejtve-szoveg').textContent = t(gyak.sajat ? 'gy_rejtve' : 'gy_mas_bemenet');
    $('gyak-mutat').hidden = !gyak.sajat;
    $('gyak-valasz-sugo').hidden = !gyak.sajat;
  }
  gyakAllapotRajzol();
}

// The answer shown: on request, or once the student's answer is graded.
function gyakMutat() {
  if (!gyak || gyak.mutatva || !gyak.sajat) return;
  gyak.mutatva = true;
  gyakRajzol();
}

// A switch of the language: the statement, and the answer's lines while the
// student has not written into them.
function gyakNyelvValt() {
  if (gyak) {
    const ta = $('sajat-valasz-szoveg');
    const uj = gyakSablon(gyak);
    if (ta.value === gyak.sablon) ta.value = uj;
    gyak.sablon = uj;
  }
  gyakRajzol();
}

// The link to the exercise: shown, and put on the clipboard where the page
// may write it, else selected for copying.
async function gyakLinkMasol() {
  if (!gyak) return;
  const mezo = $('gyak-link');
  mezo.value = location.href.replace(/#.*$/, '') + `#feladat=${gyak.kind}/${gyak.level}/${gyak.seed}`;
  $('gyak-link-doboz').hidden = false;
  const uzenet = $('gyak-link-allapot');
  try {
    await navigator.clipboard.writeText(mezo.value);
    uzenet.textContent = t('gy_link_masolva');
  } catch (_) {
    mezo.focus();
    mezo.select();
    uzenet.textContent = t('gy_link_kijelolve');
  }
}

// At load and when the fragment changes: #feladat=KIND/LEVEL/SEED makes that
// exercise. False when the fragment names no exercise.
async function gyakHivatkozasbol(hash) {
  if (!hash.startsWith('#feladat=')) return false;
  const [fajta, szint, mag] = decodeURIComponent(hash.slice('#feladat='.length)).split('/');
  await gyakUj({ fajta: fajta || '', szint: szint || '', mag: mag || '' });
  return true;
}

gyakSzakasz();
// Every run: whether it is of the exercise's input decides what is hidden.
{
  const elozoIndit = indit;
  indit = (bajtok, ...a) => {
    if (gyak) {
      const b = gyak.bajtok;
      gyak.sajat = bajtok.length === b.length && bajtok.every((x, i) => x === b[i]);
      gyakRajzol();
    }
    return elozoIndit(bajtok, ...a);
  };
}
