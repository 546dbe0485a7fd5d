// Turning a cap definition's outlines back to their normal orientation with the modelling plug-in's
// outline classification.
#include <cmath>
#include <cstdint>
#include <vector>

#include "framework/CommandFunc.h"
#include "members/JCDaisDef.h"
#include "members/dais/CDais.h"
#include "winapi/Module.h"
#include "winapi/WinUser.h"
#include "hostapi/VezaHost.h"

namespace {

constexpr int kDaisRotateMaxPoints = 2048;

// The outline without vertices repeating their predecessor (approximate tolerance).
gePolygon2d DaisRotatePurged(const gePolygon2d& poly) {
  gePolygon2d p(poly);
  p.Purge(xTol::kTolApprox);
  return p;
}

}  // namespace

int CDaisDef::NeedRotate() const { return IsDaisOutlineAskew(DaisRotatePurged(m_aStep[0])); }

void CDaisDef::RotateToNormal(double& angle1, double& angle2, int& shape) {
  if (m_aStep[0].NumVerts() == 4 && NeedRotate() == 0) {
    angle1 = angle2 = 0.0;
    return;
  }
  HMODULE lib = LoadLibraryW(L"dravo.dll");
  if (lib == nullptr) {
    AfxMessageBox(QGetLanguageCode() == 1 ? L"dravo.dll could not be loaded" : L"加载dravo.dll失败", MB_OKCANCEL);
    return;
  }
  angle1 = angle2 = 0.0;
  int64_t code = -1;
  auto fn = ProcAs<DaisPolygonInfoFn>(GetProcAddress(lib, "GetDaisPolygonInfo"));
  if (fn != nullptr && ns < 0) {
    if (m_aStep[0].NumVerts() > kDaisRotateMaxPoints || m_aStep[1].NumVerts() > kDaisRotateMaxPoints) {
      // Outlines beyond the work buffer stay unturned.
      CString text;
      text.Format(L"承台%d的轮廓点数超过%d，未转到正常方向", m_nId + 1, kDaisRotateMaxPoints);
      CommandFunc::RefPrint(text.GetString(), 1);
      FreeLibrary(lib);
      return;
    }
    angle1 = TurnDaisOutlineToNormal(fn, m_aStep[0], code);
    angle2 = TurnDaisOutlineToNormal(fn, m_aStep[1], code);
    shape = static_cast<int>(code);
  }
  FreeLibrary(lib);
}
