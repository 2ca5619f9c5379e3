// The link to share: the input's bytes, compressed (deflate-raw) and in
// base64url, in the address's fragment (#b=...), which never leaves the
// browser. Opening such a link, even offline from the page on disk,
// restores the input and runs it. The link is copied to the clipboard, or,
// where the clipboard may not be written, shown selected for copying. A
// link to the page on disk (file://) works only where the same file sits at
// the same place: then the box says so and offers what travels, the
// fragment alone (to put after the address of any copy of the page) and,
// as always, the input as a file.
'use strict';

const HIVATKOZAS_MAX = 256 * 1024;  // characters of a fragment, at most

async function atfolyat(bajtok, folyam) {
  return new Uint8Array(await new Response(new Blob([bajtok]).stream().pipeThrough(folyam)).arrayBuffer());
}

function base64url(bajtok) {
  let s = '';
  for (let i = 0; i < bajtok.length; i += 0x8000) s += String.fromCharCode(...bajtok.subarray(i, i + 0x8000));
  return btoa(s).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
}

function base64urlbol(s) {
  const b = atob(s.replace(/-/g, '+').replace(/_/g, '/'));
  return Uint8Array.from(b, (c) => c.charCodeAt(0));
}

// The fragment that holds these bytes.
async function toredek(bajtok) {
  return '#b=' + base64url(await atfolyat(bajtok, new CompressionStream('deflate-raw')));
}

// The bytes a fragment holds; null when it holds none; throws when it is
// damaged.
async function toredekbol(hash) {
  if (!hash.startsWith('#b=')) return null;
  return atfolyat(base64urlbol(hash.slice(3)), new DecompressionStream('deflate-raw'));
}

async function hivatkozasMasol() {
  const doboz = $('megosztas');
  const mezo = $('link');
  const uzenet = $('megosztas-allapot');
  const t0 = await toredek(aktualisBemenet().bajtok);
  doboz.hidden = false;
  const helyi = location.protocol === 'file:';
  $('helyi').hidden = true;
  if (t0.length > HIVATKOZAS_MAX) {
    mezo.value = '';
    uzenet.textContent = t('link_nagy');
    return;
  }
  history.replaceState(null, '', t0);
  mezo.value = location.href;
  if (helyi) {
    $('toredek').value = t0;
    $('helyi').hidden = false;
  }
  const vege = helyi ? ' ' + t('link_helyi') : '';
  try {
    await navigator.clipboard.writeText(mezo.value);
    uzenet.textContent = t(helyi ? 'link_masolva_helyi' : 'link_masolva') + vege;
  } catch (_) {
    // The clipboard may be closed to the page (a setting, an older
    // browser): the older way of copying a selection, or the link stands
    // selected for Ctrl+C.
    mezo.focus();
    mezo.select();
    let masolt = false;
    try {
      masolt = document.execCommand('copy');
    } catch (_) {
      masolt = false;
    }
    uzenet.textContent = t(masolt ? (helyi ? 'link_masolva_helyi' : 'link_masolva') : 'link_kijelolve') + vege;
  }
}

// The input's bytes as a file to save: what travels wherever the page is.
function bemenetLetolt() {
  const b = aktualisBemenet();
  const a = el('a', { href: URL.createObjectURL(new Blob([b.bajtok], { type: 'text/plain' })), download: b.nev || 'bemenet.txt' });
  document.body.append(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(a.href), 10000);
}

// At load and when the fragment changes: the linked exercise or input, if
// any.
async function hivatkozasbol() {
  // A practice exercise's link (gyakorlas.js): its kind, level and seed.
  if (await gyakHivatkozasbol(location.hash)) return true;
  let bajtok;
  try {
    bajtok = await toredekbol(location.hash);
  } catch (_) {
    hibaUzenet('link_serult');
    return true;
  }
  if (!bajtok) return false;
  await bajtokbol(bajtok, '');
  return true;
}
