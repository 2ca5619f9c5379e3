// The page in a real browser: Debian's Chromium, headless, driven through
// puppeteer-core. The page is opened from disk (file://) as a user would.
//
// Environment:
//   MEGORZES_OLDAL  the built page folder (holds index.html)          required
//   MEGORZES_EXE    the native megorzes, the judge of every download   required
//   MEGORZES_GEN    the benchmark's input generator (megorzes_gen)     required
//   MEGORZES_PELDAK the folder of the bundled examples                 required
//   MEGORZES_KEP    where to write the screenshot of the worked example (optional)
//   CHROMIUM        the browser (default /usr/bin/chromium)
'use strict';
const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const puppeteer = require('puppeteer-core');
const { csucs, veszteseges, leghosszabbFeladat } = require('./nagy_bemenetek.js');

const kell = (nev) => {
  const v = process.env[nev];
  if (!v) throw new Error(`${nev} is not set`);
  return path.resolve(v);
};
const OLDAL = kell('MEGORZES_OLDAL');
const EXE = kell('MEGORZES_EXE');
const GEN = kell('MEGORZES_GEN');
const PELDAK = kell('MEGORZES_PELDAK');
const KEP = process.env.MEGORZES_KEP ? path.resolve(process.env.MEGORZES_KEP) : null;
const CHROMIUM = process.env.CHROMIUM || '/usr/bin/chromium';

const ORZO = Buffer.from('66fc6767f573e967f6727af5', 'hex');
const NEM_ORZO = Buffer.from('6e656d2066fc6767f573e967f5727af5', 'hex');

let bongeszo;
let munka;  // a fresh folder for this run: profile, inputs, downloads
let letoltesek;  // the browser's DevTools session that saves and reports downloads

// ---- Helpers -----------------------------------------------------------

// What the native program writes for these input bytes.
function nativKimenet(bajtok, nev) {
  const be = path.join(munka, nev + '.be');
  const ki = path.join(munka, nev + '.ki');
  fs.writeFileSync(be, bajtok);
  execFileSync(EXE, [be, ki]);
  return fs.readFileSync(ki);
}

async function ujOldal(szelesseg = 1000, magassag = 900) {
  const oldal = await bongeszo.newPage();
  await oldal.setViewport({ width: szelesseg, height: magassag });
  // The page keeps the language and the typed input of the last visit: each
  // test's page starts as a first visit (a reload in the same tab keeps them).
  await oldal.evaluateOnNewDocument(() => {
    if (!sessionStorage.getItem('tesztOldal')) {
      localStorage.clear();
      sessionStorage.setItem('tesztOldal', '1');
    }
  });
  const hibak = [];
  oldal.on('pageerror', (e) => hibak.push(e.message));
  oldal.on('console', (u) => { if (u.type() === 'error') hibak.push(u.text()); });
  const kerelmek = [];
  oldal.on('request', (k) => kerelmek.push(k.url()));
  await oldal.goto(pathToFileURL(path.join(OLDAL, 'index.html')).href);
  await vegeVar(oldal, 0);  // the worked example runs at load
  return { oldal, hibak, kerelmek };
}

const befejezett = (oldal) => oldal.evaluate(() => Number(document.body.dataset.befejezett || 0));

async function vegeVar(oldal, elotte, timeout = 60000) {
  await oldal.waitForFunction((e) => Number(document.body.dataset.befejezett || 0) > e, { timeout }, elotte);
  return oldal.evaluate(() => document.body.dataset.allapot);
}

// Chooses the file through the file input and waits for its result.
async function feltolt(oldal, fajl, timeout) {
  const elotte = await befejezett(oldal);
  const input = await oldal.$('#fajl');
  await input.uploadFile(fajl);
  return vegeVar(oldal, elotte, timeout);
}

// Puts the text into the text area as typing would (an input event), and
// runs it with the button.
async function beir(oldal, szoveg) {
  await oldal.$eval('#szoveg', (e, s) => {
    e.value = s;
    e.dispatchEvent(new Event('input', { bubbles: true }));
  }, szoveg);
}

async function szovegbol(oldal, szoveg) {
  const elotte = await befejezett(oldal);
  await beir(oldal, szoveg);
  await oldal.click('#inditas');
  return vegeVar(oldal, elotte);
}

// Presses the download button with the chosen line end; the saved file.
async function letolt(oldal, crlf) {
  await oldal.click(crlf ? 'input[name=sorveg][value=crlf]' : 'input[name=sorveg][value=lf]');
  return letoltGomb(oldal, '#letoltes');
}

// Presses a button that saves a file; the saved file.
async function letoltGomb(oldal, gomb) {
  const kesz = new Promise((siker, kudarc) => {
    let guid = null;
    const kezdet = (e) => { if (guid === null) guid = e.guid; };
    const halad = (e) => {
      if (e.guid !== guid || e.state === 'inProgress') return;
      letoltesek.off('Browser.downloadWillBegin', kezdet);
      letoltesek.off('Browser.downloadProgress', halad);
      if (e.state === 'completed') siker(path.join(munka, 'letoltesek', guid));
      else kudarc(new Error('download ' + e.state));
    };
    letoltesek.on('Browser.downloadWillBegin', kezdet);
    letoltesek.on('Browser.downloadProgress', halad);
  });
  await oldal.click(gomb);
  return fs.readFileSync(await kesz);
}

// Selects dependency i with its button (by a click, or by pressing Enter
// on it) and waits for its details and matrix, which the worker sends.
async function kijelol(oldal, i, billentyuvel = false) {
  const gomb = `#fuggosegek button[data-fugg="${i}"]`;
  if (billentyuvel) {
    await oldal.focus(gomb);
    await oldal.keyboard.press('Enter');
  } else {
    await oldal.click(gomb);
  }
  await oldal.waitForFunction((d) => document.body.dataset.reszlet === d, {}, String(i));
}

const szoveg = (oldal, sel) => oldal.$eval(sel, (e) => e.textContent);

// The report as the page shows it: verdict texts and the lost dependencies.
const eredmenyek = (oldal) => oldal.evaluate(() => ({
  megorzes: document.getElementById('itelet-megorzes').firstChild.textContent,
  vesztesegmentes: document.getElementById('itelet-vesztesegmentes').textContent,
  elveszettek: [...document.querySelectorAll('#fuggosegek tbody tr')]
    .filter((tr) => tr.cells[3].classList.contains('nem'))
    .map((tr) => tr.cells[1].textContent + '->' + tr.cells[2].textContent),
}));

// A seeded generator of inputs that stress the byte handling: CR LF and LF
// mixed, a CR inside a line, empty names, bytes 0x80-0xFF, lines without an
// arrow, a third section that must be ignored, a missing final line end.
function veletlenBemenet(mag) {
  let s = mag >>> 0;
  const r = (n) => {
    s = (s + 0x6d2b79f5) >>> 0;
    let z = s;
    z = Math.imul(z ^ (z >>> 15), z | 1);
    z ^= z + Math.imul(z ^ (z >>> 7), z | 61);
    return (((z ^ (z >>> 14)) >>> 0) % n);
  };
  const nevek = [[0x41], [0x42], [0x43], [0x44], [0x45], [], [0x20, 0x41], [0xc3, 0xa9], [0xf5, 0x72],
    [0x80], [0xff, 0xfe], [0x41, 0x0d, 0x42], [0x2d], [0xe1, 0x72, 0x76]];
  const nev = () => nevek[r(nevek.length)];
  const lista = (max) => {
    const ki = [];
    const n = 1 + r(max);
    for (let i = 0; i < n; i++) {
      if (i) ki.push(0x2c);
      ki.push(...nev());
    }
    return ki;
  };
  const sorveg = () => (r(2) ? [0x0d, 0x0a] : [0x0a]);
  const b = [];
  const reszek = 1 + r(4);
  for (let i = 0; i < reszek; i++) b.push(...lista(5), ...sorveg());
  b.push(...sorveg());
  const fuggek = r(6);
  for (let i = 0; i < fuggek; i++) {
    const fajta = r(8);
    if (fajta === 0) b.push(...lista(3));  // no arrow
    else if (fajta === 1) b.push(...lista(3), 0x2d, 0x3d, ...lista(2));  // "-" then another byte
    else b.push(...lista(3), 0x2d, 0x3e, ...lista(3));
    b.push(...sorveg());
  }
  if (r(3) === 0) b.push(...sorveg(), ...lista(3), 0x2d, 0x3e, ...lista(2), ...sorveg());
  if (r(4) === 0 && b.length && b[b.length - 1] === 0x0a) b.pop();
  return Buffer.from(b);
}

// ---- The tests -----------------------------------------------------------

before(async () => {
  munka = fs.mkdtempSync(path.join(os.tmpdir(), 'megorzes-oldal-'));
  bongeszo = await puppeteer.launch({
    executablePath: CHROMIUM,
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', `--user-data-dir=${path.join(munka, 'profil')}`],
  });
  letoltesek = await bongeszo.target().createCDPSession();
  await letoltesek.send('Browser.setDownloadBehavior', {
    behavior: 'allowAndName', downloadPath: path.join(munka, 'letoltesek'), eventsEnabled: true,
  });
});

after(async () => {
  if (bongeszo) await bongeszo.close();
  fs.rmSync(munka, { recursive: true, force: true });
});

describe('the page opened from disk', () => {
  it('loads and answers the worked example with no network request', async () => {
    const { oldal, hibak, kerelmek } = await ujOldal();
    assert.equal(await oldal.evaluate(() => document.body.dataset.allapot), 'kesz');
    const halozat = kerelmek.filter((u) => !/^(file|data|blob):/.test(u));
    assert.deepEqual(halozat, []);
    assert.deepEqual(hibak, []);
    assert.deepEqual(await eredmenyek(oldal), {
      megorzes: 'Nem függőségőrző', vesztesegmentes: 'Veszteségmentes', elveszettek: ['B->C'],
    });
    if (KEP) {
      await oldal.setViewport({ width: 760, height: 900 });
      await (await oldal.$('#eredmeny')).screenshot({ path: KEP });
    }
    await oldal.close();
  });

  it('gives the verdicts and the lost dependencies of the bundled examples, in both languages', async () => {
    const { oldal } = await ujOldal();
    const esetek = [
      // file, preserving, lossless, lost dependencies
      ['pelda.txt', true, true, []],
      ['nem_orzo.txt', false, false, ['A->B']],
      ['tankonyv_kor.txt', true, true, []],
      ['varos_utca_irsz.txt', false, true, ['Varos,Utca->Irsz']],
    ];
    for (const [fajl, orzo, vm, elveszettek] of esetek) {
      assert.equal(await feltolt(oldal, path.join(PELDAK, fajl)), 'kesz', fajl);
      assert.deepEqual(await eredmenyek(oldal), {
        megorzes: orzo ? 'Függőségőrző' : 'Nem függőségőrző',
        vesztesegmentes: vm ? 'Veszteségmentes' : 'Nem veszteségmentes',
        elveszettek,
      }, fajl);
      assert.equal(await szoveg(oldal, '#figyelmeztetes'), '', fajl);
      // The output file as shown: the echo (ASCII here) and the verdict as text.
      const ki = nativKimenet(fs.readFileSync(path.join(PELDAK, fajl)), fajl);
      assert.equal(await szoveg(oldal, '#visszhang'),
        ki.subarray(0, ki.lastIndexOf(0x0a) + 1).toString('latin1') + (orzo ? 'függőségörző' : 'nem függőségőrző'), fajl);
    }
    await oldal.click('#nyelv');
    assert.equal(await oldal.evaluate(() => document.documentElement.lang), 'en');
    const angol = await eredmenyek(oldal);
    assert.equal(angol.megorzes, 'Not dependency-preserving');
    assert.equal(angol.vesztesegmentes, 'Lossless join');
    assert.equal(await szoveg(oldal, '#fuggosegek thead th:nth-child(2)'), 'Left side');
    await oldal.close();
  });

  it('warns beside the result when a chosen file has NUL bytes, and still reads it', async () => {
    const { oldal } = await ujOldal();
    const fajl = path.join(munka, 'nem_szoveg.docx');
    const bajtok = Buffer.from('A,B\0\nB,C\n\nA->B\0\n', 'latin1');
    fs.writeFileSync(fajl, bajtok);
    assert.equal(await feltolt(oldal, fajl), 'kesz');
    assert.match(await szoveg(oldal, '#figyelmeztetes'), /nem_szoveg\.docx.*NUL/);
    assert.equal(await oldal.$eval('#figyelmeztetes', (e) => e.hidden), false);
    assert.deepEqual(await letolt(oldal, false), nativKimenet(bajtok, 'nul'));
    await oldal.close();
  });
});

