// Column piers sized against punching, merged into a few kinds and stored in the model database.
#include "model/ColumnPiers.h"

#include <algorithm>
#include <vector>

#include "dao/zorDAODatabase.h"
#include "session/ProjectFiles.h"
#include "members/dais/CDais.h"
#include "model/CPunchMember.h"
#include "model/CBaseModel.h"
#include "model/CColumn.h"
#include "model/CColumnDef.h"
#include "model/CColumnPierDef.h"
#include "model/CZivNode.h"
#include "model/MarkArrays.h"
#include "model/ScratchPools.h"
#include "shell/ColumnPierStore.h"
#include "shell/PierLimits.h"
#include "winapi/WinCrt.h"
#include "review/CurPunchInput.h"

namespace {

constexpr double kEps = 1e-6;
// Ratio reported for a cap that is not checked, high enough to pass an ordinary ratio limit, so
// that no pier is sized there.
constexpr double kNoCheck = 50.0;
// A group ratio above this means the upper pier is larger than needed and its plan size is taken
// back.
constexpr double kBackOffRatio = 1.2;

void ResetMarks() {
  ClearFeaPointMarks();
  ClearFeaPlateMarks();
  InitNodeMarks();
  InitColumnMarks();
  ClearWallMarks();
  ClearPileMarks();
}

void PrepareWorkspaces() {
  ResetPunchWorkspace();
  ResetZivScratchPools();
  ResetMarks();
}

// Bearer ids 10000 to 19999 stand for caps, and the cap's index is the id less 10000: 10012 is cap
// 12. Kinds 3 to 5 are the ones left unchecked.
bool IsNoCheckCap(int bearId) {
  if (bearId < 10000 || bearId > 19999) return false;
  const CDais* cap = g_pCurModel->m_aDais.GetAt(bearId - 10000);
  return cap->m_nKind >= 3 && cap->m_nKind <= 5;
}

bool OverSize(int x, int y) { return x > g_dPierMaxSize1 + kEps || y > g_dPierMaxSize2 + kEps; }

// Trial definition appended to the model with the column on it; both restored on every exit.
class TrialPier {
 public:
  TrialPier(CColumn& column, CColumnPierDef& def, int kind) : m_column(column), m_def(def) {
    m_oldPier = column.m_nPier;
    m_oldCase = column.m_nPierPunch;
    def.kind = kind;
    // The size before Add is the index the definition is about to get, and m_nPier refers to
    // definitions by that index.
    def.m_nID = static_cast<int>(g_pCurModel->m_aColumnPierDef.GetSize());
    g_pCurModel->m_aColumnPierDef.Add(&def);
    column.m_nPier = def.m_nID;
    column.m_nPierPunch = kind;
  }
  // The list holds the address of the caller's definition, so it has to be taken out before that
  // object ends. Only the link is removed; the sizes found stay in the caller's definition.
  ~TrialPier() {
    CColumnPierDefArray& list = g_pCurModel->m_aColumnPierDef;
    const INT_PTR at = list.Find(&m_def);
    if (at >= 0) list.RemoveAt(at);
    m_column.m_nPier = m_oldPier;
    m_column.m_nPierPunch = m_oldCase;
  }
  TrialPier(const TrialPier&) = delete;
  TrialPier& operator=(const TrialPier&) = delete;

 private:
  CColumn& m_column;
  CColumnPierDef& m_def;
  int m_oldPier = -1;
  int m_oldCase = 0;
};

// Column-group body on the column's pier with its bearer; false when either step fails.
bool SetUpGroupBody(const CColumn& column, CPunchMember& body) {
  // The same body is used again for every trial size, so the bearer and both member lists are
  // reset before it is set up anew.
  body.m_nBearId = 9999;
  body.m_nBearSubId = -1;
  body.m_bSearch = 0;
  body.m_aColumn.RemoveAll();
  body.m_aWall.RemoveAll();
  if (!CheckColumnPierNoPunch(*g_pCurModel, column.m_nIndex, body)) return false;
  return body.FindBearingMember(*g_pCurModel) != 0;
}

// Ratio of a set-up body: 50 on a cap that is not checked.
double BodyRatio(CPunchMember& body) {
  const double r = body.GetMinRatio(CurPunchInput());
  return IsNoCheckCap(body.m_nBearId) ? kNoCheck : r;
}

}  // namespace

