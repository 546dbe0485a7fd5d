// Load choice, load cases and load combinations of the model database.
#include <algorithm>
#include <array>
#include <cmath>

#include "model/CurCalPara.h"
#include "common/ComFunc.h"
#include "dao/zorDAODatabase.h"
#include "hostapi/VezaHost.h"
#include "io/CBaseReader.h"
#include "model/CCalPara.h"
#include "io/DbRows.h"
#include "model/CBaseModel.h"
#include "model/CLoad.h"
#include "model/CLineLoad.h"
#include "model/CLoadComb.h"
#include "model/CPointLoad.h"
#include "model/CResult.h"

using dbrows::Rows;

namespace {

// Sizes the coefficient arrays of ReadCombinationRows. With the standard cases the positions run 0
// to 13, 14 to 21 for cranes and 22 to 71 for user cases, and the offsets used there depend on
// that split.
constexpr int kTerms = 72;  // 14 standard, 8 crane and 50 user-defined cases

int English() { return QGetLanguageCode() == 1 ? 1 : 0; }

// Without parameters or a data source the answer is 0, which keeps ReadLoads away from the case
// table.
int IsNotLoadCombByJC() {
  const CCalPara* p = g_pCurModel->m_pCalPara;
  return p != nullptr && p->m_pDataSource.get() != nullptr ? p->m_pDataSource->IsNotLoadCombByJC() : 0;
}

// The version compared after widening to double.
double Version() { return static_cast<double>(g_fDbVersion); }

// The case belongs to no list yet; the caller adds it to m_aLoad.
CLoad* NewCase(int number, int type, const CString& name) {
  CLoad* l = new CLoad();
  l->nNumber = number;
  l->nSet = 0;
  l->nType = type;
  l->strName = name;
  return l;
}

// The name the superstructure's loads file gives a case left without one: its kind's Chinese name, by the
// case's code in that file; null for other codes.
const wchar_t* UnnamedUpperCaseName(int caseNo) {
  switch (caseNo) {
    case 100: return L"恒载";
    case 101: return L"活载";
    case 41: return L"X向风";
    case 51: return L"Y向风";
    case 1: return L"X向地震";
    case 21: return L"Y向地震";
    case 104: return L"竖向地震";
    case 105: return L"人防";
    default: return nullptr;
  }
}

// A temporary result supplies the name, so that load cases and results are named by the same rule.
CString TypeName(int type) {
  CResult r;
  r.nSet = 0;
  r.nType = type;
  return r.GetTypeName(English());
}

// Appends count cases of types firstType.. with numbers from the list's end, and their entries.
void AppendTypedCases(CBaseModel& m, int firstType, int count) {
  // The arrays hold 14 entries, so count must not exceed that; callers pass 14 and 8. On an empty
  // list, types 101 to 114 get the numbers 0 to 13, and a following call for cranes gives 201 to
  // 208 the numbers 14 to 21.
  std::array<int, 14> numbers{}, types{};
  for (int i = 0; i < count; ++i) {
    numbers[i] = static_cast<int>(m.m_aLoad.GetSize());
    types[i] = firstType + i;
    m.m_aLoad.Add(NewCase(numbers[i], types[i], TypeName(types[i])));
  }
  m.AddCaseResults(numbers.data(), types.data(), count);
}

int FindType(const int* types, int count, int type) {
  for (int i = 0; i < count; ++i)
    if (types[i] == type) return i;
  return -1;
}

// Moves the coefficient of one case type to another (the first keeps 0).
void MoveCoff(double* coff, const int* types, int count, int from, int to) {
  // Both positions are looked up before anything is written, so a missing type leaves the
  // coefficients as they were. The target's former value is replaced, not added to.
  const int a = FindType(types, count, from), b = FindType(types, count, to);
  if (a < 0 || b < 0) return;
  coff[b] = coff[a];
  coff[a] = 0.0;
}

// A type that is not among the cases is ignored.
void SetCoff(double* coff, const int* types, int count, int type, double value) {
  const int i = FindType(types, count, type);
  if (i >= 0) coff[i] = value;
}

// Cases the superstructure delivers: dead to civil defence, the dead case without self weight and
// soil (a copy of the dead case), cranes and user cases; the plan loads (109, 110, 114) are the
// foundation model's own.
bool SuperstructureKind(int type) {
  return (type >= 101 && type <= 108) || type == 113 || (type >= 201 && type <= 208) || (type >= 500 && type <= 510);
}

// The comparison with 0 is exact, so even a tiny component counts as a load. Null entries are
// skipped, and an empty list gives false.
template <class L>
bool AnyNonzero(const L& list) {
  for (const auto* p : list)
    if (p != nullptr && (p->dN != 0.0 || p->dMx != 0.0 || p->dMy != 0.0 || p->dQx != 0.0 || p->dQy != 0.0)) return true;
  return false;
}

bool CarriesLoad(const CLoad& l) {
  return AnyNonzero(l.m_aPointLoad1) || AnyNonzero(l.m_aPointLoad2) || AnyNonzero(l.m_aLineLoad1) ||
         AnyNonzero(l.m_aLineLoad2);
}

// Combinations that leave out every superstructure case of a building that has superstructure loads
// (combinations generated from a read that failed) would design the foundation for its own weight
// alone: the combinations are refused and the pass fails.
void RefuseCombinationsWithoutSuperstructure(const CBaseModel& m) {
  // The combinations are accepted if there are none, if no superstructure case carries a load, or
  // if a single one of them has a nonzero superstructure coefficient. Otherwise a failure is
  // counted; the list itself is not emptied here.
  if (m.m_aLoadComb.GetSize() == 0) return;
  bool loaded = false;
  for (const CLoad* l : m.m_aLoad)
    if (l != nullptr && l->nSet == 0 && SuperstructureKind(l->nType) && CarriesLoad(*l)) loaded = true;
  if (!loaded) return;
  for (const CLoadComb* c : m.m_aLoadComb) {
    if (c == nullptr) continue;
    for (INT_PTR i = 0; i < c->arrCoff.GetSize() && i < c->arrLoadType.GetSize(); ++i)
      if (c->arrCoff[i] != 0.0 && SuperstructureKind(c->arrLoadType[i])) return;
  }
  dbrows::Message(dbrows::InLanguage(
      L"模型数据库表\"LoadZhuHe\"的荷载组合中没有上部结构的荷载工况，而上部结构有荷载：荷载组合未读取，请重新生成荷载组合",
      L"the load combinations of model database table \"LoadZhuHe\" hold no superstructure load case while the "
      L"superstructure has loads: the combinations not read; generate them again"));
  dbrows::CountFailure();
}

}  // namespace

