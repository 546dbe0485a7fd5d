/*
 * Loads the superstructure's load cases from a binary file or a database, orders and numbers them,
 * and writes cases, combinations, ranges and loads to database tables. The model owns its elements
 * through bare pointers, so copying clones them and clearing deletes them. The position number of
 * a case is its column in the combination tables; two numbers are left free at the PM-dead
 * position, which is kept in step with the case list. Loads refer to cases by superstructure id
 * and to ranges by list index. Bits in m_dwItemLoaded let a repeated load return early unless it
 * is forced.
 */
#include "loads/JCLoadModel.h"

#include <cstdint>
#include <cstring>
#include <string>

#include "classlib/CFile.h"
#include "classlib/COleVariant.h"
#include "classlib/CString.h"
#include "dao/zorDAORecordset.h"
#include "geometry/geArc2d.h"
#include "geometry/geLine2d.h"
#include "loads/JCLoadBase.h"
#include "loads/JCLoadCase.h"
#include "loads/JCLoadCombFD.h"
#include "loads/JCLoadRange.h"
#include "winapi/TextCodec.h"

namespace {
template <class T>
void DeleteAll(std::vector<T*>& v) {
  // Clearing after the deletes leaves no dangling pointers, so a second call finds nothing to
  // free.
  for (auto it = v.rbegin(); it != v.rend(); ++it) delete *it;
  v.clear();
}
template <class T>
void CloneAll(std::vector<T*>& v) {
  // The reference to the pointer lets each slot be replaced in place; null slots stay null, so
  // list indexes do not shift.
  for (T*& p : v)
    if (p != nullptr) p = new T(*p);
}
template <class T>
T* At(const std::vector<T*>& v, int i) {
  // Range numbers come from stored loads and may be -1 or too large, which yields null.
  return i >= 0 && i < static_cast<int>(v.size()) ? v[static_cast<std::size_t>(i)] : nullptr;
}
COleVariant Int(int v) { return COleVariant(static_cast<long>(v)); }
}  // namespace

JCLoadModel::JCLoadModel() = default;

// The members are still empty here, so the assignment has nothing to free first.
JCLoadModel::JCLoadModel(const JCLoadModel& o) { *this = o; }

// A copy owns clones of the source's elements, so that both models may free theirs.
JCLoadModel& JCLoadModel::operator=(const JCLoadModel& o) {
  // Without this test, self-assignment would delete the elements it is about to copy.
  if (this == &o) return *this;
  DeepRemoveLoadCase();
  // These assignments copy pointers only, and until the CloneAll calls the elements still belong
  // to the source. A list added here needs its own CloneAll, or both models would delete the same
  // objects.
  m_vecLoadCase = o.m_vecLoadCase;
  m_vecLoadCase_XFC = o.m_vecLoadCase_XFC;
  m_vecLoadCombFD = o.m_vecLoadCombFD;
  m_vecLoadRgPoint = o.m_vecLoadRgPoint;
  m_vecLoadRgLine = o.m_vecLoadRgLine;
  m_vecLoadRgArc = o.m_vecLoadRgArc;
  m_vecLoadRgGrid = o.m_vecLoadRgGrid;
  m_vecPointLoad = o.m_vecPointLoad;
  m_vecLineLoad = o.m_vecLineLoad;
  m_vecArcLoad = o.m_vecArcLoad;
  m_vecGridLoad = o.m_vecGridLoad;
  CloneAll(m_vecLoadCase);
  CloneAll(m_vecLoadCase_XFC);
  CloneAll(m_vecLoadCombFD);
  CloneAll(m_vecLoadRgPoint);
  CloneAll(m_vecLoadRgLine);
  CloneAll(m_vecLoadRgArc);
  CloneAll(m_vecLoadRgGrid);
  CloneAll(m_vecPointLoad);
  CloneAll(m_vecLineLoad);
  CloneAll(m_vecArcLoad);
  CloneAll(m_vecGridLoad);
  m_nDataVersion = o.m_nDataVersion;
  m_nPMDeadPos = o.m_nPMDeadPos;
  m_dwItemLoaded = o.m_dwItemLoaded;
  return *this;
}

