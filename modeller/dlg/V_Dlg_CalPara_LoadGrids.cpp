/*
 * Shows load-combination rows in editable grids and reads the cells back into LoadZhuHeItem
 * records. BuildGrid picks captions and water columns from the load source, counts the matching
 * owner rows with FillGridRows(1), sizes the grid and then writes them with FillGridRows(0).
 * Writing a row also stores a copy in m_originals; reading compares the cell text with that copy,
 * so rounding to two decimals does not alter untouched factors. The collecting methods read into a
 * temporary list and touch the caller's rows after the last cell has parsed. They rely on the load
 * source and columns of the last build.
 */
#include "dlg/V_Dlg_CalPara_LoadGrids.h"

#include "tables/LoadTables.h"
#include "dlg/V_Dlg_CalPara_Load.h"
#include "entities/PluginLoadModel.h"
#include "hostapi/VezaHost.h"
#include "loads/JCLoadCase.h"
#include "loads/JCLoadModel.h"
#include "session/ModellerGlobals.h"
#include "winapi/WinUser.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <cwctype>

namespace {

constexpr int kGrid = 3097;
const wchar_t* const kLinear = L"线性";
const wchar_t* const kNonlinear = L"非线性";
const wchar_t* const kLinearEn = L"Linear";
const wchar_t* const kNonlinearEn = L"Nonlinear";
const wchar_t* const kNone = L"--";

CString Fixed2(double v) {
  CString s;
  s.Format(L"%.2f", v);
  return s;
}

// Trim edits a CString in place, so a copy is trimmed. An empty cell does not count as "--", which
// makes ReadWaterCells take it as a factor of 0.
bool IsNone(const CString& text) { return CString(text).Trim().CompareNoCase(kNone) == 0; }

// A decimal number filling the whole text (blanks around allowed); empty text is 0.
bool ParseNumber(const CString& text, double& value) {
  CString t = text;
  t.Trim();
  value = 0;
  if (t.IsEmpty()) return true;
  wchar_t* end = nullptr;
  value = std::wcstod(t.GetString(), &end);
  // The end pointer tells a full match from a partial one: "1.2" ends on the terminator, while
  // "1.2x" stops at the x and is refused. isfinite also refuses "inf", "nan" and an overflow such
  // as "1e999".
  return end != t.GetString() && *end == 0 && std::isfinite(value);
}

void ReportBadCell(CWnd* page, int row, int col, const CString& text) {
  CString msg;
  msg.Format(Say(L"第%d行第%d列的“%s”不是数字，请改正后再确定！",
                 L"Row %d, column %d: \"%s\" is not a number, correct it first!"),
             row, col, text.GetString());
  MessageBoxW(page != nullptr ? page->m_hWnd : nullptr, msg, Say(L"荷载组合", L"Load combinations"),
              MB_ICONEXCLAMATION);
}

void SetReadOnly(CGridCtrl& g, int r, int c, bool readOnly) {
  // Only the read-only bit changes; the cell's other state bits, such as its selection, are
  // carried over.
  const UINT s = g.GetItemState(r, c);
  g.SetItemState(r, c, readOnly ? (s | GVIS_READONLY) : (s & ~static_cast<UINT>(GVIS_READONLY)));
}

void AddGridTemplate(UINT id, int cx) {
  // Each page constructor comes through here, so an id that is already registered is left alone.
  if (ui::FindDialogTemplate(id) != nullptr) return;
  ui::DialogTemplate t;
  t.id = id;
  t.cx = cx;
  t.cy = 204;
  t.items.push_back({kGrid, ui::CtlKind::Grid, L"", 0});
  ui::RegisterDialogTemplate(t);
}

// Without a model this returns null and leaves lowPos untouched; the callers preset it to 8, so
// the water columns still get a position. The vector belongs to the model and is only borrowed.
const std::vector<JCLoadCase*>* PluginCases(int& lowPos) {
  JCLoadModel* model = GetPluginLoadModel();
  if (model == nullptr) return nullptr;
  lowPos = model->GetLowWaterPos(g_DataSource.IsHasPMLoad());
  return &model->m_vecLoadCase;
}

}  // namespace

void RegisterCombinationGridTemplates() {
  AddGridTemplate(3125, 381);
  AddGridTemplate(3126, 381);
  AddGridTemplate(3127, 381);
}

CString CoefficientText(const LoadZhuHeItem& item, int slot) {
  // The three parts collapse into one signed product: 1.2 and 0.7 show as "0.84" with sign 1 and
  // as "-0.84" with sign -1.
  const double c = item.XiShu1[slot] * item.XiShu2[slot] * item.nFuHao[slot];
  return std::fabs(c) <= 0.01 ? CString() : Fixed2(c);
}

V_Dlg_CalPara_LoadGridPage::V_Dlg_CalPara_LoadGridPage(UINT templateId, CWnd* parent, int kind)
    : V_ChildDlg_Base(templateId, parent), m_nKind(kind) {
  RegisterCombinationGridTemplates();
}

