// Member counts with their concrete volumes, and the standard and actual borehole tables of the
// design-review report.
#include <tinyxml.h>

#include <string>

#include "classlib/CString.h"
#include "framework/CommandFunc.h"
#include "members/dais/CDais.h"
#include "members/duji/CDuji.h"
#include "members/duji/CDujiDef.h"
#include "members/pile/CSoilModel.h"
#include "model/CBaseModel.h"
#include "review/ReviewTables.h"

namespace {

std::wstring Fmt(const wchar_t* format, double v) {
  CString s;
  s.Format(format, v);
  return s.GetString();
}
std::wstring FmtI(const wchar_t* format, int v) {
  CString s;
  s.Format(format, v);
  return s.GetString();
}

void Note(const wchar_t* format, int number) {
  CString s;
  s.Format(format, number);
  CommandFunc::RefPrint(s, 1);
}

// Isolated footings and their volume, m³; a footing without its definition counts without volume.
double FootingVolume(const CBaseModel& m) {
  double v = 0.0;
  for (INT_PTR i = 0; i < m.m_aDuji.GetSize(); ++i) {
    const CDuji* d = m.m_aDuji[i];
    const CDujiDef* def = d != nullptr ? d->FindDef(*g_pCurModel) : nullptr;
    if (def == nullptr) {
      Note(L"独立基础%d没有定义，不计混凝土用量。", static_cast<int>(i) + 1);
      continue;
    }
    v += def->GetVolumn() * 1e-9;
  }
  return v;
}

double CapVolume(const CBaseModel& m) {
  double v = 0.0;
  for (INT_PTR i = 0; i < m.m_aDais.GetSize(); ++i) {
    const CDais* c = m.m_aDais[i];
    if (c == nullptr || c->m_pDef == nullptr) {
      Note(L"承台%d没有定义，不计混凝土用量。", static_cast<int>(i) + 1);
      continue;
    }
    v += c->m_pDef->CalcuVolumn() * 1e-9;
  }
  return v;
}

}  // namespace

