// The input: the text area's text, or a chosen, dropped or linked file,
// which appears in the text area decoded as the report decodes it while its
// exact bytes stay the input until the text is edited (a file too large to
// edit here is shown in part, read-only). Edited text is encoded as the
// loaded file was (Windows-1250 when it was and every character fits),
// otherwise as UTF-8. Editing marks the result out of date; a small input
// runs by itself shortly after typing stops.
'use strict';

// Characters of a file the text area takes whole: laying out a text area
// costs about a microsecond a character, on every change.
const SZERKESZTHETO = 32 * 1024;
const LATHATO = 8 * 1024;         // characters of a file too large to edit shown in the text area
const MAGATOL = 20000;            // characters of text that run by themselves
const MAGATOL_VARAKOZAS = 700;    // ms after the last keystroke

// The loaded file while it is the input: {bajtok, nev, kodolas, binaris,
// csonka (only its beginning is shown), szerkesztett}.
let betoltott = null;
let valtozat = 0;  // counts the edits of the text, so that a result knows what it answers
let magatolIdozito = 0;

// Windows-1250 bytes of every character the code page has.
const CP1250 = (() => {
  const ki = new Map();
  const szoveg = new TextDecoder('windows-1250').decode(Uint8Array.from({ length: 256 }, (_, i) => i));
  for (let i = 0; i < 256; i++) ki.set(szoveg.charCodeAt(i), i);
  return ki;
})();

// The text in Windows-1250, or null when a character does not fit.
function cp1250(szoveg) {
  const ki = new Uint8Array(szoveg.length);
  for (let i = 0; i < szoveg.length; i++) {
    const b = CP1250.get(szoveg.charCodeAt(i));
    if (b === undefined) return null;
    ki[i] = b;
  }
  return ki;
}

// What a run reads now: {bajtok, nev, nul, kodolas}.
function aktualisBemenet() {
  if (betoltott && !betoltott.szerkesztett) {
    return { bajtok: betoltott.bajtok, nev: betoltott.nev, nul: betoltott.binaris, kodolas: betoltott.kodolas };
  }
  const szoveg = $('szoveg').value;
  const regi = betoltott && betoltott.kodolas === 'windows-1250' ? cp1250(szoveg) : null;
  return {
    bajtok: regi || new TextEncoder().encode(szoveg), nev: betoltott ? betoltott.nev : '', nul: false,
    kodolas: regi ? 'windows-1250' : 'utf-8',
  };
}

// Runs what the input is now; with gorget the verdict is scrolled into view.
function szovegbol(gorget = false) {
  clearTimeout(magatolIdozito);
  szovegMent();
  const b = aktualisBemenet();
  // The worker takes the bytes; the loaded file keeps its own.
  indit(b.bajtok === (betoltott && betoltott.bajtok) ? b.bajtok.slice() : b.bajtok, b.nev, b.nul, gorget);
}

async function fajlbol(fajl) {
  let bajtok;
  try {
    bajtok = new Uint8Array(await fajl.arrayBuffer());
  } catch (hiba) {
    hibaUzenet('olvasasi', { f: fajl.name, h: hiba.message || hiba.name });
    return;
  }
  await bajtokbol(bajtok, fajl.name);
}

// Bytes from a file or a link become the input and run at once; their text
// comes with the verdict (szovegJott), since decoding a large file first
// would keep the verdict waiting. Until then the text area is empty and
// read-only.
function bajtokbol(bajtok, nev) {
  betoltott = {
    bajtok, nev, kodolas: null, binaris: false, csonka: false, szerkesztett: false, szovegre: true,
  };
  const ta = $('szoveg');
  ta.value = '';
  ta.readOnly = true;
  ta.scrollTop = 0;  // here, while the text area is empty: on its text the layout would take a while
  fajlInfo();
  valtozat++;
  clearTimeout(magatolIdozito);
  indit(bajtok.slice(), nev, null, true, SZERKESZTHETO);
}

