/*
 * Sizes the host's progress bar from the member counts of a model and ties the bar to the life of
 * one object, with a static Step for the loops.
 */
#include "reports/ReportProgress.h"

#include <algorithm>

#include "framework/CommandFunc.h"
#include "hostapi/VezaHost.h"
#include "members/diliang/CDiliang.h"
#include "members/duji/CDuji.h"
#include "members/laliang/CLaliang.h"
#include "members/raft/CRaft.h"
#include "members/tiaoji/CTiaoji.h"
#include "model/CBaseModel.h"

int ReportProgressRange(const CBaseModel& model) {
  // Three rafts, ten beams and 20 isolated footings give 3 + 10 + 2 × 20 = 53, raised to 100
  // below.
  const int sum = static_cast<int>(model.m_aRaft.GetSize() + model.m_aDiliang.GetSize() + model.m_aLaliang.GetSize() +
                                   model.m_aTiaoji.GetSize() + 2 * model.m_aDuji.GetSize());
  return std::max(sum, 100);
}

// Under an English session the bar is English whatever the report's language.
CReportProgress::CReportProgress(bool english, int range) : m_range(range) {
  CommandFunc::InitProgressBar(english || QGetLanguageCode() == 1 ? L"Generate Text" : L"生成文本", 0, m_range);
  CommandFunc::SetProgressBarPos(0);
}

CReportProgress::~CReportProgress() { Finish(); }

void CReportProgress::Step() { CommandFunc::OffsetProgressBar(1); }

void CReportProgress::Finish() {
  // After an explicit Finish the destructor calls here again; the flag keeps it from restoring the
  // bar twice.
  if (!m_active) return;
  m_active = false;
  CommandFunc::SetProgressBarPos(m_range);
  CommandFunc::RestoreProgressBar();
}
