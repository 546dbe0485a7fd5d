#pragma once
// The host's progress bar while a report loops over the members of the model.

class CBaseModel;

/// Range of a report's progress bar: rafts + foundation beams + tie beams + strip footings
/// + 2 × isolated footings, at least 100 (pile caps and piles do not count).
int ReportProgressRange(const CBaseModel& model);

/// Shows the bar from 0 to the range while the object lives ("生成文本" or, in English reports and
/// under an English session, "Generate Text"); sets it full and restores the bar at Finish or destruction.
/// Call Finish after the last section and before the report file is closed.
class CReportProgress {
 public:
  CReportProgress(bool english, int range);
  ~CReportProgress();
  CReportProgress(const CReportProgress&) = delete;
  CReportProgress& operator=(const CReportProgress&) = delete;

  /// One member reported.
  static void Step();
  void Finish();
  int Range() const { return m_range; }

 private:
  int m_range;
  bool m_active = true;
};
