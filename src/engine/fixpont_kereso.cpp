#include "engine/fixpont_kereso.h"

#include <algorithm>
#include <stdexcept>

namespace megorzes {

namespace {

// Nodes the closure of X may reach in any fixpoint, however little the
// fixpoint has done.
constexpr std::size_t kXAlap = 256;
// Fixpoints in a row that skip the closure of X at most, however often it
// did not pay.
constexpr std::size_t kXLegtobbKihagy = std::size_t{1} << 12;

}  // namespace

fixpont_kereso::fixpont_kereso(const bemenet& b, const reszsema_index& ix,
                               const std::vector<std::uint32_t>& belso_fuggosegek, bool van_ures_bal,
                               tanult_lezartak& tanult, const hangolas& h, std::size_t tar_keret)
    : b_(b),
      ix_(ix),
      belso_fuggosegek_(belso_fuggosegek),
      tanult_(tanult),
      h_(h),
      van_ures_bal_(van_ures_bal),
      tanulas_(h.tanulasi_kuszob != 0 && h.tanult_keret != 0),
      z_(b.nevek.size()),
      sor_(ix, h.kicsik_elott != 0, h.figyelesi_hatar != 0),
      x_lezart_(b.nevek.size()),
      reszsema_lezaro_(b, ix, h, tar_keret) {}

void fixpont_kereso::elokeszit() {
  if (lezarok_.kesz) return;
  lezarok_.epit(b_, ix_, belso_fuggosegek_, van_ures_bal_);
  ebresztes_ = ebresztes(b_, ix_, lezarok_, h_);
}

void fixpont_kereso::bovit(std::uint32_t a, bool lezartbol) {
  if (z_.van(a)) return;
  // A closing counts only the names inside the closure of X among those that
  // may still join: no other may join Z.
  if (x_lezart_.kesz() && !x_lezart_.van(a))
    throw std::logic_error("fixpont_kereso: Z left the closure of X");
  z_.betesz(a);
  ++z_tagok_;
  if (tanulas_) tanult_nezo_.belep(a, z_, tanult_);
  // Once Y is reached nothing more is closed: the queue is left alone (a
  // name in many sub-schemas would cost their number in every fixpoint that
  // a learned set decides at once).
  if (!z_.elert()) ebresztes_.belep(a, z_);
  reszsema_lezaro_.bejott(a, lezartbol);
  // Z stays closed under the dependencies inside one sub-schema. The rest of
  // a's component joins at once; what the component makes ready fires in
  // belso_terjeszt.
  if (!lezarok_.van_belso) return;
  // Once Y is reached (a learned set may show it as a joins) the closure
  // stops: a wide fan of a's is not taken in for nothing.
  auto komponens_z_be = [this](std::uint32_t c) {
    for (std::uint32_t t : lezarok_.belso_komp.tagok(c)) {
      if (z_.elert()) break;  // decided: the rest is not needed
      bovit(t, false);
    }
    return z_.elert();
  };
  lezarok_.belso.hozzaad(lezarok_.belso_komp.komp(a), komponens_z_be);
}

bool fixpont_kereso::belso_terjeszt() {
  if (!lezarok_.van_belso) return z_.elert();
  auto komponens_z_be = [this](std::uint32_t c) {
    for (std::uint32_t t : lezarok_.belso_komp.tagok(c)) {
      if (z_.elert()) return true;
      bovit(t, false);
    }
    return z_.elert();
  };
  return lezarok_.belso.terjeszt(komponens_z_be) || z_.elert();
}

bool fixpont_kereso::varnak() {
  ebresztes_.sorba_allit(sor_);
  return sor_.varnak();
}

bool fixpont_kereso::futtat(const std::vector<std::uint32_t>& x, const std::vector<std::uint32_t>* y,
                            bool& teljes) {
  teljes = false;
  const std::uint64_t keret = lepes_keret_;
  lepes_keret_ = 0;
  elokeszit();
  z_.uj_kor(y);
  sor_.uj_kor();
  ebresztes_.uj_kor();
  x_lezart_.uj_kor();  // the set of an earlier fixpoint stays for szamol
  if (tanulas_) tanult_nezo_.uj_kor(tanult_);
  if (lezarok_.van_belso) lezarok_.belso.uj_lezaras();
  for (std::uint32_t a : x) bovit(a, false);
  for (std::uint32_t a : lezarok_.ures_lezart) bovit(a, false);
  if (belso_terjeszt()) return true;

  // The closure of X bounds Z: after a few closings it may show that Y is
  // never reached. It is tried within the work of the fixpoint so far besides
  // its own tries (and a little), again after four times as many closings
  // when it gives up, so that its tries together cost about a third more
  // than the fixpoint at most, however large X+ is. A fixpoint where it was
  // tried and did not show Y out of reach makes the next ones skip it, twice
  // as many each time (one where it did starts it afresh).
  std::size_t lezarasok = 0;
  std::size_t x_probalas = h_.lezarasok_x_elott;  // 0: never
  if (x_kihagy_ > 0) {
    --x_kihagy_;
    x_probalas = 0;
  }
  bool x_probalt = false;
  auto nem_fizetett = [this, &x_probalt]() {
    if (!x_probalt) return;
    x_kihagy_ = x_szunet_;
    x_szunet_ = std::min(2 * x_szunet_, kXLegtobbKihagy);
  };
  const std::uint64_t munka_elotte = x_probalas == 0 && keret == 0 ? 0 : munkaja().osszes();
  std::uint64_t x_munka = 0;  // nodes the tries walked
  for (;;) {
    ebresztes_.halasztottat_ebreszt(sor_);
    if (sor_.ures()) break;
    if (keret != 0 && munkaja().osszes() - munka_elotte > keret) return false;
    if (++lezarasok == x_probalas && !x_lezart_.kesz()) {
      x_probalas *= 4;
      x_probalt = true;
      const std::uint64_t munka = munkaja().osszes() - munka_elotte;  // counts the tries' walks too
      const std::size_t x_keret = kXAlap + static_cast<std::size_t>(munka > x_munka ? munka - x_munka : 0);
      const bool ismert = x_lezart_.szamol(x, z_.tagok(), x_keret, lezarok_);
      x_munka += x_lezart_.bejart();
      x_bejart_ += x_lezart_.bejart();
      if (ismert && !z_.y_nelkul() && !x_lezart_.tartja(z_.y())) {
        x_szunet_ = 1;
        return false;
      }
    }
    const std::uint32_t r = sor_.kivesz();
    ebresztes_.lezarando(r, z_);
    // While the sub-schema is closed it counts as queued: what joins Z inside
    // it meanwhile is fed into that closing, so it need not be closed again.
    const std::size_t z_elotte = z_.tagok().size();
    const reszsema_lezaro::eredmeny e = reszsema_lezaro_.lezar(r, z_, x_lezart_, sor_, lezarok_, *this);
    if (e == reszsema_lezaro::eredmeny::kesz && z_.tagok().size() == z_elotte && reszsema_lezaro_.futott())
      ebresztes_.semmit_sem_adott(r, reszsema_lezaro_.kezdo());
    if (e == reszsema_lezaro::eredmeny::y_elerve || belso_terjeszt()) {
      nem_fizetett();
      return true;
    }
    ebresztes_.sorba_allit(sor_);  // r still counts as queued: what joined inside it was fed in
    if (e == reszsema_lezaro::eredmeny::szunet) {
      sor_.szunet(r);
    } else {
      sor_.kesz(r);
    }
  }
  teljes = true;
  nem_fizetett();
  return !z_.y_nelkul() && z_.elert();
}

std::uint64_t fixpont_kereso::rovidites_munka() const {
  return reszsema_lezaro_.emlek() + tanult_nezo_.osszehasonlitasok() + x_bejart_ +
         reszsema_lezaro_.teljes_bejart();
}

munka fixpont_kereso::munkaja() const {
  munka m;
  m.z_tagok = z_tagok_;
  for (const lezaro* l : {&lezarok_.mind, &lezarok_.belso}) {
    m.csucsok += l->csucsok();
    m.tuzelesek += l->tuzelesek();
    m.figyelesek += l->figyelesek();
  }
  m.figyelesek += ebresztes_.figyelesek();
  m.resz_nevek += ebresztes_.resz_nevek() + reszsema_lezaro_.resz_nevek();
  m.lezarasok += reszsema_lezaro_.lezarasok();
  m.emlek += reszsema_lezaro_.emlek() + tanult_nezo_.osszehasonlitasok();
  m.sorba += sor_.sorba_allitva() + ebresztes_.nezett();
  return m;
}

}  // namespace megorzes