void V_Dlg_CalPara_LoadGridPage::DoDataExchange(CDataExchange* pDX) {
  V_ChildDlg_Base::DoDataExchange(pDX);
  DDX_Control(pDX, kGrid, m_grid);
}

BOOL V_Dlg_CalPara_LoadGridPage::OnInitDialog() {
  V_ChildDlg_Base::OnInitDialog();
  BuildGrid();
  return TRUE;
}

// Without an owner the page falls back to source 0, the plan-load layout.
int V_Dlg_CalPara_LoadGridPage::LoadSource() const { return m_owner != nullptr ? m_owner->m_nLoadSource : 0; }

bool V_Dlg_CalPara_LoadGridPage::UpperCombinations() const { return g_DataSource.IsNotLoadCombByJC() != 0; }

void V_Dlg_CalPara_LoadGridPage::SetUpGrid() {
  m_grid.SetBkColor(0xFFFFFF);
  m_grid.GetDefaultCell(FALSE, FALSE)->SetBackClr(0xFFFFFF);
  m_grid.SetCompareFunction(CGridCtrl::pfnCellNumericCompare);
  m_grid.DeleteAllItems();
  // The item data of the deleted cells held positions in m_originals, so both are emptied
  // together; a stale position would pair a new row with an old item.
  m_originals.clear();
}

void V_Dlg_CalPara_LoadGridPage::Remember(int row, const LoadZhuHeItem& item) {
  m_originals.push_back(item);
  // The stored position is 1-based, so a cell without item data (0) reads as having no original.
  // The first row gets 1 and maps to m_originals[0]. Deleting a grid row leaves its entry in the
  // vector, so the positions held by other rows stay valid.
  m_grid.SetItemData(row, 1, static_cast<LPARAM>(m_originals.size()));
}

const LoadZhuHeItem* V_Dlg_CalPara_LoadGridPage::Original(int row) const {
  // The position comes from the cell and not from the row number, because deletions shift rows.
  // The returned pointer is good until the next Remember, whose push_back may move the storage.
  const LPARAM k = m_grid.GetItemData(row, 1);
  return k > 0 && static_cast<std::size_t>(k) <= m_originals.size() ? &m_originals[static_cast<std::size_t>(k - 1)]
                                                                     : nullptr;
}

bool V_Dlg_CalPara_LoadGridPage::ReadValue(int row, int col, double& value) const {
  const CString text = m_grid.GetItemText(row, col);
  // An empty cell parses as 0 and passes without a message.
  if (ParseNumber(text, value)) return true;
  ReportBadCell(const_cast<V_Dlg_CalPara_LoadGridPage*>(this), row, col, text);
  return false;
}

bool V_Dlg_CalPara_LoadGridPage::ReadFactor(int row, int col, int slot, LoadZhuHeItem& item,
                                            const LoadZhuHeItem* original) {
  const CString text = m_grid.GetItemText(row, col);
  // The comparison rebuilds the text that was put into the cell. Factors 1.2 and 0.333 show as
  // "0.40"; left alone, the cell returns 1.2 and 0.333, whereas parsing the text would turn 0.3996
  // into 0.40. A row without an original is parsed directly.
  if (original != nullptr) {
    // Layout A shows the plan dead load also when it is 0.
    const CString shown = slot == 8 && LoadSource() == 0
                              ? Fixed2(original->XiShu1[8] * original->XiShu2[8] * original->nFuHao[8])
                              : CoefficientText(*original, slot);
    if (text == shown || (text.IsEmpty() && shown.IsEmpty())) {
      item.XiShu1[slot] = original->XiShu1[slot];
      item.XiShu2[slot] = original->XiShu2[slot];
      item.nFuHao[slot] = original->nFuHao[slot];
      return true;
    }
  }
  double x = 0;
  if (!ReadValue(row, col, x)) return false;
  // An edited cell carries the whole product including its sign, so the other two parts become
  // neutral: typing -0.5 stores -0.5, 1.0 and 1. A cleared cell stores 0.
  item.XiShu1[slot] = x;
  item.XiShu2[slot] = 1.0;
  item.nFuHao[slot] = 1;
  return true;
}

BOOL V_Dlg_CalPara_LoadGridPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  auto* hdr = reinterpret_cast<NMHDR*>(lParam);
  if (hdr != nullptr && hdr->idFrom == kGrid) {
    // The notification code decides which structure lParam points to, so each cast stays inside
    // its own branch.
    if (hdr->code == GVN_ENDLABELEDIT) {
      const auto* info = reinterpret_cast<GV_DISPINFO*>(lParam);
      OnGridEndEdit(info->item.row, info->item.col);
    } else if (hdr->code == GVN_SELCHANGING) {
      const auto* nm = reinterpret_cast<NM_GRIDVIEW*>(lParam);
      OnGridSelChanging(nm->iRow, nm->iColumn);
    }
  }
  return V_ChildDlg_Base::OnNotify(wParam, lParam, pResult);
}

