// How a run of the program ended: success, or the one failure that stopped
// it. Only the edge of the program (futtat) turns a value into a console
// message and an exit status, from one table.
#ifndef MEGORZES_PROGRAM_ALLAPOT_H_
#define MEGORZES_PROGRAM_ALLAPOT_H_

namespace megorzes {

enum class allapot {
  rendben,            // the output file is complete
  rossz_parameterek,  // not exactly two file names on the command line
  input_hiba,         // the input cannot be opened or read
  output_megnyitas,   // the output file cannot be opened (created or truncated)
  output_iras,        // a write, the flush or the close of the output failed
  memoria_elfogyott,  // memory (or an index's capacity) ran out
  belso_hiba,         // a check of the program's own invariants failed; the last value
};

}  // namespace megorzes

#endif  // MEGORZES_PROGRAM_ALLAPOT_H_
