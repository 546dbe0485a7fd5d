/*
 * Carries the advanced parameters between the modeller's parameter model and the analysis record,
 * in both directions. One table ties each id to a field or an option bit, and import and export
 * both walk it. A shared wrapper finds the record of the current model, or makes a main model for
 * the length of the call and deletes it afterwards. An import also checks the ranges and saves the
 * record; an export does neither.
 */
#include "io/ParamExchange.h"

#include "model/JCParaModel.h"
#include "io/AnalysisArchives.h"
#include "model/CCalPara.h"
#include "io/ParamRanges.h"
#include "session/ProjectFiles.h"
#include "members/dais/DaisSettings.h"
#include "model/CBaseModel.h"
#include "winapi/FileApi.h"
#include "winapi/WinCrt.h"

// Keeps the exported functions visible outside the library even where the build hides symbols by
// default.
#define QEL_EXPORT __attribute__((visibility("default")))

namespace {

enum class Kind { Int, Double, Bool, Bit };
// IsOne acts only on export, where a field value of 2 goes out as 0, and NonZero only on import,
// where 2 comes in as 1. Negated turns the switch round both ways.
enum class Rule { Plain, IsOne, NonZero, Negated };

// A row sets only the member its kind uses. A null doubleField is allowed and stands for the
// three-pile tolerance; the other kinds use their member untested, so a row without it would break
// both directions.
struct Row {
  int id;
  Kind kind;
  int CCalPara::*intField = nullptr;
  double CCalPara::*doubleField = nullptr;
  int bit = -1;
  Rule rule = Rule::Plain;
};

Row I(int id, int CCalPara::*f) { return {id, Kind::Int, f}; }
Row D(int id, double CCalPara::*f) { return {id, Kind::Double, nullptr, f}; }
Row B(int id, int CCalPara::*f, Rule rule = Rule::Plain) { return {id, Kind::Bool, f, nullptr, -1, rule}; }
Row Bit(int id, int bit) { return {id, Kind::Bit, nullptr, nullptr, bit}; }
// Id 703 is the three-pile cap tolerance, kept outside the parameter record.
constexpr int kThreePileToleranceId = 703;

const Row kRows[] = {
    I(601, &CCalPara::nSupportLenMode), D(602, &CCalPara::dSupportLen), D(603, &CCalPara::dSupportSpanRatio),
    Bit(604, 6), B(605, &CCalPara::iWaterAndRenfang, Rule::IsOne), Bit(606, 5), Bit(607, 9), Bit(608, 7),
    Bit(609, 14), I(610, &CCalPara::nRfLoadType),
    Bit(651, 1), Bit(652, 8), Bit(653, 11), D(654, &CCalPara::dRsMinYyBot), D(655, &CCalPara::dLLTorsionModify),
    I(701, &CCalPara::iTwoPileDaisMethod), D(702, &CCalPara::dDaisLBRatio), {kThreePileToleranceId, Kind::Double},
    Bit(704, 16),
    Bit(751, 3), Bit(752, 13), D(753, &CCalPara::dCtrlLambda), D(754, &CCalPara::dWallRatioLB), Bit(755, 20),
    B(756, &CCalPara::bCombWallAsRect),
    B(801, &CCalPara::bNewMethodCalK), I(802, &CCalPara::nSettleIterMax), D(803, &CCalPara::dSettleIterTol),
    B(804, &CCalPara::bBaseUseSettleStiff, Rule::NonZero), B(805, &CCalPara::bNoMaxLayerThick, Rule::Negated),
    D(806, &CCalPara::dMaxLayerThick), B(807, &CCalPara::bMinCalDepth, Rule::NonZero),
    D(808, &CCalPara::dMinCalDepth), I(809, &CCalPara::iMultiLayerMethod), I(810, &CCalPara::iEqualActionMethod),
    B(811, &CCalPara::bAddForceMindlinCJ), Bit(812, 4), D(813, &CCalPara::dDeformRatio),
    D(814, &CCalPara::dStressRatio),
    D(851, &CCalPara::dAnchorYieldRatio), Bit(852, 2), D(853, &CCalPara::dPileImportant),
    D(854, &CCalPara::dSolidStiffReduce), Bit(855, 10), Bit(856, 12), I(857, &CCalPara::nRoundDigits),
};

using Id = JCParaModel::E_JCPARA;

// Values are taken over as they come, without range checks; the caller has to check the record
// afterwards.
void Import(const JCParaModel& m, CCalPara& p) {
  for (const Row& r : kRows) {
    const Id id = static_cast<Id>(r.id);
    switch (r.kind) {
      case Kind::Int: p.*r.intField = m.GetInt(id); break;
      case Kind::Double:
        if (r.doubleField != nullptr)
          p.*r.doubleField = m.GetDouble(id);
        else
          g_dThreePileTolerance = m.GetDouble(id);
        break;
      case Kind::Bool: {
        const int v = m.GetBool(id);
        p.*r.intField = r.rule == Rule::NonZero ? (v != 0 ? 1 : 0) : r.rule == Rule::Negated ? (v == 0 ? 1 : 0) : v;
        break;
      }
      case Kind::Bit:
        if (m.GetBool(id) != 0)
          p.nCalOption |= 1u << r.bit;
        else
          p.nCalOption &= ~(1u << r.bit);
        break;
    }
  }
}

void Export(const CCalPara& p, JCParaModel& m) {
  for (const Row& r : kRows) {
    const Id id = static_cast<Id>(r.id);
    switch (r.kind) {
      case Kind::Int: m.SetInt(id, p.*r.intField); break;
      case Kind::Double: m.SetDouble(id, r.doubleField != nullptr ? p.*r.doubleField : g_dThreePileTolerance); break;
      case Kind::Bool: {
        const int v = p.*r.intField;
        m.SetBool(id, r.rule == Rule::IsOne ? (v == 1 ? 1 : 0) : r.rule == Rule::Negated ? (v == 0 ? 1 : 0) : v);
        break;
      }
      case Kind::Bit: m.SetBool(id, static_cast<int>((p.nCalOption >> r.bit) & 1u)); break;
    }
  }
}

bool Exists(const CString& path) { return !path.IsEmpty() && _waccess(path, 0) != -1; }

// The parameter record of the current model, or of a main model made for the call from "jcdlg.pre"
// (copied from the project folder into the result folder when only the project holds it).
CCalPara* ReachParameters(bool& created) {
  created = false;
  if (g_pCurModel != nullptr) return g_pCurModel->m_pCalPara;
  CreateMainModel();
  if (g_pMainModel == nullptr) return nullptr;
  g_pCurModel = g_pMainModel;
  // Tells the caller that the model was made here and has to be deleted after use.
  created = true;
  CString result, project;
  GetResultPath(result);
  if (GetProjectPath(project) == 0) project = g_strProjectPath;  // no model open in the modeller
  if (!result.IsEmpty()) {
    const CString inResult = result + L"\\jcdlg.pre";
    const CString inProject = project + L"\\jcdlg.pre";
    // The file in the result folder goes before the project's. If neither exists, or the copy
    // fails, nothing is loaded and the record stays as the new model made it.
    if (Exists(inResult))
      LoadJcdlgPre();
    else if (!project.IsEmpty() && Exists(inProject) && CopyFileW(inProject, inResult, FALSE))
      LoadJcdlgPre();
  }
  return g_pCurModel->m_pCalPara;
}

template <class Fn>
int Exchange(JCParaModel* model, Fn fn) {
  // Tested before the record is reached, so a null model creates no main model and copies no file.
  if (model == nullptr) return 0;
  bool created = false;
  CCalPara* p = ReachParameters(created);
  const int done = p != nullptr ? fn(*model, *p) : 0;
  // The record goes with the model made for the call, so whatever has to last must be saved inside
  // fn.
  if (created) DeleteMainModel();
  return done;
}

}  // namespace

extern "C" {

QEL_EXPORT int ImportAdvPara(JCParaModel* model) {
  return Exchange(model, [](JCParaModel& m, CCalPara& p) {
    Import(m, p);
    // The check comes before saving, so the file gets the defaults in place of values out of
    // range.
    CheckAdvancedParams(p, g_dThreePileTolerance, CString(L"*.jcpar"));
    SaveJcdlgPre();
    return 1;
  });
}

QEL_EXPORT int ExportAdvPara(JCParaModel* model) {
  return Exchange(model, [](JCParaModel& m, CCalPara& p) {
    Export(p, m);
    return 1;
  });
}

}