void V_Dlg_CalPara_LoadGridPage::OnGridEndEdit(int row, int col) {
  if (!m_grid.IsValid(row, col)) return;
  const CString text = m_grid.GetItemText(row, col);
  // Starts below the header and skips the edited cell, which already has the text. Read-only
  // cells, such as a locked "--" water cell, keep theirs.
  for (int r = 1; r < m_grid.GetRowCount(); ++r)
    if (r != row && m_grid.IsCellSelected(r, col) && m_grid.IsCellEditable(r, col)) m_grid.SetItemText(r, col, text);
  m_grid.Refresh();
}

// ---- standard and basic grids ----

bool V_Dlg_CalPara_Load_Twin::WriteGridRow(int source, int r, const LoadZhuHeItem& item, int countOnly, int lowCol) {
  // With countOnly set no cell is touched and the result just says whether the item gets a row, so
  // the call works before the grid has its size. The same membership tests run when writing, which
  // keeps counted and written rows in step.
  const bool write = countOnly == 0;
  if (write) {
    if (r >= m_grid.GetRowCount()) return false;
    int number = 0;
    // Numbering continues from the highest number present, not from the row index, so deletions
    // cause no duplicates: with 1, 2 and 4 left, the next row is 5. Blank cells count as 0.
    for (int k = 1; k < m_grid.GetRowCount(); ++k)
      number = std::max(number, static_cast<int>(std::wcstol(m_grid.GetItemText(k, 0), nullptr, 10)));
    CString n;
    n.Format(L"%d", number + 1);
    m_grid.SetItemText(r, 0, n);
    // Column 0 keeps the kind of water (0 none, 1 lowest, 2 highest) as item data;
    // DeleteRowsOfWater, SetWaterFactor and ApplyWaterToGrid choose their rows by it.
    m_grid.SetItemData(r, 0, item.nWaterGK);
    m_grid.SetItemText(r, 1, item.nLinearity == 1 ? Say(kLinear, kLinearEn) : Say(kNonlinear, kNonlinearEn));
    m_grid.AutoSizeRow(r);
  }
  // At most one cell of the pair holds a factor. The other gets "--" and is locked, and
  // ReadWaterCells later infers the kind of water from the cell that is not "--".
  auto waterPair = [&](int col) {
    m_grid.SetItemText(r, col, item.nWaterGK == 1 ? Fixed2(item.dWaterXS) : CString(kNone));
    if (item.nWaterGK != 1) SetReadOnly(m_grid, r, col, true);
    m_grid.SetItemText(r, col + 1, item.nWaterGK == 2 ? Fixed2(item.dWaterXS) : CString(kNone));
    if (item.nWaterGK != 2) SetReadOnly(m_grid, r, col + 1, true);
  };
  if (source != 0) {
    // Load-case rows need mark 1, except that with upper-structure combinations the mark is not
    // looked at.
    if (item.Mark_PM_SATE != 1 && !UpperCombinations()) return false;
    if (!write) return true;
    Remember(r, item);
    // j walks the slots and c the columns, so that slot j lands in column j + 2. For lowCol 10,
    // slots 0 to 7 fill columns 2 to 9, slots 8 and 9 are skipped because the water pair takes
    // columns 10 and 11, and slot 10 resumes at column 12.
    int c = 2;
    for (int j = 0; j < LoadZhuHeItem::kCases; ++j) {
      if (j == lowCol - 2 || j == lowCol - 1) continue;
      if (c == lowCol) {
        waterPair(c);
        c += 2;
      }
      if (c < m_grid.GetColumnCount()) m_grid.SetItemText(r, c, CoefficientText(item, j));
      ++c;
    }
    return true;
  }
  if (item.Mark_PM_SATE != 0) return false;
  if (!write) return true;
  Remember(r, item);
  // ReadFactor rebuilds this same text for slot 8, so a format change here has to be made there
  // too; otherwise untouched cells would look edited.
  m_grid.SetItemText(r, 2, Fixed2(item.XiShu1[8] * item.XiShu2[8] * item.nFuHao[8]));
  m_grid.SetItemText(r, 3, CoefficientText(item, 9));
  waterPair(4);
  return true;
}

bool V_Dlg_CalPara_Load_Twin::ReadWaterCells(LoadZhuHeItem& item, int r, int lowCol, int highCol,
                                             const LoadZhuHeItem* original) {
  // Reads one water cell and records its kind. The original factor is restored in full precision
  // only if both the kind and the text still match.
  auto take = [&](int col, int gk) {
    const CString text = m_grid.GetItemText(r, col);
    if (original != nullptr && original->nWaterGK == gk && text == Fixed2(original->dWaterXS)) {
      item.dWaterXS = original->dWaterXS;
    } else {
      double x = 0;
      if (!ReadValue(r, col, x)) return false;
      item.dWaterXS = x;
    }
    item.nWaterGK = gk;
    return true;
  };
  // The lowest-water cell has precedence; the other one is looked at only if the first shows "--".
  // With "--" in both, the row has no water and dWaterXS stays as the caller set it.
  if (!IsNone(m_grid.GetItemText(r, lowCol))) return take(lowCol, 1);
  if (!IsNone(m_grid.GetItemText(r, highCol))) return take(highCol, 2);
  item.nWaterGK = 0;
  return true;
}

