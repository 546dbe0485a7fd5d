#pragma once
/// Modeless analysis-warning window; deleting it destroys its window.
class CdlgFeaWarning {
 public:
  CdlgFeaWarning() = default;
  CdlgFeaWarning(const CdlgFeaWarning&) = delete;
  CdlgFeaWarning& operator=(const CdlgFeaWarning&) = delete;
  virtual ~CdlgFeaWarning();
};