JCLoadModel::~JCLoadModel() { DeepRemoveLoadCase(); }

// Empties the whole model, including combinations, loads and ranges. The version, the PM-dead
// position and the loaded bits are left as they were.
void JCLoadModel::DeepRemoveLoadCase() {
  DeleteAll(m_vecLoadCase);
  DeleteAll(m_vecLoadCase_XFC);
  DeleteAll(m_vecLoadCombFD);
  DeleteAll(m_vecPointLoad);
  DeleteAll(m_vecLineLoad);
  DeleteAll(m_vecArcLoad);
  DeleteAll(m_vecGridLoad);
  DeleteAll(m_vecLoadRgPoint);
  DeleteAll(m_vecLoadRgLine);
  DeleteAll(m_vecLoadRgArc);
  DeleteAll(m_vecLoadRgGrid);
}

// Resets the numbers and loaded bits but keeps the lists. With the bits cleared, the next load
// reads again even when not forced.
void JCLoadModel::Init() {
  m_nDataVersion = 20110101;
  m_nPMDeadPos = 8;
  m_dwItemLoaded = 0;
}

void JCLoadModel::SetItemLoaded(unsigned long mask, int on) {
  if (on)
    m_dwItemLoaded |= static_cast<unsigned int>(mask);
  else
    m_dwItemLoaded &= ~static_cast<unsigned int>(mask);
}

namespace {
// Reads one little-endian int32; false on a short read.
bool ReadInt(CFile* f, std::int32_t& v) {
  unsigned char b[4];
  if (f->Read(b, 4) != 4) return false;
  // Assembling the bytes by shifts makes the result independent of the host's byte order: 10 27 00
  // 00 (hex) gives 10000. The unsigned casts keep the shift of the top byte well defined.
  v = static_cast<std::int32_t>(static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
                                (static_cast<std::uint32_t>(b[2]) << 16) | (static_cast<std::uint32_t>(b[3]) << 24));
  return true;
}
ULONGLONG BytesLeft(CFile* f) {
  const ULONGLONG len = f->GetLength(), pos = f->GetPosition();
  // A position past the end gives 0; a plain unsigned subtraction would wrap to a huge count.
  return len > pos ? len - pos : 0;
}
}  // namespace

