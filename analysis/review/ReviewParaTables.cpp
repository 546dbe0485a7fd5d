// Design basis and the general and bearing-capacity parameter tables of the design-review report.
#include <tinyxml.h>

#include <string>
#include <utility>
#include <vector>

#include "classlib/CString.h"
#include "io/CCalPara.h"
#include "model/CBaseModel.h"
#include "review/ReviewTables.h"

void WriteReviewCodeList(CalcBookXml& book) {
  for (const wchar_t* line :
       {L"本工程按照如下规范、规程进行设计:\n", L"1、《荷载规范》:《建筑结构荷载规范》GB 50009 - 2012\n",
        L"2、《混凝土规范》或《混规》:《混凝土结构设计规范》GB 50010 - 2010\n",
        L"3、《抗震规范》或《抗规》:《建筑抗震设计规范》GB 50011 - 2010\n",
        L"4、《高规》:《高层建筑混凝土结构技术规程》JGJ 3 - 2010\n",
        L"5、《广东高规》:广东省标准《高层建筑混凝土结构技术规程》DBJ 15 - 92 - 2013\n",
        L"6、《人防规范》:《人民防空地下室设计规范》GB 50038 - 2005\n",
        L"7、《地基规范》:《建筑地基基础设计规范》GB 50007 - 2011\n",
        L"8、《桩基规范》:《建筑桩基技术规范》JGJ 94 \u2013 2008\n",
        L"9、《复合地基规范》:《复合地基技术规范》GB/T 50783 - 2012\n",
        L"10、《地基处理规范》:《建筑地基处理技术规范》JGJ 79 \u2013 2012\n",
        L"11、《锚杆规程》：《高压喷射扩大头锚杆技术规程》JGJ/T 282 - 2012\n",
        L"12、《北京地基规范》:《北京地区建筑地基基础勘察设计规范》DBJ11 \u2013 501 - 2016\n",
        L"13、《上海地基规范》:《上海市工程建设规范地基基础设计规范》DGJ08 \u2013 11 - 2010\n",
        L"14、《广东地基规范》:《广东省标准建筑地基基础设计规范》DBJ15 \u2013 31 \u2013 2016\n",
        L"15、《重庆地基规范》:《重庆市工程建设标准建筑地基基础设计规范》DBJ50 \u2013 047 - 2016\n",
        L"16、《地基术语标准》:《建筑地基基础术语标准》GBT 50941 \u2013 2014\n"})
    AddXmlParagraph(book, line);
}

namespace {

using ParaRows = std::vector<std::pair<std::wstring, std::wstring>>;

std::wstring Fmt(const wchar_t* format, double v) {
  CString s;
  s.Format(format, v);
  return s.GetString();
}

// A two-column table of names and values, left-aligned, no heading row.
void ParaTable(CalcBookXml& book, const ParaRows& rows) {
  AddXmlTable(book, {10.78, 7.19}, 0, 100);
  if (book.current != nullptr) book.current->SetAttribute("titleRowNum", 0);
  AddXmlTableRow(book, static_cast<int>(rows.size()));
  XmlRunAttr attr;
  attr.align = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SetXmlTableCellText(book, static_cast<int>(i), 0, rows[i].first.c_str(), &attr);
    SetXmlTableCellText(book, static_cast<int>(i), 1, rows[i].second.c_str(), &attr);
  }
}

}  // namespace

void WriteReviewGeneralPara(CalcBookXml& book) {
  const CCalPara& p = *g_pCurModel->m_pCalPara;
  ParaTable(book, {{L"结构重要性系数", Fmt(L"%.2f", p.Safety)},
                   {L"基础底面以上覆土厚度(m)", Fmt(L"%.1f", p.Elev_InRoom)},
                   {L"覆土重度(kN/m3)", Fmt(L"%.1f", p.fSoil_GG)},
                   {L"拉梁承担弯矩比例", Fmt(L"%.2f", p.llkw)}});
}

void WriteReviewBearingPara(CalcBookXml& book) {
  const CCalPara& p = *g_pCurModel->m_pCalPara;
  const int method = p.istander;
  ParaRows rows;
  if (method >= 0 && method <= 5) {
    rows.push_back({L"是否始终按以下参数计算地基承载力\n“否”表示以单独定义值优先", p.bSoilCapOption != 0 ? L"是" : L"否"});
    const wchar_t* const names[6] = {L"《地基规范》(GB50007-2011)\n综合法", L"《地基规范》(GB50007-2011)\n抗剪强度指标法",
                                     L"《上海地基规范》(DGJ08-11-2010)\n静载试验法",
                                     L"《上海地基规范》(DGJ08-11-2010)\n抗剪强度指标法",
                                     L"《北京基础规范》(DBJ11-501-2016)\n综合法", L"《地基规范》(GB50007-2011)\n综合法"};
    rows.push_back({L"计算方法", names[method]});
    if (method == 0 || method == 4 || method == 5) {
      const bool beijing = method == 4;
      rows.push_back({L"地基承载力特征值fak(kPa)", Fmt(L"%.2f", p.fk)});
      rows.push_back({beijing ? L"宽度修正系数ηb" : L"地基承载力宽度修正系数ηb", Fmt(L"%.2f", p.amb)});
      rows.push_back({beijing ? L"深度修正系数ηd" : L"地基承载力深度修正系数ηd", Fmt(L"%.2f", p.amd)});
      rows.push_back({L"基底以下土的重度(或浮重度)γ(kN/m3)", Fmt(L"%.1f", p.gama)});
      rows.push_back({L"基底以上土的加权平均重度γm(kN/m3)", Fmt(L"%.1f", p.gama0)});
      rows.push_back({L"基础埋置深度(m)", Fmt(L"%.1f", p.fk_dd)});
    } else if (method == 2) {
      rows.push_back({L"地基承载力设计值fd(kPa)", Fmt(L"%.2f", p.fk)});
    } else {
      rows.push_back({L"土的粘聚力标准值ck(kPa)", Fmt(L"%.2f", p.amb)});
      rows.push_back({L"土的内摩擦角标准值φk(度)", Fmt(L"%.0f", p.amd)});
    }
    rows.push_back({L"抗震承载力调整系数", Fmt(L"%.2f", p.gamare)});
  }
  ParaTable(book, rows);
}