// The order is fixed. The choice flags decide which cases exist, the cases must exist before the
// combinations refer to them by position, and the transfers and copies need the loads in place.
// The refusal comes last because it looks at loads and combinations together.
void CBaseReader::ReadLoads(zorDAODatabase& db) {
  if (g_pCurModel == nullptr) return;
  const int d = IsNotLoadCombByJC();
  ReadLoadChoice(db);
  const double v = Version();
  // A float 2.05 widens to about 2.04999995, so version 2.05 itself takes this branch and also
  // fails the "greater than 2.05" test below. The case table needs version 2.9 or later as well as
  // a nonzero d.
  if (v < 2.05)
    ReadLoadCombV1(db);
  else if (v < 2.9)
    ReadLoadCombV2(db);
  else if (d != 0)
    ReadLoadCombWithCaseTable(db);
  else
    ReadLoadCombV3(db);
  // The limit differs from the one above: a version from 2.9 to below 3.0 with a nonzero d uses
  // the case table, but still the older load tables.
  if (g_fDbVersion >= 3.0f && d != 0) {
    ReadPointLoadsV2(db);
    ReadLineLoadsV2(db);
  } else {
    ReadPointLoads(db);
    ReadLineLoads(db);
    ReadCranePointLoads(db);
    if (v > 2.05) {
      ReadCraneLineLoads(db);
      // A float 2.7 widens to slightly more than 2.7, so version 2.7 already takes the Ex readers.
      if (v > 2.7) {
        ReadUserPointLoadsEx(db);
        ReadUserLineLoadsEx(db);
      } else {
        ReadUserPointLoads(db);
        ReadUserLineLoads(db);
      }
    }
  }
  TransferNodeLoadsToColumns();
  CopyPlanLineLoads();
  CopyDeadToNoWeightCase();
  CopyPlanDeadToNoWeightCase();
  MovePlanLoadsToColumnCentroid();
  RefuseCombinationsWithoutSuperstructure(*g_pCurModel);
}

