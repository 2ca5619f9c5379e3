// The design facts of the input, from the worker: the repair when the
// decomposition loses a dependency or its join is lossy (the sub-schemas to
// add, what each restores, the repaired decomposition in the matrix, and a
// button that puts it into the input), the minimal cover, the candidate
// keys and prime attributes, each sub-schema's normal form, a 3NF
// synthesis, a BCNF decomposition and whether a preserving one exists. A small input gets them with its result; a large one when the
// section is opened, since they may take a few times the verdict's time.
'use strict';

// Up to this many names and sub-schemas an input is small: a textbook
// exercise, whose design facts come at once.
const TERV_NEVEK = 20;
const TERV_RESZEK = 12;

const tervKicsi = (o) => o.sizes.attributes <= TERV_NEVEK && o.sizes.subschemas <= TERV_RESZEK;

// After the overview: a small input's design facts at once, the section
// open; a large input's section closed until it is opened.
function tervIndul() {
  const e = eredmeny;
  const kicsi = tervKicsi(e.osszegzes);
  $('terv-doboz').open = kicsi;
  tervRajzol();
  return kicsi ? tervBetolt() : Promise.resolve();
}

// A large input's design facts come from a worker of their own (tervKerdez),
// which the stop button ends; a small input's from the run's worker.
const tervKerdes = (tipus, adatok, resz) => (tervKicsi(eredmeny.osszegzes) ? kerdez : tervKerdez)(tipus, adatok, resz);

function tervBetolt() {
  const e = eredmeny;
  if (!e || !e.attekintes) return Promise.resolve();
  if (!e.tervKeres) {
    e.tervKezdet = performance.now();
    e.terv = null;
    // Each part drawn as it comes, the progress bar counting them.
    const resz = (v) => {
      if (eredmeny !== e || !e.tervKeres) return;
      e.terv = v.terv;
      tervRajzol(false);
    };
    e.tervKeres = tervKerdes('terv', { oszlopMax: MATRIX_OSZLOP, sorMax: MATRIX_SOR }, resz).then((v) => {
      if (eredmeny !== e) return;
      e.terv = v;
      return tervRajzol(false);
    }, (hiba) => {
      if (eredmeny !== e || hiba.message !== 'leallitva') throw hiba;
      // Stopped: the section says so, and opening it again starts anew.
      e.tervKeres = null;
      e.terv = null;
      $('terv-doboz').open = false;
      tervRajzol();
      $('terv-tartalom').prepend(el('p', { class: 'allapot', text: t('terv_leallitva') }));
    });
    tervRajzol();
  }
  return e.tervKeres;
}

// While the design facts are worked out: the parts drawn so far of all,
// the time it has taken, every second, and the button that stops it.
function tervFolyamat(e) {
  const ido = el('span', { class: 'terv-ido', 'aria-live': 'off' });
  const gomb = el('button', { type: 'button', id: 'terv-leallit', text: t('megse') });
  gomb.addEventListener('click', () => tervLeall());
  const kesz = e.terv ? e.terv.reszek.length : 0;
  const halad = el('progress', { id: 'terv-halad', 'aria-label': t('terv_szamolas'), max: String(TERV_RESZ_RAJZ.length), value: String(kesz) });
  const resz = el('div', { id: 'terv-folyamat', 'data-kesz': String(kesz) },
    el('p', { class: 'megjegyzes allapot dolgozik' }, t('terv_szamolas') + ' ', t('terv_resz_kesz', { k: kesz, n: TERV_RESZ_RAJZ.length }) + ' ', ido),
    halad,
    el('div', { class: 'gombsor' }, gomb));
  const frissit = () => {
    if (eredmeny !== e || !e.tervKeres || !ido.isConnected) return;
    ido.textContent = t('terv_eltelt', { s: Math.floor((performance.now() - e.tervKezdet) / 1000) });
    setTimeout(frissit, 1000);
  };
  frissit();
  return resz;
}

function tervNyitva() {
  if ($('terv-doboz').open) tervBetolt().catch(kerdesHiba);
}

const halmaz = (l) => '{' + nevek(l) + '}';
const tovabbiSor = (l, kulcs) => (Array.isArray(l) ? [] : [el('li', { class: 'tovabbi', text: t(kulcs, { n: l.db - l.l.length }) })]);
const elemei = (l) => (Array.isArray(l) ? l : l.l);

