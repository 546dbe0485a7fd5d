#pragma once
// Interface through which the modelling side sizes column piers with the analysis model;
// the analysis plug-in implements it.
class kovJcModelInterface {
 public:
  virtual ~kovJcModelInterface() = default;
  /// 1 when the analysis model of the project is loaded, else a failure code.
  virtual int OpenModel() = 0;
  /// 0 no pier needed, 1 sized (four sizes written), 2 failure.
  virtual int CalcuColumnPier(int columnNo, int kind, int* size1, int* size2, int* size3, int* size4) = 0;
  /// Sizing limits (ratio, mm); returns 1.
  virtual int SetColumnPierPara(double ratioLimit, double maxSize1, double maxSize2, double maxHeight) = 0;
};