void CBaseReader::ReadLoadChoice(zorDAODatabase& db) {
  CCalPara* p = g_pCurModel->m_pCalPara;
  if (p == nullptr) return;
  // A row's meaning is its place in the group: the first six set bits 0 to 5, and the seventh,
  // expected above version 2.05, sets 0x80. A marked sixth row gives 0x20, which switches on the
  // crane cases. Bit 0x40 is skipped because the water switch below sets it. Further groups are
  // merged in, and no bit is cleared.
  const int group = Version() > 2.05 ? 7 : 6;
  Rows rs(db, dbrows::Plain(L"Load_Chose"), L"Load_Chose");
  while (!rs.Eof()) {
    for (int k = 0; k < group && !rs.Eof(); ++k, rs.Next())
      if (rs.Int(L"nMark_Load_Chose") == 1) p->nLoadKindFlags |= k < 6 ? 1 << k : 0x80;
  }
  if (p->IF_WATERK == 1) p->nLoadKindFlags |= 0x40;
}

// Returns the number of user cases, which the combination readers need. The sequence of standard,
// crane and user cases fixes the positions to which the coefficient columns are mapped, and each
// case gets a result entry at the same position.
int CBaseReader::AppendStandardCases(zorDAODatabase& db, int withUser) {
  CBaseModel& m = *g_pCurModel;
  const int flags = CurCalPara().nLoadKindFlags;
  AppendTypedCases(m, 101, 14);
  if (flags & 0x20) AppendTypedCases(m, 201, 8);
  int users = 0;
  if (withUser && (flags & 0x80)) {
    for (Rows rs(db, dbrows::Plain(L"ZiDingYi_Name"), L"ZiDingYi_Name"); !rs.Eof(); rs.Next(), ++users) {
      const int number = static_cast<int>(m.m_aLoad.GetSize());
      // The stored value is an offset, so 3 becomes type 503.
      const int type = 500 + rs.Int(L"nType");
      const CString name = rs.Str(L"cName");
      m.m_aLoad.Add(NewCase(number, type, name));
      CResult* r = new CResult();
      r->nNumber = number;
      r->nSet = 0;
      r->nType = type;
      r->strName = name;
      m.m_aCaseResult.Add(r);
    }
  }
  m.UpdateMainCaseCount();
  return users;
}

void CBaseReader::BuildStandardCases(zorDAODatabase& db) { AppendStandardCases(db, 1); }

// User cases are left out of this layout, hence the zero in both calls.
void CBaseReader::ReadLoadCombV1(zorDAODatabase& db) {
  AppendStandardCases(db, 0);
  ReadCombinationRows(db, 1, 0);
}

// The inner call is an argument and so finishes first: the cases are in place before a combination
// row is read, and their user count is passed on.
void CBaseReader::ReadLoadCombV2(zorDAODatabase& db) { ReadCombinationRows(db, 2, AppendStandardCases(db, 1)); }

void CBaseReader::ReadLoadCombV3(zorDAODatabase& db) { ReadCombinationRows(db, 3, AppendStandardCases(db, 1)); }