// The section's parts in the page's order, each drawn once its part of the
// design facts has come (the worker works them out in another order).
const TERV_RESZ_RAJZ = [
  ['javitas', (d) => javitasResz(d)], ['fedes', (d) => fedesResz(d)], ['kulcsok', (d) => kulcsResz(d)],
  ['nf', (d) => nfResz(d)], ['szintezis', (d) => szintezisResz(d)], ['bcnf', (d) => bcnfResz(d)],
];

// Draws the design facts known; a part already drawn for the same
// question stays as it is (the focus in it too), a new part goes to its
// place, a part per task: on a large input each is as large as a page
// shows. With ujra (the language switched) everything anew.
async function tervRajzol(ujra = true) {
  const doboz = $('terv-tartalom');
  const e = eredmeny;
  $('terv').hidden = !e || !e.attekintes || uresBemenet(e.osszegzes);
  if ($('terv').hidden) return;
  const d = e.terv;
  const folyik = e.tervKeres && !tervKicsi(e.osszegzes);
  if (!d) {
    if (folyik) doboz.replaceChildren(tervFolyamat(e));
    else doboz.replaceChildren(el('p', { class: 'megjegyzes', text: t(e.tervKeres ? 'terv_szamolas' : 'terv_kesobb') }));
    doboz.setAttribute('aria-busy', String(Boolean(e.tervKeres)));
    tervRajzolt = null;
    return;
  }
  const mind = TERV_RESZ_RAJZ.every(([nev]) => d.reszek.includes(nev));
  doboz.setAttribute('aria-busy', 'true');
  if (ujra || !tervRajzolt || tervRajzolt.e !== e || tervRajzolt.keres !== e.tervKeres) {
    doboz.replaceChildren();
    tervRajzolt = { e, keres: e.tervKeres, reszek: new Set() };
    // While the input checks have findings, every design answer is about
    // the input as the program read it, which is probably not what was meant.
    const n = eszrevetelSzam();
    if (n) doboz.append(el('p', { id: 'terv-olvasott', class: 'figyelem', text: t('terv_olvasott', { n }) }));
  }
  const rajzolt = tervRajzolt;
  const folyamat = doboz.querySelector('#terv-folyamat');
  if (folyamat) folyamat.remove();
  if (!mind && folyik) doboz.append(tervFolyamat(e));
  for (const [nev, f] of TERV_RESZ_RAJZ) {
    if (eredmeny !== e || e.terv !== d || tervRajzolt !== rajzolt) return;
    if (!d.reszek.includes(nev) || rajzolt.reszek.has(nev)) continue;
    rajzolt.reszek.add(nev);
    const resz = f(d);
    resz.dataset.resz = nev;
    // Before the first part drawn that comes after it on the page.
    const utana = TERV_RESZ_RAJZ.slice(TERV_RESZ_RAJZ.findIndex(([n]) => n === nev) + 1)
      .map(([n]) => doboz.querySelector(`:scope > [data-resz="${n}"]`)).find(Boolean);
    doboz.insertBefore(resz, utana || doboz.querySelector('#terv-folyamat'));
    if (!rajzolt.elso) kepenJelol('tervElso');
    rajzolt.elso = true;
    await new Promise((siker) => setTimeout(siker, 0));
  }
  if (eredmeny === e && e.terv === d && mind) {
    doboz.removeAttribute('aria-busy');
    kepenJelol('tervKepen');
  }
}
let tervRajzolt = null;  // {e, keres, reszek}: the parts in the section