// Expects a zero marker, a version, then from a certain version on a case count and the case
// records. Returns 1 when the model is loaded or was loaded already, and 0 on failure.
int JCLoadModel::InitLoadCase_FroDsnjcd(CFile* file, int force) {
  if (file == nullptr) {
    SetItemLoaded(1, 0);
    return 0;
  }
  if (IsItemLoaded(1) && force == 0) return 1;
  // The old content goes before the marker is checked, so a file with a wrong marker leaves the
  // model empty.
  DeepRemoveLoadCase();
  std::int32_t marker = 1;
  if (!ReadInt(file, marker) || marker != 0) return 0;
  std::int32_t version = 20110101;
  // A file that ends after the marker gets the base version. That version has no case list, so the
  // result is an empty model that counts as loaded.
  if (ReadInt(file, version)) m_nDataVersion = version;
  else m_nDataVersion = 20110101;

  // A record cut short, or a count or name length beyond the rest of the file, ends the read with
  // an empty model rather than keep values of the record before.
  auto fail = [this]() {
    DeepRemoveLoadCase();
    SetItemLoaded(1, 0);
    return 0;
  };
  if (m_nDataVersion > 20131018) {
    const bool named = m_nDataVersion > 20131211;
    std::int32_t n = 0;
    if (!ReadInt(file, n) || n < 0) return fail();
    // Four integers take 16 bytes, and the name length adds 4. With 100 bytes left, at most 5
    // named records can be announced. Dividing the remainder, rather than multiplying the count,
    // avoids overflow and stops a false count before the loop starts.
    const ULONGLONG minRecord = named ? 20 : 16;
    if (static_cast<ULONGLONG>(n) > BytesLeft(file) / minRecord) return fail();
    for (std::int32_t i = 0; i < n; ++i) {
      std::int32_t kind = 0, caseId = 0, code = 0, xfc = 0;
      if (!ReadInt(file, kind) || !ReadInt(file, caseId) || !ReadInt(file, code) || !ReadInt(file, xfc)) return fail();
      CString name;
      if (named) {
        std::int32_t len = 0;
        if (!ReadInt(file, len) || len < 0 || static_cast<ULONGLONG>(len) > BytesLeft(file)) return fail();
        std::string bytes(static_cast<std::size_t>(len), '\0');
        if (len > 0 && file->Read(bytes.data(), static_cast<UINT>(len)) != static_cast<UINT>(len)) return fail();
        // The name ends at its first null byte, so padding stored after it is dropped before the
        // code page 936 text is converted.
        bytes.resize(std::strlen(bytes.c_str()));
        name = CString(Cp936ToWide(bytes).c_str());
      }
      // This test must come first: XFC cases also count as ignored, so in the other order they
      // would be dropped instead of going to their own list. The index is the place within the
      // respective list, and the id stays -1 until numbering.
      if (JCLoadCase::IsXFCLDCase_QEL(kind, xfc)) {
        m_vecLoadCase_XFC.push_back(
            new JCLoadCase(static_cast<int>(m_vecLoadCase_XFC.size()), -1, kind, caseId, code, xfc, name));
      } else if (!JCLoadCase::IsIgnoredLDCase_QEL(kind, code, xfc)) {
        m_vecLoadCase.push_back(new JCLoadCase(static_cast<int>(m_vecLoadCase.size()), -1, kind, caseId, code, xfc, name));
      }
    }
  }
  GenLoadCaseIndex_Pos();
  SetItemLoaded(1, 1);
  // 66 cases and the two water positions fill the 68 coefficient columns. The PM-dead position is
  // taken from the cases kept, so that it names a column of the table.
  while (m_vecLoadCase.size() > 66) {
    // The vector does not own its elements, so the case is deleted before its slot is removed.
    delete m_vecLoadCase.back();
    m_vecLoadCase.pop_back();
  }
  UpDataPos_PMDead();
  return 1;
}

// Returns 1 when loaded, 0 without a file and -1 when the read fails. InitLoadCase_FroDsnjcd
// checks bit 1 itself, so with that bit set and no force, another mask is marked as loaded without
// reading the file again.
JCLoadMoleLoadErrorState JCLoadModel::LoadModelDataFromDsn(CFile* file, unsigned long mask, int force) {
  if (IsItemLoaded(mask) && force == 0) return 1;
  if (file == nullptr) {
    SetItemLoaded(mask, 0);
    return 0;
  }
  if (InitLoadCase_FroDsnjcd(file, force)) {
    SetItemLoaded(mask, 1);
    return 1;
  }
  SetItemLoaded(mask, 0);
  return -1;
}

// Returns 1 both after reading the table and when the mask was already loaded.
JCLoadMoleLoadErrorState JCLoadModel::LoadModelDataFromAccessDb(zorDAORecordset& rs, unsigned long mask, int force) {
  if (!IsItemLoaded(mask) || force != 0) LoadLoadCase_QEL_AccessDb(rs);
  return 1;
}

// Replaces the whole model, loads and ranges included. Position numbers are taken from the table
// as stored, and no sorting follows.
void JCLoadModel::LoadLoadCase_QEL_AccessDb(zorDAORecordset& rs) {
  DeepRemoveLoadCase();
  CString sql;
  sql.Format(L"select * from %s order by ID", L"LoadV2_LoadCase");
  rs.Open(2, sql);
  auto intOf = [&rs](const wchar_t* col) {
    COleVariant v = rs.GetFieldValue(col);
    return static_cast<int>(v.ToInt64());
  };
  while (!rs.IsEOF()) {
    auto* c = new JCLoadCase;
    c->m_nIndex = intOf(L"nIndex");
    c->m_nID = intOf(L"nID");
    c->m_nLDKind = intOf(L"nLDKind");
    c->m_nLDCaseOld = intOf(L"nLDCaseOld");
    c->m_nXFC = intOf(L"nXFC");
    c->m_strName = rs.GetFieldValue(L"strName").ToString();
    c->m_nDwFlag = intOf(L"nDwFlag");
    m_vecLoadCase.push_back(c);
    rs.MoveNext();
  }
  rs.Close();
  // The PM-dead position depends on list order, so the rows have to arrive in the order in which
  // the cases were numbered.
  UpDataPos_PMDead();
}