void CBaseReader::ReadLoadCombWithCaseTable(zorDAODatabase& db) {
  ReadCaseTable(db);
  ReadCombinationRows(db, 4, 0);
}

void CBaseReader::ReadCaseTable(zorDAODatabase& db) {
  // Any answer other than 0 makes the standard cases stand in for the case table.
  if (db.CheckField(L"LoadV2_LoadCase", L"nID") != 0)
    BuildStandardCases(db);
  else
    ReadLoadCaseTable(db);
}

void CBaseReader::ReadLoadCaseTable(zorDAODatabase& db) {
  CBaseModel& m = *g_pCurModel;
  int r = 0;
  for (Rows rs(db, dbrows::Ordered(L"LoadV2_LoadCase"), L"LoadV2_LoadCase"); !rs.Eof(); rs.Next(), ++r) {
    const int caseNo = rs.Int(L"nLDCaseOld");
    const int t = MapUpperLoadType(rs.Int(L"nLDKind"), caseNo);
    CString name = rs.Str(L"strName");
    // A case the loads file left unnamed carries its kind's Chinese name: in English the kind's own.
    const wchar_t* unnamed = UnnamedUpperCaseName(caseNo);
    if (English() != 0 && t < 500 && unnamed != nullptr && name == unnamed) name = TypeName(t);
    CLoad* l = NewCase(r, t, name);
    l->nSource = t < 500 ? caseNo : 0;
    l->nRowId = rs.Int(L"nID");
    m.m_aLoad.Add(l);
    m.m_aCaseResult.Add(static_cast<CResult*>(new CResult(*l)));
  }
  m.UpdateMainCaseCount();
  // The foundation's own cases 109 to 114 go between the main cases and the rest. With 8 main and
  // 3 further cases they take positions 8 to 13, and the others move from 8 to 10 up to 14 to 16.
  // The count is taken before the insertion, and reader 4 maps its columns from the main case
  // count too.
  const int b = m.m_nMainCaseCount;
  for (int i = 0; i < 6; ++i) {
    const int type = 109 + i;
    CLoad* l = NewCase(b + i, type, TypeName(type));
    if (type == 109 || type == 110) l->nRowId = b + i;
    m.m_aLoad.InsertAt(b + i, l);
    m.m_aCaseResult.InsertAt(b + i, static_cast<CResult*>(new CResult(*l)));
  }
  // The insertion shifted these entries but not their stored numbers; adding 6 makes number and
  // position agree again.
  for (INT_PTR i = b + 6; i < m.m_aLoad.GetSize(); ++i) {
    m.m_aLoad[i]->nNumber += 6;
    m.m_aCaseResult[i]->nNumber += 6;
  }
}

