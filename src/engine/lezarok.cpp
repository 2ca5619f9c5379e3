#include "engine/lezarok.h"

namespace megorzes {

void lezarok::epit(const bemenet& b, const reszsema_index& ix,
                   const std::vector<std::uint32_t>& belso_fuggosegek, bool van_ures_bal) {
  if (kesz) return;
  kesz = true;
  mind_komp = komponensek(b, nullptr);
  mind = lezaro(b, mind_komp, nullptr);
  if (!belso_fuggosegek.empty()) {
    van_belso = true;
    belso_komp = komponensek(b, &belso_fuggosegek);
    belso = lezaro(b, belso_komp, &belso_fuggosegek);
  }
  // Whatever follows from nothing (dependencies with an empty left side) is
  // in every (Z ∩ Ri)+, so it joins every Z at once where a sub-schema holds it.
  if (!van_ures_bal) return;
  mind.uj_lezaras();
  auto semmi = [](std::uint32_t) { return false; };
  mind.terjeszt(semmi);
  semmibol.assign(b.nevek.size(), 0);
  for (std::size_t i = 0; i < b.nevek.size(); ++i) {
    const auto a = static_cast<std::uint32_t>(i);
    if (!mind.benne(mind_komp.komp(a))) continue;
    semmibol[a] = 1;
    if (ix.reszsemaban(a)) ures_lezart.push_back(a);
  }
}

}  // namespace megorzes