describe('the input', () => {
  // The verdict bytes at the end of megorzes's output for these input bytes.
  const nativItelet = (bajtok, nev) => {
    const ki = nativKimenet(bajtok, nev);
    return ki.subarray(ki.lastIndexOf(0x0a) + 1).equals(ORZO) ? 'Függőségőrző' : 'Nem függőségőrző';
  };

  it('shows a chosen file in the text area, decoded, and reads its exact bytes until it is edited', async () => {
    const { oldal } = await ujOldal();
    // Windows-1250 (0xE1 is á), CR LF line ends.
    const bajtok = Buffer.from('V\xe1ros,Irsz\r\nUtca,Irsz\r\n\r\nV\xe1ros,Utca->Irsz\r\nIrsz->V\xe1ros\r\n', 'latin1');
    const fajl = path.join(munka, 'varos.txt');
    fs.writeFileSync(fajl, bajtok);
    assert.equal(await feltolt(oldal, fajl), 'kesz');
    assert.equal(await oldal.$eval('#szoveg', (e) => e.value), 'Város,Irsz\nUtca,Irsz\n\nVáros,Utca->Irsz\nIrsz->Város\n');
    assert.match(await szoveg(oldal, '#fajl-info'), /Windows-1250/);
    assert.deepEqual(await letolt(oldal, false), nativKimenet(bajtok, 'varos'));
    // Edited, the text keeps the file's encoding and runs by itself.
    const elotte = await befejezett(oldal);
    await oldal.focus('#szoveg');
    await oldal.keyboard.press('End');
    await oldal.keyboard.press('PageDown');
    await oldal.keyboard.type('Utca->Irsz');
    assert.equal(await vegeVar(oldal, elotte), 'kesz');
    const szerkesztett = Buffer.from('V\xe1ros,Irsz\nUtca,Irsz\n\nV\xe1ros,Utca->Irsz\nIrsz->V\xe1ros\nUtca->Irsz', 'latin1');
    assert.deepEqual(await letolt(oldal, false), nativKimenet(szerkesztett, 'varos2'));
    // A file that is not text: said so, and its bytes are the input.
    const binaris = Buffer.from('A,B\0\nB,C\n\nA->B\0\n', 'latin1');
    fs.writeFileSync(fajl, binaris);
    assert.equal(await feltolt(oldal, fajl), 'kesz');
    assert.match(await szoveg(oldal, '#fajl-info'), /NUL/);
    assert.equal(await oldal.$eval('#szoveg', (e) => e.value.replace(/\0/g, '<NUL>')), 'A,B<NUL>\nB,C\n\nA->B<NUL>\n');
    assert.deepEqual(await letolt(oldal, false), nativKimenet(binaris, 'binaris'));
    await oldal.close();
  });

  it('marks the result out of date while the text is edited, and runs a small one by itself', async () => {
    const { oldal } = await ujOldal();
    const elotte = await befejezett(oldal);
    await oldal.focus('#szoveg');
    await oldal.keyboard.down('Control');
    await oldal.keyboard.press('End');
    await oldal.keyboard.up('Control');
    await oldal.keyboard.type('\nA->C');
    assert.equal(await oldal.$eval('#elavult', (e) => e.hidden), false);
    assert.equal(await oldal.$eval('#eredmeny', (e) => e.classList.contains('elavult')), true);
    assert.equal(await vegeVar(oldal, elotte), 'kesz');
    assert.equal(await oldal.$eval('#elavult', (e) => e.hidden), true);
    assert.deepEqual((await eredmenyek(oldal)).elveszettek, ['B->C']);
    assert.equal(await oldal.$$eval('#fuggosegek tbody tr', (r) => r.length), 3);
    await oldal.close();
  });

  it('runs every worked example with one click', async () => {
    const { oldal } = await ujOldal();
    const gombok = await oldal.$$eval('#peldak-gombok button', (l) => l.map((g) => g.textContent));
    for (const [k, cim] of gombok.entries()) {
      const elotte = await befejezett(oldal);
      await oldal.click(`#peldak-gombok button:nth-child(${k + 1})`);
      assert.equal(await vegeVar(oldal, elotte), 'kesz', cim);
      const szovegben = await oldal.$eval('#szoveg', (e) => e.value);
      assert.equal((await eredmenyek(oldal)).megorzes, nativItelet(Buffer.from(szovegben), 'pelda' + k), cim);
    }
    // The bundled ones are among them, with their own text.
    const fajlok = fs.readdirSync(PELDAK).filter((f) => f.endsWith('.txt'));
    const cimek = await oldal.$$eval('#peldak-gombok button', (l) => l.map((g) => g.title));
    for (const f of fajlok) assert.ok(cimek.includes(f), f);
    await oldal.close();
  });

  it('restores and answers a shared link offline, with no request', async () => {
    const { oldal } = await ujOldal();
    const bemenet = 'Város,Irsz\nUtca,Irsz\n\nVáros,Utca->Irsz\nIrsz->Város\n';
    assert.equal(await szovegbol(oldal, bemenet), 'kesz');
    await oldal.click('#hivatkozas');
    await oldal.waitForFunction(() => document.getElementById('link').value.includes('#b='));
    const link = await oldal.$eval('#link', (e) => e.value);
    assert.match(await szoveg(oldal, '#megosztas-allapot'), /vágólap/);
    assert.equal(await oldal.evaluate(() => location.hash), new URL(link).hash);
    await oldal.close();

    const masik = await bongeszo.newPage();
    await masik.setOfflineMode(true);
    const kerelmek = [];
    masik.on('request', (k) => kerelmek.push(k.url()));
    await masik.goto(link);
    assert.equal(await vegeVar(masik, 0), 'kesz');
    assert.equal(await masik.$eval('#szoveg', (e) => e.value), bemenet);
    assert.deepEqual(await eredmenyek(masik), {
      megorzes: 'Nem függőségőrző', vesztesegmentes: 'Veszteségmentes', elveszettek: ['Város,Utca->Irsz'],
    });
    assert.deepEqual(kerelmek.filter((u) => !/^(file|data|blob):/.test(u)), []);
    // A damaged link says so.
    await masik.goto(link.replace(/#b=.*/, '#b=hibas'));
    await masik.reload();
    assert.equal(await vegeVar(masik, 0), 'hiba');
    assert.match(await szoveg(masik, '#allapot'), /sérült/);
    await masik.close();
  });
});

describe('the input checks', () => {
  // Typical mistakes: the input, what the first finding must show (its
  // place, the start of its message, the line it suggests), every kind
  // found, and the text the fix button must make of it.
  const esetek = [
    ['A,B\nB,C\n\nA, B->C\n', '4. sor, 3. oszlop', 'Szóköz a név szélén', 'A,B->C', ['blank_around_name'], 'A,B\nB,C\n\nA,B->C\n'],
    ['A, B\nB,C\n\nA -> C\n', '1. sor, 3. oszlop', 'Szóköz a név szélén', 'A,B', ['blank_around_name'], 'A,B\nB,C\n\nA->C\n'],
    ['A,B\nB,C\n\nA→B\nB=>C\n', '4. sor, 2. oszlop', '„→” nyílnak látszik', 'A->B', ['arrow_lookalike'], 'A,B\nB,C\n\nA->B\nB->C\n'],
    ['A,B\nB,C\nA->B\nB->C\n', '3. sor, 2. oszlop', 'Függőség a részsémák között', '\nA->B', ['arrow_in_decomposition'], 'A,B\nB,C\n\nA->B\nB->C\n'],
    // Names that differ only in case, a tab, a fullwidth comma.
    ['Nev,Cim\nCim,Varos\n\nnev->cim\ncim->varos\n', '4. sor, 1. oszlop', '„nev” és „Nev” (az 1. sorban) csak kis- és nagybetűben tér el', 'Nev->Cim',
      ['case_variant'], 'Nev,Cim\nCim,Varos\n\nNev->Cim\nCim->Varos\n'],
    ['A,B\t\nB,C\n\nA->B\n', '1. sor, 4. oszlop', 'Tabulátor a név szélén', 'A,B', ['blank_around_name'], 'A,B\nB,C\n\nA->B\n'],
    ['A\uFF0CB\nB,C\n\nA->B\n', '1. sor, 2. oszlop', 'Vesszőnek látszó jel: „，”', 'A,B', ['comma_lookalike'], 'A,B\nB,C\n\nA->B\n'],
    // A file from a Windows editor: the byte order mark, CR LF line ends.
    [Buffer.from('\uFEFFA,B\r\nB,C\r\n\r\nA->B\r\nB->C\r\n'), '1. sor, 1. oszlop', 'A fájl bájtsorrend-jellel (BOM) kezdődik', 'A,B',
      ['byte_order_mark'], 'A,B\nB,C\n\nA->B\nB->C\n'],
  ];

  it('shows each finding above the verdict with its line, message and suggestion; the fix analyses a clean input', async () => {
    const { oldal, hibak } = await ujOldal();
    for (const [bemenet, hol, uzenet, javaslat, fajtak, javitott] of esetek) {
      if (typeof bemenet === 'string') {
        assert.equal(await szovegbol(oldal, bemenet), 'kesz', bemenet);
      } else {
        const fajl = path.join(munka, 'bom.txt');
        fs.writeFileSync(fajl, bemenet);
        assert.equal(await feltolt(oldal, fajl), 'kesz');
      }
      const elotteItelet = await eredmenyek(oldal);
      const lathato = await oldal.evaluate(() => {
        const doboz = document.getElementById('eszrevetelek');
        const elso = doboz.querySelector('li[data-fajta]');
        // A suggestion of several lines is a list, an empty line said in words.
        const sorok = elso.querySelector('ol.javaslat-sorok');
        return {
          fajtak: [...new Set([...doboz.querySelectorAll('li[data-fajta]')].map((l) => l.dataset.fajta))].sort(),
          hol: elso.querySelector('strong').textContent,
          szoveg: elso.textContent,
          javaslat: sorok ? [...sorok.children].map((l) => (l.querySelector('em') ? '' : l.textContent)).join('\n')
            : elso.querySelector('code.javaslat') ? elso.querySelector('code.javaslat').textContent : null,
          elobb: !doboz.hidden && Boolean(doboz.compareDocumentPosition(document.querySelector('.iteletek')) & Node.DOCUMENT_POSITION_FOLLOWING),
          itelet: document.querySelector('#itelet-megorzes small.eszrevetel-jel') !== null,
          gomb: !document.getElementById('javitas').hidden,
        };
      });
      assert.deepEqual({ ...lathato, szoveg: undefined }, { fajtak, hol: hol + ': ', javaslat, szoveg: undefined, elobb: true, itelet: true, gomb: true }, bemenet);
      assert.ok(lathato.szoveg.includes(uzenet), lathato.szoveg);
      const elotte = await befejezett(oldal);
      await oldal.click('#javitas');
      assert.equal(await vegeVar(oldal, elotte), 'kesz', bemenet);
      assert.equal(await oldal.$eval('#szoveg', (e) => e.value), javitott, bemenet);
      assert.equal(await oldal.$eval('#eszrevetelek', (e) => e.hidden), true, bemenet);
      assert.equal(await oldal.$('#itelet-megorzes small.eszrevetel-jel'), null, bemenet);
      // The verdict is now that of the fixed text, as the program gives it.
      const ki = nativKimenet(Buffer.from(javitott), 'javitott');
      const utana = await eredmenyek(oldal);
      assert.equal(utana.megorzes, ki.subarray(ki.lastIndexOf(0x0a) + 1).equals(ORZO) ? 'Függőségőrző' : 'Nem függőségőrző', bemenet);
      // Every fixed input here is A,B / B,C with B->C or A,B->C: the fix
      // changes what the program reads, so some verdict changes with it.
      assert.notDeepEqual(utana, elotteItelet, bemenet);
    }
    assert.deepEqual(hibak, []);
    await oldal.close();
  });

  // The final tableau as the page draws it, R1 first.
  const tabla = (oldal) => oldal.$eval('#tabla', (t) => [...t.tBodies[0].rows].map((r) => [...r.cells].slice(1).map((c) => c.textContent)));

  it('shows the chase step by step when the derivations are asked for', async () => {
    const { oldal } = await ujOldal();
    await oldal.click('#lepesek');
    await oldal.waitForFunction(() => !document.getElementById('kovetes').hidden);
    await oldal.click('#ful-tabla');
    // The worked example: A->B makes R2's B distinguished, then B->C R1's C.
    assert.deepEqual(await oldal.$$eval('#kovetes-lepesek li', (l) => l.map((e) => e.textContent)), [
      'A->B (1. függőség): az R1 és az R2 sora egyezik a bal oldalon, ezért egyesülnek a szimbólumaik ezekben az oszlopokban: B.',
      'B->C (2. függőség): az R1 és az R2 sora egyezik a bal oldalon, ezért egyesülnek a szimbólumaik ezekben az oszlopokban: C.',
    ]);
    assert.deepEqual(await tabla(oldal), [['a', 'a', 'a'], ['a', 'a', 'a']]);
    await oldal.click('#kovetes-elozo');
    assert.deepEqual(await tabla(oldal), [['a', 'a', 'b1'], ['a', 'a', 'a']]);
    await oldal.click('#kovetes-elozo');
    assert.deepEqual(await tabla(oldal), [['a', 'a', 'b1'], ['a', 'b2', 'a']]);
    assert.equal(await szoveg(oldal, '#kovetes-hol'), 'A kezdő tábla (0/2).');
    assert.equal(await oldal.$eval('#kovetes-elozo', (e) => e.disabled), true);
    await oldal.close();
  });

  it('replays the library\'s chase steps into the final tableau it reports', async () => {
    const { oldal } = await ujOldal();
    await oldal.click('#ful-tabla');
    const esetek = [
      'A,B\nB,C\n\nA->B\nB->C\n',
      'A,B,C\nC,D\nB,E\n\nA->B\nB->E\nC->D\nE,D->A\n',
      'A,D\nB,D\nC,D,E\n\nA->B\nB->C\nC->A\nD->E\n',
      'A,B\nC,D\n\nA->C\n',
      'A\nB\nC\nD\nA,B,C,D\n\nA->B\nB->C\nC->D\nD->A\n',
    ];
    for (const bemenet of esetek) {
      if (await oldal.$eval('#lepesek', (e) => e.checked)) await oldal.click('#lepesek');
      assert.equal(await szovegbol(oldal, bemenet), 'kesz', bemenet);
      const vegso = await tabla(oldal);
      await oldal.click('#lepesek');
      await oldal.waitForFunction(() => !document.getElementById('kovetes').hidden);
      const n = Number((await szoveg(oldal, '#kovetes-hol')).match(/\/(\d+)\)/)[1]);
      assert.deepEqual(await tabla(oldal), vegso, bemenet);
      for (let k = 0; k < n; k++) await oldal.click('#kovetes-elozo');
      // Back at the standard tableau: a where the sub-schema holds the name.
      const kezdo = await tabla(oldal);
      const reszek = bemenet.split('\n\n')[0].split('\n').map((s) => s.split(','));
      const nevek = await oldal.$$eval('#tabla thead th', (l) => l.slice(1).map((e) => e.textContent));
      assert.deepEqual(kezdo, reszek.map((r, i) => nevek.map((a) => (r.includes(a) ? 'a' : 'b' + (i + 1)))), bemenet);
      // Each step changes some cell, and the last one gives the final tableau.
      for (let k = 0; k < n; k++) {
        await oldal.click('#kovetes-kovetkezo');
        assert.ok(await oldal.$$eval('#tabla td.valtozott', (l) => l.length) > 0, bemenet);
      }
      assert.deepEqual(await tabla(oldal), vegso, bemenet);
    }
    await oldal.close();
  });
});

describe('the design facts', () => {
  // The repair section as shown: the added sub-schemas with what each does,
  // and the rows the matrix marks as new.
  const javitas = (oldal) => oldal.evaluate(() => ({
    hozzaadott: [...document.querySelectorAll('.javitas-lista li')].map((l) => l.textContent),
    ujSorok: [...document.querySelectorAll('.javitas-matrix tr.uj')].map((tr) =>
      [...tr.cells].map((c) => c.textContent)),
    kisebb: document.querySelector('#javitas-cim').parentElement.textContent.includes('Lehet szűkebb javítás is'),
    nincsBcnf: document.querySelector('#javitas-cim').parentElement.textContent.includes('Csak BCNF-ben lévő részsémák felvételével nincs javítás'),
  }));

  // Textbook decompositions: the input, what the repair adds, and the
  // decomposition section the button must make of it.
  const esetek = [
    // The worked example: B->C is lost; {B,C} restores it.
    ['A,B\nA,C\n\nA->B\nB->C\n', ['R3 = {B,C}: BCNF; visszaállítja: 2. B->C'], [['R3 (új)', '', '●', '●']], 'A,B\nA,C\nB,C\n\nA->B\nB->C\n'],
    // Street, city, zip: the only preserving repair holds all three; it is
    // 3NF, not BCNF, holds both given sub-schemas, and no BCNF repair exists.
    ['Utca,Irsz\nVaros,Irsz\n\nVaros,Utca->Irsz\nIrsz->Varos\n',
      ['R3 = {Irsz,Utca,Varos}: 3NF, nem BCNF: Irsz->Varos, és {Irsz} nem szuperkulcs; magában foglalja: R1, R2 (ezek elhagyhatók); visszaállítja: 1. Varos,Utca->Irsz'],
      [['R3 (új)', '●', '●', '●']], 'Utca,Irsz\nVaros,Irsz\nIrsz,Utca,Varos\n\nVaros,Utca->Irsz\nIrsz->Varos\n'],
    // A lossy pair that loses nothing: a key makes the join lossless.
    ['A,B\nC,D\n\nA->B\n', ['R3 = {A,C,D}: BCNF; magában foglalja: R2 (ezek elhagyhatók); kulcsot tartalmaz, ezért a felbontás veszteségmentes lesz'], [['R3 (új)', '●', '', '●', '●']],
      'A,B\nC,D\nA,C,D\n\nA->B\n'],
  ];

  it('repairs the textbook decompositions, and the repaired input is preserving and lossless', async () => {
    const { oldal, hibak } = await ujOldal();
    for (const [bemenet, hozzaadott, ujSorok, javitott] of esetek) {
      assert.equal(await szovegbol(oldal, bemenet), 'kesz', bemenet);
      assert.equal(await oldal.$eval('#terv-doboz', (e) => e.open), true, bemenet);
      assert.deepEqual(await javitas(oldal), { hozzaadott, ujSorok, kisebb: false, nincsBcnf: bemenet.startsWith('Utca') }, bemenet);
      const elotte = await befejezett(oldal);
      await oldal.click('#javitas-bemenetbe');
      assert.equal(await vegeVar(oldal, elotte), 'kesz', bemenet);
      assert.equal(await oldal.$eval('#szoveg', (e) => e.value), javitott, bemenet);
      const { megorzes, vesztesegmentes } = await eredmenyek(oldal);
      assert.deepEqual([megorzes, vesztesegmentes], ['Függőségőrző', 'Veszteségmentes'], bemenet);
      assert.equal(await szoveg(oldal, '#javitas-cim + p'), 'A felbontás függőségőrző és veszteségmentes: nincs mit javítani.');
      // The program agrees, and the output file can be saved.
      const ki = nativKimenet(Buffer.from(javitott), 'javitott');
      assert.ok(ki.subarray(ki.lastIndexOf(0x0a) + 1).equals(ORZO), bemenet);
      assert.deepEqual(await letolt(oldal, false), ki, bemenet);
    }
    assert.deepEqual(hibak, []);
    await oldal.close();
  });

  it('puts the repair of a chosen file after its last sub-schema', async () => {
    const { oldal } = await ujOldal();
    const fajl = path.join(munka, 'javitando.txt');
    fs.writeFileSync(fajl, 'A,B\r\nA,C\r\n\r\nA->B\r\nB->C\r\n');
    assert.equal(await feltolt(oldal, fajl), 'kesz');
    const elotte = await befejezett(oldal);
    await oldal.click('#javitas-bemenetbe');
    assert.equal(await vegeVar(oldal, elotte), 'kesz');
    assert.equal(await oldal.$eval('#szoveg', (e) => e.value), 'A,B\nA,C\nB,C\n\nA->B\nB->C\n');
    assert.deepEqual(await letolt(oldal, false), nativKimenet(Buffer.from('A,B\nA,C\nB,C\n\nA->B\nB->C\n'), 'fajlbol'));
    await oldal.close();
  });

  it('lists every candidate key, the prime attributes, the cover, the normal forms with their reasons, the synthesis', async () => {
    const { oldal } = await ujOldal();
    const terv = () => oldal.evaluate(() => ({
      fedes: [...document.querySelectorAll('#fedes-cim ~ .fugg-lista li')].map((l) => l.textContent),
      kulcsok: [...document.querySelectorAll('.kulcs-lista li')].map((l) => l.textContent),
      elsodleges: document.getElementById('elsodleges').textContent,
      normalformak: [...document.querySelectorAll('#normalformak tbody tr')].map((tr) => [...tr.cells].map((c) => c.textContent)),
      szintezis: [...document.querySelectorAll('.szintezis-lista li')].map((l) => l.textContent),
    }));
    // Two keys, both dependencies keep BCNF away, all names prime: 3NF.
    assert.equal(await szovegbol(oldal, 'A,B,C,D\n\nA,B->C\nC->A\n'), 'kesz');
    assert.deepEqual(await terv(), {
      fedes: ['A,B->C', 'C->A'],
      kulcsok: ['{A,B,D}', '{B,C,D}'],
      elsodleges: 'Elsődleges attribútumok: A,B,C,D',
      normalformak: [['R1 = {A,B,C,D}', '3NF', 'C->A: a bal oldal nem szuperkulcs, ezért nem BCNF; a jobb oldal elsődleges attribútum, ezért 3NF.', 'C->AA,B->C']],
      szintezis: ['S1 = {A,B,C}', 'S2 = {A,B,D}'],
    });
    // A proper part of the key determines a non-prime name: 1NF; a chain
    // through a non-key: 2NF; in English.
    await oldal.click('#nyelv');
    assert.equal(await szovegbol(oldal, 'A,B,C,D\nB,C,E\n\nA,B->C\nA->D\nB->C\nC->E\n'), 'kesz');
    const nf = (await terv()).normalformak.map((r) => r.slice(0, 3));
    assert.deepEqual(nf, [
      ['R1 = {A,B,C,D}', '1NF', 'B->C: the left side is a proper part of the key {A,B} and the right side is not prime, so not 2NF.'],
      ['R2 = {B,C,E}', '2NF', 'C->E: the left side is no superkey and the right side is not prime, so not 3NF.'],
    ]);
    await oldal.click('#nyelv');
    await oldal.close();
  });

  it('decomposes into BCNF step by step and proves that no preserving BCNF decomposition exists', async () => {
    const { oldal } = await ujOldal();
    assert.equal(await szovegbol(oldal, 'Street,City,Zip\n\nStreet,City->Zip\nZip->City\n'), 'kesz');
    assert.deepEqual(await oldal.evaluate(() => ({
      lepesek: [...document.querySelectorAll('.bcnf-lepesek li')].map((l) => l.textContent),
      eredmeny: document.getElementById('bcnf-eredmeny').textContent,
      elveszett: document.getElementById('bcnf-elveszett').textContent,
      megorzo: document.getElementById('bcnf-megorzo').textContent,
    })), {
      lepesek: ['{City,Street,Zip}: Zip->City sérti a BCNF-et ({Zip}+ = {City,Zip}): {City,Zip} és {Street,Zip}'],
      eredmeny: 'Eredmény (minden rész BCNF-ben van): {City,Zip}, {Street,Zip}',
      elveszett: 'Nem őrződik meg: 1. Street,City->Zip',
      megorzo: 'Függőségőrző BCNF felbontás nincs: még a legnagyobb BCNF-ben lévő részsémák együtt is elveszítik ezt: 1. Street,City->Zip',
    });
    await oldal.close();
  });
});

describe('the steps and the questions', () => {
  it('shows the steps behind the keys, the cover, the normal forms and the synthesis, in both languages', async () => {
    const { oldal, hibak } = await ujOldal();
    const lepesek = () => oldal.$$eval('#terv-lepesek-tartalom li', (l) => l.map((e) => e.textContent));
    // A is on no right side, C on no left side; A->C follows from the other two.
    assert.equal(await szovegbol(oldal, 'A,B\nB,C\n\nA->B\nB->C\nA->C\n'), 'kesz');
    await oldal.click('#terv-lepesek summary');
    await oldal.waitForSelector('#terv-lepesek-tartalom li');
    const hu = await lepesek();
    assert.ok(hu.includes('Egyik jobb oldalon sem szerepel, ezért minden kulcsban benne van: {A}'));
    assert.ok(hu.includes('Csak jobb oldalon szerepel, ezért egyik kulcsban sincs: {C}'));
    assert.ok(hu.includes('A mag lezártja: {A}+ = {A, B, C}'));
    assert.ok(hu.includes('A → C redundáns, mert a többiből {A}+ = {A, B, C}'));
    assert.ok(hu.includes('Eredmény: A → B; B → C'));
    await oldal.click('#nyelv');
    await oldal.waitForFunction(() => document.querySelector('#terv-lepesek-tartalom li').textContent.startsWith('On no'));
    const en = await lepesek();
    assert.equal(en.length, hu.length);
    assert.ok(en.includes('A → C is redundant, as from the others {A}+ = {A, B, C}'));
    await oldal.click('#nyelv');
    // A new run clears and closes the steps.
    assert.equal(await szovegbol(oldal, 'A,B\n\nA->B\n'), 'kesz');
    assert.deepEqual(await lepesek(), []);
    assert.equal(await oldal.$eval('#terv-lepesek', (e) => e.open), false);
    // Two one-name keys: supersets skipped; extraneous left names; a group
    // of the synthesis inside another.
    assert.equal(await szovegbol(oldal, 'A,B,C,D\n\nA,B->C\nC->A\nA->D\nA,D->B\n'), 'kesz');
    await oldal.click('#terv-lepesek summary');
    await oldal.waitForSelector('#terv-lepesek-tartalom li');
    const masik = await lepesek();
    for (const sor of ['{A}+ = {A, B, C, D}: kulcs', '{B, D}+ = {B, D}: nem szuperkulcs',
      '5 db 2 elemű jelölt kihagyva: egy már megtalált kulcsot tartalmaz',
      'A, B → C: B felesleges a bal oldalon, mert {A}+ = {A, B, C, D}',
      'A, D → B: D felesleges a bal oldalon, mert {A}+ = {A, B, C, D}', 'Eredmény: A → B, C, D; C → A',
      'A(z) 2. csoport elhagyva, mert a(z) 1. csoport tartalmazza', 'A(z) 1. csoport tartalmaz kulcsot.']) {
      assert.ok(masik.includes(sor), sor);
    }
    assert.deepEqual(hibak, []);
    await oldal.close();
  });

  it('answers X+, X->Y and the equivalence of a second list with rounds or two rows; a name not in the input is a message', async () => {
    const { oldal, hibak } = await ujOldal();
    const kerdes = async (lezart, kovetkezik, masodik) => {
      await oldal.$eval('#fugg-kerdes-lezart', (e, v) => { e.value = v; }, lezart);
      await oldal.$eval('#fugg-kerdes-kovetkezik', (e, v) => { e.value = v; }, kovetkezik);
      await oldal.$eval('#fugg-kerdes-masodik', (e, v) => { e.value = v; }, masodik);
      await oldal.$eval('#fugg-kerdes-eredmeny', (e) => e.replaceChildren());
      await oldal.click('#fugg-kerdes-gomb');
      await oldal.waitForFunction(() => {
        const d = document.getElementById('fugg-kerdes-eredmeny');
        return d.firstChild && !d.textContent.includes('…');
      });
      return oldal.$eval('#fugg-kerdes-eredmeny', (d) => [...d.querySelectorAll('h4, li, p')].map((e) => e.textContent));
    };
    assert.equal(await szovegbol(oldal, 'A,B\nB,C\n\nA->B\nB->C\n'), 'kesz');
    await oldal.click('#fugg-kerdes-doboz summary');
    const hu = await kerdes('A', 'C->A', 'A->B\nA->C\n');
    assert.deepEqual(hu.slice(0, 3), ['{A}+ = {A, B, C}', '1. kör: A → B hozzáadta: {B}', '2. kör: B → C hozzáadta: {C}']);
    assert.ok(hu.includes('C → A nem következik: {C}+ = {C}, hiányzik: {A}.'));
    assert.ok(hu.includes('Két sor, amely minden függőséget teljesít, de ezt nem: egyeznek ezeken: {C}, különböznek ezeken: {A, B}.'));
    assert.ok(hu.includes('A két függőséglista nem egyenértékű.'));
    assert.ok(hu.includes('A második listából nem következik: B → C.'));
    // Implied, in English: the rounds that derive it.
    await oldal.click('#nyelv');
    const en = await kerdes('', 'A->C', '');
    assert.deepEqual(en, ['A → C is implied by the dependencies:', 'round 1: A → B added {B}', 'round 2: B → C added {C}']);
    await oldal.click('#nyelv');
    // Equivalent lists; a name the input lacks.
    assert.deepEqual(await kerdes('', '', 'B->C\nA->B\n'), ['A két függőséglista egyenértékű.']);
    const rossz = await kerdes('Q', '', '');
    assert.equal(rossz.length, 1);
    assert.match(rossz[0], /Q/);
    assert.equal(await oldal.$eval('#fugg-kerdes-eredmeny p', (e) => e.className), 'hiba');
    assert.deepEqual(hibak, []);
    await oldal.close();
  });
});

describe('my answer', () => {
  it('grades the answer typed for the input shown, item by item, in both languages; a new run clears it', async () => {
    const { oldal, hibak } = await ujOldal();
    const tetelek = () => oldal.$$eval('#sajat-valasz-eredmeny li', (l) => l.map((e) => [e.dataset.jegy, e.textContent]));
    // Street, city, zip: S,C->Z and Z->C decomposed into {S,Z} and {C,Z}.
    assert.equal(await szovegbol(oldal, 'S,Z\nC,Z\n\nS,C->Z\nZ->C\n'), 'kesz');
    await oldal.click('#sajat-valasz-doboz summary');
    await oldal.$eval('#sajat-valasz-szoveg', (e) => {
      e.value = 'kulcsok: S,C\nlost: S,C->Z\nhmm\nnf {S,C,Z}: BCNF\n';
    });
    await oldal.click('#sajat-valasz-gomb');
    await oldal.waitForSelector('#sajat-valasz-eredmeny li');
    const hu = await tetelek();
    assert.deepEqual(hu.map((x) => x[0]), ['partly', 'right', 'unreadable', 'wrong']);
    assert.match(hu[0][1], /^1\. sor, keys: részben jó.*Hiányzó kulcs: \{S,Z\}\./);
    assert.match(hu[2][1], /^3\. sor: olvashatatlan/);
    assert.match(hu[3][1], /Z->C érvényes rajta/);
    assert.match(await oldal.$eval('#sajat-valasz-eredmeny .osszesites', (e) => e.textContent), /1 jó, 1 részben jó, 1 rossz/);
    // The same grades in English.
    await oldal.click('#nyelv');
    await oldal.waitForFunction(() => document.querySelector('#sajat-valasz-eredmeny li').textContent.startsWith('line 1'));
    const en = await tetelek();
    assert.deepEqual(en.map((x) => x[0]), hu.map((x) => x[0]));
    assert.match(en[0][1], /^line 1, keys: partly right.*Missing key: \{S,Z\}\./);
    await oldal.click('#nyelv');
    // A new input: the grades belonged to the old one.
    assert.equal(await szovegbol(oldal, 'A,B\n\nA->B\n'), 'kesz');
    assert.deepEqual(await tetelek(), []);
    assert.deepEqual(hibak, []);
    await oldal.close();
  });
});

describe('practice', () => {
  // Whether each element is laid out (display: none, or inside it, is not).
  const latszik = (oldal, ...sel) => oldal.evaluate((l) => l.map((s) => {
    const e = document.querySelector(s);
    return !!e && e.getClientRects().length > 0;
  }), sel);
  // What gives an exercise's answer away: the verdicts (and their
  // announcement), the output file, the table, the details, the design facts,
  // the questions box and the pictures.
  const ARULKODO = ['.iteletek', '#bejelentes', '#visszhang', '#fuggosegek', '#reszletek', '#terv', '#fugg-kerdes',
    '#nezet-matrix', '#nezet-tabla'];

  // Turns practice on (when it is off) and asks for a new exercise of this
  // kind and level; waits for its input's run.
  async function gyakorlat(oldal, fajta, szint) {
    if (await oldal.$eval('#gyak-mod', (e) => e.getAttribute('aria-pressed')) !== 'true') await oldal.click('#gyak-mod');
    await oldal.select('#gyak-fajta', fajta);
    await oldal.select('#gyak-szint', szint);
    const elotte = await befejezett(oldal);
    await oldal.click('#gyak-uj');
    assert.equal(await vegeVar(oldal, elotte), 'kesz');
  }

  // The exercise as the page shows it.
  const feladat = (oldal) => oldal.evaluate(() => ({
    hash: location.hash, bemenet: document.getElementById('szoveg').value,
    kerdes: document.getElementById('gyak-kerdes').textContent,
    fajta: document.getElementById('gyak-fajta').value, szint: document.getElementById('gyak-szint').value,
    rejtett: document.body.classList.contains('gyak-rejtett'),
  }));

  async function valaszol(oldal, valasz) {
    await oldal.$eval('#sajat-valasz-szoveg', (e, v) => { e.value = v; }, valasz);
    await oldal.click('#sajat-valasz-gomb');
    await oldal.waitForSelector('#sajat-valasz-eredmeny li');
    return oldal.$$eval('#sajat-valasz-eredmeny li', (l) => l.map((e) => [e.dataset.jegy, e.textContent]));
  }

  it('makes an exercise chosen from the keyboard, hides what gives the answer away, and shows it once the answer is graded', async () => {
    const axe = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');
    const { oldal, hibak } = await ujOldal();
    await oldal.focus('#gyak-mod');
    await oldal.keyboard.press('Enter');
    assert.equal(await oldal.$eval('#gyak-mod', (e) => e.getAttribute('aria-pressed')), 'true');
    assert.equal(await oldal.evaluate(() => document.activeElement.id), 'gyak-fajta');
    // The kind stays the first, the level goes one down; the button is next.
    await oldal.keyboard.press('Tab');
    await oldal.keyboard.press('ArrowDown');
    await oldal.keyboard.press('Tab');
    assert.equal(await oldal.evaluate(() => document.activeElement.id), 'gyak-uj');
    const elotte = await befejezett(oldal);
    await oldal.keyboard.press('Enter');
    assert.equal(await vegeVar(oldal, elotte), 'kesz');
    const f = await feladat(oldal);
    assert.match(f.hash, /^#feladat=preserving\/medium\/\d+$/);
    assert.ok(f.bemenet.includes('->'), f.bemenet);
    assert.notEqual(f.kerdes.trim(), '');
    assert.ok(f.rejtett);
    assert.equal(await szoveg(oldal, '#gyak-leiras'), 'Függőségőrzés: mely függőségek vesznek el?, közepes');
    assert.deepEqual(await latszik(oldal, ...ARULKODO), ARULKODO.map(() => false));
    assert.deepEqual(await latszik(oldal, '#gyak-rejtve', '#sajat-valasz-szoveg', '#gyak-kerdes', '#szoveg'), [true, true, true, true]);
    assert.match(await szoveg(oldal, '#gyak-rejtve'), /rejtve tartjuk/);
    // The lines to fill in are in the answer form.
    assert.equal(await oldal.$eval('#sajat-valasz-szoveg', (e) => e.value), 'megorzo: \nelveszett: \n');
    assert.deepEqual(hibak, []);
    await oldal.evaluate(axe);
    assert.deepEqual(await oldal.evaluate(async () => (await window.axe.run(document)).violations
      .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`)), []);
    // axe-core's own attempt to read the style sheet, which the page's policy refuses.
    hibak.length = 0;
    // An answer graded, whichever its grade: the answer is shown.
    const jegyek = await valaszol(oldal, 'megorzo: igen\n');
    assert.equal(jegyek.length, 1);
    assert.ok(['right', 'wrong'].includes(jegyek[0][0]), jegyek[0].join(' '));
    assert.deepEqual(await latszik(oldal, '.iteletek', '#fuggosegek', '#terv', '#gyak-rejtve'), [true, true, true, false]);
    // A new exercise hides it again, and its form starts anew.
    await gyakorlat(oldal, 'lossless', 'easy');
    assert.deepEqual(await latszik(oldal, '.iteletek', '#gyak-rejtve'), [false, true]);
    assert.equal(await oldal.$eval('#sajat-valasz-szoveg', (e) => e.value), 'vesztesegmentes: \n');
    assert.deepEqual(await oldal.$$eval('#sajat-valasz-eredmeny li', (l) => l.length), 0);
    // Another input is not the exercise: everything shows, and the box says why.
    assert.equal(await szovegbol(oldal, 'A,B\nB,C\n\nA->B\n'), 'kesz');
    assert.deepEqual(await latszik(oldal, '.iteletek', '#gyak-mutat'), [true, false]);
    assert.match(await szoveg(oldal, '#gyak-rejtve'), /már nem a feladaté/);
    // Leaving practice: the panel goes, and the address names no exercise.
    await oldal.click('#gyak-mod');
    assert.deepEqual(await oldal.evaluate(() => [document.getElementById('gyakorlas').hidden, location.hash]), [true, '']);
    assert.deepEqual(hibak, []);
    await oldal.close();
  });

  it('grades right the answer read from the page\'s own analysis after "show the answer"', async () => {
    const { oldal, hibak } = await ujOldal();
    for (const [fajta, szint] of [['preserving', 'easy'], ['lossless', 'medium'], ['keys', 'hard']]) {
      await gyakorlat(oldal, fajta, szint);
      assert.deepEqual(await latszik(oldal, '.iteletek'), [false], fajta);
      await oldal.click('#gyak-mutat');
      assert.deepEqual(await latszik(oldal, '.iteletek', '#gyak-rejtve'), [true, false], fajta);
      let valasz;
      if (fajta === 'preserving') {
        const e = await eredmenyek(oldal);
        valasz = `megorzo: ${e.megorzes === 'Függőségőrző' ? 'igen' : 'nem'}\n` +
          (e.elveszettek.length ? `elveszett: ${e.elveszettek.join('; ')}\n` : '');
      } else if (fajta === 'lossless') {
        valasz = `vesztesegmentes: ${await szoveg(oldal, '#itelet-vesztesegmentes') === 'Veszteségmentes' ? 'igen' : 'nem'}\n`;
      } else {
        // The design facts of a larger input come when their section opens.
        await oldal.$eval('#terv-doboz', (d) => { d.open = true; });
        await oldal.waitForSelector('.kulcs-lista li');
        valasz = `kulcsok: ${(await oldal.$$eval('.kulcs-lista li:not(.tovabbi)', (l) => l.map((e) => e.textContent))).join('; ')}\n`;
      }
      const jegyek = await valaszol(oldal, valasz);
      assert.ok(jegyek.length > 0 && jegyek.every((j) => j[0] === 'right'), `${fajta}: ${valasz} ${JSON.stringify(jegyek)}`);
    }
    assert.deepEqual(hibak, []);
    await oldal.close();
  });

  it('makes the same exercise again from its link, hidden as before, in either language; a damaged link says so', async () => {
    const { oldal, hibak } = await ujOldal();
    await gyakorlat(oldal, 'keys', 'hard');
    const elso = await feladat(oldal);
    await oldal.click('#gyak-link-gomb');
    const link = await oldal.$eval('#gyak-link', (e) => e.value);
    assert.ok(link.endsWith(elso.hash), link);
    await oldal.close();

    const masik = await bongeszo.newPage();
    const hibak2 = [];
    masik.on('pageerror', (e) => hibak2.push(e.message));
    await masik.goto(link);
    assert.equal(await vegeVar(masik, 0), 'kesz');
    assert.deepEqual(await feladat(masik), elso);
    assert.deepEqual(await latszik(masik, '#gyakorlas', '.iteletek'), [true, false]);
    // The statement and the lines to fill in follow the language.
    await masik.click('#nyelv');
    await masik.waitForFunction(() => document.getElementById('sajat-valasz-szoveg').value === 'keys: \n');
    assert.notEqual((await szoveg(masik, '#gyak-kerdes')).trim(), '');
    assert.equal(await szoveg(masik, '#gyak-leiras'), 'Candidate keys, hard');
    await masik.click('#nyelv');
    // Damaged links: the box says what it could not read, and nothing breaks.
    for (const [hash, uzenet] of [['#feladat=nincs/easy/1', 'feladattípusa ismeretlen'], ['#feladat=keys/nagyon/1', 'nehézsége ismeretlen'],
      ['#feladat=keys/easy/x1', 'feladatszáma nem olvasható'], ['#feladat=keys/easy/0', 'feladatszáma nem olvasható'],
      ['#feladat=keys/easy/99999999999999999999999', 'feladatszáma nem olvasható']]) {
      await masik.evaluate((h) => { location.hash = h; }, hash);
      await masik.waitForFunction((u) => document.getElementById('gyak-allapot').textContent.includes(u), {}, uzenet);
      assert.match(await szoveg(masik, '#gyak-allapot'), /^A hivatkozás feladata nem olvasható: /);
    }
    // A good one after them works.
    const elotte = await befejezett(masik);
    await masik.evaluate((h) => { location.hash = h; }, elso.hash);
    assert.equal(await vegeVar(masik, elotte), 'kesz');
    assert.equal(await szoveg(masik, '#gyak-allapot'), '');
    assert.deepEqual(await feladat(masik), elso);
    // The same number written with a leading zero is the same exercise, and
    // the address writes it plainly.
    const elotte2 = await befejezett(masik);
    await masik.evaluate((h) => { location.hash = h; }, elso.hash.replace(/\/(\d+)$/, '/0$1'));
    assert.equal(await vegeVar(masik, elotte2), 'kesz');
    assert.deepEqual(await feladat(masik), elso);
    assert.deepEqual(hibak, []);
    assert.deepEqual(hibak2, []);
    await masik.close();
  });

  it('shows the statement and the input on the first screen at 1280×800 and 360×740, readable in the dark scheme', async () => {
    const axe = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');
    for (const [w, h] of [[1280, 800], [360, 740]]) {
      const { oldal } = await ujOldal(w, h);
      await oldal.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: 'dark' }]);
      await gyakorlat(oldal, 'nf', 'medium');
      // The exercise's own statement, and one of twenty lines, which scrolls in its box.
      for (const hosszu of [false, true]) {
        const r = await oldal.evaluate((hosszu) => {
          if (hosszu) {
            gyak.statement[nyelv] = Array.from({ length: 20 }, (_, i) => `${i + 1}. A,B,C,D,E,F,G,H`).join('\n');
            gyakRajzol();
          }
          return {
            kerdes: document.getElementById('gyak-kerdes').getBoundingClientRect().toJSON(),
            szoveg: document.getElementById('szoveg').getBoundingClientRect().toJSON(),
            szeles: document.documentElement.scrollWidth,
          };
        }, hosszu);
        const hol = `${w}×${h}${hosszu ? ', a long statement' : ''}`;
        assert.ok(r.kerdes.top >= 0 && r.kerdes.bottom <= h, `${hol}: the statement lies at ${r.kerdes.top}–${r.kerdes.bottom}`);
        assert.ok(r.szoveg.top >= 0 && r.szoveg.top + 40 <= h, `${hol}: the text area starts at ${r.szoveg.top}`);
        assert.ok(r.szeles <= w, `${hol}: the page is ${r.szeles} wide`);
      }
      await oldal.evaluate(axe);
      assert.deepEqual(await oldal.evaluate(async () => (await window.axe.run(document, { runOnly: ['color-contrast'] })).violations
        .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`)), [], `${w}×${h}`);
      if (KEP && w === 360) await oldal.screenshot({ path: KEP.replace(/\.png$/, '-gyakorlas.png') });
      await oldal.close();
    }
  });
});

