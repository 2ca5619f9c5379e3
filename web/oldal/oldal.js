// The page: reads the input (text area, file chooser, dropped file) as
// bytes, sends them to the Web Worker, which runs the compiled library, and
// shows what comes back: the verdicts, the output file of megorzes (and lets
// the user save it), the dependency table, the attribute x sub-schema matrix
// and the lossless-join tableau. All deciding happens in the library; the
// page only draws.
//
// The page's scripts are classic scripts, loaded in order by index.html (a
// page opened from disk may not load modules), sharing the global scope:
// szovegek.js (the texts), elemek.js (drawing helpers), kapcsolat.js (the
// worker), bemenet.js (the input), peldak.js (the examples' menu),
// megosztas.js (the link to share), eredmeny.js (the result),
// eszrevetelek.js (the findings of the input checks), fuggosegek.js (the
// dependency table), matrix.js, tablo.js (the tableau, the chase step by
// step and the tabs), tervezes.js (the repair and the design facts),
// valasz.js (the answer form), lepesek.js (the steps), kerdesdoboz.js (the
// questions), gyakorlas.js (practice: a new exercise, its answer hidden), and
// this one, which wires the controls and starts the worked example.
'use strict';

function szovegekKi() {
  document.documentElement.lang = nyelv;
  document.title = t('lap_cim');
  for (const e of document.querySelectorAll('[data-t]')) e.textContent = t(e.dataset.t);
  $('nyelv').lang = nyelv === 'hu' ? 'en' : 'hu';
  allapotUjra();
  peldaMenu();
  fajlInfo();
  elavultJelol();
  if (eredmeny) rajzol();
}

$('inditas').addEventListener('click', () => szovegbol(true));
$('megse').addEventListener('click', megse);
$('szoveg').addEventListener('input', szerkesztve);
$('uj-szoveg').addEventListener('click', ujSzoveg);
$('hivatkozas').addEventListener('click', () => hivatkozasMasol().catch((hiba) => {
  $('megosztas').hidden = false;
  $('megosztas-allapot').textContent = t('hibas', { h: hiba.message });
}));
$('bemenet-letoltes').addEventListener('click', bemenetLetolt);
window.addEventListener('hashchange', () => hivatkozasbol());
$('szoveg').addEventListener('keydown', (e) => {
  if (e.key === 'Enter' && (e.ctrlKey || e.metaKey)) {
    e.preventDefault();
    szovegbol(true);
  }
});
$('fajl').addEventListener('change', () => {
  const f = $('fajl').files[0];
  if (f) fajlbol(f);
  $('fajl').value = '';
});
{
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
}
$('letoltes').addEventListener('click', letolt);
$('nyelv').addEventListener('click', () => {
  nyelv = nyelv === 'hu' ? 'en' : 'hu';
  tarol(TAROLT_NYELV, nyelv);
  szovegekKi();
});
// A failed question about the kept input says so in the status line.
const kerdesHiba = (hiba) => {
  if (hiba.message !== 'elavult') allapotT('hibas', { h: () => hibaNeve(hiba.message) }, 'hiba');
};
$('csak-elveszett').addEventListener('change', () => {
  if (eredmeny && eredmeny.attekintes) sorokBetolt(false).catch(kerdesHiba);
});
$('tobb').addEventListener('click', () => {
  if (eredmeny && eredmeny.attekintes) sorokBetolt(true).catch(kerdesHiba);
});
$('lepesek').addEventListener('change', () => {
  if (eredmeny && eredmeny.attekintes) Promise.all([reszletekBetolt(), kovetesBetolt()]).catch(kerdesHiba);
});
$('javitas').addEventListener('click', javitasokat);
$('terv-doboz').addEventListener('toggle', tervNyitva);
$('terv-tartalom').addEventListener('click', (e) => {
  if (e.target.id === 'javitas-bemenetbe') javitottBemenet();
  if (e.target.id === 'javitas-elobb') javitasokat();
});
$('kovetes-elozo').addEventListener('click', () => kovetesLep(-1));
$('kovetes-kovetkezo').addEventListener('click', () => kovetesLep(1));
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

// The language and the text of the last visit, when the browser kept them.
const TAROLT_NYELV = 'megorzes.nyelv';
if (['hu', 'en'].includes(tarolt(TAROLT_NYELV))) nyelv = tarolt(TAROLT_NYELV);
szovegekKi();
// A link's input, or the text of the last visit, or the worked example of
// the text area.
hivatkozasbol().then((volt) => {
  if (volt) return;
  const s = tarolt(TAROLT_SZOVEG);
  if (s !== null) $('szoveg').value = s;
  szovegbol();
});