bool V_Dlg_CalPara_Load_Twin::ReadGridRow(int source, int r, LoadZhuHeItem& item, int lowCol, int highCol) {
  // The caller has to initialise item: slots without a column are not touched here, and a false
  // return can leave it half filled.
  const LoadZhuHeItem* original = Original(r);
  for (int i = 1; i < m_grid.GetColumnCount(); ++i) {
    if (i == 1) {
      // Either language's word is read: a script may answer in Chinese under --lang en.
      const CString method = m_grid.GetItemText(r, 1);
      // Text other than the two words for linear, blank included, counts as nonlinear.
      item.nLinearity = method.CompareNoCase(kLinear) == 0 || method.CompareNoCase(kLinearEn) == 0 ? 1 : 0;
    } else if (source != 0) {
      // ReadWaterCells deals with both water cells at once, so highCol is passed over; the other
      // columns map back to slot i - 2.
      if (i == lowCol) {
        if (!ReadWaterCells(item, r, lowCol, highCol, original)) return false;
      } else if (i != highCol && i - 2 < LoadZhuHeItem::kCases) {
        if (!ReadFactor(r, i, i - 2, item, original)) return false;
      }
    } else if (i == 2 || i == 3) {
      // Columns 2 and 3 return to the plan-load slots 8 and 9.
      if (!ReadFactor(r, i, i + 6, item, original)) return false;
    } else if (i == lowCol) {
      if (!ReadWaterCells(item, r, lowCol, highCol, original)) return false;
    }
  }
  item.UpdateEarthquakeFlag();
  return true;
}

int V_Dlg_CalPara_Load_Twin::FillGridRows(int countOnly) {
  // Starting at 1 for the header makes the result both the next free row and the row count: three
  // matching items return 4, and a page without an owner returns 1.
  int r = 1;
  if (m_owner == nullptr) return r;
  for (const LoadZhuHeItem& item : m_owner->m_rows)
    if (item.nType == m_nKind && WriteGridRow(LoadSource(), r, item, countOnly, m_nLowWaterCol)) ++r;
  return r;
}

void V_Dlg_CalPara_Load_Twin::BuildGrid() {
  SetUpGrid();
  const int source = LoadSource();
  const bool upper = UpperCombinations() && source != 0;
  std::vector<CString> captions;
  if (source == 0) {
    captions = {Say(L"序号", L"No."),           Say(L"分析", L"Analysis"),  Say(L"平面恒载", L"Plan dead"),
                Say(L"平面活载", L"Plan live"), Say(L"低水", L"Low water"), Say(L"高水", L"High water")};
    m_nLowWaterCol = 4;
  } else if (!upper) {
    if (QGetLanguageCode() == 1)
      captions = {L"No.",     L"Analysis", L"Dead",          L"Live",       L"Wind X",     L"Wind Y",    L"EQ X",
                  L"EQ Y",    L"EQ Z",     L"Civil defence", L"Low water",  L"High water", L"Crane 1",   L"Crane 2",
                  L"Crane 3", L"Crane 4",  L"Crane EQ 1",    L"Crane EQ 2", L"Crane EQ 3", L"Crane EQ 4"};
    else
      captions = {L"序号",  L"分析",  L"恒载",    L"活载",    L"风 X",    L"风 Y",   L"震 X",
                  L"震 Y",  L"震 Z",  L"人防",    L"低水",    L"高水",    L"吊车1",  L"吊车2",
                  L"吊车3", L"吊车4", L"吊车震1", L"吊车震2", L"吊车震3", L"吊车震4"};
    for (const auto& name : g_CustomLoadCaseNames) captions.push_back(name.first);
    m_nLowWaterCol = 10;
  } else {
    int p = 8;
    const std::vector<JCLoadCase*>* cases = PluginCases(p);
    const int m = cases != nullptr ? static_cast<int>(cases->size()) : 0;
    // Four columns more than there are cases: number, analysis and the water pair. With 20 cases
    // that makes 24 columns, and the case with id n gets column n + 2.
    captions.assign(static_cast<std::size_t>(4 + m), CString());
    captions[0] = Say(L"序号", L"No.");
    captions[1] = Say(L"分析", L"Analysis");
    m_nLowWaterCol = p + 2;
    if (cases != nullptr)
      for (const JCLoadCase* c : *cases)
        if (c != nullptr && c->GetID() + 2 < static_cast<int>(captions.size()))
          captions[static_cast<std::size_t>(c->GetID() + 2)] = c->GetLdCaseName_QEL();
    // Written after the case names, so the water captions replace any name that landed on these
    // two columns.
    if (m_nLowWaterCol + 1 < static_cast<int>(captions.size())) {
      captions[static_cast<std::size_t>(m_nLowWaterCol)] = Say(L"低水", L"Low water");
      captions[static_cast<std::size_t>(m_nLowWaterCol + 1)] = Say(L"高水", L"High water");
    }
  }
  m_nHighWaterCol = m_nLowWaterCol + 1;
  // Counting has to come first because WriteGridRow refuses a row the grid does not have; the
  // second pass below fills the rows made here.
  m_grid.SetRowCount(FillGridRows(1));
  m_grid.SetColumnCount(static_cast<int>(captions.size()));
  for (int c = 0; c < static_cast<int>(captions.size()); ++c) m_grid.SetItemText(0, c, captions[static_cast<std::size_t>(c)]);
  m_grid.SetFixedRowCount(1);
  m_grid.SetFixedColumnCount(1);
  FillGridRows(0);
  m_grid.AutoSizeColumns();
  m_grid.SetColumnWidth(1, static_cast<int>(m_grid.GetColumnWidth(1) * 1.5));
  // A column is hidden by width 0 and not removed, so column numbers stay fixed and ReadGridRow
  // still reads the hidden cells. It has to follow AutoSizeColumns, which sets widths of its own.
  // If s[2] is not 1, for instance, the wind columns 4 and 5 disappear.
  if (source != 0 && !upper && m_owner != nullptr) {
    const LoadCombSwitches& s = m_owner->m_switches;
    auto hide = [this](int from, int to) {
      for (int c = from; c <= to && c < m_grid.GetColumnCount(); ++c) m_grid.SetColumnWidth(c, 0);
    };
    if (s[2] != 1) hide(4, 5);
    if (s[3] != 1) hide(6, 8);
    if (s[4] != 1) hide(9, 9);
    if (s[5] != 1) hide(12, 19);
    if (source != 2 && s[6] != 1) hide(20, m_grid.GetColumnCount() - 1);
  }
}

