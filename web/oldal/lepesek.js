// "Show the steps": under the design facts, the work behind them as an exam
// answer is written (the JSON report's "design_steps"): the candidate keys
// (the names in every key and in no key, the core's closure, every candidate
// tried with its closure), the minimal cover (split right sides, extraneous
// left names and redundant dependencies, each with the closure that shows
// it), the left sides' closures behind the normal forms, and the 3NF
// synthesis (groups, dropped ones, the key added). Asked of the design
// facts' worker when first opened; a new run clears and closes it.
'use strict';

Object.assign(SZOVEGEK.hu, {
  lp_mutat: 'A lépések megjelenítése',
  lp_szamolas: 'Számolás…',
  lp_nincs: 'A lépések ehhez a bemenethez nem készültek el (túl nagy).',
  lp_kulcsok: 'Kulcsjelöltek lépésről lépésre',
  lp_minden: 'Egyik jobb oldalon sem szerepel, ezért minden kulcsban benne van: {h}',
  lp_egyik_sem: 'Csak jobb oldalon szerepel, ezért egyik kulcsban sincs: {h}',
  lp_mag: 'A mag lezártja: {h}+ = {z}',
  lp_kulcs: '{h}+ = {z}: kulcs',
  lp_nem_szuper: '{h}+ = {z}: nem szuperkulcs',
  lp_kihagyva: '{n} db {m} elemű jelölt kihagyva: egy már megtalált kulcsot tartalmaz',
  lp_sapka: 'A keresés leállt, mert elérte a kulcsok számának felső határát: több kulcs is lehet.',
  lp_fedes: 'Minimális fedés lépésről lépésre',
  lp_szetbontva: 'Jobb oldalak szétbontva: {l}',
  lp_felesleges: '{f}: {a} felesleges a bal oldalon, mert {h}+ = {z}',
  lp_redundans: '{f} redundáns, mert a többiből {h}+ = {z}',
  lp_eredmeny: 'Eredmény: {l}',
  lp_nf: 'Normálformák: a sértő függőség bal oldalának lezártja',
  lp_nf_sor: 'R{r}: a bal oldal lezártja {z}',
  lp_nf_nincs: 'R{r}: nincs sértő függőség',
  lp_szintezis: '3NF szintézis lépésről lépésre',
  lp_csoport: 'Csoport a(z) {b} bal oldalhoz: {h}',
  lp_elhagyva: 'A(z) {g}. csoport elhagyva, mert a(z) {i}. csoport tartalmazza',
  lp_kulcs_hozza: 'Egyik csoport sem tartalmaz kulcsot, ezért a kulcs hozzáadva: {h}',
  lp_kulcs_van: 'A(z) {g}. csoport tartalmaz kulcsot.',
  lp_hianyos: 'A lépések hiányosak: a számítás leállt, mert túl sokáig tartott volna.',
});
Object.assign(SZOVEGEK.en, {
  lp_mutat: 'Show the steps',
  lp_szamolas: 'Computing…',
  lp_nincs: 'The steps were not made for this input (too large).',
  lp_kulcsok: 'Candidate keys step by step',
  lp_minden: 'On no right side, so in every key: {h}',
  lp_egyik_sem: 'Only on right sides, so in no key: {h}',
  lp_mag: 'Closure of the core: {h}+ = {z}',
  lp_kulcs: '{h}+ = {z}: a key',
  lp_nem_szuper: '{h}+ = {z}: not a superkey',
  lp_kihagyva: '{n} candidates of size {m} skipped: each holds a key found already',
  lp_sapka: 'The search stopped at its limit on the number of keys: there may be more.',
  lp_fedes: 'Minimal cover step by step',
  lp_szetbontva: 'Right sides split: {l}',
  lp_felesleges: '{f}: {a} is extraneous on the left, as {h}+ = {z}',
  lp_redundans: '{f} is redundant, as from the others {h}+ = {z}',
  lp_eredmeny: 'Result: {l}',
  lp_nf: 'Normal forms: the closure of the breaking dependency\'s left side',
  lp_nf_sor: 'R{r}: the left side\'s closure is {z}',
  lp_nf_nincs: 'R{r}: no breaking dependency',
  lp_szintezis: '3NF synthesis step by step',
  lp_csoport: 'Group for the left side {b}: {h}',
  lp_elhagyva: 'Group {g} dropped, as group {i} contains it',
  lp_kulcs_hozza: 'No group holds a key, so a key is added: {h}',
  lp_kulcs_van: 'Group {g} holds a key.',
  lp_hianyos: 'The steps are incomplete: the computation stopped, as it would have taken too long.',
});

// The steps shown: the result they belong to and the JSON, or null.
let tervLepesek = null;

const lpHalmaz = (l) => '{' + l.join(', ') + '}';
const lpFugg = (f) => f.left.join(', ') + ' → ' + f.right.join(', ');

