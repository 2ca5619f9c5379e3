// The Web Worker's own part (the compiled module, MegorzesModul, comes
// before it in the same source). It answers every message {id, bajtok,
// lepesek} with {id, jelentes, lf, crlf}: the report as JSON text and the
// output file of megorzes with LF and with CR LF line ends; or {id, hiba}.
'use strict';
let megorzesModul = null;
const megorzesKesz = MegorzesModul().then((m) => { megorzesModul = m; });

self.onmessage = async (uzenet) => {
  const { id, bajtok, lepesek } = uzenet.data;
  try {
    await megorzesKesz;
    const jelentes = megorzesModul.elemez(bajtok, !!lepesek);
    const lf = megorzesModul.kimenet(bajtok, false);
    const crlf = megorzesModul.kimenet(bajtok, true);
    if (lf === null || crlf === null) throw new Error('no output');
    self.postMessage({ id, jelentes, lf, crlf }, [lf.buffer, crlf.buffer]);
  } catch (hiba) {
    self.postMessage({ id, hiba: String(hiba && hiba.message ? hiba.message : hiba) });
  }
};
