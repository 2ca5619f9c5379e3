// The verdict on a compact input: does the decomposition preserve every
// dependency? For each X->Y, Z grows from X by Z := Z ∪ ((Z ∩ Ri)+ ∩ Ri) over
// the sub-schemas Ri until nothing changes; X->Y is preserved when Y ⊆ Z.
// Cost: that of megorzes_vizsgalo asked about every dependency once, letting
// it decide some ahead in batches (see there, and why the test is
// superlinear in the worst case).
#ifndef MEGORZES_ENGINE_FUGGOSEGORZO_H_
#define MEGORZES_ENGINE_FUGGOSEGORZO_H_

#include "compact/bemenet.h"
#include "engine/hangolas.h"
#include "engine/munka.h"

namespace megorzes {

// True when the decomposition of b preserves every dependency of b. With
// munkaja, the engine's work (engine/munka.h) is stored there.
bool fuggosegorzo(const bemenet& b, munka* munkaja = nullptr);
// The same under tuning h (engine/hangolas.h): the benchmark and the tests
// count the plain fixpoint's steps with hangolas::kikapcsolt().
bool fuggosegorzo(const bemenet& b, const hangolas& h, munka* munkaja);

}  // namespace megorzes

#endif  // MEGORZES_ENGINE_FUGGOSEGORZO_H_