describe('errors and access', () => {
  it('says so clearly when a file cannot be read, and keeps working', async () => {
    const { oldal } = await ujOldal();
    const elotte = await befejezett(oldal);
    await oldal.evaluate(() => {
      const f = new File(['A\n'], 'eltunt.txt');
      f.arrayBuffer = () => Promise.reject(new DOMException('The file is gone.', 'NotReadableError'));
      const dt = new DataTransfer();
      dt.items.add(f);
      const dobas = new DragEvent('drop', { dataTransfer: dt, bubbles: true, cancelable: true });
      // DataTransfer hands out its own File objects: give the drop this one.
      Object.defineProperty(dobas, 'dataTransfer', { value: { files: [f] } });
      document.getElementById('ejto').dispatchEvent(dobas);
    });
    assert.equal(await vegeVar(oldal, elotte), 'hiba');
    assert.equal(await szoveg(oldal, '#allapot'), 'A fájlt nem sikerült beolvasni (eltunt.txt): The file is gone.');
    assert.equal(await feltolt(oldal, path.join(PELDAK, 'pelda.txt')), 'kesz');
    await oldal.close();
  });

  it('speaks English throughout when asked, the engine\'s errors and the tab title too', async () => {
    const { oldal } = await ujOldal();
    assert.equal(await oldal.title(), 'megorzes – függőségőrzés és veszteségmentes felbontás');
    // The engine's message when memory runs out, as the worker reports it.
    const hiba = () => oldal.evaluate(() => {
      indit(new TextEncoder().encode('A\n\nA->A\n'), '', false);
      valasz({ tipus: 'hiba', id: futo.id, hiba: 'memoria' });
      return document.getElementById('allapot').textContent;
    });
    assert.equal(await hiba(), 'A számítás nem sikerült: Elfogyott a memória!');
    await oldal.click('#nyelv');
    assert.equal(await hiba(), 'The computation failed: Out of memory!');
    assert.equal(await oldal.title(), 'megorzes – dependency preservation and lossless join');
    await oldal.click('#lepesek');
    assert.equal(await szovegbol(oldal, 'A,B\nB,C\nC,D\n\nA->B\nB->C\nA->C\nC->D\nA->D\n'), 'kesz');
    await oldal.click('#fogalmak summary');
    // No Hungarian letter is left in what the page says, apart from the
    // output file of megorzes (its verdict is Hungarian) and the note on it.
    const magyar = await oldal.evaluate(() => {
      const kihagy = ['visszhang', 'kimenet-megjegyzes', 'szoveg', 'nyelv'];
      const bejar = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT, {
        acceptNode: (n) => (kihagy.some((id) => n.parentElement.closest('#' + id)) ? NodeFilter.FILTER_REJECT : NodeFilter.FILTER_ACCEPT),
      });
      const talalt = [];
      while (bejar.nextNode()) if (/[áéíóöőúüű]/i.test(bejar.currentNode.data)) talalt.push(bejar.currentNode.data.trim());
      return talalt;
    });
    assert.deepEqual(magyar, []);
    await oldal.close();
  });

  it('has nothing axe-core reports, in each state of the page, and announces the verdict', async () => {
    const axe = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');
    const { oldal } = await ujOldal();
    // Run through DevTools, which the page's content security policy allows.
    await oldal.evaluate(axe);
    const jelentes = async (allapot) => {
      const hibak = await oldal.evaluate(async () => (await window.axe.run(document)).violations
        .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`));
      assert.deepEqual(hibak, [], allapot);
    };
    await jelentes('the worked example');
    assert.deepEqual(await oldal.$eval('#bejelentes', (e) => [e.getAttribute('role'), e.textContent]),
      ['status', 'Eredmény: Nem függőségőrző. Elveszett függőség: B->C. Veszteségmentes.']);
    await oldal.click('#fogalmak summary');
    await oldal.click('#hivatkozas');
    await oldal.waitForFunction(() => document.getElementById('link').value !== '');
    await oldal.focus('#szoveg');
    await oldal.keyboard.type(' ');
    await jelentes('the glossary, the link and a result out of date');
    await oldal.click('#lepesek');
    assert.equal(await szovegbol(oldal, 'A,B\nB,C\n\nA->B\nB->C\nA -> C\n'), 'kesz');
    await kijelol(oldal, 2);
    await oldal.click('#ful-tabla');
    await oldal.click('#nyelv');
    await jelentes('a finding, a derivation, the chase step by step, in English');
    await oldal.setViewport({ width: 360, height: 800 });
    const fajl = path.join(munka, 'nem_szoveg.bin');
    fs.writeFileSync(fajl, Buffer.from('A,B\0\nB,C\n\nA->B\0\n', 'latin1'));
    assert.equal(await feltolt(oldal, fajl), 'kesz');
    await jelentes('a file that is not text, on a phone');
    await oldal.close();
  });

  it('names every control for assistive technology', async () => {
    const { oldal } = await ujOldal();
    const szerepek = ['button', 'checkbox', 'radio', 'tab', 'textbox'];
    const nevtelen = [];
    const latott = new Set();
    const bejar = (n) => {
      if (szerepek.includes(n.role)) {
        latott.add(n.role);
        if (!n.name) nevtelen.push(n.role);
      }
      for (const g of n.children || []) bejar(g);
    };
    bejar(await oldal.accessibility.snapshot({ interestingOnly: false }));
    assert.deepEqual([...latott].sort(), szerepek);
    assert.deepEqual(nevtelen, []);
    await oldal.close();
  });
});

describe('the other views', () => {
  it('shows the tableau with its fully distinguished row, from the keyboard', async () => {
    const { oldal } = await ujOldal();
    // The worked example: lossless through R1 = AB, since A->B.
    await oldal.focus('#ful-matrix');
    await oldal.keyboard.press('ArrowRight');
    assert.equal(await oldal.$eval('#nezet-tabla', (e) => e.hidden), false);
    assert.equal(await oldal.evaluate(() => document.activeElement.id), 'ful-tabla');
    const tabla = () => oldal.$eval('#tabla', (t) => ({
      oszlopok: [...t.tHead.rows[0].cells].slice(1).map((c) => c.textContent),
      sorok: [...t.tBodies[0].rows].map((r) => [r.className, ...[...r.cells].slice(1).map((c) => c.textContent)]),
    }));
    // A->B makes R2 = AC whole first, then B->C fills R1 as well.
    assert.deepEqual(await tabla(), { oszlopok: ['A', 'B', 'C'], sorok: [['', 'a', 'a', 'a'], ['teljes', 'a', 'a', 'a']] });
    assert.match(await szoveg(oldal, '#tabla-megjegyzes'), /^Az R2 sora lett teljesen megkülönböztetett/);
    // Lossy: A,C and B,C with A->B; nothing can be equated.
    assert.equal(await feltolt(oldal, path.join(PELDAK, 'nem_orzo.txt')), 'kesz');
    assert.deepEqual(await tabla(), { oszlopok: ['A', 'B', 'C'], sorok: [['', 'a', 'b1', 'a'], ['', 'b2', 'a', 'a']] });
    await oldal.close();
  });

  it('derives a preserved dependency when asked, and reads a dropped file', async () => {
    const { oldal } = await ujOldal();
    await oldal.click('#lepesek');
    // Dropped onto the page: R1 = AB, R2 = BC; A->C holds only through B.
    const elotte = await befejezett(oldal);
    await oldal.evaluate(() => {
      const dt = new DataTransfer();
      dt.items.add(new File(['A,B\r\nB,C\r\n\r\nA->B\r\nB->C\r\nA->C\r\n'], 'lanc.txt'));
      document.getElementById('ejto').dispatchEvent(new DragEvent('drop', { dataTransfer: dt, bubbles: true, cancelable: true }));
    });
    assert.equal(await vegeVar(oldal, elotte), 'kesz');
    assert.equal(await szoveg(oldal, '#fajlnev'), 'lanc.txt');
    assert.equal((await eredmenyek(oldal)).megorzes, 'Függőségőrző');
    await kijelol(oldal, 2);
    const lepesek = await oldal.$$eval('#reszletek li', (l) => l.map((e) => e.textContent));
    assert.ok(lepesek.length >= 2, lepesek.join(' | '));
    assert.match(lepesek.join(' | '), /R1: Z ∩ R1 = \{A\}.*\{B\}.*R2: Z ∩ R2 = \{B\}.*\{C\}/);
    await oldal.close();
  });
});

describe('the downloaded output file', () => {
  it('is byte for byte what megorzes writes, with LF and with CR LF line ends', async () => {
    const { oldal } = await ujOldal();
    const bemenetek = fs.readdirSync(PELDAK).filter((f) => f.endsWith('.txt')).sort()
      .map((f) => [f, fs.readFileSync(path.join(PELDAK, f))]);
    for (let mag = 1; mag <= 60; mag++) bemenetek.push(['veletlen-' + mag, veletlenBemenet(mag)]);
    for (const [nev, bajtok] of bemenetek) {
      const fajl = path.join(munka, nev + '.txt');
      fs.writeFileSync(fajl, bajtok);
      // Chromium lets one page download only so many files in a row.
      await oldal.reload();
      await vegeVar(oldal, 0);
      assert.equal(await feltolt(oldal, fajl), 'kesz', nev);
      const vart = nativKimenet(bajtok, nev);
      const verdikt = vart.subarray(vart.lastIndexOf(0x0a) + 1);
      assert.ok(verdikt.equals(ORZO) || verdikt.equals(NEM_ORZO), nev);
      assert.deepEqual(await letolt(oldal, false), vart, nev + ' (LF)');
      // Names never hold a line feed, so every LF of the output is a line end.
      const crlf = Buffer.from(vart.toString('latin1').replace(/\n/g, '\r\n'), 'latin1');
      assert.deepEqual(await letolt(oldal, true), crlf, nev + ' (CR LF)');
    }
    await oldal.close();
  });

  it('typed into the text area is the UTF-8 of the text', async () => {
    const { oldal } = await ujOldal();
    const szovegek = ['Város,Irsz\nUtca,Irsz\n\nVáros,Utca->Irsz\nIrsz->Város', 'ő,ű\n\nő->ű\n', 'A\n\n->A'];
    for (const s of szovegek) {
      assert.equal(await szovegbol(oldal, s), 'kesz');
      assert.deepEqual(await letolt(oldal, false), nativKimenet(Buffer.from(s, 'utf8'), 'szoveg'), s);
    }
    await oldal.close();
  });
});

describe('the matrix', () => {
  // R1 = AB, R2 = BC, R3 = DE. Lost: C->D (Z = C) and A->D (Z = ABC, D missing).
  const bemenet = 'A,B\nB,C\nD,E\n\nA->B\nB->C\nC->D\nD->E\nA->D\n';
  const reszek = ['AB', 'BC', 'DE'];

  // Every cell's state: filled or not and its colour class, per sub-schema.
  const cellak = (oldal) => oldal.evaluate(() => {
    const t = document.getElementById('matrix');
    const szin = (e) => ['m-bal', 'm-z', 'm-hiany'].find((c) => e.classList.contains(c)) || '';
    return {
      oszlopok: [...t.tHead.rows[0].cells].slice(1).map((c) => [c.firstChild.textContent, szin(c)]),
      sorok: [...t.tBodies[0].rows].map((r) => [...r.cells].slice(1).map((c) => [c.textContent === '●', szin(c)])),
    };
  });
  const vart = (szinek, oszlopok = [...'ABCDE'], sorok = reszek.map((r) => [...r])) => ({
    oszlopok: oszlopok.map((a) => [a, szinek[a] || '']),
    sorok: sorok.map((r) => oszlopok.map((a) => [r.includes(a), szinek[a] || ''])),
  });

  it('colours the left side, Z and the missing attributes of the selected dependency', async () => {
    const { oldal } = await ujOldal();
    assert.equal(await szovegbol(oldal, bemenet), 'kesz');
    assert.deepEqual((await eredmenyek(oldal)).elveszettek, ['C->D', 'A->D']);
    // The first lost dependency is selected at once.
    assert.deepEqual(await cellak(oldal), vart({ C: 'm-bal', D: 'm-hiany' }));
    // Selected from the keyboard.
    await kijelol(oldal, 4, true);
    assert.deepEqual(await cellak(oldal), vart({ A: 'm-bal', B: 'm-z', C: 'm-z', D: 'm-hiany' }));
    assert.match(await szoveg(oldal, '#reszletek'), /\{A,B,C\}/);
    // A preserved one: its Z, the closure, which is more than its right
    // side (A->B reaches C through R2), and nothing missing.
    await kijelol(oldal, 0);
    assert.deepEqual(await cellak(oldal), vart({ A: 'm-bal', B: 'm-z', C: 'm-z' }));
    // Names in Windows-1250 (0xE1 is á): the columns in byte order, as text.
    const fajl = path.join(munka, 'cp1250.txt');
    fs.writeFileSync(fajl, Buffer.from('V\xe1ros,Irsz\r\nUtca,Irsz\r\n\r\nV\xe1ros,Utca->Irsz\r\nIrsz->V\xe1ros\r\n', 'latin1'));
    assert.equal(await feltolt(oldal, fajl), 'kesz');
    assert.match(await szoveg(oldal, '#meretek'), /Windows-1250/);
    assert.deepEqual(await cellak(oldal), vart({ Utca: 'm-bal', Város: 'm-bal', Irsz: 'm-hiany' },
      ['Irsz', 'Utca', 'Város'], [['Irsz', 'Város'], ['Irsz', 'Utca']]));
    await oldal.close();
  });

  it('fits a phone\'s width whatever the input, and brings the verdict into view', async () => {
    const { oldal } = await ujOldal(360);
    const hosszuNev = 'Hallgatoi_azonosito_es_kurzus_kodja_egyben';  // 43 characters with "->C"
    let mag = 7;
    const binaris = Buffer.from(Array.from({ length: 20000 }, () => { mag = (mag * 1103515245 + 12345) >>> 0; return mag >>> 24; }));
    const szelesFajl = path.join(munka, 'szeles0.txt');
    execFileSync(GEN, ['szeles', '0', '1', szelesFajl]);
    const esetek = [
      ['hosszu.txt', Buffer.from(`${hosszuNev},B\nB,C\n\n${hosszuNev}->C\n`)],
      ['binaris.bin', binaris],
      ['szeles0.txt', fs.readFileSync(szelesFajl)],
    ];
    for (const [nev, bajtok] of esetek) {
      const fajl = path.join(munka, nev);
      fs.writeFileSync(fajl, bajtok);
      await oldal.evaluate(() => window.scrollTo(0, 0));
      assert.equal(await feltolt(oldal, fajl), 'kesz', nev);
      const szeles = await oldal.evaluate(() => document.documentElement.scrollWidth);
      assert.ok(szeles <= 360, `${nev}: the page is ${szeles} px wide`);
      // The page scrolls to the verdict.
      await oldal.waitForFunction(() => {
        const r = document.getElementById('itelet-megorzes').getBoundingClientRect();
        return r.top >= 0 && r.bottom <= window.innerHeight;
      }, { timeout: 5000 });
    }
    await oldal.close();
  });
});

describe('large inputs', () => {
  // The benchmark generator's top rung and an input with thousands of lost
  // dependencies. Their times are printed, not checked: the benchmark
  // (meres.js) measures them.
  const esetek = [
    ['megorzo6', () => csucs(GEN, munka, 'megorzo'), true],
    ['veszteseges', () => veszteseges(GEN, munka), false],
  ];
  for (const [nev, fajlja, orzo] of esetek) {
    it(`answers ${nev} verdict first, details when shown, the keyboard throughout`, async () => {
      const fajl = fajlja();
      const { oldal, hibak } = await ujOldal();
      // A trace of the run gives the tasks of the page's main thread, with
      // the CPU time each took (wall clock counts the machine's other work).
      const nyom = path.join(munka, nev + '.nyom.json');
      await oldal.tracing.start({ path: nyom, categories: ['devtools.timeline', 'disabled-by-default-devtools.timeline'] });
      const elotte = await befejezett(oldal);
      await oldal.evaluate(() => document.getElementById('fajl').addEventListener('change', (e) => {
        window.valasztas = e.timeStamp;
      }, { capture: true }));
      const kezdet = Date.now();
      await (await oldal.$('#fajl')).uploadFile(fajl);
      // While the worker computes, the page reacts to the keyboard.
      await oldal.focus('#nyelv');
      await oldal.keyboard.press('Enter');
      assert.equal(await oldal.evaluate(() => document.documentElement.lang), 'en');
      assert.equal(await vegeVar(oldal, elotte, 600000), 'kesz');
      const osszes = Date.now() - kezdet;
      await oldal.tracing.stop();
      const [fal, cpu] = leghosszabbFeladat(nyom);
      // Too large to edit: the text area shows its beginning, read-only.
      assert.deepEqual(await oldal.$eval('#szoveg', (e) => [e.readOnly, e.value.length < 40000]), [true, true]);
      const kezd = process.hrtime.bigint();
      const vart = nativKimenet(fs.readFileSync(fajl), nev);
      const nativ = Number(process.hrtime.bigint() - kezd) / 1e6;
      assert.equal((await eredmenyek(oldal)).megorzes, orzo ? 'Dependency-preserving' : 'Not dependency-preserving');
      // The table comes a part at a time, the matrix shows a slice.
      assert.equal(await oldal.$$eval('#fuggosegek tbody tr', (r) => r.length), 100);
      assert.equal(await szoveg(oldal, '#tobb'), '100 more rows');
      assert.match(await szoveg(oldal, '#visszhang'), /\n… \([\d,]+ more lines: the downloaded file has them all\)\n/);
      await oldal.click('#tobb');
      await oldal.waitForFunction(() => document.querySelectorAll('#fuggosegek tbody tr').length === 200);
      assert.match(await szoveg(oldal, '#matrix-megjegyzes'), /of 8,00[01] attributes/);
      if (!orzo) {
        // Only the lost ones: every row says no, and the first is selected.
        await oldal.click('#csak-elveszett');
        await oldal.waitForFunction(() => document.querySelectorAll('#fuggosegek tbody tr').length === 100);
        const valaszok = await oldal.$$eval('#fuggosegek tbody tr td:nth-child(4)', (l) => l.map((e) => e.textContent));
        assert.deepEqual([...new Set(valaszok)], ['no']);
        assert.match(await szoveg(oldal, '#itelet-megorzes small.elveszett-jel'), /^[\d,]+ lost dependencies, the first: /);
        assert.equal(await oldal.$eval('#fuggosegek tr.kijelolt td', (e) => e.textContent),
          String(Number(await oldal.evaluate(() => document.body.dataset.reszlet)) + 1));
      }
      const idok = await oldal.evaluate(() => ({ ...document.body.dataset, valasztas: window.valasztas }));
      console.log(`# ${nev}: megorzes ${nativ.toFixed(0)} ms (wall, with the test's file handling); ` +
        `the page's engine ${idok.motorMs} ms, verdict on screen ${(idok.iteletKepen - idok.valasztas).toFixed(0)} ms ` +
        `after the file was chosen, the first rows ${(idok.sorokKepen - idok.iteletKepen).toFixed(0)} ms after it, ` +
        `all drawn ${osszes} ms, longest main-thread task ${fal.toFixed(0)} ms (${cpu.toFixed(0)} ms CPU)`);
      // A loose guard against drawing or parsing the whole report at once,
      // which takes seconds.
      assert.ok(cpu < 500, `the main thread was busy for ${cpu} ms in one task`);
      // The design facts only when their section is opened, and drawn in
      // pieces a page can lay out.
      assert.deepEqual(await oldal.$eval('#terv-doboz', (e) => [e.open, e.querySelector('#terv-tartalom').textContent]),
        [false, 'A large input: the design facts are worked out when this section is opened.']);
      const tervNyom = path.join(munka, nev + '.terv.json');
      await oldal.tracing.start({ path: tervNyom, categories: ['devtools.timeline', 'disabled-by-default-devtools.timeline'] });
      if (!orzo) {
        // Stopped while they are worked out: the section says so, the rest of
        // the result stays, and opening the section again starts anew.
        await oldal.click('#terv-doboz summary');
        await oldal.waitForSelector('#terv-leallit');
        assert.ok(await oldal.$('#terv-halad'), 'a progress bar while the design facts are worked out');
        // The table answers meanwhile: the design facts have a worker of their own.
        await oldal.click('#tobb');
        await oldal.waitForFunction(() => document.querySelectorAll('#fuggosegek tbody tr').length === 200);
        assert.ok(await oldal.$('#terv-leallit'), 'still working out the design facts');
        await oldal.click('#terv-leallit');
        await oldal.waitForFunction(() => !document.getElementById('terv-doboz').open);
        assert.match(await szoveg(oldal, '#terv-tartalom'), /^Working out the design facts was stopped; /);
        assert.equal(await oldal.evaluate(() => document.body.dataset.allapot), 'kesz');
      }
      // Each part is drawn as it comes, beside a progress bar that counts
      // the parts and a stop button, until the last one.
      await oldal.evaluate(() => {
        window.tervAllapotok = [];
        const doboz = document.getElementById('terv-tartalom');
        new MutationObserver(() => {
          const halad = document.getElementById('terv-halad');
          const reszek = [...doboz.querySelectorAll(':scope > [data-resz]')].map((r) => r.dataset.resz).join(' ');
          const a = `${halad ? halad.value + '/' + halad.max : '-'} ${document.getElementById('terv-leallit') ? 'stop' : ''} ${reszek}`;
          if (window.tervAllapotok[window.tervAllapotok.length - 1] !== a) window.tervAllapotok.push(a);
        }).observe(doboz, { childList: true, subtree: true });
      });
      const tervKezdet = Date.now();
      await oldal.click('#terv-doboz summary');
      await oldal.waitForFunction(() => document.querySelectorAll('#terv-tartalom > [data-resz]').length === 6 &&
        !document.getElementById('terv-tartalom').hasAttribute('aria-busy'), { timeout: 600000, polling: 100 });
      const tervIdo = Date.now() - tervKezdet;
      const allapotok = await oldal.evaluate(() => window.tervAllapotok);
      const reszben = allapotok.filter((a) => /^[1-5]\/6 stop \S/.test(a));
      assert.ok(reszben.length >= 2, `parts drawn one by one beside the progress bar and the stop button: ${allapotok.join(' | ')}`);
      assert.match(allapotok[allapotok.length - 1], /^- +javitas fedes kulcsok nf szintezis bcnf$/);
      assert.equal(await oldal.$('#terv-halad'), null);
      await oldal.tracing.stop();
      const [tervFal, tervCpu] = leghosszabbFeladat(tervNyom);
      console.log(`# ${nev}: design facts drawn ${tervIdo} ms after opening, longest main-thread task ` +
        `${tervFal.toFixed(0)} ms (${tervCpu.toFixed(0)} ms CPU)`);
      assert.ok(tervCpu < 500, `the main thread was busy for ${tervCpu} ms in one task`);
      const { megorzes, vesztesegmentes } = await eredmenyek(oldal);
      assert.equal(await oldal.$('#javitas-cim + p + ul') !== null, megorzes !== 'Dependency-preserving' || vesztesegmentes !== 'Lossless join');
      assert.deepEqual(await letolt(oldal, false), vart);
      // The file's text comes after its verdict; a run stopped before that
      // still leaves the file's beginning in the text area.
      await oldal.evaluate(() => window.scrollTo(0, 0));
      await (await oldal.$('#fajl')).uploadFile(fajl);
      await oldal.click('#megse').catch(() => {});
      await oldal.waitForFunction(() => document.getElementById('szoveg').value.length > 1000, { timeout: 60000 });
      assert.deepEqual(await oldal.$eval('#szoveg', (e) => [e.readOnly, e.value.length <= 32 * 1024]), [true, true]);
      assert.deepEqual(hibak, []);
      await oldal.close();
    });
  }
});