// Readers 1 to 3 work on the standard cases, reader 4 on the case table. For each row the columns
// are mapped to case positions, the list columns are added and the crane gap is closed. Water and
// weight are applied after that, because they replace what the columns gave.
void CBaseReader::ReadCombinationRows(zorDAODatabase& db, int reader, int users) {
  CBaseModel& m = *g_pCurModel;
  const CCalPara& p = CurCalPara();
  const bool crane = (p.nLoadKindFlags & 0x20) != 0;
  const bool user = users > 0;
  const int caseCount = static_cast<int>(std::min<INT_PTR>(m.m_aCaseResult.GetSize(), kTerms));
  const int b = m.m_nMainCaseCount;
  int terms = 0;
  // The fixed arrays are later cut to this length: with cranes and 3 user cases, readers 2 and 3
  // keep 14 + 8 + 3 = 25 terms.
  switch (reader) {
    case 1: terms = crane ? 22 : 14; break;
    case 4: terms = static_cast<int>(m.m_aLoad.GetSize()); break;
    default: terms = 14 + (crane ? 8 : 0) + (user ? users : 0); break;
  }
  const int columns = reader == 1 ? 18 : 38;
  int n = 0;
  int row = 0;
  for (Rows rs(db, dbrows::Ordered(L"LoadZhuHe"), L"LoadZhuHe"); !rs.Eof(); rs.Next(), ++row) {
    CLoadComb* c = new CLoadComb();
    c->nIndex = row;
    m.m_aLoadComb.Add(c);
    // Stored 0 and 3 both become type 3, while 1 and 2 change places. An unknown value becomes 1
    // for the case table and -1 otherwise.
    switch (rs.Int(L"nType")) {
      case 0:
      case 3: c->nType = 3; break;
      case 1: c->nType = 2; break;
      case 2: c->nType = 1; break;
      default: c->nType = reader == 4 ? 1 : -1; break;
    }
    int types[kTerms] = {};
    double coff[kTerms] = {};
    for (int i = 0; i < caseCount; ++i) types[i] = m.m_aCaseResult[i]->nType;
    // Reader 4 has columns for the main cases and 109 and 110, but none for 111 to 114: with 8
    // main cases column 9 stays at 9 and column 10 goes to 14. For readers 2 and 3, columns 10 to
    // 17 are cranes at 14 to 21 and 18 to 37 are user cases at 22 to 41; columns of an absent
    // group are dropped.
    for (int k = 0; k < columns; ++k) {
      int pos = -1;
      if (reader == 4)
        pos = k <= b + 1 ? k : k + 4;
      else if (k <= 9)
        pos = k;
      else if (reader == 1)
        pos = crane ? k + 4 : k;
      else if (k <= 17)
        pos = crane ? k + 4 : -1;
      else
        pos = user ? k + 4 : -1;
      if (pos < 0 || pos >= kTerms) continue;
      // Two factors and a sign: 1.3, 0.7 and -1 give -0.91.
      coff[pos] = rs.Dbl(Rows::Name(L"XiShu_1_", k)) * rs.Dbl(Rows::Name(L"XiShu_2_", k)) *
                  rs.Int(Rows::Name(L"nFuHao", k));
    }
    // The numbered columns reach no further than position 41. Later cases are kept in three
    // comma-separated lists that are read in step and fill 42 to 71; the shortest list and the
    // limit of 30 decide how many count.
    if ((reader == 3 && users > 20) || (reader == 4 && m.m_aLoad.GetSize() > 42)) {
      CStringArray a1, a2, a3;
      ReadTxt::GetAllSubString(rs.Str(L"XiShu_1_Array"), L',', a1);
      ReadTxt::GetAllSubString(rs.Str(L"XiShu_2_Array"), L',', a2);
      ReadTxt::GetAllSubString(rs.Str(L"nFuHao_Array"), L',', a3);
      const INT_PTR items = std::min({a1.GetSize(), a2.GetSize(), a3.GetSize(), static_cast<INT_PTR>(30)});
      for (INT_PTR j = 0; j < items; ++j)
        coff[42 + j] = dbrows::TextToDouble(a1[j]) * dbrows::TextToDouble(a2[j]) *
                       static_cast<int>(dbrows::TextToDouble(a3[j]));
    }
    // Without cranes the user cases directly follow the 14 standard ones, but the mapping above
    // left a gap of 8 for cranes. Positions 22 to 71 move to 14 to 63 and the last 8 are cleared.
    // Without this, the cut to the number of terms would drop user coefficients.
    if ((reader == 2 || reader == 3) && user && !crane) {
      std::copy(coff + 22, coff + kTerms, coff + 14);
      std::fill(coff + kTerms - 8, coff + kTerms, 0.0);
    }
    // The water coefficient replaces what the columns gave for case 111 or 112; other values of
    // nWaterGK change nothing.
    const int water = rs.Int(L"nWaterGK");
    if (water == 1) SetCoff(coff, types, caseCount, 111, rs.Dbl(L"dWaterXS"));
    if (water == 2) SetCoff(coff, types, caseCount, 112, rs.Dbl(L"dWaterXS"));
    // Placed after the water step so that it also clears a coefficient set there.
    if (reader == 1 && c->nType == 3) SetCoff(coff, types, caseCount, 112, 0.0);
    // These combinations use the dead cases without self weight: the coefficient of 101 goes to
    // 113 and that of the plan load 109 to 114, leaving 0 behind.
    if (c->nType == 1 && p.nLoadSplitOption == 0) {
      MoveCoff(coff, types, caseCount, 101, 113);
      MoveCoff(coff, types, caseCount, 109, 114);
    }
    const int size = std::min(terms, kTerms);
    c->arrCoff.SetSize(size);
    c->arrLoadType.SetSize(size);
    for (int i = 0; i < size; ++i) {
      c->arrCoff[i] = coff[i];
      c->arrLoadType[i] = types[i];
    }
    if (rs.Int(L"nLinearity") == 0 && p.CALMETHOD != 0) c->nIndexNonL = n++;
    // The number just taken is handed back so that the next combination can use it. The test for
    // -1 keeps the counter from dropping when none was taken.
    if (reader != 1 && p.rfdb == 0 && c->IsHasRenfang() && c->nIndexNonL != -1) {
      c->nIndexNonL = -1;
      --n;
    }
    if (c->nType == 3) {
      if (p.nIterationCalMod == 1 && p.CALMETHOD != 0) c->nIndexNonL = n;
      ++n;
    }
  }
  // Needs the finished coefficients and so follows the loop. The loads and results of combinations
  // are added only if at least one row was read.
  AddStageAndSlabTerms();
  if (row > 0) {
    m.AddCombLoads();
    m.AddCombResults();
  }
}