void WriteReviewMemberCountTable(CalcBookXml& book) {
  const CBaseModel& m = *g_pCurModel;
  if (book.current != nullptr) book.current->SetAttribute("titleRowNum", 1);
  AddXmlTableName(book, L"  构件数目及混凝土用量");
  AddXmlTable(book, {1.59, 3.35, 6.51, 6.51}, 1, 100);
  AddXmlTableRow(book, 15);
  XmlTableReader reader;
  const auto mergeRow = [&](int row, int first, int count, int vMerge) {
    InitXmlTableReader(reader, book.table, &book);
    SetXmlTableCell(reader, reader.rows[static_cast<std::size_t>(row)], first, count, vMerge);
    DestroyTwoVectorRecord(reader);
  };
  const auto countAndVolume = [&](int row, int count, double volume) {
    ReviewCell(book, row, 2, FmtI(L"%d", count));
    ReviewCell(book, row, 3, Fmt(L"%.1f", volume));
  };
  double total = 0.0;
  mergeRow(0, 0, 2, -1);
  ReviewCell(book, 0, 1, L"构件类型", true);
  ReviewCell(book, 0, 2, L"构件数目", true);
  ReviewCell(book, 0, 3, L"混凝土用量(m3)", true);

  ReviewCell(book, 1, 1, L"独立基础");
  mergeRow(1, 0, 2, -1);
  const double footings = FootingVolume(m);
  countAndVolume(1, static_cast<int>(m.m_aDuji.GetSize()), footings);
  total += footings;

  ReviewCell(book, 2, 1, L"承台");
  mergeRow(2, 0, 2, -1);
  const double caps = CapVolume(m);
  countAndVolume(2, static_cast<int>(m.m_aDais.GetSize()), caps);
  total += caps;

  int count = 0;
  double volume = 0.0;
  ReviewCell(book, 3, 1, L"地基梁");
  mergeRow(3, 0, 2, -1);
  m.GetBeamQuantity(count, volume);
  countAndVolume(3, count, volume);
  total += volume;

  ReviewCell(book, 4, 0, L"筏板");
  for (int r = 4; r < 8; ++r) mergeRow(r, 0, 1, r == 4 ? 4 : 0);
  int rafts[4] = {};
  m.GetRaftQuantity(rafts, volume);
  ReviewCell(book, 4, 3, Fmt(L"%.1f", volume));
  MergeXmlTableCells(book, 4, 3, 4, 1);
  total += volume;
  const wchar_t* const raftParts[4] = {L"主筏板", L"加厚区", L"集水坑电梯井及减薄区", L"洞口"};
  for (int k = 0; k < 4; ++k) {
    ReviewCell(book, 4 + k, 1, raftParts[k]);
    ReviewCell(book, 4 + k, 2, FmtI(L"%d", rafts[k]));
  }

  ReviewCell(book, 8, 1, L"防水板");
  MergeXmlTableCells(book, 8, 0, 1, 2);
  m.GetFsbQuantity(count, volume);
  countAndVolume(8, count, volume);
  total += volume;

  ReviewCell(book, 9, 0, L"桩");
  MergeXmlTableCells(book, 9, 0, 3, 1);
  int piles[3] = {};
  double pileVolumes[3] = {};
  m.GetPileQuantity(piles, pileVolumes);
  // The service's classes are cap piles, anchors (kind 8) and the other piles.
  const wchar_t* const pileKinds[3] = {L"承台桩", L"非承台桩", L"锚杆"};
  const int pileClass[3] = {0, 2, 1};
  for (int k = 0; k < 3; ++k) {
    ReviewCell(book, 9 + k, 1, pileKinds[k]);
    countAndVolume(9 + k, piles[pileClass[k]], pileVolumes[pileClass[k]]);
    total += pileVolumes[pileClass[k]];
  }

  ReviewCell(book, 12, 1, L"拉梁");
  MergeXmlTableCells(book, 12, 0, 1, 2);
  m.GetTieBeamQuantity(count, volume);
  countAndVolume(12, count, volume);
  total += volume;

  ReviewCell(book, 13, 1, L"条形基础");
  MergeXmlTableCells(book, 13, 0, 1, 2);
  m.GetStripFootingQuantity(count, volume);
  countAndVolume(13, count, volume);
  total += volume;

  ReviewCell(book, 14, 1, L"合计");
  MergeXmlTableCells(book, 14, 0, 1, 3);
  ReviewCell(book, 14, 3, Fmt(L"%.1f", total));
}

namespace {

// The soil name of a category code; an unknown code prints as the code.
std::wstring SoilName(int code) {
  CString name;
  if (!CSoilModel::SoilTypeName(code, name)) name.Format(L"%d", code);
  return name.GetString();
}

}  // namespace

void WriteReviewStdBoreholeTable(CalcBookXml& book) {
  if (g_pSoilModel == nullptr) return;
  const CSoilModel& soil = *g_pSoilModel;
  const int types = static_cast<int>(soil.m_aSoilType.GetSize());
  if (book.current != nullptr) book.current->SetAttribute("titleRowNum", 1);
  AddXmlTableName(book, L"  标准探孔信息");
  AddXmlTable(book, std::vector<double>(9, 1.0), 1, 100);
  AddXmlTableRow(book, types + 1);
  int column = 0;
  for (const wchar_t* h : {L"层号", L"土名称", L"极限桩\n侧阻力\n(kPa)", L"极限桩\n端阻力\n(kPa)", L"压缩模量\n(MPa)",
                           L"重度\n(kN/m3)", L"摩擦角\n(度)", L"粘聚力\n(kPa)", L"状态参数"})
    ReviewCell(book, 0, column++, h, true);
  for (int i = 0; i < types; ++i) {
    const CSoilType* t = soil.m_aSoilType[i];
    if (t == nullptr) continue;
    const int row = i + 1;
    ReviewCell(book, row, 0, FmtI(L"%d层", row));
    ReviewCell(book, row, 1, SoilName(t->m_nCode));
    ReviewCell(book, row, 2, Fmt(L"%.2f", t->m_dQsk));
    ReviewCell(book, row, 3, Fmt(L"%.2f", t->m_dQpk));
    ReviewCell(book, row, 4, Fmt(L"%.2f", t->m_dEs));
    ReviewCell(book, row, 5, Fmt(L"%.2f", t->m_dGamma));
    ReviewCell(book, row, 6, Fmt(L"%.2f", t->m_dPhi));
    ReviewCell(book, row, 7, Fmt(L"%.2f", t->m_dC));
    ReviewCell(book, row, 8, Fmt(L"%.2f", t->m_dState));
  }
}

