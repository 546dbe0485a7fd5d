// Raft centroid table of the design-review report: the eccentricity of the quasi-permanent load of each
// main raft against the centroid of its base, compared with 0.1·W/A (GB 50007-2011 8.4.2).
#include <tinyxml.h>

#include <string>
#include <vector>

#include "classlib/CString.h"
#include "members/raft/CRaft.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "model/CZivPoly.h"
#include "resultdb/JcSQLiteSections.h"
#include "review/ReviewCheckTables.h"
#include "review/ReviewTables.h"

namespace {

std::wstring Fmt(const wchar_t* format, double v) {
  CString s;
  s.Format(format, v);
  return s.GetString();
}
std::wstring Point(const gePoint2d& p) {
  CString s;
  s.Format(L"(%.0f,%.0f)", p.x, p.y);
  return s.GetString();
}

// A message over columns 1 to 10 of the row.
void MessageRow(CalcBookXml& book, int row, const wchar_t* text) {
  ReviewCell(book, row, 1, text);
  XmlTableReader reader;
  InitXmlTableReader(reader, book.table, &book);
  SetXmlTableCell(reader, reader.rows[static_cast<std::size_t>(row)], 1, 10, -1);
  DestroyTwoVectorRecord(reader);
}

}  // namespace

void WriteReviewRaftCenterTable(CalcBookXml& book) {
  if (g_pCurModel == nullptr) return;
  const CRaftArray& rafts = g_pCurModel->m_aRaft;
  std::vector<INT_PTR> mains;
  for (INT_PTR i = 0; i < rafts.GetSize(); ++i)
    if (rafts[i] != nullptr && rafts[i]->nMainRaftId == kMainRaft) mains.push_back(i);
  if (mains.empty()) {
    AddXmlParagraph(book, L"本工程没有筏板！\n");
    return;
  }
  ReviewTableFrame(book, L"筏板重心校核", std::vector<double>(11, 1.0), static_cast<int>(mains.size()) + 1,
                   {L"筏板\n编号", L"Fz\n(kN)", L"Mx\n(kN*m)", L"My\n(kN*m)", L"e\n(m)", L"W\n(m*m*m)", L"A\n(m*m)",
                    L"e/(0.1*W/A)", L"(Xc,Yc)\n(mm)", L"(XL,YL)\n(mm)", L"验算结果"});
  const int comb = g_nQuasiComb;
  int row = 1;
  for (INT_PTR i : mains) {
    const CRaft& raft = *rafts[i];
    CString number;
    number.Format(L"%d", raft.m_nIndex + 1);
    ReviewCell(book, row, 0, number.GetString());
    const CZivPoly* poly = raft.GetZivPolyPtr();
    if (poly == nullptr) {
      MessageRow(book, row++, L"未取得筏板边界对应的多边形");
      continue;
    }
    // Without exactly one quasi-permanent combination there is no load to check.
    if (comb < 0 || comb >= g_pCurModel->m_aLoadComb.GetSize()) {
      MessageRow(book, row++, L"荷载组合读取错误");
      continue;
    }
    double fz = 0, mx = 0, my = 0, modulus = 0, area = 0;
    gePoint2d load, centroid;
    poly->GetLoadResultant(comb, 1, fz, mx, my, load);
    poly->GetPlateCentroid(centroid);
    poly->CalcuSectionModulus(load.x - centroid.x, load.y - centroid.y, modulus, area);
    // The result database's figures of the same check.
    const jcdb::CenterRow c = jcdb::CenterRowOf(fz, mx, my, load, centroid, modulus, area);
    ReviewCell(book, row, 1, Fmt(L"%.0f", c.fz));
    ReviewCell(book, row, 2, Fmt(L"%.0f", c.mx));
    ReviewCell(book, row, 3, Fmt(L"%.0f", c.my));
    ReviewCell(book, row, 4, Fmt(L"%.2f", c.e));
    ReviewCell(book, row, 5, Fmt(L"%.2f", c.w));
    ReviewCell(book, row, 6, Fmt(L"%.2f", c.a));
    ReviewCell(book, row, 7, Fmt(L"%.2f", c.ratio));
    ReviewCell(book, row, 8, Point(centroid));
    ReviewCell(book, row, 9, Point(load));
    // A base without section modulus has no finite ratio and fails.
    if (c.w > 0.0 && c.ratio <= 1.0) {
      ReviewCell(book, row, 10, L"满足");
    } else {
      XmlRunAttr failing;
      failing.align = 1;
      failing.color = 255;
      failing.bold = 1;
      SetXmlTableCellText(book, row, 10, L"不满足", &failing);
    }
    ++row;
  }
  AddXmlParagraph(book,
                  L"注：1、筏板重心校核时，程序将所有的筏板看做无桩筏板进行验算;\n"
                  L"    2、Fz：准永久值组合下的竖向总荷载，Mx,My：总弯矩，e：偏心距，W：与偏心距方向一致的基础底面边缘抵抗矩，"
                  L"A：基础底面面积，(Xc,Yc)：筏板形心坐标，(XL,YL)：荷载中心坐标。\n");
}