bool V_Dlg_CalPara_Load_Twin::CollectRows(std::vector<LoadZhuHeItem>& out) {
  std::vector<LoadZhuHeItem> rows;
  for (int r = 1; r < m_grid.GetRowCount(); ++r) {
    // Each row is rebuilt from an initialised item and not from its original, so what survives is
    // what the cells hold, plus this page's type and mark.
    LoadZhuHeItem item;
    InitLoadZhuHeItem(item);
    item.Mark_PM_SATE = m_nNewRowMark;
    item.nType = m_nKind;
    if (!ReadGridRow(LoadSource(), r, item, m_nLowWaterCol, m_nHighWaterCol)) return false;
    rows.push_back(item);
  }
  out.insert(out.end(), rows.begin(), rows.end());
  return true;
}

LoadZhuHeItem V_Dlg_CalPara_Load_Twin::NewRow(int source) const {
  LoadZhuHeItem item;
  InitLoadZhuHeItem(item);
  // Dead load sits in slot 0 for load cases and in slot 8 for plan loads, with live load right
  // after it. The mark follows the same choice, so WriteGridRow accepts the row for that source.
  const int dead = source != 0 ? 0 : 8;
  item.Mark_PM_SATE = source != 0 ? 1 : 0;
  item.XiShu1[dead] = 1.0, item.XiShu2[dead] = 1.0;
  item.XiShu1[dead + 1] = 0.0, item.XiShu2[dead + 1] = 1.0;
  item.nType = m_nKind;
  return item;
}

void V_Dlg_CalPara_Load_Twin::AddOrDeleteGridRow(int add, double factor, int highOn, int lowOn) {
  if (add == 0) {
    m_grid.DeleteSelectedRows();
    return;
  }
  LoadZhuHeItem item = NewRow(LoadSource());
  // Highest water wins if both switches are on and makes the row nonlinear; lowest water makes it
  // linear.
  if (highOn) item.nWaterGK = 2, item.dWaterXS = factor, item.nLinearity = 0;
  else if (lowOn) item.nWaterGK = 1, item.dWaterXS = factor, item.nLinearity = 1;
  m_grid.SetRowCount(m_grid.GetRowCount() + 1);
  WriteGridRow(LoadSource(), m_grid.GetRowCount() - 1, item, 0, m_nLowWaterCol);
}

void V_Dlg_CalPara_Load_Twin::DeleteRowsOfWater(int gk) {
  // Runs upwards because a deletion shifts the rows below it; running down would skip the row that
  // moves into the gap.
  for (int r = m_grid.GetRowCount() - 1; r >= 1; --r)
    if (m_grid.GetItemData(r, 0) == gk) m_grid.DeleteRow(r);
  m_grid.Refresh();
}

