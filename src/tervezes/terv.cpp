#include "tervezes/terv.h"

#include <numeric>

#include "tervezes/halmaz_fugg.h"

namespace megorzes {

terv tervez(const bemenet& b, const ismert_itelet& it, const terv_beallitas& t, const terv_haladas& haladas) {
  const std::uint64_t meret = b.dekompok.osszes() + b.fuggosegek.osszes() + b.nevek.size();
  const auto keret = [&] { return munkakeret(t.keret_alap + t.keret_szorzo * meret); };
  const std::size_t n = b.nevek.size();
  const std::vector<halmaz_fugg> F = halmaz_fuggosegek(b);
  terv e;
  const auto kesz = [&](terv_resz r) {
    if (haladas) haladas(e, r);
  };

  if (!t.tervezes) {
    // The repair alone, from the input's lost dependencies: asking the
    // engine about a cover's would cost as much as the verdict again.
    munkakeret javitas_keret = keret();
    e.javitasa = javit(b, F, it, nullptr, nullptr, true, javitas_keret);
    kesz(terv_resz::javitas);
    return e;
  }
  e.tervezve = true;
  munkakeret fedes_keret = keret();
  e.fedese = minimalis_fedes(n, F, fedes_keret);
  kesz(terv_resz::fedes);

  id_halmaz mind(n);
  std::iota(mind.begin(), mind.end(), 0U);
  munkakeret kulcs_keret = keret();
  kulcs_kereso kk(n, mind, F, kulcs_keret);
  e.kulcsok = kk.mind(t.max_kulcs);
  // A key for the synthesis and the repair: the shortest listed, or one
  // found alone (a superkey when even that runs out of budget).
  id_halmaz kulcs;
  bool kulcs_kesz = true;
  if (!e.kulcsok.kulcsok.empty()) {
    kulcs = e.kulcsok.kulcsok.front();
  } else {
    munkakeret egy_keret = keret();
    kulcs_kereso egy(n, mind, F, egy_keret);
    kulcs = egy.egy_kulcs(&kulcs_kesz);
  }
  kesz(terv_resz::kulcsok);

  munkakeret nf_keret = keret();
  nf_dontes nf(n, F, nf_keret);
  e.normalformak.reserve(b.dekompok.size());
  for (const id_halmaz& r : halmaz_reszek(b)) e.normalformak.push_back(nf.dont(r, t.nf));
  kesz(terv_resz::normalformak);

  // A synthesis needs a minimal cover: from a cover cut short it would not
  // be the 3NF synthesis, and could be as long as the input.
  if (e.fedese.minimalis) {
    e.szintetizalva = true;
    munkakeret szintezis_keret = keret();
    e.szintezise = szintetizal(b, e.fedese, kulcs, kulcs_kesz, szintezis_keret);
  }
  kesz(terv_resz::szintezis);

  munkakeret javitas_keret = keret();
  e.javitasa = javit(b, F, it, e.fedese.minimalis ? &e.fedese : nullptr, &kulcs, kulcs_kesz, javitas_keret);
  kesz(terv_resz::javitas);

  munkakeret bcnf_keret = keret();
  e.bcnf = bcnf_felbont(b, F, t.nf, bcnf_keret);
  munkakeret bcnf_megorzo_keret = keret();
  e.bcnf_megorzese = bcnf_megorzot_keres(b, F, bcnf_megorzo_keret);
  kesz(terv_resz::bcnf);

  // Each part has its own budget, so the steps cost the same after the
  // other parts as before them.
  if (t.lepesek) {
    e.lepesei = tervet_lepesenkent(b, F, e.fedese, e.normalformak, e.szintetizalva, kulcs, keret().keret());
    kesz(terv_resz::lepesek);
  }
  return e;
}

}  // namespace megorzes
