// The findings of the input checks, above the verdicts: each with its line
// (and column), its message in the page's language and the rewritten line
// the checks suggest; one button applies every suggestion (the worker
// rewrites the input's text) and runs the result again.
'use strict';

const ESZREVETEL_MAX = 100;  // findings listed, at most

function eszrevetelRajzol() {
  const lista = (eredmeny && eredmeny.eszrevetelek) || [];
  const doboz = $('eszrevetelek');
  doboz.hidden = !lista.length;
  if (!lista.length) return;
  const figyelmeztetes = lista.filter((e) => e.severity !== 'hint').length;
  $('eszrevetelek-cim').textContent = t(figyelmeztetes ? 'eszrevetelek_cim' : 'eszrevetelek_tipp_cim', { n: lista.length });
  doboz.classList.toggle('csak-tipp', !figyelmeztetes);
  const elemek = lista.slice(0, ESZREVETEL_MAX).map((e) => {
    const hol = e.column ? t('sor_oszlop', { s: e.line, o: e.column }) : t('sor_szam', { s: e.line });
    const li = el('li', { class: e.severity === 'hint' ? 'tipp' : 'figyelem', 'data-fajta': e.kind },
      el('strong', { text: (e.severity === 'hint' ? t('tipp') + ' ' : '') + hol + ': ' }),
      nyelv === 'hu' ? e.message_hu : e.message_en);
    if (e.suggestion !== undefined) li.append(' ', ...javaslat(e.suggestion));
    return li;
  });
  if (lista.length > ESZREVETEL_MAX) elemek.push(el('li', { text: t('tovabbi_eszrevetelek', { n: lista.length - ESZREVETEL_MAX }) }));
  $('eszrevetel-lista').replaceChildren(...elemek);
  $('javitas').hidden = !lista.some((e) => e.suggestion !== undefined);
}

// A suggested line: deleted, one line, or (when the fix inserts lines) the
// lines as a block, each in its own box, an empty one said in words.
function javaslat(s) {
  if (s === '') return [el('span', { class: 'javaslat-cim', text: t('javaslat') }), ' ', el('em', { text: t('sor_torlese') })];
  if (!s.includes('\n')) return [el('span', { class: 'javaslat-cim', text: t('javaslat') }), ' ', el('code', { class: 'javaslat', text: s })];
  const sorok = s.split('\n').map((l) => el('li', null, l === '' ? el('em', { text: t('ures_sor') }) : el('code', { class: 'javaslat', text: l })));
  return [el('span', { class: 'javaslat-cim', text: t('javaslat_sorok') }), el('ol', { class: 'javaslat-sorok' }, ...sorok)];
}

// Every suggested rewrite applied to the input, which then runs again.
async function javitasokat() {
  const gomb = $('javitas');
  gomb.disabled = true;
  try {
    const v = await javitast(aktualisBemenet().bajtok.slice());
    javitottSzoveg(v.szoveg);
  } catch (hiba) {
    if (hiba.message !== 'elavult') allapotT('hibas', { h: () => hibaNeve(hiba.message) }, 'hiba');
  } finally {
    gomb.disabled = false;
  }
}