function lepesekSzakasz() {
  const doboz = el('details', { id: 'terv-lepesek' },
    el('summary', { 'data-t': 'lp_mutat', text: t('lp_mutat') }),
    el('div', { id: 'terv-lepesek-tartalom', 'aria-live': 'polite' }));
  $('terv').append(doboz);
  doboz.addEventListener('toggle', () => { if (doboz.open) lepesekBetolt().catch(kerdesHiba); });
  $('nyelv').addEventListener('click', () => setTimeout(lepesekRajzol, 0));
}

async function lepesekBetolt() {
  const e = eredmeny;
  if (!e || !e.osszegzes || (tervLepesek && tervLepesek.e === e)) return;
  $('terv-lepesek-tartalom').replaceChildren(el('p', { class: 'megjegyzes', text: t('lp_szamolas') }));
  // From the worker that works out the design facts: a large input's own
  // one, whose stop button ends the steps too.
  let v;
  try {
    v = await tervKerdes('tervLepesek', {});
  } catch (hiba) {
    if (eredmeny !== e || hiba.message !== 'leallitva') throw hiba;
    $('terv-lepesek').open = false;
    lepesekRajzol();
    return;
  }
  if (eredmeny !== e) return;
  tervLepesek = { e, l: v.lepesek };
  lepesekRajzol();
}

function lpLista(cim, sorok) {
  return [el('h4', { text: t(cim) }), el('ol', {}, ...sorok.map((s) => el('li', { text: s })))];
}

function lepesekRajzol() {
  const doboz = $('terv-lepesek-tartalom');
  if (!tervLepesek || tervLepesek.e !== eredmeny) {
    doboz.replaceChildren();
    return;
  }
  const l = tervLepesek.l;
  if (!l) {
    doboz.replaceChildren(el('p', { text: t('lp_nincs') }));
    return;
  }
  const k = l.keys;
  const kulcsSorok = [t('lp_minden', { h: lpHalmaz(k.in_every_key) }), t('lp_egyik_sem', { h: lpHalmaz(k.in_no_key) }),
    t('lp_mag', { h: lpHalmaz(k.in_every_key), z: lpHalmaz(k.core_closure) })];
  for (const j of k.candidates) {
    if (j.result === 'skipped') kulcsSorok.push(t('lp_kihagyva', { n: j.count, m: j.size }));
    else kulcsSorok.push(t(j.result === 'key' ? 'lp_kulcs' : 'lp_nem_szuper', { h: lpHalmaz(j.set), z: lpHalmaz(j.closure) }));
  }
  if (k.capped) kulcsSorok.push(t('lp_sapka'));
  const c = l.cover;
  const fedesSorok = [t('lp_szetbontva', { l: c.split.map(lpFugg).join('; ') })];
  for (const x of c.extraneous) {
    const h = x.left.filter((a) => a !== x.name);
    fedesSorok.push(t('lp_felesleges', { f: lpFugg(x), a: x.name, h: lpHalmaz(h), z: lpHalmaz(x.closure) }));
  }
  for (const r of c.redundant) fedesSorok.push(t('lp_redundans', { f: lpFugg(r), h: lpHalmaz(r.left), z: lpHalmaz(r.closure) }));
  fedesSorok.push(t('lp_eredmeny', { l: c.result.map(lpFugg).join('; ') }));
  if (!c.complete) fedesSorok.push(t('lp_hianyos'));
  const nfSorok = l.normal_forms.map((n) => n.left_closure
    ? t('lp_nf_sor', { r: n.subschema + 1, z: lpHalmaz(n.left_closure) }) : t('lp_nf_nincs', { r: n.subschema + 1 }));
  const reszek = [...lpLista('lp_kulcsok', kulcsSorok), ...lpLista('lp_fedes', fedesSorok), ...lpLista('lp_nf', nfSorok)];
  const s = l.synthesis;
  if (s) {
    const sorok = s.groups.map((g) => t('lp_csoport', { b: lpHalmaz(g.left), h: lpHalmaz(g.names) }));
    for (const d of s.dropped) sorok.push(t('lp_elhagyva', { g: d.group + 1, i: d.in + 1 }));
    if (s.key_added) sorok.push(t('lp_kulcs_hozza', { h: lpHalmaz(s.key_added) }));
    else if (s.superkey_group !== null) sorok.push(t('lp_kulcs_van', { g: s.superkey_group + 1 }));
    if (!s.complete) sorok.push(t('lp_hianyos'));
    reszek.push(...lpLista('lp_szintezis', sorok));
  }
  doboz.replaceChildren(...reszek);
}

lepesekSzakasz();
// A new run: the steps shown belong to the old input.
{
  const elozoIndit = indit;
  indit = (...a) => {
    const ki = elozoIndit(...a);
    tervLepesek = null;
    lepesekRajzol();
    $('terv-lepesek').open = false;
    return ki;
  };
}