namespace {

int LayerCount(const CSoilData& hole) { return hole.GetUsedLayerCount(); }

int PresentLayers(const CSoilData& hole) {
  int n = 0;
  for (int k = 0; k < LayerCount(hole); ++k) n += hole.m_aLayer[k] != nullptr ? 1 : 0;
  return n;
}

}  // namespace

void WriteReviewBoreholeTable(CalcBookXml& book) {
  if (g_pSoilModel == nullptr) return;
  const CSoilModel& soil = *g_pSoilModel;
  // Each borehole takes its header row and one row per layer it has, whatever the number of soil types.
  int rows = 1;
  for (INT_PTR p = 0; p < soil.m_aBorehole.GetSize(); ++p)
    if (const CSoilData* hole = soil.m_aBorehole[p]) rows += 1 + PresentLayers(*hole);
  if (book.current != nullptr) book.current->SetAttribute("titleRowNum", 1);
  AddXmlTableName(book, L"  实际探孔信息");
  AddXmlTable(book, std::vector<double>(9, 1.0), 1, 100);
  AddXmlTableRow(book, rows);
  int column = 0;
  for (const wchar_t* h : {L"探孔\n编号", L"层号", L"土名称", L"土层厚度\n(m)", L"压缩模量\n(MPa)", L"重度\n(kN/m3)",
                           L"摩擦角\n(度)", L"粘聚力\n(kPa)", L"状态参数"})
    ReviewCell(book, 0, column++, h, true);
  XmlRunAttr left;
  left.align = 0;
  int r = 1;
  for (INT_PTR p = 0; p < soil.m_aBorehole.GetSize(); ++p) {
    const CSoilData* hole = soil.m_aBorehole[p];
    if (hole == nullptr) continue;
    const int block = 1 + PresentLayers(*hole);
    ReviewCell(book, r, 0, FmtI(L"%d", static_cast<int>(p) + 1));
    XmlTableReader reader;
    InitXmlTableReader(reader, book.table, &book);
    for (int k = 0; k < block; ++k)
      SetXmlTableCell(reader, reader.rows[static_cast<std::size_t>(r + k)], 0, 1, block < 2 ? -1 : k == 0 ? block : 0);
    DestroyTwoVectorRecord(reader);
    CString head;
    head.Format(L"孔口标高(m)=%.2f\n探孔水头标高(m) =%.2f\n孔口坐标X(m) =%.2f，Y(m) =%.2f\n", hole->m_pos.z, hole->m_dWater,
                hole->m_pos.x, hole->m_pos.y);
    SetXmlTableCellText(book, r, 1, head.GetString(), &left);
    InitXmlTableReader(reader, book.table, &book);
    SetXmlTableCell(reader, reader.rows[static_cast<std::size_t>(r)], 1, 8, -1);
    DestroyTwoVectorRecord(reader);
    ++r;
    for (int k = 0; k < LayerCount(*hole); ++k) {
      const CSoilLayer* l = hole->m_aLayer[k];
      if (l == nullptr) continue;
      ReviewCell(book, r, 1, FmtI(L"%d", k + 1));
      ReviewCell(book, r, 2, SoilName(l->m_nCode));
      ReviewCell(book, r, 3, Fmt(L"%.2f", l->m_dTop - l->m_dBottom));
      ReviewCell(book, r, 4, Fmt(L"%.2f", l->m_dEs));
      ReviewCell(book, r, 5, Fmt(L"%.2f", l->m_dGamma));
      ReviewCell(book, r, 6, Fmt(L"%.2f", l->m_dPhi));
      ReviewCell(book, r, 7, Fmt(L"%.2f", l->m_dC));
      ReviewCell(book, r, 8, Fmt(L"%.2f", l->m_dState));
      ++r;
    }
  }
  AddXmlParagraph(book, L"注：1、表中的水头标高和探孔水头标高为相对于结构±0.000的相对标高。\n");
}