// Copies coefficients of ordinary cases into separate terms, 301 to 304 with post-cast strips and
// 401 to 405 when IsHasFsb holds. The strips have to be read before the loads, or the first group
// is missing.
void CBaseReader::AddStageAndSlabTerms() {
  CBaseModel& m = *g_pCurModel;
  const bool hjd = m.m_aRaftHjd.GetSize() > 0, fsb = m.IsHasFsb();
  for (CLoadComb* c : m.m_aLoadComb) {
    if (hjd) {
      c->arrHjdLoadType.SetSize(4);
      c->arrHjdCoff.SetSize(4);
      for (int i = 0; i < 4; ++i) {
        c->arrHjdLoadType[i] = 301 + i;
        c->arrHjdCoff[i] = 0.0;
      }
    }
    if (fsb) {
      c->arrFsbLoadType.SetSize(5);
      c->arrFsbCoff.SetSize(5);
      for (int i = 0; i < 5; ++i) {
        c->arrFsbLoadType[i] = 401 + i;
        c->arrFsbCoff[i] = 0.0;
      }
    }
    for (INT_PTR i = 0; i < c->arrCoff.GetSize(); ++i) {
      const double k = c->arrCoff[i];
      // Zero, tiny and negative coefficients are passed over, and the additional terms stay at 0.
      if (k < 0.001) continue;
      const int t = c->arrLoadType[i];
      if (hjd) {
        // A coefficient of 1.3 on type 113 lands in entry 2, which is type 303.
        const int e = t == 101 ? 0 : t == 109 ? 1 : t == 113 ? 2 : t == 114 ? 3 : -1;
        if (e >= 0) c->arrHjdCoff[e] = k;
      }
      if (fsb) {
        int e = -1;
        // The four dead types share one entry, and the value is assigned, not summed, so the last
        // of them in the list stays. A type without a branch, such as 103, is left out.
        if (t == 101 || t == 109 || t == 113 || t == 114) e = 0;
        else if (t == 102 || t == 110) e = 1;
        else if (t == 111) e = 2;
        else if (t == 112) e = 3;
        else if (t == 108) e = 4;
        if (e >= 0) c->arrFsbCoff[e] = k;
      }
    }
  }
}