int GetPunchRatio(CColumn* column, double& ratio, int withPier) {
  CPunchMember body;
  body.m_nKind = 0;
  body.m_nBearId = 9999;
  body.m_bSearch = 0;
  body.m_aColumn.Add(column->m_nIndex);
  // With withPier 0 the column loses its pier for the length of this check. The old index is put
  // back before the single return, and an earlier return would lose it.
  const int oldPier = column->m_nPier;
  if (!withPier) column->m_nPier = -1;
  body.FindBearingMember(*g_pCurModel);
  ratio = body.GetMinRatio(CurPunchInput());
  if (IsNoCheckCap(body.m_nBearId)) ratio = kNoCheck;
  column->m_nPier = oldPier;
  return 1;
}

// Sizes an upper pier in two stages: the plan grows until the column-group ratio reaches the
// limit, then the height grows until the column's own ratio does. Returns 0 when the bare column
// already exceeds the limit, 1 when a size is found, 2 when the size limits or the steps run out,
// and -1 on missing input or a failed set-up. The sizes are left in def.
int CalcuUpperPierSize(CColumn* column, CColumnPierDef& def) {
  if (g_pCurModel == nullptr || column == nullptr) return -1;
  const double a = g_dPierRatioLimit;
  double b = 0.0;
  GetPunchRatio(column, b, 0);
  if (a < b) return 0;

  TrialPier trial(*column, def, CColumnPierDef::kUpper);
  const CColumnDef* section = column->GetColumnDef(*g_pCurModel);
  def.h = 200;
  def.h1 = 0;
  def.y = static_cast<int>(section->H);
  def.x = static_cast<int>(section->B);

  CPunchMember body;
  double e = b, f = b;
  // Coarse steps of 1000. After the loop e is the ratio at the present size and f the ratio one
  // step earlier.
  while (a > e) {
    if (OverSize(def.x, def.y)) return 2;
    def.y += 1000;
    def.x += 1000;
    if (!SetUpGroupBody(*column, body)) return -1;
    f = e;
    e = BodyRatio(body);
  }

  if (e > kBackOffRatio) {
    // Interpolates linearly between the last two sizes back to a ratio of 1.0, rounded down to
    // whole hundreds. With f = 0.8 and e = 1.6 this is 0.6 * 10 / 0.8 = 7.5, cut to 7, so the plan
    // shrinks by 700.
    const int g = static_cast<int>((e - 1.0) * 10.0 / (e - f)) * 100;
    def.x -= g;
    def.y -= g;
    if (!SetUpGroupBody(*column, body)) return -1;
    double r = BodyRatio(body);
    if (a > r) {
      // The step back went too far, so the plan grows again in steps of 100, at most ten times.
      for (int k = 0; k < 10 && a > r; ++k) {
        if (OverSize(def.x, def.y)) break;
        def.y += 100;
        def.x += 100;
        if (!SetUpGroupBody(*column, body)) return -1;
        r = BodyRatio(body);
      }
      if (a > r) return 2;
    } else if (r > kBackOffRatio) {
      for (int k = 0; k < 10; ++k) {
        // A pier never becomes smaller than the column.
        if (section->B + kEps > def.x || section->H + kEps > def.y) break;
        def.y -= 100;
        def.x -= 100;
        if (!SetUpGroupBody(*column, body)) return -1;
        r = BodyRatio(body);
        if (!(r > kBackOffRatio)) break;
      }
      // The last reduction fell below the limit, so that one step is undone.
      if (a > r) {
        def.x += 100;
        def.y += 100;
      }
    }
  }

  // Offsets the first increase in the loop, so the height stage begins at the 200 used for the
  // plan stage.
  def.h -= 100;
  while (a > b) {
    def.h += 100;
    if (def.h > g_dPierMaxHeight + kEps) break;
    GetPunchRatio(column, b, 1);
  }
  def.h1 = def.h;
  // The final test uses 0.995 instead of the limit: with a limit of 1.0, a ratio of 0.997 at the
  // greatest height still counts as sized.
  return b < 0.995 ? 2 : 1;
}