void JCLoadModel::WriteLoadCase_QEL_AccessDb(zorDAORecordset& rs) {
  rs.Open(2, L"select * from LoadV2_LoadCase");
  for (JCLoadCase* c : m_vecLoadCase) {
    // Skipped cases leave no row, so stored nIndex values may have gaps.
    if (c == nullptr || c->IsIgnoredLDCase_QEL()) continue;  // XFC cases are ignored cases too
    rs.AddNew();
    rs.SetFieldValue(L"nIndex", Int(c->m_nIndex));
    rs.SetFieldValue(L"nID", Int(c->m_nID));
    rs.SetFieldValue(L"nLDKind", Int(c->m_nLDKind));
    rs.SetFieldValue(L"nLDCaseID", Int(c->m_nLDCaseID));
    rs.SetFieldValue(L"nLDCaseOld", Int(c->m_nLDCaseOld));
    rs.SetFieldValue(L"nXFC", Int(c->m_nXFC));
    rs.SetFieldValue(L"strName", COleVariant(c->m_strName));
    rs.SetFieldValue(L"nDwFlag", Int(c->m_nDwFlag));
    rs.Update();
  }
  rs.Close();
}

// Spreads the 68 terms of a combination over two forms: terms 0 to 37 get a column each for both
// factors and the sign, and terms 38 to 67 go into three text columns.
void JCLoadModel::WriteLoadComb_AccessDb(zorDAORecordset& rs) {
  rs.Open(2, L"select * from LoadZhuHe");
  for (JCLoadCombFD* c : m_vecLoadCombFD) {
    if (c == nullptr) continue;
    std::vector<double> f1, f2;
    std::vector<int> sign;
    c->GetCoff(f1, f2, sign);  // 68 entries; raises before the row when the factors are short
    rs.AddNew();
    CString col;
    for (int j = 0; j < 38; ++j) {
      col.Format(L"XiShu_1_%d", j);
      rs.SetFieldValue(col, COleVariant(f1[j]));
      col.Format(L"XiShu_2_%d", j);
      rs.SetFieldValue(col, COleVariant(f2[j]));
      col.Format(L"nFuHao%d", j);
      rs.SetFieldValue(col, Int(sign[j]));
    }
    CString a1, a2, as, item;
    for (int j = 38; j < 68; ++j) {
      // Factors in the text columns keep three decimals, so 1.35 is written as "1.350," and
      // 0.12345 as "0.123,". The last item also ends with a comma.
      item.Format(L"%.3f,", f1[j]);
      a1 += item;
      item.Format(L"%.3f,", f2[j]);
      a2 += item;
      item.Format(L"%d,", sign[j]);
      as += item;
    }
    rs.SetFieldValue(L"XiShu_1_Array", COleVariant(a1));
    rs.SetFieldValue(L"XiShu_2_Array", COleVariant(a2));
    rs.SetFieldValue(L"nFuHao_Array", COleVariant(as));
    rs.SetFieldValue(L"nType", Int(c->GetCombType()));
    rs.SetFieldValue(L"nEarthQuk", Int(0));
    rs.SetFieldValue(L"nWaterGK", Int(c->GetWaterGK()));
    rs.SetFieldValue(L"nLinearity", Int(1));
    rs.SetFieldValue(L"Mark_PM_SATE", Int(1));
    rs.SetFieldValue(L"dWaterXS", COleVariant(c->GetWaterXS()));
    rs.Update();
  }
  rs.Close();
}

void JCLoadModel::WriteLoadRgPoint(zorDAORecordset& rs) {
  rs.Open(2, L"select * from Points_Load");
  for (JCLoadRgPoint* p : m_vecLoadRgPoint) {
    if (p == nullptr) continue;
    rs.AddNew();
    rs.SetFieldValue(L"lNJ", Int(p->m_nNJ));
    rs.SetFieldValue(L"ANG", COleVariant(p->m_dAngle));
    rs.SetFieldValue(L"fLiveLoad_Blp", COleVariant(p->m_dLiveCoff));
    rs.SetFieldValue(L"lIndex", Int(p->m_nNodeID));
    rs.Update();
  }
  rs.Close();
}

