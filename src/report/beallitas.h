// The choices of a report: its language, and whether it derives every
// preserved dependency too.
#ifndef MEGORZES_REPORT_BEALLITAS_H_
#define MEGORZES_REPORT_BEALLITAS_H_

namespace megorzes {

enum class jelentes_nyelv { magyar, angol };

struct elemzes_beallitas {
  jelentes_nyelv nyelv = jelentes_nyelv::magyar;
  bool lepesek = false;  // the derivation of every preserved dependency too
};

}  // namespace megorzes

#endif  // MEGORZES_REPORT_BEALLITAS_H_
