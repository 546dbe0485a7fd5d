#include "checks/AuditCheckSupport.h"

#include "JcAuditContext.h"

#include "hostapi/VezaHost.h"
#include "loads/JCLoadComb.h"
#include "model/JCBaseModel.h"
#include "model/SharedHelpers.h"
#include "readers/JCDataForAuditInterface.h"
#include "winapi/TextCodec.h"

namespace auditcheck {

void Log(const std::string& utf8) { QProcessUI_AddLogStr(Utf8ToWide(utf8).c_str()); }

double Limit(int index, double fallback) {
  JcAuditContext* ctx = JcAuditContext::Current();
  return ctx ? ctx->Settings().GetRealParam(index) : fallback;
}

double ConcreteFt(int grade) { return JCDataForAuditInterface::GetConcrete_ft(grade); }

double SteelFy(JCBaseModel* model, int grade) {
  float fy = 0.0f, fyc = 0.0f;
  GetRebarFy_GB(model, grade, fy, fyc);
  return fy;
}

int HaveQuake(JCBaseModel* model, int index) {
  if (!model || index < 0 || index >= model->m_LoadCombArray.GetSize() || !model->m_LoadCombArray[index]) return 0;
  return model->m_LoadCombArray[index]->HaveQuakeComb() ? 1 : 0;
}

}  // namespace auditcheck
