// The result as the worker's answers come: the verdict of megorzes, the
// sizes and its output file first (iteletJott), then the lossless join, the
// lost dependencies and the first rows and details (attekintesJott); the
// download of the output file. The table, the matrix and the tableau are
// drawn by their own files from the state kept here.
'use strict';

// The result shown: {id, nev, nul, osszegzes, lf, crlf (a promise),
// attekintes, sorok, sorOsszes, reszlet, valtozat (the edit of the text it
// answers), eszrevetelek (the input checks' findings), kovetes (the chase
// step by step), kovetesLepes (the step shown), terv (the design facts)
// and tervKeres (their question, once asked)}; all but the first few come
// later.
let eredmeny = null;
const VISSZHANG_BAJT = 16 * 1024;  // the output file shown on the page, at most

function iteletJott(f, v) {
  eredmeny = {
    id: v.id, nev: f.nev, nul: f.nul, osszegzes: v.osszegzes, lf: v.lf, crlf: null, crlfJott: null,
    attekintes: null, sorok: [], sorOsszes: 0, reszlet: null, valtozat: f.valtozat, eszrevetelek: null,
    kovetes: null, kovetesLepes: 0, gorget: f.gorget, terv: null, tervKeres: null,
  };
  eredmeny.crlf = new Promise((siker) => { eredmeny.crlfJott = siker; });
  kijelolt = -1;
  document.body.dataset.iteletMs = String(Math.round(performance.now() - f.kezdet));
  document.body.dataset.motorMs = String(Math.round(v.ms));
  iteletRajzol();
  eszrevetelRajzol();
  elavultJelol();
  // The output file's text is the largest thing drawn: after the verdict
  // is on the screen.
  $('visszhang').textContent = '';
  const e = eredmeny;
  kepUtan(() => { if (eredmeny === e) $('visszhang').textContent = visszhang(e.lf, e.osszegzes.encoding); });
  fuggosegTabla();
  reszletek();
  matrix();
  tabla();
  tervRajzol();
  allapotT('itelet_kesz', null, 'dolgozik');
  document.body.dataset.allapot = 'itelet';
  if (f.gorget) lathatova();
}

// Scrolls the verdicts into view when they are not (on a phone the result
// lies below the input): the result's heading at the top, or, when the
// findings above the verdicts leave no room, the verdicts at the bottom.
function lathatova() {
  const itelet = document.querySelector('.iteletek');
  const r = itelet.getBoundingClientRect();
  if (r.top >= 0 && r.bottom <= window.innerHeight) return;
  $('eredmeny-cim').scrollIntoView({ block: 'start' });
  if (itelet.getBoundingClientRect().bottom > window.innerHeight) itelet.scrollIntoView({ block: 'end' });
}

function eszrevetelekJottek(v) {
  eredmeny.eszrevetelek = v.eszrevetelek;
  document.body.dataset.ellenorzesMs = String(Math.round(v.ms));
  eszrevetelRajzol();
  iteletRajzol();
  if (eredmeny.gorget) lathatova();
}

async function attekintesJott(f, v) {
  eredmeny.attekintes = v;
  document.body.dataset.attekintesMs = String(Math.round(v.ms));
  const fuggek = eredmeny.osszegzes.sizes.dependencies;
  kijelolt = v.elsoElveszett ? v.elsoElveszett.i : fuggek ? 0 : -1;
  iteletRajzol();
  tabla();
  const id = eredmeny.id;
  try {
    await Promise.all([sorokBetolt(false), reszletekBetolt(), kovetesBetolt(), tervIndul()]);
  } catch (hiba) {
    if (!eredmeny || eredmeny.id !== id || hiba.message === 'elavult') return;
    hibaUzenet('hibas', { h: () => hibaNeve(hiba.message) });
    return;
  }
  if (eredmeny.id !== id) return;
  $('eredmeny').removeAttribute('aria-busy');
  allapotT('kesz', { ms: Math.round(performance.now() - f.kezdet) }, '');
  document.body.dataset.allapot = 'kesz';
  document.body.dataset.befejezett = String(++befejezett);
}

