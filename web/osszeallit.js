// Assembles the page folder: copies every file of the page's sources
// (oldal/: the HTML, the CSS and the page's scripts), and writes
// munkas_forras.js, which holds the worker's whole source (the compiled
// module followed by munkas.js) as one string. The page starts the worker
// from a Blob made of that string, because a page opened from disk may not
// start a worker from a file. The folder is emptied first, so that a file
// no longer among the sources does not stay behind.
'use strict';
const fs = require('fs');
const path = require('path');

const [forras, modul, cel] = process.argv.slice(2);
if (!forras || !modul || !cel) {
  console.error('usage: node osszeallit.js SOURCE_DIR MODULE_JS OUT_DIR');
  process.exit(2);
}
fs.rmSync(cel, { recursive: true, force: true });
fs.mkdirSync(cel, { recursive: true });
const oldal = path.join(forras, 'oldal');
for (const nev of fs.readdirSync(oldal)) fs.copyFileSync(path.join(oldal, nev), path.join(cel, nev));
const munkas = fs.readFileSync(modul, 'utf8') + '\n' + fs.readFileSync(path.join(forras, 'munkas.js'), 'utf8');
fs.writeFileSync(path.join(cel, 'munkas_forras.js'),
  '// Generated: the Web Worker\'s source, started by kapcsolat.js from a Blob.\n' +
  'var MEGORZES_MUNKAS_FORRAS = ' + JSON.stringify(munkas) + ';\n');