function javitasResz(d) {
  const o = eredmeny.osszegzes;
  const a = eredmeny.attekintes;
  const resz = el('div', { class: 'terv-resz' }, el('h4', { id: 'javitas-cim', text: t('javitas_cim') }));
  const j = d.javitas;
  if (!j) {
    resz.append(el('p', { text: t('javitas_nem_kell') }));
    return resz;
  }
  const mi = [];
  if (!o.preserving) mi.push(t('j_nemorzo'));
  if (!a.lossless) mi.push(t('j_nemvm'));
  const jo = j.megorzo && j.vesztesegmentes;
  resz.append(el('p', {
    text: jo ? t('javitas_bevezeto', { mi: mi.join(t('es')) })
      : t('javitas_bevezeto_hibas', { mi: mi.join(t('es')), uj: [t(j.megorzo ? 'j_orzo' : 'j_nemorzo'), t(j.vesztesegmentes ? 'j_vm' : 'j_nemvm')].join(t('es')) }),
  }));
  const ul = el('ul', { class: 'javitas-lista' });
  const utolso = j.hozzaadottDb - 1;
  const reszNev = (k) => 'R' + (o.sizes.subschemas + k + 1);
  j.hozzaadott.forEach((r, k) => {
    const miert = [];
    // Its normal form, the given sub-schemas it holds, then what it restores.
    const forma = j.formak[k];
    if (forma) {
      const ok = j.formaOk[k];
      miert.push(forma === 'BCNF' || !ok ? forma : t('javitas_nem_bcnf', { f: forma, d: fuggSzoveg(ok), x: halmaz(ok.bal) }));
    }
    const benne = elemei(j.tartalmaz[k] || []);
    if (benne.length) miert.push(t('javitas_tartalmaz', { l: benne.map((i) => 'R' + (i + 1)).join(', ') + (Array.isArray(j.tartalmaz[k]) ? '' : ', …') }));
    const vissza = j.helyreallit[k] || [];
    if (elemei(vissza).length) {
      const egyutt = new Set(j.egyutt[k] || []);
      const l = elemei(vissza).map((f) => {
        const s = (f.i + 1) + '. ' + fuggSzoveg(f);
        if (!egyutt.has(f.i)) return s;
        // The other added sub-schemas that it needs as well.
        const tobbi = [];
        j.helyreallit.forEach((h, x) => { if (x !== k && elemei(h).some((g) => g.i === f.i)) tobbi.push(reszNev(x)); });
        return s + ' ' + t('javitas_egyutt', { l: tobbi.length ? tobbi.join(', ') : t('javitas_tobbivel') });
      }).join('; ');
      miert.push(t('javitas_helyreallit', { l: Array.isArray(vissza) ? l : l + '; … ' + t('tovabbi_fugg', { n: vissza.db - vissza.l.length }) }));
    } else if (!j.ismert) {
      miert.push(t('javitas_nem_ismert'));
    }
    if (k === utolso && j.kulcs) miert.push(t(j.kulcsMinimalis ? 'javitas_kulcs' : 'javitas_szuperkulcs'));
    else if (j.kulcsotTart[k]) miert.push(t('javitas_kulcsot_is'));
    ul.append(el('li', null, el('strong', { text: reszNev(k) + ' = ' + halmaz(r) }),
      miert.length ? ': ' + miert.join('; ') : ''));
  });
  if (j.hozzaadottDb > j.hozzaadott.length) ul.append(el('li', { class: 'tovabbi', text: t('javitas_tovabbi', { n: j.hozzaadottDb - j.hozzaadott.length }) }));
  resz.append(ul);
  if (j.vesztesegetJavit) resz.append(el('p', { text: t('javitas_vm_is') }));
  resz.append(el('p', { class: 'megjegyzes', text: t(j.legszukebb ? 'javitas_legszukebb' : j.szukitett ? 'javitas_szukitett' : 'javitas_nem_szukitett') }));
  if (j.bcnfVan === false) resz.append(el('p', { text: t('javitas_nincs_bcnf') }));
  if (j.bcnfVan === true && j.legszukebb && j.formak.some((f) => f && f !== 'BCNF')) resz.append(el('p', { class: 'megjegyzes', text: t('javitas_van_bcnf') }));
  if (j.kisebb) resz.append(el('p', { class: 'megjegyzes', text: t('javitas_kisebb') }));
  const m = j.matrix;
  const matrixEl = el('table', { class: 'matrix javitas-matrix' });
  matrixEl.innerHTML = matrixHtml(m);
  resz.append(
    el('h5', { id: 'javitas-matrix-cim', text: t('javitas_matrix') }),
    el('p', {
      class: 'megjegyzes',
      text: m.oszlopok.length < m.osszesOszlop || m.latottSor < m.osszesSor
        ? t('matrix_resz_javitas', { a: m.osszesOszlop, k: m.oszlopok.length, r: m.osszesSor, s: m.latottSor })
        : t('matrix_teljes', { r: m.osszesSor, a: m.osszesOszlop }),
    }),
    el('div', { class: 'gorgeto matrix-doboz', tabindex: '0', role: 'region', 'aria-labelledby': 'javitas-matrix-cim' }, matrixEl),
    javitasGombok());
  return resz;
}

// The number of findings of the input checks on the result shown.
const eszrevetelSzam = () => (eredmeny && eredmeny.eszrevetelek ? eredmeny.eszrevetelek.length : 0);

