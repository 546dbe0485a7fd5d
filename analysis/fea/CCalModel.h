#pragma once
/// Calculation model of the engine-input writers.
class CCalModel {
 public:
  CCalModel() = default;
  CCalModel(const CCalModel&) = delete;
  CCalModel& operator=(const CCalModel&) = delete;
  virtual ~CCalModel();
};

/// The calculation model of the current run; may be null.
extern CCalModel* g_pCalModel;
