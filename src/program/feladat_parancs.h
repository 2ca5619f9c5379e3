// megorzes-feladat's generating command: reads its options, makes the
// exercises and writes their files. Returns the process's exit status.
#ifndef MEGORZES_PROGRAM_FELADAT_PARANCS_H_
#define MEGORZES_PROGRAM_FELADAT_PARANCS_H_

namespace megorzes {

int feladat_parancs(int argc, const char* const* argv);

}  // namespace megorzes

#endif  // MEGORZES_PROGRAM_FELADAT_PARANCS_H_
