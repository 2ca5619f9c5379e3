// The input: the text area's text as UTF-8, or a chosen or dropped file's
// bytes as they are, handed to the worker connection.
'use strict';

function szovegbol(gorget = false) {
  $('fajlnev').textContent = '';
  indit(new TextEncoder().encode($('szoveg').value), '', false, gorget);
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
  indit(bajtok, fajl.name, bajtok.includes(0), true);
}
