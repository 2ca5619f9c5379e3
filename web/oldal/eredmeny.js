// The result: the report in the form the drawing uses, the two verdicts,
// the sizes, the output file of megorzes as text and its download; the
// table, the matrix and the tableau are drawn by their own files.
'use strict';

let eredmeny = null;    // the last result: {m (model), lf, crlf, nev, nul}
const VISSZHANG_BAJT = 64 * 1024;  // the output file shown on the page, at most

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
