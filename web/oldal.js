// The page: reads the input (text area, file chooser, dropped file) as
// bytes, sends them to the Web Worker, which runs the compiled library, and
// shows what comes back: the verdicts, the output file of megorzes (and lets
// the user save it), the dependency table, the attribute x sub-schema matrix
// and the lossless-join tableau. All deciding happens in the library; this
// file only draws.
'use strict';
(() => {
  const SZOVEGEK = {
    hu: {
      cim: 'Függőségőrzés és veszteségmentes felbontás',
      alcim: 'A megorzes programmal azonos számítás, a böngészőben, hálózat nélkül.',
      nyelv: 'English',
      bemenet: 'Bemenet',
      sugo: 'Soronként egy részséma (az attribútumok vesszővel elválasztva), egy üres sor, majd a függőségek A,B->C alakban.',
      szoveg: 'Felbontás és függőségek',
      fajl: 'Vagy válasszon egy szövegfájlt (vagy húzza ide):',
      lepesek: 'A megőrzött függőségek levezetése is',
      inditas: 'Elemzés',
      megse: 'Leállítás',
      eredmeny: 'Eredmény',
      kimenet: 'A megorzes kimeneti fájlja',
      sorveg: 'Sorvég a letöltött fájlban',
      letoltes: 'Kimeneti fájl letöltése',
      fuggosegek: 'Függőségek',
      'csak-elveszett': 'Csak az elveszett függőségek',
      bal: 'Bal oldal',
      jobb: 'Jobb oldal',
      megorzott: 'Megőrzött?',
      kijeloles: 'Kijelölés',
      kep: 'Kép',
      matrix: 'Mátrix',
      tabla: 'Tábla (veszteségmentesség)',
      'j-bal': 'bal oldal (X)',
      'j-z': 'Z: X lezártja a vetületek uniója alatt',
      'j-hiany': 'hiányzó: Y \\ Z',
      igen: 'igen',
      nem: 'nem',
      mutat: 'Mutasd',
      tobb: 'További {n} sor',
      dolgozik: 'Számolás…',
      kesz: 'Kész ({ms} ms).',
      leallitva: 'Leállítva.',
      hibas: 'A számítás nem sikerült: {h}',
      olvasasi: 'A fájlt nem sikerült beolvasni ({f}): {h}',
      nul: 'Figyelem: a(z) „{f}” fájl nem tűnik szövegfájlnak (NUL bájtokat tartalmaz). Az eredmény a fájl bájtjaiból készült, ahogy a megorzes is olvasná.',
      orzo: 'Függőségőrző',
      nemorzo: 'Nem függőségőrző',
      vm: 'Veszteségmentes',
      nemvm: 'Nem veszteségmentes',
      elveszett: 'Elveszett függőség: {d}',
      elveszettek: '{n} elveszett függőség, az első: {d}',
      meretek: '{r} részséma, {a} attribútum, {f} függőség. Kódolás: {k}.',
      kivul: 'Egyik részsémában sem szereplő nevek: {n}.',
      z: 'Z',
      hianyzo: 'Hiányzó (Y \\ Z)',
      ellenpelda: 'Ellenpélda',
      ellenpelda_szoveg: 'Két sor, amely Z minden attribútumán megegyezik, minden másikon különbözik: teljesít minden függőséget, amely a részsémákon belül érvényes, de sérti X->Y-t.',
      levezetes: 'Levezetés',
      lepes: '{k}. kör, {r}: Z ∩ {r} = {{m}}, lezártja hozzáad: {{u}}',
      megorzott_reszlet: 'Y ⊆ Z: a függőség megőrzött.',
      nincs_levezetes: 'A levezetéshez kapcsolja be a „{l}” jelölőt, és elemezzen újra.',
      matrix_teljes: '{r} részséma × {a} attribútum.',
      matrix_resz: 'A mátrix {a} attribútumból {k}, {r} részsémából {s} sort mutat: a kijelölt függőség attribútumait.',
      tabla_nagy: 'A tábla túl nagy a megjelenítéshez ({r} sor, {a} oszlop).',
      tabla_sor: 'A(z) {r}. sor lett teljesen megkülönböztetett: a felbontás veszteségmentes.',
      tabla_nincs_sor: 'Egyik sor sem lett teljesen megkülönböztetett: a felbontás nem veszteségmentes.',
      ures: '(üres név)',
      kimaradt: '… ({n} további sor: a letöltött fájlban mind megvan)',
    },
    en: {
      cim: 'Dependency preservation and lossless join',
      alcim: 'The same computation as the megorzes program, in the browser, offline.',
      nyelv: 'Magyar',
      bemenet: 'Input',
      sugo: 'One sub-schema per line (attributes separated by commas), an empty line, then the dependencies as A,B->C.',
      szoveg: 'Decomposition and dependencies',
      fajl: 'Or choose a text file (or drop it here):',
      lepesek: 'Also derive the preserved dependencies',
      inditas: 'Analyse',
      megse: 'Stop',
      eredmeny: 'Result',
      kimenet: 'The output file of megorzes',
      sorveg: 'Line ends in the downloaded file',
      letoltes: 'Download the output file',
      fuggosegek: 'Dependencies',
      'csak-elveszett': 'Lost dependencies only',
      bal: 'Left side',
      jobb: 'Right side',
      megorzott: 'Preserved?',
      kijeloles: 'Select',
      kep: 'Picture',
      matrix: 'Matrix',
      tabla: 'Tableau (lossless join)',
      'j-bal': 'left side (X)',
      'j-z': 'Z: closure of X under the union of the projections',
      'j-hiany': 'missing: Y \\ Z',
      igen: 'yes',
      nem: 'no',
      mutat: 'Show',
      tobb: '{n} more rows',
      dolgozik: 'Working…',
      kesz: 'Done ({ms} ms).',
      leallitva: 'Stopped.',
      hibas: 'The computation failed: {h}',
      olvasasi: 'The file could not be read ({f}): {h}',
      nul: 'Warning: the file “{f}” does not look like text (it contains NUL bytes). The result was made from its bytes, as megorzes would read them.',
      orzo: 'Dependency-preserving',
      nemorzo: 'Not dependency-preserving',
      vm: 'Lossless join',
      nemvm: 'Not lossless (lossy join)',
      elveszett: 'Lost dependency: {d}',
      elveszettek: '{n} lost dependencies, the first: {d}',
      meretek: '{r} sub-schemas, {a} attributes, {f} dependencies. Encoding: {k}.',
      kivul: 'Names in no sub-schema: {n}.',
      z: 'Z',
      hianyzo: 'Missing (Y \\ Z)',
      ellenpelda: 'Counterexample',
      ellenpelda_szoveg: 'Two rows that agree on every attribute of Z and differ on every other: they satisfy every dependency that holds inside the sub-schemas, yet break X->Y.',
      levezetes: 'Derivation',
      lepes: 'round {k}, {r}: Z ∩ {r} = {{m}}, its closure adds {{u}}',
      megorzott_reszlet: 'Y ⊆ Z: the dependency is preserved.',
      nincs_levezetes: 'For the derivation tick “{l}” and analyse again.',
      matrix_teljes: '{r} sub-schemas × {a} attributes.',
      matrix_resz: 'The matrix shows {k} of {a} attributes and {s} of {r} sub-schemas: those of the selected dependency.',
      tabla_nagy: 'The tableau is too large to show ({r} rows, {a} columns).',
      tabla_sor: 'Row {r} became fully distinguished: the decomposition is lossless.',
      tabla_nincs_sor: 'No row became fully distinguished: the decomposition is lossy.',
      ures: '(empty name)',
      kimaradt: '… ({n} more lines: the downloaded file has them all)',
    },
  };

  // The matrix draws at most this many columns and rows; beyond, it shows
  // the attributes of the selected dependency (and says so).
  const MATRIX_OSZLOP = 300;
  const MATRIX_SOR = 150;
  const TABLA_SOR = 200;  // dependency rows drawn at a time
  const KICSI_ELLENPELDA = 16;
  const VISSZHANG_BAJT = 64 * 1024;  // the output file shown on the page, at most

  const $ = (id) => document.getElementById(id);
  let nyelv = 'hu';
  let munkas = null;
  let kovetkezoId = 1;
  let futo = null;        // {id, kezdet, nev, nul}
  let eredmeny = null;    // the last result: {m (model), lf, crlf, nev, nul}
  let kijelolt = -1;      // selected dependency
  let lathatoSor = TABLA_SOR;
  let fulTabla = false;
  let befejezett = 0;     // runs finished (shown in data-befejezett, for tests and tools)

  const t = (kulcs, p) => {
    let s = SZOVEGEK[nyelv][kulcs];
    if (s === undefined) s = kulcs;
    if (p) s = s.replace(/\{(\w+)\}/g, (_, k) => (k in p ? String(p[k]) : '{' + k + '}'));
    return s;
  };

  const el = (nev, tulajdonsagok, ...gyerekek) => {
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
  };

  const nevek = (lista) => lista.map((n) => (n === '' ? t('ures') : n)).join(',');
  const fuggSzoveg = (f) => f.left.join(',') + '->' + f.right.join(',');

  // ---- The worker --------------------------------------------------------

  function ujMunkas() {
    const url = URL.createObjectURL(new Blob([MEGORZES_MUNKAS_FORRAS], { type: 'text/javascript' }));
    const w = new Worker(url);
    URL.revokeObjectURL(url);
    w.onmessage = (e) => valasz(e.data);
    w.onerror = (e) => {
      e.preventDefault();
      hibaUzenet(t('hibas', { h: e.message || 'worker' }));
      munkas.terminate();
      munkas = null;
    };
    return w;
  }

  function indit(bajtok, nev, nul) {
    if (futo && munkas) {
      // The library's call cannot be interrupted: a new input replaces the
      // worker that still computes the old one.
      munkas.terminate();
      munkas = null;
    }
    if (!munkas) munkas = ujMunkas();
    const id = kovetkezoId++;
    futo = { id, kezdet: performance.now(), nev, nul };
    allapot(t('dolgozik'), 'dolgozik');
    $('megse').hidden = false;
    document.body.dataset.allapot = 'dolgozik';
    $('eredmeny').setAttribute('aria-busy', 'true');
    munkas.postMessage({ id, bajtok, lepesek: $('lepesek').checked }, [bajtok.buffer]);
  }

  function megse() {
    if (!futo) return;
    if (munkas) munkas.terminate();
    munkas = null;
    futo = null;
    $('megse').hidden = true;
    document.body.dataset.allapot = 'leallitva';
    $('eredmeny').removeAttribute('aria-busy');
    allapot(t('leallitva'), '');
  }

  function valasz(v) {
    if (!futo || v.id !== futo.id) return;
    const f = futo;
    futo = null;
    $('megse').hidden = true;
    $('eredmeny').removeAttribute('aria-busy');
    if (v.hiba) {
      // The module may be left unusable (memory exhausted): the next run
      // gets a fresh worker.
      munkas.terminate();
      munkas = null;
      hibaUzenet(t('hibas', { h: v.hiba }));
      return;
    }
    let m;
    try {
      m = modell(JSON.parse(v.jelentes));
    } catch (hiba) {
      hibaUzenet(t('hibas', { h: hiba.message }));
      return;
    }
    eredmeny = { m, lf: v.lf, crlf: v.crlf, nev: f.nev, nul: f.nul };
    const elveszett = m.deps.findIndex((d) => !d.preserved);
    kijelolt = elveszett >= 0 ? elveszett : m.deps.length ? 0 : -1;
    lathatoSor = TABLA_SOR;
    rajzol();
    allapot(t('kesz', { ms: Math.round(performance.now() - f.kezdet) }), '');
    document.body.dataset.allapot = 'kesz';
    document.body.dataset.befejezett = String(++befejezett);
  }

  function hibaUzenet(s) {
    futo = null;
    $('megse').hidden = true;
    $('eredmeny').removeAttribute('aria-busy');
    allapot(s, 'hiba');
    document.body.dataset.allapot = 'hiba';
    document.body.dataset.befejezett = String(++befejezett);
  }

  function allapot(s, osztaly) {
    const a = $('allapot');
    a.textContent = s;
    a.className = 'allapot ' + osztaly;
  }

  // ---- The report, in the form the drawing uses ----------------------------

  // attrs: every name (the matrix's columns); subs: the sub-schemas as
  // column indexes; deps: the report's dependencies with their names also as
  // column indexes (li, ri, zi, mi).
  function modell(j) {
    const attrs = j.attributes || [];
    const hely = new Map(attrs.map((n, i) => [n, i]));
    const idx = (lista) => (lista || []).map((n) => hely.get(n)).filter((i) => i !== undefined);
    const subs = (j.subschemas || []).map(idx);
    const deps = (j.dependencies || []).map((d) => {
      const li = idx(d.left);
      const ri = idx(d.right);
      // Z: given for a lost dependency; for a preserved one, the left side
      // and what its derivation added (when asked for), else Y, which lies in Z.
      let zi = d.closure ? idx(d.closure) : null;
      if (!zi && d.preserved) {
        zi = d.steps ? li.concat(...d.steps.map((l) => idx(l.added))) : ri;
      }
      return { ...d, li, ri, zi, mi: d.missing ? idx(d.missing) : null };
    });
    return { j, attrs, subs, deps, hely };
  }

  // ---- Drawing ---------------------------------------------------------------

  function szovegekKi() {
    document.documentElement.lang = nyelv;
    for (const e of document.querySelectorAll('[data-t]')) e.textContent = t(e.dataset.t);
    $('nyelv').lang = nyelv === 'hu' ? 'en' : 'hu';
    if (futo) allapot(t('dolgozik'), 'dolgozik');
    if (eredmeny) rajzol();
  }

  function rajzol() {
    const { m, nev, nul } = eredmeny;
    $('eredmeny').hidden = false;
    const fig = $('figyelmeztetes');
    fig.hidden = !nul;
    fig.textContent = nul ? t('nul', { f: nev }) : '';

    const orzo = $('itelet-megorzes');
    orzo.className = 'itelet ' + (m.j.preserving ? 'igen' : 'nem');
    orzo.textContent = t(m.j.preserving ? 'orzo' : 'nemorzo');
    const elveszettek = m.deps.filter((d) => !d.preserved);
    if (elveszettek.length) {
      const s = elveszettek.length === 1
        ? t('elveszett', { d: fuggSzoveg(elveszettek[0]) })
        : t('elveszettek', { n: elveszettek.length, d: fuggSzoveg(elveszettek[0]) });
      orzo.append(el('small', { text: s }));
    }
    const vm = $('itelet-vesztesegmentes');
    vm.className = 'itelet ' + (m.j.lossless ? 'igen' : 'nem');
    vm.textContent = t(m.j.lossless ? 'vm' : 'nemvm');

    let meretek = t('meretek', {
      r: m.subs.length, a: m.attrs.length, f: m.deps.length,
      k: m.j.encoding === 'utf-8' ? 'UTF-8' : 'Windows-1250',
    });
    if (m.j.outside && m.j.outside.length) meretek += ' ' + t('kivul', { n: nevek(m.j.outside) });
    $('meretek').textContent = meretek;

    $('visszhang').textContent = visszhang(eredmeny.lf, m.j.encoding);
    fuggosegTabla();
    reszletek();
    matrix();
    tabla();
  }

  // The output file as text: the echoed sections in the input's encoding,
  // the verdict after the last line feed in Windows-1250. A long file shows
  // its beginning and its verdict (laying out megabytes of text would stall
  // the page); the download has it all.
  function visszhang(bajtok, kodolas) {
    const utolso = bajtok.lastIndexOf(10);
    let vege = utolso + 1;
    let kihagyott = 0;
    if (vege > VISSZHANG_BAJT) {
      vege = bajtok.lastIndexOf(10, VISSZHANG_BAJT) + 1;
      for (let i = vege; i <= utolso; i++) if (bajtok[i] === 10) kihagyott++;
    }
    const torzs = new TextDecoder(kodolas === 'utf-8' ? 'utf-8' : 'windows-1250').decode(bajtok.subarray(0, vege));
    const kimaradt = kihagyott ? t('kimaradt', { n: kihagyott }) + '\n' : '';
    return torzs + kimaradt + new TextDecoder('windows-1250').decode(bajtok.subarray(utolso + 1));
  }

  function fuggosegTabla() {
    const { m } = eredmeny;
    const csakElveszett = $('csak-elveszett').checked;
    const tbody = $('fuggosegek').tBodies[0];
    const sorok = [];
    let maradt = 0;
    for (let i = 0; i < m.deps.length; i++) {
      const d = m.deps[i];
      if (csakElveszett && d.preserved) continue;
      if (sorok.length >= lathatoSor) {
        maradt++;
        continue;
      }
      const gomb = el('button', { type: 'button', 'data-fugg': String(i), 'aria-pressed': String(i === kijelolt), text: t('mutat') });
      gomb.setAttribute('aria-label', t('mutat') + ': ' + (i + 1) + '. ' + fuggSzoveg(d));
      const tr = el('tr', { class: i === kijelolt ? 'kijelolt' : '', 'data-fugg': String(i) },
        el('td', { text: String(i + 1) }),
        el('td', { class: 'nevek', text: nevek(d.left) }),
        el('td', { class: 'nevek', text: nevek(d.right) }),
        el('td', { class: d.preserved ? 'igen' : 'nem', text: t(d.preserved ? 'igen' : 'nem') }),
        el('td', null, gomb));
      sorok.push(tr);
    }
    tbody.replaceChildren(...sorok);
    const tobb = $('tobb');
    tobb.hidden = maradt === 0;
    tobb.textContent = t('tobb', { n: Math.min(maradt, TABLA_SOR) });
  }

  function kijelol(i) {
    kijelolt = i;
    for (const tr of $('fuggosegek').tBodies[0].rows) {
      const sajat = Number(tr.dataset.fugg) === i;
      tr.className = sajat ? 'kijelolt' : '';
      tr.querySelector('button').setAttribute('aria-pressed', String(sajat));
    }
    reszletek();
    matrix();
  }

  function reszletek() {
    const { m } = eredmeny;
    const doboz = $('reszletek');
    doboz.replaceChildren();
    if (kijelolt < 0) return;
    const d = m.deps[kijelolt];
    doboz.append(el('h4', { text: (kijelolt + 1) + '. ' + fuggSzoveg(d) }));
    const dl = el('dl');
    if (d.closure) dl.append(el('dt', { text: t('z') }), el('dd', { text: '{' + nevek(d.closure) + '}' }));
    if (d.missing) dl.append(el('dt', { text: t('hianyzo') }), el('dd', { text: '{' + nevek(d.missing) + '}' }));
    if (dl.childElementCount) doboz.append(dl);
    if (!d.preserved) {
      doboz.append(el('h5', { text: t('ellenpelda') }), ellenpelda(d));
    } else if (d.steps) {
      doboz.append(el('h5', { text: t('levezetes') }), levezetes(d.steps));
    } else {
      doboz.append(el('p', { text: t('megorzott_reszlet') }));
      if (!$('lepesek').checked) doboz.append(el('p', { class: 'megjegyzes', text: t('nincs_levezetes', { l: t('lepesek') }) }));
    }
  }

  // Two rows equal on Z and different elsewhere; a table when the universe
  // is small, words otherwise.
  function ellenpelda(d) {
    const { m } = eredmeny;
    if (m.attrs.length > KICSI_ELLENPELDA || !d.zi) return el('p', { text: t('ellenpelda_szoveg') });
    const z = new Set(d.zi);
    const fej = el('tr', null, el('th'), ...m.attrs.map((a) => el('th', { scope: 'col', text: a === '' ? t('ures') : a })));
    const sor = (n) => el('tr', null, el('th', { scope: 'row', text: 't' + n }),
      ...m.attrs.map((_, i) => el('td', { text: n === 1 || z.has(i) ? '0' : '1' })));
    return el('div', null, el('table', { class: 'ellenpelda' }, el('thead', null, fej), el('tbody', null, sor(1), sor(2))),
      el('p', { class: 'megjegyzes', text: t('ellenpelda_szoveg') }));
  }

  function levezetes(lepesek) {
    const ol = el('ol');
    for (const l of lepesek) {
      const r = 'R' + (l.subschema + 1);
      ol.append(el('li', { text: t('lepes', { k: l.round, r, m: nevek(l.intersection), u: nevek(l.added) }) }));
    }
    return ol;
  }

  function matrix() {
    const { m } = eredmeny;
    const d = kijelolt >= 0 ? m.deps[kijelolt] : null;
    const szin = new Map();
    if (d) {
      for (const i of d.zi || []) szin.set(i, 'm-z');
      for (const i of d.li) szin.set(i, 'm-bal');
      for (const i of d.mi || []) szin.set(i, 'm-hiany');
    }
    // The columns: every attribute, or, past the limit, those of the
    // selected dependency (left side and missing ones first).
    let oszlopok;
    if (m.attrs.length <= MATRIX_OSZLOP) {
      oszlopok = m.attrs.map((_, i) => i);
    } else {
      const valasztott = new Set();
      const tesz = (lista) => { for (const i of lista || []) if (valasztott.size < MATRIX_OSZLOP) valasztott.add(i); };
      if (d) { tesz(d.li); tesz(d.mi); tesz(d.ri); tesz(d.zi); }
      if (!d) for (let i = 0; i < MATRIX_OSZLOP; i++) valasztott.add(i);
      oszlopok = [...valasztott].sort((a, b) => a - b);
    }
    const oszlopHalmaz = new Set(oszlopok);
    let sorok = m.subs.map((_, r) => r);
    if (m.subs.length > MATRIX_SOR) {
      sorok = sorok.filter((r) => m.subs[r].some((a) => oszlopHalmaz.has(a))).slice(0, MATRIX_SOR);
    }
    const megj = $('matrix-megjegyzes');
    megj.textContent = oszlopok.length < m.attrs.length || sorok.length < m.subs.length
      ? t('matrix_resz', { a: m.attrs.length, k: oszlopok.length, r: m.subs.length, s: sorok.length })
      : t('matrix_teljes', { r: m.subs.length, a: m.attrs.length });

    const jel = { 'm-bal': ' (X)', 'm-z': ' (Z)', 'm-hiany': ' (Y \\ Z)' };
    const fej = el('tr', null, el('th', { scope: 'col' }));
    for (const a of oszlopok) {
      const th = el('th', { scope: 'col', text: m.attrs[a] === '' ? t('ures') : m.attrs[a] });
      const s = szin.get(a);
      if (s) {
        th.className = s;
        th.append(el('span', { class: 'rejtett', text: jel[s] }));
      }
      fej.append(th);
    }
    const tbody = el('tbody');
    for (const r of sorok) {
      const tartalmaz = new Set(m.subs[r]);
      const tr = el('tr', null, el('th', { scope: 'row', text: 'R' + (r + 1) }));
      for (const a of oszlopok) {
        const s = szin.get(a);
        const td = document.createElement('td');
        if (tartalmaz.has(a)) {
          td.textContent = '●';
          td.className = s ? 'van ' + s : 'van';
        } else if (s) {
          td.className = s;
        }
        tr.append(td);
      }
      tbody.append(tr);
    }
    $('matrix').replaceChildren(el('thead', null, fej), tbody);
  }

  function tabla() {
    const { m } = eredmeny;
    const tb = m.j.tableau;
    const megj = $('tabla-megjegyzes');
    const tablaEl = $('tabla');
    tablaEl.replaceChildren();
    if (!tb) {
      // The report leaves out a tableau too large to read.
      megj.textContent = t('tabla_nagy', { r: m.subs.length, a: m.attrs.length }) + ' ' +
        t(m.j.lossless ? 'vm' : 'nemvm') + '.';
      return;
    }
    const oszlopok = tb.columns || m.attrs;
    const fej = el('tr', null, el('th', { scope: 'col' }),
      ...oszlopok.map((a) => el('th', { scope: 'col', text: a === '' ? t('ures') : a })));
    const tbody = el('tbody');
    tb.rows.forEach((sor, r) => {
      const tr = el('tr', { class: r === m.j.lossless_row ? 'teljes' : '' }, el('th', { scope: 'row', text: 'R' + (r + 1) }));
      for (const cella of sor) {
        const s = String(cella);
        tr.append(el('td', { class: s.startsWith('a') ? 'megkulonboztetett' : '', text: s }));
      }
      tbody.append(tr);
    });
    tablaEl.append(el('thead', null, fej), tbody);
    megj.textContent = typeof m.j.lossless_row === 'number'
      ? t('tabla_sor', { r: m.j.lossless_row + 1 })
      : t('tabla_nincs_sor');
  }

  // ---- Input -------------------------------------------------------------

  function szovegbol() {
    $('fajlnev').textContent = '';
    indit(new TextEncoder().encode($('szoveg').value), '', false);
  }

  async function fajlbol(fajl) {
    $('fajlnev').textContent = fajl.name;
    let bajtok;
    try {
      bajtok = new Uint8Array(await fajl.arrayBuffer());
    } catch (hiba) {
      hibaUzenet(t('olvasasi', { f: fajl.name, h: hiba.message || hiba.name }));
      return;
    }
    indit(bajtok, fajl.name, bajtok.includes(0));
  }

  function letolt() {
    if (!eredmeny) return;
    const crlf = document.querySelector('input[name="sorveg"]:checked').value === 'crlf';
    const blob = new Blob([crlf ? eredmeny.crlf : eredmeny.lf], { type: 'application/octet-stream' });
    const alap = eredmeny.nev.replace(/\.[^.]*$/, '') || 'kimenet';
    const a = el('a', { href: URL.createObjectURL(blob), download: alap + '.ki.txt' });
    document.body.append(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(a.href), 10000);
  }

  function fulValt(tabla) {
    fulTabla = tabla;
    $('ful-matrix').setAttribute('aria-selected', String(!tabla));
    $('ful-tabla').setAttribute('aria-selected', String(tabla));
    $('ful-matrix').tabIndex = tabla ? -1 : 0;
    $('ful-tabla').tabIndex = tabla ? 0 : -1;
    $('nezet-matrix').hidden = tabla;
    $('nezet-tabla').hidden = !tabla;
  }

  // ---- Wiring ------------------------------------------------------------

  $('inditas').addEventListener('click', szovegbol);
  $('megse').addEventListener('click', megse);
  $('szoveg').addEventListener('keydown', (e) => {
    if (e.key === 'Enter' && (e.ctrlKey || e.metaKey)) {
      e.preventDefault();
      szovegbol();
    }
  });
  $('fajl').addEventListener('change', () => {
    const f = $('fajl').files[0];
    if (f) fajlbol(f);
    $('fajl').value = '';
  });
  const ejto = $('ejto');
  document.addEventListener('dragover', (e) => {
    e.preventDefault();
    ejto.classList.add('felette');
  });
  document.addEventListener('dragleave', (e) => {
    if (e.target === document.documentElement || e.target === ejto) ejto.classList.remove('felette');
  });
  document.addEventListener('drop', (e) => {
    e.preventDefault();
    ejto.classList.remove('felette');
    const f = e.dataTransfer && e.dataTransfer.files[0];
    if (f) fajlbol(f);
  });
  $('letoltes').addEventListener('click', letolt);
  $('nyelv').addEventListener('click', () => {
    nyelv = nyelv === 'hu' ? 'en' : 'hu';
    szovegekKi();
  });
  $('csak-elveszett').addEventListener('change', () => {
    lathatoSor = TABLA_SOR;
    if (eredmeny) fuggosegTabla();
  });
  $('tobb').addEventListener('click', () => {
    lathatoSor += TABLA_SOR;
    fuggosegTabla();
  });
  $('fuggosegek').addEventListener('click', (e) => {
    const gomb = e.target.closest('button[data-fugg]');
    if (gomb) kijelol(Number(gomb.dataset.fugg));
  });
  $('ful-matrix').addEventListener('click', () => fulValt(false));
  $('ful-tabla').addEventListener('click', () => fulValt(true));
  for (const ful of [$('ful-matrix'), $('ful-tabla')]) {
    ful.addEventListener('keydown', (e) => {
      if (e.key === 'ArrowLeft' || e.key === 'ArrowRight') {
        fulValt(!fulTabla);
        (fulTabla ? $('ful-tabla') : $('ful-matrix')).focus();
      }
    });
  }

  szovegekKi();
  szovegbol();
})();