// The button that puts the repaired decomposition into the input. While
// findings stand it is not offered as the answer: the repair is of the input
// as read, the text says so, and the first button applies the suggested
// rewrites (and analyses again) instead.
function javitasGombok() {
  const n = eszrevetelSzam();
  const sor = el('div', { class: 'gombsor' });
  if (!n) {
    sor.append(el('button', { type: 'button', id: 'javitas-bemenetbe', class: 'fo', text: t('javitas_bemenetbe') }));
    return sor;
  }
  const javaslat = eredmeny.eszrevetelek.some((e) => e.suggestion !== undefined);
  if (javaslat) sor.append(el('button', { type: 'button', id: 'javitas-elobb', class: 'fo', text: t('javitas_elobb') }));
  sor.append(el('button', { type: 'button', id: 'javitas-bemenetbe', text: t('javitas_bemenetbe_igy') }));
  return el('div', null, el('p', { id: 'javitas-olvasott', class: 'figyelem', text: t('javitas_olvasott', { n }) }), sor);
}

// The repaired decomposition into the input, which then runs again.
async function javitottBemenet() {
  const gomb = $('javitas-bemenetbe');
  if (gomb) gomb.disabled = true;
  try {
    const v = await tervKerdes('javitott', {});
    javitottSzoveg(v.szoveg);
  } catch (hiba) {
    kerdesHiba(hiba);
    if (gomb) gomb.disabled = false;
  }
}

// {lista: the first dependencies, osszes: their number} as a list.
function fuggLista({ lista, osszes }) {
  const ul = el('ul', { class: 'fugg-lista' }, ...lista.map((f) => el('li', { text: fuggSzoveg(f) })));
  if (osszes > lista.length) ul.append(el('li', { class: 'tovabbi', text: t('tovabbi_fugg', { n: osszes - lista.length }) }));
  return ul;
}

function fedesResz(d) {
  const resz = el('div', { class: 'terv-resz' }, el('h4', { id: 'fedes-cim', text: t('fedes_cim') }));
  resz.append(el('p', { class: 'megjegyzes', text: t('fedes_magyarazat') }));
  if (!d.fedesMinimalis) resz.append(el('p', { class: 'figyelem', text: t('fedes_nem_minimalis') }));
  resz.append(d.fedes.osszes ? fuggLista(d.fedes) : el('p', { text: t('fedes_ures') }));
  return resz;
}

function kulcsResz(d) {
  const resz = el('div', { class: 'terv-resz' }, el('h4', { id: 'kulcsok-cim', text: t('kulcsok_cim') }));
  resz.append(el('p', { class: 'megjegyzes', text: t('kulcsok_magyarazat') }));
  const ul = el('ul', { class: 'kulcs-lista' }, ...elemei(d.kulcsok).map((k) => el('li', { text: halmaz(k) })), ...tovabbiSor(d.kulcsok, 'kulcsok_tovabbi'));
  resz.append(ul);
  if (!d.kulcsokTeljes) resz.append(el('p', { class: 'figyelem', text: t('kulcsok_tobb') }));
  const p = elemei(d.elsodleges);
  resz.append(el('p', { id: 'elsodleges', text: p.length ? t('elsodleges', { n: nevek(d.elsodleges) }) : t('elsodleges_nincs') }));
  return resz;
}

function nfOk(nf) {
  if (nf.forma === 'BCNF') return t('nf_bcnf');
  if (!nf.forma) return t('nf_' + nf.eldontetlen, { n: nf.szelesseg });
  const f = fuggSzoveg(nf.ok);
  if (nf.forma === '3NF') return t('nf_3nf', { f });
  if (nf.forma === '2NF') return t('nf_2nf', { f });
  return t('nf_1nf', { f, k: nevek(nf.ok.kulcs) });
}

function nfResz(d) {
  const resz = el('div', { class: 'terv-resz' }, el('h4', { id: 'nf-cim', text: t('nf_cim') }));
  const tbody = el('tbody');
  for (const nf of d.normalformak) {
    const vetulet = nf.vetulet.osszes ? fuggLista(nf.vetulet) : el('span', { text: t('nf_vetulet_nincs') });
    const cella = el('td', { class: 'nevek' }, vetulet);
    if (!nf.vetuletTeljes) cella.append(' ', el('em', { text: t('nf_vetulet_resz') }));
    tbody.append(el('tr', { 'data-forma': nf.forma || '' },
      el('th', { scope: 'row', class: 'nevek', text: 'R' + (nf.r + 1) + ' = ' + halmaz(nf.nevek) }),
      el('td', { class: 'forma', text: nf.forma || t('nf_nincs_eldontve') }),
      el('td', { text: nfOk(nf) }),
      cella));
  }
  const fej = el('tr', null, ...['nf_resz', 'nf_forma', 'nf_ok', 'nf_vetulet'].map((k) => el('th', { scope: 'col', text: t(k) })));
  resz.append(el('p', { class: 'gorgetes-jel', 'aria-hidden': 'true', text: t('gorgetes_jel') }));
  resz.append(el('div', { class: 'gorgeto tabla-doboz', tabindex: '0', role: 'region', 'aria-labelledby': 'nf-cim' }, el('table', { id: 'normalformak', class: 'normalformak' }, el('thead', null, fej), tbody)));
  if (d.nfOsszes > d.normalformak.length) resz.append(el('p', { class: 'megjegyzes', text: t('nf_tovabbi', { k: d.normalformak.length, n: d.nfOsszes }) }));
  return resz;
}