// The loaded file's text, as the report decodes it, from the worker: with
// the run's verdict, or asked for on its own when the run stopped first.
function szovegJott(d, b = betoltott) {
  if (!b || b !== betoltott || !b.szovegre || (d.id && (!eredmeny || eredmeny.id !== d.id))) return;
  Object.assign(b, { kodolas: d.encoding, binaris: d.binary, csonka: d.csonka, szovegre: false });
  const ta = $('szoveg');
  // A file too large to edit shows a shorter beginning: it is only read.
  const vege = d.csonka && d.text.length > LATHATO ? d.text.lastIndexOf('\n', LATHATO) : -1;
  ta.value = vege > 0 ? d.text.slice(0, vege + 1) : d.text;
  ta.readOnly = b.csonka;
  fajlInfo();
}

function szovegKell() {
  const b = betoltott;
  if (b && b.szovegre) dekodol(b.bajtok.slice(), SZERKESZTHETO).then((d) => szovegJott(d, b), () => {});
}

// What the note under the text area says of the loaded file.
function fajlInfo() {
  $('fajlnev').textContent = betoltott && betoltott.nev ? betoltott.nev : '';
  const info = $('fajl-info');
  info.hidden = !betoltott;
  if (!betoltott) return;
  const b = betoltott;
  if (b.szovegre) {
    $('fajl-szoveg').textContent = '';
    return;
  }
  const reszek = [t('fajl_kodolas', { k: b.kodolas === 'utf-8' ? 'UTF-8' : 'Windows-1250' })];
  if (b.binaris) reszek.push(t('fajl_binaris'));
  if (b.csonka) reszek.push(t('fajl_csonka', { m: b.bajtok.length / 1048576 }));
  else if (b.szerkesztett) reszek.push(t('fajl_szerkesztett'));
  else reszek.push(t('fajl_bajtjai'));
  $('fajl-szoveg').textContent = reszek.join(' ');
}

// The text area left as the input: no file behind it any more.
function ujSzoveg() {
  betoltott = null;
  const ta = $('szoveg');
  ta.readOnly = false;
  ta.value = '';
  fajlInfo();
  valtozat++;
  elavultJelol();
  ta.focus();
}

// A text given by the page (an example) becomes the input and runs.
function szovegAd(szoveg) {
  betoltott = null;
  const ta = $('szoveg');
  ta.readOnly = false;
  ta.value = szoveg;
  fajlInfo();
  valtozat++;
  szovegbol(true);
}

// The input rewritten by the checks' suggestions: into the text area, in the
// loaded file's encoding while it fits, and run.
function javitottSzoveg(szoveg) {
  const ta = $('szoveg');
  if (szoveg.length > SZERKESZTHETO || (betoltott && betoltott.csonka)) {
    // Too large for the text area: the rewritten text is the loaded input.
    const regi = betoltott && betoltott.kodolas === 'windows-1250' ? cp1250(szoveg) : null;
    bajtokbol(regi || new TextEncoder().encode(szoveg), betoltott ? betoltott.nev : '');
    return;
  }
  ta.readOnly = false;
  ta.value = szoveg;
  if (betoltott) betoltott.szerkesztett = true;
  fajlInfo();
  valtozat++;
  szovegbol(true);
}

// The text area's text is kept for the next visit while it is the input
// and small enough to edit (a loaded file that is not edited is not).
const TAROLT_SZOVEG = 'megorzes.szoveg';
function szovegMent() {
  if (betoltott && (!betoltott.szerkesztett || betoltott.csonka)) return;
  const s = $('szoveg').value;
  if (s.length <= SZERKESZTHETO) tarol(TAROLT_SZOVEG, s);
}

// After each edit: the result is out of date, and a small input runs again
// once typing stops.
function szerkesztve() {
  valtozat++;
  if (betoltott && !betoltott.szerkesztett) {
    betoltott.szerkesztett = true;
    fajlInfo();
  }
  szovegMent();
  elavultJelol();
  clearTimeout(magatolIdozito);
  if ($('szoveg').value.length <= MAGATOL) magatolIdozito = setTimeout(() => szovegbol(false), MAGATOL_VARAKOZAS);
}

// Marks the result shown as out of date when the input changed after it.
function elavultJelol() {
  const elavult = !!eredmeny && eredmeny.valtozat !== valtozat;
  $('eredmeny').classList.toggle('elavult', elavult);
  const e = $('elavult');
  e.hidden = !elavult;
  e.textContent = elavult ? t($('szoveg').value.length <= MAGATOL ? 'elavult_magatol' : 'elavult') : '';
}