void V_Dlg_CalPara_Load_Twin::ApplyWaterToGrid(int on, double x, int which, int merge) {
  if (which == 1) {
    for (int r = 1; r < m_grid.GetRowCount(); ++r) {
      // Rows tagged as highest water keep "--" in the low column. The tag in column 0 is not
      // updated for the other rows.
      if (m_grid.GetItemData(r, 0) == 2) continue;
      m_grid.SetItemText(r, m_nLowWaterCol, on ? Fixed2(x) : CString(kNone));
      SetReadOnly(m_grid, r, m_nLowWaterCol, on == 0);
      m_grid.RedrawCell(r, m_nLowWaterCol);
    }
    return;
  }
  // Dropping the old highest-water rows first keeps repeated calls from piling up rows and makes n
  // the number of rows to copy.
  DeleteRowsOfWater(2);
  if (!on) return;
  const int n = m_grid.GetRowCount() - 1;
  const int source = LoadSource();
  // The header, n rows and two extra rows make n + 3; without merge, n copies come on top. For n =
  // 5 that is 13 rows, with copies in 6 to 10 and extras in 11 and 12; with merge it is 8 rows,
  // with extras in 6 and 7.
  m_grid.SetRowCount(merge ? n + 3 : 2 * n + 3);
  int last = n;
  if (!merge) {
    for (int k = 1; k <= n; ++k) {
      LoadZhuHeItem item;
      InitLoadZhuHeItem(item);
      // ReadValue has already reported a cell that cannot be read; the copy then goes on from a
      // freshly initialised item instead of the half-read one.
      if (!ReadGridRow(source, k, item, m_nLowWaterCol, m_nHighWaterCol)) InitLoadZhuHeItem(item);
      // The copy takes over the factors of row k but becomes nonlinear, highest water and type 2,
      // whatever the source row had.
      item.Mark_PM_SATE = m_nNewRowMark;
      item.nLinearity = 0;
      item.dWaterXS = x;
      item.nWaterGK = 2;
      item.nType = 2;
      WriteGridRow(source, n + k, item, 0, m_nLowWaterCol);
    }
    last = 2 * n;
  }
  for (int k = 0; k < 2; ++k) {
    LoadZhuHeItem item;
    InitLoadZhuHeItem(item);
    item.Mark_PM_SATE = m_nNewRowMark;
    item.nLinearity = 0;
    item.dWaterXS = x;
    item.nWaterGK = 2;
    item.nType = 2;
    // The two extra rows set dead load only, 1.2 in the first and 1.0 in the second. The slot
    // follows the mark: 0 for mark 1, otherwise 8.
    const int dead = m_nNewRowMark == 1 ? 0 : 8;
    item.XiShu1[dead] = k == 0 ? 1.2 : 1.0;
    item.XiShu2[dead] = 1.0;
    WriteGridRow(source, last + 1 + k, item, 0, m_nLowWaterCol);
  }
}

void V_Dlg_CalPara_Load_Standard::ApplyWaterToGrid(int on, double x, int which, int merge) {
  // Only highest water differs from the twin: instead of copying the rows, this page adds a single
  // row with dead load 1.0 and live load 0.0.
  if (which != 2) {
    V_Dlg_CalPara_Load_Twin::ApplyWaterToGrid(on, x, which, merge);
    return;
  }
  if (!on) {
    DeleteRowsOfWater(2);
    return;
  }
  // One highest-water row however often the switch is turned on.
  DeleteRowsOfWater(2);
  LoadZhuHeItem item = NewRow(LoadSource());
  item.Mark_PM_SATE = m_nNewRowMark;
  item.nType = 1;
  item.nLinearity = 0;
  item.dWaterXS = x;
  item.nWaterGK = 2;
  m_grid.SetRowCount(m_grid.GetRowCount() + 1);
  WriteGridRow(LoadSource(), m_grid.GetRowCount() - 1, item, 0, m_nLowWaterCol);
}

void V_Dlg_CalPara_Load_Twin::SetWaterFactor(double x, int lowOn, int highOn, int lowCol, int highCol) {
  for (int r = 1; r < m_grid.GetRowCount(); ++r) {
    const LPARAM gk = m_grid.GetItemData(r, 0);
    // Tag 0 falls to the low column too, because ApplyWaterToGrid can put a factor there without
    // changing the tag.
    int col = lowCol;
    if (gk == 2) {
      if (!highOn) continue;
      col = highCol;
    } else if (gk == 1 && !lowOn) {
      continue;
    }
    if (!IsNone(m_grid.GetItemText(r, col))) {
      m_grid.SetItemText(r, col, Fixed2(x));
      m_grid.RedrawCell(r, col);
    }
  }
}

void V_Dlg_CalPara_Load_Twin::OnGridSelChanging(int row, int col) {
  if (row < 1) return;
  if (m_comboRow > 0) {
    // The previously selected cell turns back into a plain one, so the drop-down list does not
    // stay behind. Its row may have been deleted since, hence the validity test; the type test
    // passes over remembered cells that were not converted.
    if (m_grid.IsValid(m_comboRow, m_comboCol)) {
      if (dynamic_cast<CGridCellCombo*>(m_grid.GetCell(m_comboRow, m_comboCol)) != nullptr)
        m_grid.SetCellType(m_comboRow, m_comboCol, RUNTIME_CLASS(CGridCell));
    } else {
      m_comboRow = m_comboCol = 0;
    }
  }
  m_comboRow = row;
  m_comboCol = col;
  if (col == 1 && m_grid.IsValid(row, col)) {
    m_grid.SetCellType(row, col, RUNTIME_CLASS(CGridCellCombo));
    if (auto* combo = dynamic_cast<CGridCellCombo*>(m_grid.GetCell(row, col))) {
      CStringArray options;
      options.Add(Say(kLinear, kLinearEn));
      options.Add(Say(kNonlinear, kNonlinearEn));
      combo->SetOptions(options);
      combo->SetStyle(CBS_DROPDOWNLIST);
    }
  }
}