namespace {
void Values(zorDAORecordset& rs, const JCLoadBase& l) {
  rs.SetFieldValue(L"fN", COleVariant(l.m_dN));
  rs.SetFieldValue(L"fMx", COleVariant(l.m_dMx));
  rs.SetFieldValue(L"fMy", COleVariant(l.m_dMy));
  rs.SetFieldValue(L"fQx", COleVariant(l.m_dQx));
  rs.SetFieldValue(L"fQy", COleVariant(l.m_dQy));
}
}  // namespace

// A point load is stored with the node number of its range point rather than the range number; -1
// is written when the point cannot be found.
void JCLoadModel::WritePointLoad(zorDAORecordset& rs) {
  rs.Open(2, L"select * from LoadV2_Point");
  for (JCPointLoadFD* l : m_vecPointLoad) {
    if (l == nullptr) continue;
    rs.AddNew();
    rs.SetFieldValue(L"LdCaseID", Int(l->GetLdCaseID()));
    rs.SetFieldValue(L"NodeID", Int(l->GetNodeID()));
    Values(rs, *l);
    rs.Update();
  }
  rs.Close();
}

void JCLoadModel::WritLineLoad_Show(zorDAORecordset& rs) {
  rs.Open(2, L"select * from LoadV2_Line_Show");
  for (JCLineLoadFD* l : m_vecLineLoad) {
    if (l == nullptr) continue;
    // The range is looked up in the model that the load reports as its owner. A load without
    // owner, range or line gets no row.
    JCLoadModel* owner = l->GetLoadModel(1);
    JCLoadRgLine* range = owner ? owner->GetJCLoadRgLine(l->GetLoadRgID()) : nullptr;
    geLine2d* line = range ? range->GetLine() : nullptr;
    if (line == nullptr) continue;
    rs.AddNew();
    rs.SetFieldValue(L"LdCaseID", Int(l->GetLdCaseID()));
    rs.SetFieldValue(L"lID", Int(0));
    rs.SetFieldValue(L"nbg", Int(range->m_nBgNodeID));
    rs.SetFieldValue(L"ned", Int(range->m_nEdNodeID));
    // The cast drops the fraction towards zero: 1250.9 becomes 1250 and -1250.9 becomes -1250.
    rs.SetFieldValue(L"bgx", Int(static_cast<int>(line->Point1().x)));
    rs.SetFieldValue(L"bgy", Int(static_cast<int>(line->Point1().y)));
    rs.SetFieldValue(L"edx", Int(static_cast<int>(line->Point2().x)));
    rs.SetFieldValue(L"edy", Int(static_cast<int>(line->Point2().y)));
    Values(rs, *l);
    rs.Update();
  }
  rs.Close();
}

void JCLoadModel::WritArcLoad_Show(zorDAORecordset& rs) {
  rs.Open(2, L"select * from LoadV2_Arc_Show");
  for (JCArcLoad* l : m_vecArcLoad) {
    if (l == nullptr) continue;
    JCLoadModel* owner = l->GetLoadModel(1);
    JCLoadRgArc* range = owner ? owner->GetJCLoadRgArc(l->GetLoadRgID()) : nullptr;
    if (range == nullptr || range->m_pArc == nullptr) continue;
    const geArc2d& arc = *range->m_pArc;
    const geVector2d v1 = arc.StartPoint() - arc.Center(), v2 = arc.EndPoint() - arc.Center();
    rs.AddNew();
    rs.SetFieldValue(L"LdCaseID", Int(l->GetLdCaseID()));
    rs.SetFieldValue(L"lID", Int(0));
    rs.SetFieldValue(L"nbg", Int(range->m_nBgNodeID));
    rs.SetFieldValue(L"ned", Int(range->m_nEdNodeID));
    rs.SetFieldValue(L"cenx", COleVariant(arc.Center().x));
    rs.SetFieldValue(L"ceny", COleVariant(arc.Center().y));
    rs.SetFieldValue(L"rad", COleVariant(arc.Radius()));
    // The centre plus v1 is the start point again, so the stored value is the direction of the
    // line from the centre to the arc's start; the next field does the same for its end.
    rs.SetFieldValue(L"bga", COleVariant(geLine2d(arc.Center(), arc.Center() + v1).Direction1()));
    rs.SetFieldValue(L"eda", COleVariant(geLine2d(arc.Center(), arc.Center() + v2).Direction1()));
    Values(rs, *l);
    rs.Update();
  }
  rs.Close();
}

