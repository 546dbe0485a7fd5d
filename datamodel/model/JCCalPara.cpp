#include "model/JCCalPara.h"

#include <algorithm>
#include <cmath>

#include "model/SharedHelpers.h"

JCCalPara::JCCalPara() {
  for (int i = 0; i < 8; ++i) dKL[i] = dKY[i] = GetRebarFyDesign(i + 1);
  for (int i = 0; i < 14; ++i) GetRebarFykDefault(i + 1, dKL_k[i], dKY_k[i]);
}

JCCalPara::~JCCalPara() = default;

double JCCalPara::GetPletePJWith() const { return std::max(Grid_Len * 1000.0, 1000.0); }

double JCCalPara::GetColumnMomentCoff() const {
  switch (nColuMxMy_Blp) {
    case 1: return 1.2;
    case 2: return 1.3;
    case 3: return 1.5;
    case 4: return 1.7;
    default: return 1.0;
  }
}

int JCCalPara::ConsiderPileImportantCoef() const { return std::fabs(m_dPileImportance - 1.0) > 1e-6 ? 1 : 0; }

int JCCalPara::bHasDeepBeam() const { return nWALL_MODEL == 1 && std::fabs(fDEEP_BEAMH) > 1e-6 ? 1 : 0; }

double JCCalPara::GetMinAsRenFang(int grade) {
  if (grade < 35.01) return 0.0025;
  if (grade < 55.01) return 0.003;
  return 0.0035;
}

double JCCalPara::GetMinAsRenFang_Duji() const { return std::max(GetMinAsRenFang(nBetonLevel0), MINGJ0); }
double JCCalPara::GetMinAsRenFang_Dais() const { return std::max(GetMinAsRenFang(nBetonLevel1), MINGJ1); }
