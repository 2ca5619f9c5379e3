// Assembles the page folder: copies every file of the page's sources
// (oldal/: the HTML, the CSS and the page's scripts), writes
// peldak_forras.js, the bundled examples' texts for the page's menu, and
// munkas_forras.js, which holds the worker's whole source (the compiled
// module followed by munkas.js) as one string. The page starts the worker
// from a Blob made of that string, because a page opened from disk may not
// start a worker from a file. The folder is emptied first, so that a file
// no longer among the sources does not stay behind.
'use strict';
const fs = require('fs');
const path = require('path');

const [forras, modul, peldak, cel] = process.argv.slice(2);
if (!forras || !modul || !peldak || !cel) {
  console.error('usage: node osszeallit.js SOURCE_DIR MODULE_JS EXAMPLES_DIR OUT_DIR');
  process.exit(2);
}
fs.rmSync(cel, { recursive: true, force: true });
fs.mkdirSync(cel, { recursive: true });
const oldal = path.join(forras, 'oldal');
for (const nev of fs.readdirSync(oldal)) fs.copyFileSync(path.join(oldal, nev), path.join(cel, nev));
const peldaFajlok = fs.readdirSync(peldak).filter((f) => f.endsWith('.txt')).sort()
  .map((fajl) => ({ fajl, szoveg: fs.readFileSync(path.join(peldak, fajl), 'utf8') }));
fs.writeFileSync(path.join(cel, 'peldak_forras.js'),
  '// Generated: the bundled examples (examples/*.txt), for the menu of peldak.js.\n' +
  'var MEGORZES_PELDAK = ' + JSON.stringify(peldaFajlok, null, 1) + ';\n');
const munkas = fs.readFileSync(modul, 'utf8') + '\n' + fs.readFileSync(path.join(forras, 'munkas.js'), 'utf8');
fs.writeFileSync(path.join(cel, 'munkas_forras.js'),
  '// Generated: the Web Worker\'s source, started by kapcsolat.js from a Blob.\n' +
  'var MEGORZES_MUNKAS_FORRAS = ' + JSON.stringify(munkas) + ';\n');
