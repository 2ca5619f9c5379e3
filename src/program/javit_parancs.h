// megorzes-feladat grade: grades a class's answer files against a folder of
// exercises. argv[0] is "grade". Returns the process's exit status.
#ifndef MEGORZES_PROGRAM_JAVIT_PARANCS_H_
#define MEGORZES_PROGRAM_JAVIT_PARANCS_H_

namespace megorzes {

int javit_parancs(int argc, const char* const* argv);

}  // namespace megorzes

#endif  // MEGORZES_PROGRAM_JAVIT_PARANCS_H_