// Grid loads fill this table, not line loads. The range number is written without a lookup, so a
// load whose range is missing still gets a row.
void JCLoadModel::WritLineLoad_Cal(zorDAORecordset& rs) {
  rs.Open(2, L"select * from LoadV2_Line_Cal");
  for (JCGridLoad* l : m_vecGridLoad) {
    if (l == nullptr) continue;
    rs.AddNew();
    rs.SetFieldValue(L"LdCaseID", Int(l->GetLdCaseID()));
    rs.SetFieldValue(L"lID", Int(l->GetLoadRgID()));
    Values(rs, *l);
    rs.Update();
  }
  rs.Close();
}

// Sorts the cases by priority, numbers them from 0 and leaves two numbers free before the first
// case with a priority above 305. Priorities 0, 1, 100 and 520 first get 0, 1, 2 and 3; pmDeadPos
// becomes 3, the last case moves to 5, and 3 and 4 stay free. Without such a case, or with an
// empty list, pmDeadPos is not changed.
void JCLoadModel::GenLoadCaseIndex_Pos(std::vector<JCLoadCase*>& cases, int& pmDeadPos) {
  if (cases.empty()) return;
  // Null entries count as priority 0 and so move towards the front.
  auto priority = [](const JCLoadCase* c) { return c ? c->GetDefalutPriority_Pos_QEL() : 0; };
  // Bubble sort exchanging only on a strictly smaller right neighbour: equal priorities keep their order.
  std::size_t end = cases.size();
  while (end > 1) {
    std::size_t last = 0;
    for (std::size_t i = 1; i < end; ++i) {
      if (priority(cases[i]) < priority(cases[i - 1])) {
        std::swap(cases[i], cases[i - 1]);
        last = i;
      }
    }
    // Everything from the last exchange onwards is in its final place, so the next pass can stop
    // there. A pass without exchange sets end to 0 and finishes the sort.
    end = last;
  }
  auto numbered = [](const JCLoadCase* c) { return c != nullptr && !c->IsIgnoredLDCase_QEL(); };
  int next = 0;
  // Ignored cases get -1 and use up no number, which keeps the numbers of the others contiguous
  // before the shift.
  for (JCLoadCase* c : cases)
    if (c) c->m_nID = numbered(c) ? next++ : -1;
  bool shifted = false;
  for (JCLoadCase* c : cases) {
    if (!numbered(c)) continue;
    if (!shifted && priority(c) > 305) {
      pmDeadPos = c->m_nID;
      shifted = true;
    }
    // The first case past the limit is shifted as well, since its old number has just become the
    // PM-dead position.
    if (shifted) c->m_nID += 2;
  }
}

// Derives the PM-dead position from the present list without renumbering. If cases 0, 1 and 2
// precede the first one above priority 305, the result is 3; if that case comes first, it is 0.
// Without one, the list length is used.
void JCLoadModel::UpDataPos_PMDead() {
  m_nPMDeadPos = static_cast<int>(m_vecLoadCase.size());
  const JCLoadCase* before = nullptr;
  bool first = true;
  for (const JCLoadCase* c : m_vecLoadCase) {
    if (c == nullptr || c->IsXFCLDCase_QEL()) continue;
    if (!c->IsIgnoredLDCase_QEL() && c->GetDefalutPriority_Pos_QEL() > 305) {
      m_nPMDeadPos = first ? 0 : before->m_nID + 1;
      return;
    }
    before = c;
    first = false;
  }
}