// Returns the same codes as the upper sizing, but grows height and plan together. The column's own
// ratio is met first, then the column group is checked on the resulting size.
int CalcuLowerPierSize(CColumn* column, CColumnPierDef& def) {
  if (column == nullptr || g_pCurModel == nullptr) return -1;
  const double b = g_dPierRatioLimit;
  double c = 0.0;
  GetPunchRatio(column, c, 0);
  if (b < c) return 0;

  TrialPier trial(*column, def, CColumnPierDef::kLower);
  const CColumnDef* section = column->GetColumnDef(*g_pCurModel);
  def.h1 = 90;
  def.h = 100;
  // The plan starts one foundation thickness beyond the column on each side: a thickness of 300
  // and a side of 500 give 1100.
  const double d = 2.0 * column->GetFoundationThick(*g_pCurModel);
  def.y = static_cast<int>(d + section->H);
  def.x = static_cast<int>(d + section->B);

  while (b > c) {
    if (def.h > g_dPierMaxHeight + kEps || OverSize(def.x, def.y)) break;
    def.h += 100;
    def.y += 200;
    def.x += 200;
    GetPunchRatio(column, c, 1);
  }
  if (b > c) return 2;

  CPunchMember body;
  if (!SetUpGroupBody(*column, body)) return -1;
  double r = BodyRatio(body);
  if (b > r) {
    // When the group ratio is too low, h1 goes from 90 to 45 before the plan is enlarged any
    // further.
    def.h1 = 45;
    if (!SetUpGroupBody(*column, body)) return -1;
    r = BodyRatio(body);
    while (b > r) {
      if (OverSize(def.x, def.y)) break;
      def.y += 100;
      def.x += 100;
      if (!SetUpGroupBody(*column, body)) return -1;
      r = BodyRatio(body);
    }
  }
  return b > r ? 2 : 1;
}

int CalcuColumnPierSize(CColumn* column, int kind, CColumnPierDef& def) {
  // A missing hull array shows that the punching workspace has not been set up yet, so a single
  // column can be sized without AutoColumnPiers having run.
  if (g_PunchWorkspace.pHullX == nullptr) {
    InitPunchWorkspace();
    if (g_pCurModel != nullptr) {
      ResetZivScratchPools();
      ResetMarks();
    }
  }
  if (column == nullptr) return -1;
  return kind != 0 ? CalcuLowerPierSize(column, def) : CalcuUpperPierSize(column, def);
}

void AutoColumnPiers() {
  CBaseModel* m = g_pCurModel;
  if (m == nullptr) return;
  PrepareWorkspaces();
  for (INT_PTR i = 0; i < m->m_aColumn.GetSize(); ++i) {
    CColumn* column = m->m_aColumn[i];
    if (column->m_nRaft == -1) continue;
    CColumnPierDef trial;
    // Only a fully sized pier is taken over; with any other result the column keeps the pier index
    // it had.
    if (CalcuColumnPierSize(column, 0, trial) != 1) continue;
    int found = -1;
    // Equal sizes share one definition. The trial is no longer in the list at this point, so it
    // cannot match itself.
    for (INT_PTR j = 0; j < m->m_aColumnPierDef.GetSize() && found < 0; ++j) {
      const CColumnPierDef* d = m->m_aColumnPierDef[j];
      if (d->x == trial.x && d->y == trial.y && d->h == trial.h && d->h1 == trial.h1 && d->kind == trial.kind)
        found = static_cast<int>(j);
    }
    if (found < 0) {
      // The trial lives on the stack, so the model gets its own heap copy, which the merging below
      // may delete.
      CColumnPierDef* d = new CColumnPierDef();
      d->x = trial.x;
      d->y = trial.y;
      d->h = trial.h;
      d->h1 = trial.h1;
      d->kind = trial.kind;
      found = static_cast<int>(m->m_aColumnPierDef.Add(d));
      d->m_nID = found;
    }
    column->m_nPier = found;
  }
  // Merging renumbers definitions and columns, so it has to come before the storage.
  MergeColumnPierDefs();

  const CString file = g_strProjectPath + L"\\Dravo_0.MDB";
  if (g_strProjectPath.IsEmpty() || _waccess(file, 0) == -1) return;
  zorDAODatabase db;
  // A database that cannot be opened skips the storage; the model keeps its piers.
  if (!db.Open(file, L"", L"")) return;
  WriteColumnPiers(db);
}