function szintezisResz(d) {
  const resz = el('div', { class: 'terv-resz' }, el('h4', { id: 'szintezis-cim', text: t('szintezis_cim') }));
  if (!d.szintezis) {
    resz.append(el('p', { text: t('szintezis_nincs') }));
    return resz;
  }
  resz.append(el('p', { class: 'megjegyzes', text: t('szintezis_magyarazat') }));
  resz.append(el('ul', { class: 'szintezis-lista' },
    ...elemei(d.szintezis).map((r, k) => el('li', { text: 'S' + (k + 1) + ' = ' + halmaz(r) })),
    ...tovabbiSor(d.szintezis, 'javitas_tovabbi')));
  const megj = [];
  if (d.szintezisKulcs) megj.push(t('szintezis_kulcs'));
  if (!d.szintezis3nf) megj.push(t('szintezis_nem_3nf'));
  megj.push(t(d.szintezisEllenorizve ? 'szintezis_ellenorizve' : 'szintezis_nem_ellenorizve'));
  resz.append(el('p', { text: megj.join(' ') }));
  return resz;
}

const fuggSorszammal = (f) => (f.i + 1) + '. ' + fuggSzoveg(f);

function bcnfResz(d) {
  const resz = el('div', { class: 'terv-resz' }, el('h4', { id: 'bcnf-cim', text: t('bcnf_cim') }));
  const b = d.bcnf;
  if (!b) return resz;
  resz.append(el('p', { class: 'megjegyzes', text: t('bcnf_magyarazat') }));
  const ol = el('ol', { class: 'bcnf-lepesek' }, ...b.lepesek.map((l) => el('li', {
    text: t('bcnf_lepes', { r: halmaz(l.resz), f: fuggSzoveg(l), x: halmaz(l.bal), z: halmaz(l.lezart), a: halmaz(l.elso), b: halmaz(l.masodik) }),
  })));
  if (b.lepesDb > b.lepesek.length) ol.append(el('li', { class: 'tovabbi', text: t('bcnf_tovabbi', { n: b.lepesDb - b.lepesek.length }) }));
  resz.append(ol);
  const l = elemei(b.reszek).map(halmaz).join(', ');
  resz.append(el('p', { id: 'bcnf-eredmeny', text: t(b.teljes ? 'bcnf_eredmeny' : 'bcnf_eredmeny_csonka', { l }) }));
  const elveszett = elemei(b.elveszett);
  const tobb = Array.isArray(b.elveszett) ? '' : '; … ' + t('tovabbi_fugg', { n: b.elveszett.db - b.elveszett.l.length });
  resz.append(el('p', {
    id: 'bcnf-elveszett',
    text: !b.elveszettIsmert ? t('bcnf_elveszett_nem_ismert')
      : elveszett.length ? t('bcnf_elveszett', { l: elveszett.map(fuggSorszammal).join('; ') + tobb }) : t('bcnf_megoriz'),
  }));
  resz.append(el('p', { text: t(b.vesztesegmentes === true ? 'bcnf_vm' : b.vesztesegmentes === false ? 'bcnf_nem_vm' : 'bcnf_vm_nincs') }));
  const m = d.bcnfMegorzo;
  if (m) {
    resz.append(el('p', {
      id: 'bcnf-megorzo',
      text: m.van === true ? t('bcnf_van', { l: elemei(m.reszek).map(halmaz).join(', ') })
        : m.van === false ? t('bcnf_nincs', { f: fuggSorszammal(m.elveszett) })
          : t(m.oka === 'names' ? 'bcnf_nem_dont_nevek' : 'bcnf_nem_dont_keret', { n: m.max }),
    }));
  }
  return resz;
}
