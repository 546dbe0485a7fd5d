// Cap pass of the result drawing.
#include <memory>

#include "codes/AlgCode_5_5_9.h"
#include "drawing/CZiziRedave.h"
#include "hostapi/VezaHost.h"
#include "members/dais/CDais.h"
#include "model/CBaseModel.h"
#include "shell/CBasePrinter.h"

namespace {

// Installs a table as the process-wide one for a scope; the one held before comes back at its end.
class DaisPassTable {
 public:
  explicit DaisPassTable(std::unique_ptr<AlgCode_5_5_9> table) : m_held(g_pCode559), m_own(std::move(table)) {
    if (m_own) g_pCode559 = m_own.get();
  }
  ~DaisPassTable() {
    if (m_own) g_pCode559 = m_held;
  }
  DaisPassTable(const DaisPassTable&) = delete;
  DaisPassTable& operator=(const DaisPassTable&) = delete;

 private:
  AlgCode_5_5_9* m_held;
  std::unique_ptr<AlgCode_5_5_9> m_own;
};

}  // namespace

void CZiziRedave::DrawCaps() {
  if (g_pCurModel == nullptr) return;
  // The settlement label (503) reads the JGJ 94 Appendix E table, loaded once for the pass.
  const DaisPassTable table(printer->nDrawKind == 503 ? std::make_unique<AlgCode_5_5_9>() : nullptr);
  for (const CDais* d : g_pCurModel->m_aDais) {
    QProcessUI_StepIt();
    if (d != nullptr) d->Draw(this);
  }
}