void MergeColumnPierDefs() {
  CBaseModel* m = g_pCurModel;
  if (m == nullptr) return;
  CColumnPierDefArray& defs = m->m_aColumnPierDef;
  const int n = static_cast<int>(defs.GetSize());
  if (n <= 5) return;

  // True when r can replace q: same kind, no smaller in plan or height and, for a lower pier, h1
  // no greater. The definitions are expected to differ, since two equal ones would each replace
  // the other.
  auto dominates = [&](int r, int q) {
    const CColumnPierDef& R = *defs[r];
    const CColumnPierDef& Q = *defs[q];
    if (R.kind != Q.kind || R.x < Q.x || R.y < Q.y || R.h < Q.h) return false;
    return R.kind != CColumnPierDef::kLower || Q.h1 >= R.h1;
  };

  std::vector<int> usage(n, 0);
  for (INT_PTR i = 0; i < m->m_aColumn.GetSize(); ++i) {
    const int p = m->m_aColumn[i]->m_nPier;
    if (p >= 0 && p < n) ++usage[p];
  }

  // Definitions that no other can replace are kept first, however many there are. The most used of
  // the rest only fill the list up to five, so seven irreplaceable ones all stay.
  std::vector<int> kept;
  for (int q = 0; q < n; ++q) {
    bool dominated = false;
    for (int r = 0; r < n && !dominated; ++r) dominated = r != q && dominates(r, q);
    if (!dominated) kept.push_back(q);
  }
  std::vector<int> byUse(n);
  for (int i = 0; i < n; ++i) byUse[i] = i;
  std::stable_sort(byUse.begin(), byUse.end(), [&](int a, int b) { return usage[a] > usage[b]; });
  for (int j : byUse) {
    if (kept.size() >= 5) break;
    if (std::find(kept.begin(), kept.end(), j) == kept.end()) kept.push_back(j);
  }
  // Ordered by volume, so that the search below gives a dropped definition the smallest kept one
  // able to replace it.
  std::stable_sort(kept.begin(), kept.end(),
                   [&](int a, int b) { return defs[a]->GetVolume() < defs[b]->GetVolume(); });

  auto isKept = [&](int j) { return std::find(kept.begin(), kept.end(), j) != kept.end(); };
  std::vector<int> target(n, -1);  // kept definition each one is or maps to
  for (int j = 0; j < n; ++j) {
    if (isKept(j)) {
      target[j] = j;
      continue;
    }
    for (int k : kept)
      if (k != j && dominates(k, j)) {
        target[j] = k;
        break;
      }
  }

  // The new numbers follow the old order of the kept definitions: 2, 4 and 6 become 0, 1 and 2,
  // which are their positions once the others are removed.
  std::vector<int> order = kept;
  std::sort(order.begin(), order.end());
  std::vector<int> number(n, -1);
  for (std::size_t pos = 0; pos < order.size(); ++pos) number[order[pos]] = static_cast<int>(pos);

  // Columns are moved to the new numbers while the old indices are still valid, before any
  // definition is deleted.
  for (INT_PTR i = 0; i < m->m_aColumn.GetSize(); ++i) {
    CColumn* c = m->m_aColumn[i];
    if (c->m_nPier < 0 || c->m_nPier >= n) continue;
    const int t = target[c->m_nPier];
    c->m_nPier = t >= 0 ? number[t] : 0;
  }
  // Runs from the back so that a removal does not shift the indices still to be visited.
  for (int j = n - 1; j >= 0; --j) {
    if (number[j] >= 0) continue;
    CColumnPierDef* d = defs[j];
    defs.RemoveAt(j);
    delete d;
  }
  for (INT_PTR j = 0; j < defs.GetSize(); ++j) defs[j]->m_nID = static_cast<int>(j);
}

// Sets each pier column's punching case from the mark left by a punching calculation on its raft.
// Columns without a valid pier, or whose node carries entries in m_aDiliang, keep the case they
// have.
void SetPierPunchCases() {
  CBaseModel* m = g_pCurModel;
  if (m == nullptr) return;
  PrepareWorkspaces();
  for (INT_PTR i = 0; i < m->m_aColumn.GetSize(); ++i) {
    CColumn* c = m->m_aColumn[i];
    if (c->m_nPier < 0 || c->m_nPier >= m->m_aColumnPierDef.GetSize()) continue;
    if (c->m_nZivNode >= 0) {
      const CElemOnNode* on = c->GetZivNodePtr(*m)->GetElemOnNode();
      if (on != nullptr && on->m_aDiliang.GetSize() > 0) continue;
    }
    const CColumnPierDef* pier = c->GetPierDefPtr(*m);
    CPunchMember body;
    body.m_nKind = 0;
    body.m_aColumn.Add(static_cast<int>(i));
    // A stale mark of an earlier column is never read.
    ResetPunchWorkspace();
    if (body.FindBearingRaft(*g_pCurModel)) body.CalcuPunch(CurPunchInput());
    const int mark = g_PunchWorkspace.nPierState;
    // An upper pier gets case 1 if the mark is 1 and case 3 otherwise; a lower pier gets case 2 if
    // the mark is 2 and case 4 otherwise. A column without a bearing raft skips the calculation
    // and is judged by the mark as the reset left it.
    if (pier->kind == CColumnPierDef::kUpper)
      c->m_nPierPunch = mark == 1 ? 1 : 3;
    else
      c->m_nPierPunch = mark == 2 ? 2 : 4;
  }
}