// ---- What a student meets -----------------------------------------------

// The textbook's closure of X under F ([[left], [right]] pairs), and the
// rounds that build Z: in each round every sub-schema Ri in order adds
// (Z ∩ Ri)+ ∩ Ri, until a round adds nothing.
function tankonyviLezaras(x, F) {
  const z = new Set(x);
  for (let valt = true; valt;) {
    valt = false;
    for (const [bal, jobb] of F) {
      if (!bal.every((a) => z.has(a))) continue;
      for (const a of jobb) if (!z.has(a)) { z.add(a); valt = true; }
    }
  }
  return z;
}

function tankonyviKorok(R, F, X) {
  const z = new Set(X);
  const korok = [];
  for (let kor = 1; ; kor++) {
    let valt = false;
    R.forEach((r, i) => {
      const m = r.filter((a) => z.has(a));
      const u = [...tankonyviLezaras(m, F)].filter((a) => r.includes(a) && !z.has(a)).sort();
      if (!u.length) return;
      for (const a of u) z.add(a);
      korok.push(`${kor}. kör, R${i + 1}: Z ∩ R${i + 1} = {${m.sort().join(',')}}; (Z ∩ R${i + 1})⁺ ∩ R${i + 1} új elemei: {${u.join(',')}}`);
      valt = true;
    });
    if (!valt) return { z, korok };
  }
}

