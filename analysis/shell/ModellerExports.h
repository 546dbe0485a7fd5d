#pragma once
// Functions the modelling plug-in finds by name in the analysis plug-in: the model builder for
// column-pier sizing and the load database of its load dialogs. The caller owns every buffer.
#include "classlib/CString.h"
#include "framework/kovJcModelInterface.h"

/// Model builder handed to the modelling plug-in; works on the current analysis model.
class impJcModelInterface : public kovJcModelInterface {
 public:
  ~impJcModelInterface() override = default;
  /// 1 loaded; -99 no project folder; -100 no model; else the failing code of the saved-analysis read.
  int OpenModel() override;
  /// 0 no pier needed; 1 sized (length, width, height, end height or slope written); 2 failure.
  int CalcuColumnPier(int columnNo, int kind, int* size1, int* size2, int* size3, int* size4) override;
  int SetColumnPierPara(double ratioLimit, double maxSize1, double maxSize2, double maxHeight) override;
};

/// The one model builder; null until the first GetJcModelBuilder.
extern impJcModelInterface* g_pModelBuilder;

#define QEL_MODELLER_EXPORT __attribute__((visibility("default")))

extern "C" {
QEL_MODELLER_EXPORT int OpenJcModelBase();
QEL_MODELLER_EXPORT void CloseJcModelBase();
QEL_MODELLER_EXPORT kovJcModelInterface* GetJcModelBuilder(kovJcModelInterface** out);
QEL_MODELLER_EXPORT void ReleaseJcModelBuilder();

QEL_MODELLER_EXPORT int OpenLoadDB();
QEL_MODELLER_EXPORT int CloseLoadDB();
/// Room the callers give GetLoadName: the list stops after this many entries.
inline constexpr int kLoadNameCapacity = 1100;
/// One entry per offered load case (kind 0) and combination (kind 1 to 3); index = list position.
QEL_MODELLER_EXPORT int GetLoadName(CString* names, int* kinds, int* indexes, int* count);
/// Set 0 load case, 1 combination: positions and Qx, Qy, N, Mx, My per load (5 values each).
QEL_MODELLER_EXPORT int GetPointLoad(int set, int index, int* count, double* x, double* y, double* angle,
                                     double* values);
QEL_MODELLER_EXPORT int GetLineLoad(int set, int index, int* count, double* x1, double* y1, double* x2, double* y2,
                                    double* values);
QEL_MODELLER_EXPORT int bPMLoadCase(int index);
QEL_MODELLER_EXPORT void SetFileChange();
QEL_MODELLER_EXPORT void CleanBaseModel();
QEL_MODELLER_EXPORT void DeleteAllResultFile();
}