// Searches by superstructure case id, not by position number; the first match wins.
JCLoadCase* JCLoadModel::GetLoadCase(int caseId) const {
  for (JCLoadCase* c : m_vecLoadCase)
    if (c != nullptr && c->m_nLDCaseID == caseId) return c;
  return nullptr;
}

JCLoadCase* JCLoadModel::GetLoadCase_XFC(int caseId) const {
  for (JCLoadCase* c : m_vecLoadCase_XFC)
    if (c != nullptr && c->m_nLDCaseID == caseId) return c;
  return nullptr;
}

int JCLoadModel::GetMaxLDCaseID() const {
  // Starting from the PM-dead position makes that the lower limit: numbers 0 to 2 with position 3
  // give 3.
  int best = m_nPMDeadPos;
  for (const JCLoadCase* c : m_vecLoadCase)
    if (c != nullptr && !c->IsIgnoredLDCase_QEL() && c->m_nID > best) best = c->m_nID;
  return best;
}

// Code 0 marks a custom case, so a standard case of the same kind is not counted.
int JCLoadModel::GetCustomedLDCaseNum(int kind) const {
  int n = 0;
  for (const JCLoadCase* c : m_vecLoadCase)
    if (c != nullptr && !c->IsIgnoredLDCase_QEL() && c->m_nLDKind == kind && c->m_nLDCaseOld == 0) ++n;
  return n;
}

namespace {
// A match by code anywhere in the list beats an earlier match by kind, hence two passes. With a
// custom case of kind 1 first and code 100 second, the dead case is at 1. The result is a list
// index, not a position number, and -1 means neither was found.
int FindPos(const std::vector<JCLoadCase*>& cases, int code, int kind) {
  for (std::size_t i = 0; i < cases.size(); ++i)
    if (cases[i] != nullptr && cases[i]->m_nLDCaseOld == code) return static_cast<int>(i);
  for (std::size_t i = 0; i < cases.size(); ++i)
    if (cases[i] != nullptr && cases[i]->m_nLDKind == kind) return static_cast<int>(i);
  return -1;
}
}  // namespace

int JCLoadModel::FinDeadLoadCasePos(const std::vector<JCLoadCase*>& cases) { return FindPos(cases, 100, 1); }
int JCLoadModel::FinLiveLoadCasePos(const std::vector<JCLoadCase*>& cases) { return FindPos(cases, 101, 2); }

int JCLoadModel::IsHaveEarthQuakeZLdCase(const std::vector<JCLoadCase*>& cases) {
  // Only code 104 counts; a custom case of kind 104 does not.
  for (const JCLoadCase* c : cases)
    if (c != nullptr && !c->IsIgnoredLDCase_QEL() && c->m_nLDCaseOld == 104) return 1;
  return 0;
}

// The list is passed by value, but its copy holds the same pointers, and ownership stays with the
// caller's side.
int JCLoadModel::IsHaveQuasiLoadComb(std::vector<JCLoadCombFD*> combs) {
  for (const JCLoadCombFD* c : combs)
    if (c != nullptr && c->GetCombType() == 0) return 1;
  return 0;
}

JCGridLoad* JCLoadModel::GetGridLoad(int caseId, int rangeId) const {
  for (JCGridLoad* l : m_vecGridLoad)
    if (l != nullptr && l->GetLdCaseID() == caseId && l->GetLoadRgID() == rangeId) return l;
  return nullptr;
}

// This and the three lookups below return pointers that the model still owns; they become invalid
// once the lists are cleared or reloaded.
JCLoadRgPoint* JCLoadModel::GetJCLoadRgPoint(int i) const { return At(m_vecLoadRgPoint, i); }
JCLoadRgLine* JCLoadModel::GetJCLoadRgLine(int i) const { return At(m_vecLoadRgLine, i); }
JCLoadRgArc* JCLoadModel::GetJCLoadRgArc(int i) const { return At(m_vecLoadRgArc, i); }
JCLoadRgGrid* JCLoadModel::GetJCLoadRgGrid(int i) const { return At(m_vecLoadRgGrid, i); }