// Everything known of the result, drawn again in the current language, a
// part per task, so that the page stays responsive on a large result.
async function rajzol() {
  const e = eredmeny;
  const lepes = async (f) => {
    await new Promise((siker) => setTimeout(siker, 0));
    if (eredmeny === e) f();
  };
  iteletRajzol();
  eszrevetelRajzol();
  await lepes(() => { $('visszhang').textContent = visszhang(e.lf, e.osszegzes.encoding); });
  await lepes(fuggosegTabla);
  await lepes(reszletek);
  await lepes(matrix);
  await lepes(tabla);
  await lepes(tervRajzol);
}

// After the stop button, the result of the stopped run (when its verdict
// came) says that what it had not answered was stopped, not that it is
// still being computed.
function leallitvaJelol(id) {
  if (!eredmeny || eredmeny.id !== id || eredmeny.attekintes) return;
  eredmeny.leallitva = true;
  iteletRajzol();
}

// An input with no name and no dependency: nothing to decide. The program
// still answers (its output file is shown), but a verdict in colour would
// claim a decision.
const uresBemenet = (o) => o.sizes.attributes === 0 && o.sizes.dependencies === 0;

// The verdicts, the sizes and the warning beside them.
function iteletRajzol() {
  const { osszegzes: o, attekintes: a, nev, nul } = eredmeny;
  $('eredmeny').hidden = false;
  const fig = $('figyelmeztetes');
  fig.hidden = !nul;
  fig.textContent = nul ? t('nul', { f: nev }) : '';

  const orzo = $('itelet-megorzes');
  const vm = $('itelet-vesztesegmentes');
  if (uresBemenet(o)) {
    orzo.className = 'itelet semmi';
    orzo.textContent = t('nincs_mit');
    vm.hidden = true;
    vm.className = 'itelet';
    $('bejelentes').textContent = t('bejelentes', { v: orzo.textContent });
    $('meretek').textContent = '';
    return;
  }
  vm.hidden = false;
  orzo.className = 'itelet ' + (o.preserving ? 'igen' : 'nem');
  orzo.textContent = t(o.preserving ? 'orzo' : 'nemorzo');
  const bejelentes = [orzo.textContent];
  const e = eredmeny.eszrevetelek;
  if (e && e.length) {
    // The verdict is about what the program reads: while the input checks
    // have findings, the box says so.
    const s = t('itelet_eszrevetelek', { n: e.length });
    orzo.append(el('small', { class: 'eszrevetel-jel', text: s }));
    bejelentes.push(s);
  }
  if (a && a.elveszettDb) {
    const d = fuggSzoveg(a.elsoElveszett);
    const kis = a.elveszettDb === 1 ? t('elveszett', { d }) : t('elveszettek', { n: a.elveszettDb, d });
    orzo.append(el('small', { class: 'elveszett-jel', text: kis }));
    bejelentes.push(kis);
  }
  vm.className = 'itelet ' + (a ? (a.lossless ? 'igen' : 'nem') : 'fuggo');
  vm.textContent = a ? t(a.lossless ? 'vm' : 'nemvm') : t(eredmeny.leallitva ? 'vm_leallitva' : 'vm_szamolas');
  // Said to a screen reader as it comes: the verdict of megorzes first,
  // then both verdicts.
  if (a) bejelentes.push(vm.textContent);
  $('bejelentes').textContent = t('bejelentes', { v: bejelentes.join('. ') });

  let meretek = t('meretek', {
    r: o.sizes.subschemas, a: o.sizes.attributes, f: o.sizes.dependencies,
    k: o.encoding === 'utf-8' ? 'UTF-8' : 'Windows-1250',
  });
  if (a && (a.kivul.db || a.kivul.length)) meretek += ' ' + t('kivul', { n: nevek(a.kivul) });
  $('meretek').textContent = meretek;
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

// The CR LF form comes from the worker just after the verdict.
async function letolt() {
  if (!eredmeny) return;
  const e = eredmeny;
  const crlf = document.querySelector('input[name="sorveg"]:checked').value === 'crlf';
  const bajtok = crlf ? await e.crlf : e.lf;
  const blob = new Blob([bajtok], { type: 'application/octet-stream' });
  const alap = e.nev.replace(/\.[^.]*$/, '') || 'kimenet';
  const a = el('a', { href: URL.createObjectURL(blob), download: alap + '.ki.txt' });
  document.body.append(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(a.href), 10000);
}