void V_Dlg_CalPara_Load_Twin::OnComboListSelect(int col, const CString& text) {
  // Spreads one choice over the selected rows, as OnGridEndEdit does for typed text.
  for (int r = 1; r < m_grid.GetRowCount(); ++r)
    if (m_grid.IsCellSelected(r, col) && m_grid.IsCellEditable(r, col)) m_grid.SetItemText(r, col, text);
  m_grid.Refresh();
}

BOOL V_Dlg_CalPara_Load_Twin::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  if (message == WM_GRID_COMBOSELECT) {
    if (const auto* info = reinterpret_cast<const GV_DISPINFO*>(lParam)) OnComboListSelect(info->item.col, info->item.strText);
    return TRUE;
  }
  return V_Dlg_CalPara_LoadGridPage::OnWndMsg(message, wParam, lParam, pResult);
}

// ---- quasi-permanent grid ----

int V_Dlg_CalPara_Load_Forever::FillGridRows(int countOnly) {
  // Unlike in the twins, an nType 0 item takes a row whatever its mark, because CollectRow pairs
  // grid rows and items by position. Outside the upper layout, a mark that does not fit the source
  // leaves the load cells unwritten.
  int r = 1;
  if (m_owner == nullptr) return r;
  const int source = LoadSource();
  const bool upper = UpperCombinations() && source != 0;
  for (const LoadZhuHeItem& item : m_owner->m_rows) {
    if (item.nType != 0) continue;
    if (countOnly == 0) {
      CString n;
      n.Format(L"%d", r);
      m_grid.SetItemText(r, 0, n);
      Remember(r, item);
      if (upper) {
        // There is no analysis column here, so slot j sits in column j + 1; the slot that falls on
        // the low-water column is not shown.
        for (int j = 0; j < LoadZhuHeItem::kCases && j + 1 < m_grid.GetColumnCount(); ++j)
          if (j + 1 != m_nLowWaterCol) m_grid.SetItemText(r, j + 1, CoefficientText(item, j));
        SetReadOnly(m_grid, r, m_nLowWaterCol, false);
        if (item.nWaterGK == 1) m_grid.SetItemText(r, m_nLowWaterCol, Fixed2(item.dWaterXS));
      } else {
        if (source != 0 && item.Mark_PM_SATE == 1) {
          m_grid.SetItemText(r, 1, CoefficientText(item, 0));
          m_grid.SetItemText(r, 2, CoefficientText(item, 1));
          // Custom load cases begin at slot 18 and column 4, after number, dead, live and low
          // water; slot 20 is therefore in column 6.
          for (int i = 0; 4 + i < m_grid.GetColumnCount() && 18 + i < LoadZhuHeItem::kCases; ++i)
            m_grid.SetItemText(r, 4 + i, CoefficientText(item, 18 + i));
        } else if (source == 0 && item.Mark_PM_SATE == 0) {
          m_grid.SetItemText(r, 1, Fixed2(item.XiShu1[8] * item.XiShu2[8] * item.nFuHao[8]));
          m_grid.SetItemText(r, 2, CoefficientText(item, 9));
        }
        m_grid.SetItemText(r, m_nLowWaterCol, Fixed2(item.dWaterXS));
        SetReadOnly(m_grid, r, m_nLowWaterCol, false);
      }
    }
    ++r;
  }
  return r;
}