describe('the page as a student meets it', () => {
  it('tells apart names that print alike: a blank at a name\'s edge, a character that does not show', async () => {
    const { oldal } = await ujOldal();
    // The name as read, and as the page shows it.
    const esetek = [
      ['B', 'B'], [' B', '␣B'], ['B  ', 'B␣␣'], ['A B', 'A B'], ['\tB', '⇥B'], ['A\u00a0B', 'A⟨U+00A0⟩B'],
      ['\u200bB', '⟨U+200B⟩B'], ['B\u3000', 'B⟨U+3000⟩'], ['', '(üres név)'], ['Név', 'Név'], ['😀 ', '😀␣'],
    ];
    for (const [nev, lathato] of esetek) assert.equal(await oldal.evaluate((n) => nevKi(n), nev), lathato, JSON.stringify(nev));
    await oldal.close();
  });

  it('does not offer the repair of a misread input as the answer: it says so and applies the suggested rewrites first', async () => {
    const { oldal, hibak } = await ujOldal();
    assert.equal(await szovegbol(oldal, 'A, B\nA,C\n\nA->B\nB→C\n'), 'kesz');
    // " B" and "B" are two names, and look it in every picture.
    const fejek = await oldal.evaluate(() => {
      const fej = (sel) => [...document.querySelectorAll(sel)].slice(1).map((c) => c.firstChild.textContent);
      return { matrix: fej('#matrix thead th'), ellenpelda: fej('.ellenpelda thead th'), javitas: fej('.javitas-matrix thead th') };
    });
    assert.deepEqual(fejek, { matrix: ['␣B', 'A', 'B', 'C'], ellenpelda: ['␣B', 'A', 'B', 'C'], javitas: ['␣B', 'A', 'B', 'C'] });
    // The design facts and the repair are of the input as read, and say so;
    // loading the repair is not the first button.
    assert.match(await szoveg(oldal, '#terv-olvasott'), /2 észrevétel/);
    assert.match(await szoveg(oldal, '#javitas-olvasott'), /ahogy a program olvasta/);
    assert.deepEqual(await oldal.$eval('#javitas-bemenetbe', (e) => [e.classList.contains('fo'), e.textContent]),
      [false, 'A javított felbontás betöltése így is (a bemenet úgy, ahogy a program olvasta)']);
    assert.equal(await oldal.$eval('#javitas-elobb', (e) => e.classList.contains('fo')), true);
    const elotte = await befejezett(oldal);
    await oldal.click('#javitas-elobb');
    assert.equal(await vegeVar(oldal, elotte), 'kesz');
    assert.equal(await oldal.$eval('#szoveg', (e) => e.value), 'A,B\nA,C\n\nA->B\nB->C\n');
    assert.equal(await oldal.$('#terv-olvasott'), null);
    assert.equal(await oldal.$('#javitas-olvasott'), null);
    assert.equal(await oldal.$eval('#javitas-bemenetbe', (e) => e.classList.contains('fo')), true);
    assert.deepEqual(hibak, []);
    await oldal.close();
  });

  it('proves a lost dependency lost: the rounds of Z, each sub-schema\'s witness, the counterexample', async () => {
    const { oldal, hibak } = await ujOldal();
    // Random small inputs, each with a lost dependency (the first one is
    // shown at once), against the textbook's rounds and closure.
    let mag = 2024;
    const r = (n) => { mag = (Math.imul(mag, 1103515245) + 12345) >>> 0; return (mag >>> 8) % n; };
    const valaszt = (n) => [...new Set(Array.from({ length: n }, () => 'ABCDE'[r(5)]))];
    let probalt = 0;
    for (let k = 0; k < 12; probalt++) {
      const R = Array.from({ length: 1 + r(3) }, () => valaszt(1 + r(4)));
      const F = Array.from({ length: 1 + r(4) }, () => [valaszt(1 + r(2)), valaszt(1)]);
      const elso = F.findIndex(([x, y]) => !y.every((a) => tankonyviKorok(R, F, x).z.has(a)));
      if (elso < 0) continue;
      k++;
      const bemenet = R.map((s) => s.join(',')).join('\n') + '\n\n' + F.map(([x, y]) => x.join(',') + '->' + y.join(',')).join('\n') + '\n';
      assert.equal(await szovegbol(oldal, bemenet), 'kesz', bemenet);
      const { z, korok } = tankonyviKorok(R, F, F[elso][0]);
      const zSor = [...z].sort().join(',');
      const lap = await oldal.evaluate(() => {
        const d = document.getElementById('reszletek');
        return {
          cim: d.querySelector('h4').textContent,
          korok: [...d.querySelectorAll('ol li')].map((l) => l.textContent),
          szoveg: d.textContent,
          tanuk: [...d.querySelectorAll('.tanuk tbody tr')].map((tr) => [...tr.cells].map((c) => c.textContent)),
          fej: [...d.querySelectorAll('.ellenpelda thead th')].slice(1).map((c) => c.textContent),
          sorok: [...d.querySelectorAll('.ellenpelda tbody tr')].map((tr) => [...tr.cells].slice(1).map((c) => c.textContent).join('')),
        };
      });
      assert.equal(lap.cim, `${elso + 1}. ${F[elso][0].join(',')}->${F[elso][1].join(',')}`, bemenet);
      assert.deepEqual(lap.korok, korok, bemenet);
      assert.ok(lap.szoveg.includes(korok.length ? `Z = {${zSor}}` : `Z = X = {${zSor}}`), bemenet);
      assert.deepEqual(lap.tanuk, R.map((s, i) => {
        const m = s.filter((a) => z.has(a));
        const zart = s.filter((a) => tankonyviLezaras(m, F).has(a));
        assert.ok(zart.every((a) => z.has(a)), bemenet);
        return [`R${i + 1}`, `{${m.sort().join(',')}}`, `{${zart.sort().join(',')}} ⊆ Z`];
      }), bemenet);
      // Two rows: 0 and 0 on Z, 0 and 1 elsewhere; the first row keeps every
      // dependency that holds inside a sub-schema, the two break the lost one.
      assert.deepEqual(lap.fej, [...new Set([...R.flat(), ...F.flat(2)])].sort(), bemenet);
      assert.deepEqual(lap.sorok, ['0'.repeat(lap.fej.length), lap.fej.map((a) => (z.has(a) ? '0' : '1')).join('')], bemenet);
    }
    assert.ok(probalt < 200);
    // Past 12 sub-schemas: the closedness in words, the rounds when asked for.
    const R = Array.from({ length: 13 }, (_, i) => [`A${i}`, `A${i + 1}`]);
    const F = [[['A0'], ['A1']], [['A1'], ['A2']], [['A0'], ['A14']]];
    const bemenet = R.map((s) => s.join(',')).join('\n') + '\n\nA0->A1\nA1->A2\nA0->A14\n';
    assert.equal(await szovegbol(oldal, bemenet), 'kesz');
    const reszlet = () => oldal.$eval('#reszletek', (d) => ({
      korok: [...d.querySelectorAll('ol li')].map((l) => l.textContent), tanuk: d.querySelectorAll('.tanuk').length, szoveg: d.textContent,
    }));
    const elotte = await reszlet();
    assert.deepEqual([elotte.korok, elotte.tanuk], [[], 0]);
    assert.match(elotte.szoveg, /Z köreit a fenti „Levezetések lépésenként” jelölőnégyzettel kérheti/);
    assert.match(elotte.szoveg, /legfeljebb 12 részsémánál látszik/);
    await oldal.click('#lepesek');
    await oldal.waitForFunction(() => document.querySelectorAll('#reszletek ol li').length > 0);
    assert.deepEqual((await reszlet()).korok, tankonyviKorok(R, F, ['A0']).korok);
    assert.deepEqual(hibak, []);
    await oldal.close();
  });

  it('shows the counterexample of a wide dependency as a table scrolling in its box, or in words with the reason', async () => {
    const { oldal } = await ujOldal(360);
    const nevsor = (a, b) => Array.from({ length: b - a + 1 }, (_, i) => 'A' + (a + i)).join(',');
    // The number of names; whether the counterexample is a table.
    for (const [n, tablaVart] of [[18, true], [400, false]]) {
      const kozep = Math.floor((n - 1) / 2);
      assert.equal(await szovegbol(oldal, `${nevsor(0, kozep)}\n${nevsor(kozep, n - 1)}\n\nA0->A${n - 1}\n`), 'kesz');
      const lap = await oldal.evaluate(() => {
        const doboz = document.querySelector('.ellenpelda-doboz');
        return {
          fej: [...document.querySelectorAll('.ellenpelda thead th')].slice(1).map((c) => c.textContent),
          t2: [...document.querySelectorAll('.ellenpelda tbody tr:nth-child(2) td')].map((c) => c.textContent),
          gorget: Boolean(doboz) && doboz.scrollWidth > doboz.clientWidth,
          oldal: document.documentElement.scrollWidth,
          szoveg: document.getElementById('reszletek').textContent,
        };
      });
      assert.ok(lap.oldal <= 360, `${n} names: the page is ${lap.oldal} px wide`);
      if (tablaVart) {
        // Z = {A0}: no sub-schema adds to it.
        assert.equal(lap.fej.length, n);
        assert.deepEqual(lap.t2, lap.fej.map((a) => (a === 'A0' ? '0' : '1')));
        assert.ok(lap.gorget);
      } else {
        assert.equal(lap.fej.length, 0);
        assert.match(lap.szoveg, /400 oszlopos; táblázatként legfeljebb 300 névig látszik\. Szavakkal: Z 1 attribútumán mindkét sor 0, a többi 399/);
      }
    }
    await oldal.close();
  });

  it('says where a link to the page on disk works, and offers what travels: the input as a file, the fragment', async () => {
    const { oldal } = await ujOldal();
    const bemenet = 'Név,Cím\nCím,Város\n\nNév->Cím\nCím->Város\n';
    assert.equal(await szovegbol(oldal, bemenet), 'kesz');
    await oldal.click('#hivatkozas');
    await oldal.waitForFunction(() => document.getElementById('link').value.includes('#b='));
    const uzenet = await szoveg(oldal, '#megosztas-allapot');
    assert.match(uzenet, /file:\/\/.*csak ezen a gépen működik/);
    assert.doesNotMatch(uzenet, /Aki megnyitja/);
    const toredek = await oldal.$eval('#toredek', (e) => e.value);
    assert.equal(toredek, await oldal.evaluate(() => location.hash));
    assert.deepEqual(await letoltGomb(oldal, '#bemenet-letoltes'), Buffer.from(bemenet));
    await oldal.close();
    // The fragment after the address of another copy of the page.
    const masolat = path.join(munka, 'masolat');
    fs.cpSync(OLDAL, masolat, { recursive: true });
    const masik = await bongeszo.newPage();
    await masik.goto(pathToFileURL(path.join(masolat, 'index.html')).href + toredek);
    assert.equal(await vegeVar(masik, 0), 'kesz');
    assert.equal(await masik.$eval('#szoveg', (e) => e.value), bemenet);
    await masik.close();
  });

  it('says that the lossless join was not computed when the run is stopped after its verdict', async () => {
    const { oldal } = await ujOldal();
    // The stop button is pressed right after the verdict is drawn, in the
    // same task, before the worker's next answer can be read.
    await oldal.evaluate(() => {
      const rajzol = window.iteletJott;
      window.iteletJott = (...p) => {
        rajzol(...p);
        window.iteletJott = rajzol;
        document.getElementById('megse').click();
      };
    });
    await beir(oldal, 'A,B\nB,C\n\nA->B\nB->C\n');
    await oldal.click('#inditas');
    await oldal.waitForFunction(() => document.body.dataset.allapot === 'leallitva');
    await new Promise((siker) => setTimeout(siker, 1000));
    assert.equal(await szoveg(oldal, '#itelet-vesztesegmentes'), 'Veszteségmentesség: nem számolta ki, mert leállította.');
    assert.equal(await szoveg(oldal, '#allapot'), 'Leállítva.');
    await oldal.click('#nyelv');
    assert.deepEqual([await szoveg(oldal, '#itelet-vesztesegmentes'), await szoveg(oldal, '#allapot')],
      ['Lossless join: not computed, you stopped it.', 'Stopped.']);
    // The next run answers in full.
    const elotte = await befejezett(oldal);
    await oldal.click('#inditas');
    assert.equal(await vegeVar(oldal, elotte), 'kesz');
    assert.equal(await szoveg(oldal, '#itelet-vesztesegmentes'), 'Lossless join');
    await oldal.close();
  });

  it('gives an empty input no verdict in colour: there is nothing to decide', async () => {
    const { oldal } = await ujOldal();
    for (const bemenet of ['', '\n\n\n', '\r\n']) {
      assert.equal(await szovegbol(oldal, bemenet), 'kesz', JSON.stringify(bemenet));
      assert.deepEqual(await oldal.evaluate(() => ({
        osztaly: document.getElementById('itelet-megorzes').className,
        szoveg: document.getElementById('itelet-megorzes').textContent,
        vm: document.getElementById('itelet-vesztesegmentes').hidden,
        szines: document.querySelectorAll('.iteletek .igen, .iteletek .nem').length,
        terv: document.getElementById('terv').hidden,
      })), {
        osztaly: 'itelet semmi', szoveg: 'Nincs mit eldönteni: a bemenetben nincs se részséma, se függőség.', vm: true, szines: 0, terv: true,
      }, JSON.stringify(bemenet));
    }
    // A decomposition with no dependency is decided.
    assert.equal(await szovegbol(oldal, 'A,B\n'), 'kesz');
    assert.equal(await oldal.$eval('#itelet-megorzes', (e) => e.className), 'itelet igen');
    assert.equal(await oldal.$eval('#itelet-vesztesegmentes', (e) => e.hidden), false);
    assert.equal(await szoveg(oldal, '#tabla-ures'), 'A bemenetben nincs függőség.');
    await oldal.close();
  });

  it('shows the input and the verdict on the first screen, at 1280×800 and at 360×740', async () => {
    for (const [w, h] of [[1280, 800], [360, 740]]) {
      const { oldal } = await ujOldal(w, h);
      const r = await oldal.evaluate(() => ({
        itelet: document.querySelector('.iteletek').getBoundingClientRect().toJSON(),
        szoveg: document.getElementById('szoveg').getBoundingClientRect().toJSON(),
        gorgetve: window.scrollY,
        szeles: document.documentElement.scrollWidth,
      }));
      assert.equal(r.gorgetve, 0, `${w}×${h}`);
      assert.ok(r.itelet.top >= 0 && r.itelet.bottom <= h, `${w}×${h}: the verdicts lie at ${r.itelet.top}–${r.itelet.bottom}`);
      assert.ok(r.szoveg.top >= 0 && r.szoveg.top + 40 <= h, `${w}×${h}: the text area starts at ${r.szoveg.top}`);
      assert.ok(r.szeles <= w);
      await oldal.close();
    }
  });

  it('follows the dark scheme of the system, every text readable', async () => {
    const axe = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');
    const { oldal } = await ujOldal();
    await oldal.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: 'dark' }]);
    assert.equal(await szovegbol(oldal, 'A, B\nA,C\n\nA->B\nB->C\n'), 'kesz');
    const fenyesseg = await oldal.evaluate(() => {
      const [r, g, b] = getComputedStyle(document.documentElement).backgroundColor.match(/\d+/g).map(Number);
      return (0.2126 * r + 0.7152 * g + 0.0722 * b) / 255;
    });
    assert.ok(fenyesseg < 0.2, `the background's lightness is ${fenyesseg}`);
    await oldal.evaluate(axe);
    const hibak = await oldal.evaluate(async () => (await window.axe.run(document, { runOnly: ['color-contrast'] })).violations
      .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`));
    assert.deepEqual(hibak, []);
    await oldal.close();
  });

  it('keeps the language and the typed input on reload, and the status line follows the language at once', async () => {
    const { oldal } = await ujOldal();
    const bemenet = 'X,Y\nY,Z\n\nX->Y\nY->Z\n';
    assert.equal(await szovegbol(oldal, bemenet), 'kesz');
    // The same time, written as each language writes a number.
    const magyarul = await szoveg(oldal, '#allapot');
    assert.match(magyarul, /^Kész \([\d\s]+ ms\)\.$/);
    await oldal.click('#nyelv');
    const angolul = await szoveg(oldal, '#allapot');
    assert.match(angolul, /^Done \([\d,]+ ms\)\.$/);
    assert.equal(angolul.replace(/\D/g, ''), magyarul.replace(/\D/g, ''));
    await oldal.reload();
    assert.equal(await vegeVar(oldal, 0), 'kesz');
    assert.equal(await oldal.evaluate(() => document.documentElement.lang), 'en');
    assert.equal(await oldal.$eval('#szoveg', (e) => e.value), bemenet);
    assert.deepEqual(await eredmenyek(oldal), { megorzes: 'Dependency-preserving', vesztesegmentes: 'Lossless join', elveszettek: [] });
    await oldal.close();
  });

  it('says in words what a student would otherwise guess at', async () => {
    const { oldal } = await ujOldal(360);
    // The examples' labels use the arrow the checks accept; no jargon in either language.
    for (const nyelv of ['hu', 'en']) {
      const cimkek = await oldal.$$eval('#peldak-gombok button', (l) => l.map((e) => e.textContent));
      assert.ok(cimkek.every((c) => !/[→⇒]/.test(c)), cimkek.join(' | '));
      assert.deepEqual(await oldal.evaluate((n) => Object.values(SZOVEGEK[n]).filter((s) => /munkakeret|motor|javítóprogram|budget|engine/i.test(s)), nyelv), []);
      await oldal.click('#nyelv');
    }
    // A suggestion that inserts a line is a block of lines, the empty one in words.
    assert.equal(await szovegbol(oldal, 'A,B\nB,C\nA->B\nB->C\n'), 'kesz');
    assert.deepEqual(await oldal.$$eval('#eszrevetel-lista li:first-child ol.javaslat-sorok li', (l) => l.map((e) => e.textContent)),
      ['(üres sor)', 'A->B']);
    // Nothing lost: the table of the lost ones says so.
    assert.equal(await szovegbol(oldal, 'A,B\nB,C\n\nA->B\nB->C\n'), 'kesz');
    await oldal.click('#csak-elveszett');
    await oldal.waitForFunction(() => !document.getElementById('tabla-ures').hidden);
    assert.equal(await szoveg(oldal, '#tabla-ures'), 'Nincs elveszett függőség: mind a(z) 2 függőség megőrződik.');
    await oldal.click('#csak-elveszett');
    // A dot of the matrix is said in words.
    assert.deepEqual(await oldal.$$eval('#matrix td.van', (l) => [...new Set(l.map((c) => c.querySelector('[role=img]').getAttribute('aria-label')))]),
      ['benne van']);
    // On a phone, a list of names breaks between names, never inside one.
    const nevek = ['Hallgato_azonosito', 'Kurzus_kodja', 'Felev_sorszama', 'Terem_szama'];
    assert.equal(await szovegbol(oldal, `${nevek.join(',')}\n\n${nevek.slice(0, 3).join(',')}->${nevek[3]}\n`), 'kesz');
    const toresek = await oldal.$eval('#fuggosegek td.nevek', (td) => {
      const ki = [];
      const szoveg = td.textContent;
      let honnan = 0;
      for (const nev of szoveg.split(',')) {
        const tartomany = document.createRange();
        // The name's characters, across the text nodes of the cell.
        let hely = 0;
        const csomopontok = [...td.childNodes].filter((n) => n.nodeType === Node.TEXT_NODE);
        const pont = (k, vege) => {
          hely = 0;
          for (const n of csomopontok) {
            if (k < hely + n.length || (vege && k === hely + n.length)) return [n, k - hely];
            hely += n.length;
          }
          return null;
        };
        tartomany.setStart(...pont(honnan, false));
        tartomany.setEnd(...pont(honnan + nev.length, true));
        ki.push([nev, new Set([...tartomany.getClientRects()].filter((r) => r.width > 0).map((r) => Math.round(r.top))).size]);
        honnan += nev.length + 1;
      }
      return { ki, magas: td.getBoundingClientRect().height };
    });
    assert.deepEqual(toresek.ki, nevek.slice(0, 3).map((n) => [n, 1]));
    // The table of normal forms is wider than a phone: it says it scrolls.
    const nf = await oldal.evaluate(() => {
      const doboz = document.getElementById('normalformak').parentElement;
      const jel = document.querySelector('.gorgetes-jel');
      return { gorget: doboz.scrollWidth > doboz.clientWidth, jel: jel.offsetParent !== null, szoveg: jel.textContent };
    });
    assert.deepEqual(nf, { gorget: true, jel: true, szoveg: 'A táblázat vízszintesen görgethető →' });
    await oldal.close();
  });
});