void V_Dlg_CalPara_Load_Forever::BuildGrid() {
  SetUpGrid();
  const int source = LoadSource();
  const bool upper = UpperCombinations() && source != 0;
  const int code = QGetBuildingCodeType();
  std::vector<CString> captions;
  int p = 8;
  const std::vector<JCLoadCase*>* cases = nullptr;
  if (source == 0) {
    captions = {Say(L"序号", L"No."), Say(L"平面恒载", L"Plan dead"), Say(L"平面活载", L"Plan live"),
                Say(L"低水", L"Low water")};
    m_nLowWaterCol = 3;
  } else if (!upper) {
    captions = {Say(L"序号", L"No."), Say(L"恒载", L"Dead"), Say(L"活载", L"Live"), Say(L"低水", L"Low water")};
    for (const auto& name : g_CustomLoadCaseNames) captions.push_back(name.first);
    m_nLowWaterCol = 3;
  } else {
    cases = PluginCases(p);
    const int m = cases != nullptr ? static_cast<int>(cases->size()) : 0;
    captions.assign(static_cast<std::size_t>(3 + m), CString());
    captions[0] = Say(L"序号", L"No.");
    m_nLowWaterCol = p + 1;
    if (cases != nullptr)
      for (const JCLoadCase* c : *cases)
        if (c != nullptr && c->GetID() + 1 < static_cast<int>(captions.size()))
          captions[static_cast<std::size_t>(c->GetID() + 1)] = c->GetLdCaseName_QEL();
    // With p = 8, low water takes column 9 and high water column 10; the latter gets width 0
    // further down.
    if (p + 2 < static_cast<int>(captions.size())) {
      captions[static_cast<std::size_t>(p + 1)] = Say(L"低水", L"Low water");
      captions[static_cast<std::size_t>(p + 2)] = Say(L"高水", L"High water");
    }
  }
  m_nHighWaterCol = m_nLowWaterCol + 1;
  m_grid.SetRowCount(FillGridRows(1));
  m_grid.SetColumnCount(static_cast<int>(captions.size()));
  for (int c = 0; c < static_cast<int>(captions.size()); ++c) m_grid.SetItemText(0, c, captions[static_cast<std::size_t>(c)]);
  m_grid.SetFixedRowCount(1);
  m_grid.SetFixedColumnCount(1);
  // The locks have to be set before FillGridRows(0), which reopens the low-water cells; in the
  // other order those would end up locked. If custom cases exist, just dead and live are locked
  // and the custom columns stay editable.
  if (!upper) {
    if (!g_CustomLoadCaseNames.empty()) {
      for (int r = 1; r < m_grid.GetRowCount(); ++r) {
        m_grid.SetItemState(r, 1, GVIS_READONLY);
        m_grid.SetItemState(r, 2, GVIS_READONLY);
      }
    } else {
      SetCellsReadOnly(m_grid, true);
    }
  }
  // Codes 1 and 2 reopen the cells, and CollectRow reads dead and live back under these same
  // codes.
  if (code == 1 || code == 2) SetCellsReadOnly(m_grid, false);
  FillGridRows(0);
  m_grid.AutoSizeColumns();
  if (upper) {
    if (p + 2 < m_grid.GetColumnCount()) m_grid.SetColumnWidth(p + 2, 0);
    // Cases not needed here keep their column at width 0, so CollectRow still finds each slot at
    // its usual column.
    if (cases != nullptr)
      for (const JCLoadCase* c : *cases)
        if (c != nullptr && !c->bNeedInQuasiCom() && c->GetID() + 1 < m_grid.GetColumnCount())
          m_grid.SetColumnWidth(c->GetID() + 1, 0);
  }
  m_grid.AutoSizeRows();
}

bool V_Dlg_CalPara_Load_Forever::CollectRow(std::vector<LoadZhuHeItem>& rows) {
  const int source = LoadSource();
  const bool upper = UpperCombinations() && source != 0;
  const int code = QGetBuildingCodeType();
  // These pointers reach into rows, so the vector must not grow or shrink while they are in use.
  std::vector<LoadZhuHeItem*> quasi;
  for (LoadZhuHeItem& item : rows)
    if (item.nType == 0) quasi.push_back(&item);
  std::vector<LoadZhuHeItem> read;
  for (int r = 1; r < m_grid.GetRowCount() && r <= static_cast<int>(quasi.size()); ++r) {
    // Starts from the stored item, so slots without a cell keep their values. Grid row r belongs
    // to the r-th nType 0 item, so the order of those items must not have changed since the grid
    // was built.
    LoadZhuHeItem item = *quasi[static_cast<std::size_t>(r - 1)];
    const LoadZhuHeItem* original = Original(r);
    const CString low = m_grid.GetItemText(r, m_nLowWaterCol);
    if (original != nullptr && low == Fixed2(original->dWaterXS)) {
      item.dWaterXS = original->dWaterXS;
    } else {
      double x = 0;
      if (!ReadValue(r, m_nLowWaterCol, x)) return false;
      item.dWaterXS = x;
    }
    item.nWaterGK = 1;
    if (upper) {
      for (int j = 1; j <= LoadZhuHeItem::kCases; ++j) {
        if (j == m_nLowWaterCol) continue;
        if (j < m_grid.GetColumnCount()) {
          if (!ReadFactor(r, j, j - 1, item, original)) return false;
        } else {
          // A slot past the last column is cleared to 0 with a neutral second factor, not kept.
          item.XiShu1[j - 1] = 0, item.XiShu2[j - 1] = 1;
        }
      }
    } else {
      // The cap keeps 18 + i below kCases however many custom names there are.
      const int custom = std::min(static_cast<int>(g_CustomLoadCaseNames.size()), LoadZhuHeItem::kCases - 18);
      for (int i = 0; i < custom; ++i) {
        const int col = m_nLowWaterCol + 1 + i;
        if (source != 0 && col < m_grid.GetColumnCount()) {
          if (!ReadFactor(r, col, 18 + i, item, original)) return false;
        } else {
          item.XiShu1[18 + i] = 0, item.XiShu2[18 + i] = 1;
        }
      }
      if (code == 1 || code == 2) {
        // The shown slots: plan dead and live in layout A, dead and live in layout B.
        const int dead = source == 0 ? 8 : 0;
        if (!ReadFactor(r, 1, dead, item, original) || !ReadFactor(r, 2, dead + 1, item, original)) return false;
      }
    }
    item.UpdateEarthquakeFlag();
    read.push_back(item);
  }
  // Storing waits until the last row has been read, so a refused cell in a later row leaves the
  // earlier items unchanged as well.
  for (std::size_t k = 0; k < read.size(); ++k) *quasi[k] = read[k];
  return true;
}
