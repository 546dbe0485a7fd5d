// Hover information of the audit drawing: the first entity under the cursor whose extended data
// names a contour value, a plan column or wall, a member, an element or a punching mark.
#include "ui/JcAuditHover.h"

#include "ui/JcAudit_Draw.h"

#include "fea/JCFeaBeam.h"
#include "fea/JCFeaPlate.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxXData.h"
#include "members/JCColumn.h"
#include "members/JCColumnDef.h"
#include "members/JCColumnPierDef.h"
#include "members/JCDais.h"
#include "members/JCDaisDef.h"
#include "members/JCDiliang.h"
#include "members/JCDiliangDef.h"
#include "members/JCDuji.h"
#include "members/JCDujiDef.h"
#include "members/JCLaliang.h"
#include "members/JCPile.h"
#include "members/JCPileDef.h"
#include "members/JCRaft.h"
#include "members/JCShearWall.h"
#include "members/JCShearWallDef.h"
#include "members/JCTiaoji.h"
#include "members/JCTiaojiDef.h"
#include "model/JCBaseModel.h"
#include "model/JCFsbModel.h"
#include "model/JCObject.h"

#include <cstdint>
#include <numbers>

namespace {

// Model angles are in radians and the texts show degrees: pi/2 prints as 90.
constexpr double kDeg = 180.0 / std::numbers::pi;

// Element i of a model list; null outside it.
template <class Array>
auto At(const Array& a, int i) -> decltype(a[0]) {
  // Turns a failed tag read (-1), a plan number of 0 (index -1) and a definition index outside its
  // list into null, so callers need one null test instead of range checks.
  return i >= 0 && i < a.GetSize() ? a[i] : nullptr;
}

// The first value of an extended-data set as an index; -1 when it cannot be read.
int IndexOf(std::uint64_t id, const wchar_t* set) {
  // Only value 0 is read; -1 is chosen as the failure result because At maps it to null.
  huxXData item;
  if (GraphicFunc::GetXDataAt(id, set, 0, item) != 0) return -1;
  return item.Int();
}

}  // namespace

// A column without a definition, or with a section neither rectangular nor circular, still gets
// its text, with the section entry left blank. The stored index counts from 0, the shown number
// from 1.
CString ColumnHoverText(const JCBaseModel& model, const JCColumn& c) {
  CString section;
  if (const JCColumnDef* def = At(model.m_ColumnDefArray, c.GetDefID())) {
    const geColSect& s = def->GetColSect();
    if (s.IsRect()) section.Format(L"矩形 B*H %.0f*%.0fmm", s.GetValue1(), s.GetValue2());
    else if (s.IsCircle()) section.Format(L"圆形 直径 %.0fmm", s.GetValue1());
  }
  CString text;
  text.Format(L"柱编号:%d\n沿轴偏心(mm):%.0f\n偏轴偏心(mm):%.0f\n轴转角(度):%.0f\n截面(mm):%s\n", c.GetIndex() + 1, c.Get_ex(),
              c.Get_ey(), c.GetAngle() * kDeg, section.GetString());
  return text;
}

// m_nValue4 has two meanings: the slope angle in degrees for a lower pier, the end height in mm
// for an upper one. IsLower therefore selects both the wording and the reading of that field.
CString PierHoverText(const JCBaseModel& model, const JCColumn& c) {
  const JCColumnPierDef* def = At(model.m_ColumnPierDefArray, c.GetPierDefID());
  if (def == nullptr) return CString();
  CString text;
  if (def->IsLower())
    text.Format(L"下柱墩\n柱编号:%d\n长:%d(mm)\n宽:%d(mm)\n高:%d(mm)\n坡角:%d(度)\n注：长、宽不包括放坡", c.GetIndex() + 1,
                def->m_nB, def->m_nH, def->m_nHeight, def->m_nValue4);
  else
    text.Format(L"上柱墩\n柱编号:%d\n长:%d(mm)\n宽:%d(mm)\n高:%d(mm)\n端高:%d(mm)", c.GetIndex() + 1, def->m_nB, def->m_nH,
                def->m_nHeight, def->m_nValue4);
  return text;
}

// Unlike the pier text, this one survives a missing definition: the kind stays blank and steps,
// thickness and area show 0, while elevation and both angles come from the cap itself. Areas are
// scaled by 1e-6 from mm² to m², so 4000000 prints as 4.0.
CString DaisHoverText(const JCBaseModel& model, JCDais& cap) {
  const JCDaisDef* def = At(model.m_DaisDefArray, cap.m_nDef);
  CString kind;
  if (def != nullptr) def->GetZuofa(kind);
  CString text;
  text.Format(L"承台 CT-%d\n%s\n阶数%d\n总厚度%.0fmm\n底面积%.1fm*m\n底标高%.1fm\n建模布置角度%.0f度\n配筋主方向角%.0f度",
              cap.GetIndex() + 1, kind.GetString(), def ? def->m_nStep : 0, def ? def->GetThick() : 0.0,
              def ? def->CalcuArea(1) * 1e-6 : 0.0, cap.m_dBotElev, cap.m_dAngleRead * kDeg, cap.m_dAngle * kDeg);
  return text;
}

// Chooses one of three layouts: haunches first, then a flanged section, then a plain one. A
// flanged beam that also has haunches thus gets the haunch layout without its flange sizes. A
// missing definition gives zero section sizes in the haunch and plain layouts.
CString DiliangHoverText(const JCBaseModel& model, JCDiliang& beam) {
  const JCDiliangDef* def = At(model.m_DiliangDefArray, beam.m_nDefIndex);
  const double length = beam.GetDiliangLen() * 0.001;
  const double h = def ? def->Geth() : 0.0, b = def ? def->GetBottomB() : 0.0;
  CString text;
  if (!beam.m_lstHaunch.IsEmpty()) {
    CString head, lines, line;
    head.Format(L"地基梁 DL-%d\n长度 %.2fm\n截面高 %.0fmm\n截面宽 %.0fmm\n底标高 %.2fm", beam.GetIndex() + 1, length, h, b,
                beam.m_dBotElevat);
    // GetNext returns the current entry and moves pos on, which is why the loop header has no
    // step.
    for (POSITION pos = beam.m_lstHaunch.GetHeadPosition(); pos != nullptr;) {
      const DiliangHaunch& j = beam.m_lstHaunch.GetNext(pos);
      // Kind 0 uses one length and one pair of sizes; the other kinds describe a left and a right
      // side and need the second set as well.
      if (j.nKind == 0)
        line.Format(L"节点%d垂直加腋  腋长%d 腋高%d ~ %d\n", j.nNode, j.nLen1, j.nSize1a, j.nSize1b);
      else
        line.Format(L"节点%d水平加腋  左腋长%d 左腋宽%d ~ %d 右腋长%d 右腋宽%d ~ %d\n", j.nNode, j.nLen1, j.nSize1a, j.nSize1b,
                    j.nLen2, j.nSize2a, j.nSize2b);
      lines += line;
    }
    text.Format(L"%s\n%s", head.GetString(), lines.GetString());
  } else if (def != nullptr && def->HaveFlange()) {
    // The casts match the %d placeholders and cut off any fraction: 399.9 would show as 399, where
    // the %.0f of the other layouts gives 400.
    text.Format(L"地基梁 DL-%d\n长度%.2fm\n腹板高%dmm\n腹板宽%dmm\n翼缘根部高%dmm\n翼缘端部高%dmm\n翼缘宽%dmm\n底标高%.2fm",
                beam.GetIndex() + 1, length, static_cast<int>(def->Geth()), static_cast<int>(def->Getb()),
                static_cast<int>(def->Geth2()), static_cast<int>(def->Geth1()), static_cast<int>(def->Getbb()),
                beam.m_dBotElevat);
  } else {
    text.Format(L"地基梁 DL-%d\n长度%.2fm\n截面高%.0fmm\n截面宽%.0fmm\n底标高%.2fm", beam.GetIndex() + 1, length, h, b,
                beam.m_dBotElevat);
  }
  return text;
}

CString DujiHoverText(const JCBaseModel& model, JCDuji& f) {
  const JCDujiDef* def = At(model.m_DujiDefArray, f.m_nDefIndex);
  // The empty result still reaches the tooltip, because TagText reports the tag as handled.
  if (def == nullptr) return CString();
  CString kind;
  def->GetZuofa(kind);
  CString text;
  text.Format(L"独立基础 DJ-%d\n%s\n阶数%d\n总厚度%.0fmm\n底面积%.1fm*m\n底标高%.1fm\n主方向角%.0f度", f.GetIndex() + 1,
              kind.GetString(), def->m_nSteps, def->GetTotH(), def->GetBotArea() * 1e-6, f.m_dBotElevat, f.m_dAngle * kDeg);
  return text;
}

CString BeamFootingHoverText(const JCBaseModel& model, JCDuji& f) {
  const JCDujiDef* def = At(model.m_DujiDefArray, f.m_nDefIndex);
  // The null test has to come first, since the kind is read from the definition.
  if (def == nullptr || (def->m_nKind != 8 && def->m_nKind != 9)) return CString();
  CString kind, text, beams;
  def->GetZuofa(kind);
  text.Format(L"梁式独立基础 DJ-%d\n%s\n阶数%d\n总厚度%.0fmm\n底面积%.1fm*m\n底标高%.1fm\n主方向角%.0f度", f.GetIndex() + 1,
              kind.GetString(), def->m_nSteps, def->GetTotH(), def->GetBotArea() * 1e-6, f.m_dBotElevat, f.m_dAngle * kDeg);
  // Kind 8 has one beam and kind 9 two, so the second pair of sizes is read for kind 9 only.
  if (def->m_nKind == 8)
    beams.Format(L"\n梁宽%dmm\n梁高%dmm", def->lBeamB1, def->lBeamH1);
  else
    beams.Format(L"\n梁1宽%dmm\n梁1高%dmm\n梁2宽%dmm\n梁2高%dmm", def->lBeamB1, def->lBeamH1, def->lBeamB2, def->lBeamH2);
  return text + beams;
}

CString PileHoverText(const JCBaseModel& model, const JCPile& p) {
  const JCPileDef* def = At(model.m_PileDefArray, p.m_nDef);
  CString method;
  if (def != nullptr) def->GetZuofa(method);
  CString text;
  // Top elevation and length share the metre unit, so they subtract directly: a top at -2.0 and a
  // length of 15.0 give a bottom at -17.0. Without a definition the diameter shows 0.
  text.Format(L"桩 ZH-%d\n%s\n桩长%.1fm\n桩径%dmm\n桩顶标高%.1fm\n桩底标高%.1fm", p.GetIndex() + 1, method.GetString(), p.m_dLength,
              def ? def->m_nB : 0, p.m_dTopZ, p.m_dTopZ - p.m_dLength);
  return text;
}

CString FeaPlateHoverText(const JCFeaPlate& e) {
  CString text;
  text.Format(L"板元 No.%d\n面积     %.1f [m*m]\n计算厚度 %.0f [mm]\n附加恒载 %.1f [kPa]\n附加活载 %.1f [kPa]\n覆土重   %.1f [kPa]\n底标高   %.2f",
              e.m_nIndex + 1, e.m_dArea * 1e-6, e.m_dThick, e.GetDeadLoad(), e.GetLiveLoad(), e.GetSoilG(), e.m_dBotElev);
  return text;
}

CString FsbPlateHoverText(const JCFeaPlate& e) {
  CString text;
  text.Format(L"板元 No.%d\n面积%.1fm*m\n计算厚度%.0fmm\n水浮力%.1fkPa\n底标高%.1fm", e.m_nIndex + 1, e.m_dArea * 1e-6, e.m_dThick,
              e.GetHighWaterLoad(), e.m_dBotElev);
  return text;
}

// The number is supplied by the caller, which passes the list position plus 1; the raft's own
// index is not consulted. A type outside 1 to 4 yields an empty text.
CString RaftHoverText(const JCRaft& r, int number) {
  CString text;
  const double area = r.m_dArea * 1e-6;
  switch (r.GetRaftType()) {
    case 1:
      text.Format(L"主筏板 FB-%d\n厚%.0fmm\n面积%.1fm*m\n底标高%.1fm", number, r.m_dThick, area, r.m_dBotElev);
      break;
    case 2:
      // Levels 1 and 3 differ only in the label, thickened or thinned. Both formats share one
      // argument list, so their placeholders must keep the same order and types: own thickness,
      // total from GetThick(1), area, bottom elevation.
      if (r.m_nCeng == 1 || r.m_nCeng == 3)
        text.Format(r.m_nCeng == 1 ? L"加厚(mm):%.0f\n总厚(mm):%.0f\n面积(m*m):%.1f\n底标高(m):%.1f"
                                   : L"减薄(mm):%.0f\n总厚(mm):%.0f\n面积(m*m):%.1f\n底标高(m):%.1f",
                    r.m_dThick, r.GetThick(1), area, r.m_dBotElev);
      else if (r.m_nCeng == 2)
        text = L"电梯井外圈";
      break;
    case 3:
      text = L"筏板洞口";
      break;
    case 4:
      text.Format(L"防水板 No.%d\n厚度     %.0f [mm]\n面积     %.1f [m*m]\n底标高   %.1f [m]", number, r.m_dThick, area,
                  r.m_dBotElev);
      break;
    default:
      break;
  }
  return text;
}

// Length and width are scaled from mm to m: a width of 1200 prints as 1.20. Without a definition
// the width is 0 and the kind line is blank.
CString TiaojiHoverText(const JCBaseModel& model, JCTiaoji& t) {
  const JCTiaojiDef* def = At(model.m_TiaojiDefArray, t.m_nDefIndex);
  CString kind;
  if (def != nullptr) def->GetZuofa(kind);
  CString text;
  text.Format(L"条形基础 TJ-%d\n%s\n长度%.2fm\n宽度%.2fm\n底标高%.1fm", t.GetIndex() + 1, kind.GetString(),
              t.GetTiaojiLen() * 0.001, def ? def->b * 0.001 : 0.0, t.m_dBotElevat);
  return text;
}

namespace {

// The text of a member tag of the entity; false when it carries none of them.
bool TagText(std::uint64_t id, const huxXDataDict& dict, JCModel& model, CString& text) {
  // The first tag found in the chain decides, so the order of the tests matters for an entity with
  // several tags. A recognised tag returns true even when its index leads to no object; the text
  // is then empty and the caller stops searching. False means that the next picked entity may be
  // tried.
  JCBaseModel* m = model.GetBaseModel();
  JCFsbModel* fsb = model.GetFsbModel();
  auto has = [&](const wchar_t* set) { return dict.HasXDataset(set); };
  // This comes before the tag tests, so without a base model the tags of the waterproof-slab model
  // are not answered either.
  if (m == nullptr) return false;
  if (has(L"qz_ColumnPier")) {
    const JCColumn* c = At(m->m_ColumnArray, IndexOf(id, L"qz_ColumnPier"));
    text = c ? PierHoverText(*m, *c) : CString();
  } else if (has(L"qz_Raft")) {
    const int i = IndexOf(id, L"qz_Raft");
    const JCRaft* r = At(m->m_RaftArray, i);
    text = r ? RaftHoverText(*r, i + 1) : CString();
  } else if (has(L"qz_Dais")) {
    JCDais* d = At(m->m_DaisArray, IndexOf(id, L"qz_Dais"));
    text = d ? DaisHoverText(*m, *d) : CString();
  } else if (has(L"qz_Diliang")) {
    JCDiliang* b = At(m->m_DiliangArray, IndexOf(id, L"qz_Diliang"));
    text = b ? DiliangHoverText(*m, *b) : CString();
  } else if (has(L"qz_Laliang")) {
    text = CString();
    if (JCLaliang* l = At(m->m_LaliangArray, IndexOf(id, L"qz_Laliang")))
      text.Format(L"拉梁 LL-%d\n长度%.2fm\n底标高%.2fm\n附加恒载%.1fkN/m\n附加活载%.1fkN/m", l->GetIndex() + 1,
                  l->GetLaliangLen() * 0.001, l->m_dBotElevat, l->m_dAddDead, l->m_dAddLive);
  } else if (has(L"qz_Tiaoji")) {
    JCTiaoji* t = At(m->m_TiaojiArray, IndexOf(id, L"qz_Tiaoji"));
    text = t ? TiaojiHoverText(*m, *t) : CString();
  } else if (has(L"qz_Duji")) {
    JCDuji* f = At(m->m_DujiArray, IndexOf(id, L"qz_Duji"));
    text = f ? DujiHoverText(*m, *f) : CString();
  } else if (has(L"qz_DujiLiang")) {
    JCDuji* f = At(m->m_DujiArray, IndexOf(id, L"qz_DujiLiang"));
    text = f ? BeamFootingHoverText(*m, *f) : CString();
  } else if (has(L"qz_DujiLiang_L")) {
    huxXData w, h;
    // Width and height are values 1 and 2 of the entity's own set, so no member is looked up in
    // the model.
    GraphicFunc::GetXDataAt(id, L"qz_DujiLiang_L", 1, w);
    GraphicFunc::GetXDataAt(id, L"qz_DujiLiang_L", 2, h);
    text.Format(L"独基梁\n宽度 %d [mm]\n高度 %d [mm]", w.Int(), h.Int());
  } else if (has(L"qz_Pile")) {
    const JCPile* p = At(m->m_PileArray, IndexOf(id, L"qz_Pile"));
    text = p ? PileHoverText(*m, *p) : CString();
  } else if (has(L"qz_FsbPile")) {
    // The index counts in the pile list of the waterproof-slab model. The same number in the base
    // model's list would name another pile, hence the separate tag.
    const JCPile* p = fsb ? At(fsb->m_PileArray, IndexOf(id, L"qz_FsbPile")) : nullptr;
    text = p ? PileHoverText(*m, *p) : CString();
  } else if (has(L"qz_FeaPlate")) {
    const JCFeaPlate* e = At(m->m_FeaPlateArray, IndexOf(id, L"qz_FeaPlate"));
    text = e ? FeaPlateHoverText(*e) : CString();
  } else if (has(L"qz_FsbPlate")) {
    const JCFeaPlate* e = fsb ? At(fsb->m_FeaPlateArray, IndexOf(id, L"qz_FsbPlate")) : nullptr;
    text = e ? FsbPlateHoverText(*e) : CString();
  } else if (has(L"qz_FeaBeam")) {
    text = CString();
    if (const JCFeaBeam* b = At(m->m_FeaBeamArray, IndexOf(id, L"qz_FeaBeam")))
      text.Format(L"梁元 No.%d\n长度%.0fmm\n截面宽度%.1fmm\n截面高度%.1fmm\n底标高%.1fm)", b->m_nIndex + 1, b->m_dLength, b->m_dWidth,
                  b->GetDefH(), b->m_dBotElev);
  } else if (has(L"qz_ljjm")) {
    text = L"冲切锥体临界截面";
  } else if (has(L"qz_fbxjx_top")) {
    text = L"冲切锥与筏板顶面的相交线";
  } else if (has(L"qz_fbxjx_bot")) {
    text = L"冲切锥与筏板底面的相交线";
  } else {
    return false;
  }
  return true;
}

}  // namespace

int huxInputPointMoniter_JcAudit::ShowHoverInfo(huxInputPoint& point, huxInputPointMonitorResult& result) {
  // The model pointer is set after the monitor has been enabled, so a hover may arrive before
  // there is a model.
  if (m_pModel == nullptr) return 0;
  // Goes through the picked entities in the order given and stops at the first one that sets a
  // tooltip. An entity whose dictionary cannot be read, or that has no known tag, passes the turn
  // to the next.
  for (std::uint64_t id : point.EntitiesPicked()) {
    huxXDataDict dict;
    if (GraphicFunc::GetXDataDictAt(id, dict) != 0) continue;
    CString text;
    // A contour value is complete in the entity itself and is shown before plan or member tags are
    // considered.
    if (dict.HasXDataset(L"qz_zud")) {
      huxXData v;
      GraphicFunc::GetXDataAt(id, L"qz_zud", 0, v);
      text.Format(L"%.1f", v.Double());
      result.SetTooltipString(text.GetString());
      return 0;
    }
    huxXDataArray plan;
    if (GraphicFunc::GetXDatasetAt(id, L"STPLAN", plan) == 0) {
      if (plan.GetSize() == 0) continue;  // an empty plan set passes the entity over
      JCBaseModel* m = m_pModel->GetBaseModel();
      // Plan values are the kind and a number counted from 1. A missing number becomes 0, then
      // index -1, and ends as an empty tooltip.
      const int kind = plan[0].Int(), number = plan.GetSize() > 1 ? plan[1].Int() : 0;
      if (m != nullptr && kind == 11) {
        const JCColumn* c = At(m->m_ColumnArray, number - 1);
        // The temporary string from ColumnHoverText lives until the end of this statement, so its
        // pointer is valid during the call; it must not be kept in a variable.
        result.SetTooltipString(c ? ColumnHoverText(*m, *c).GetString() : L"");
        return 0;
      }
      if (m != nullptr && kind == 1) {
        const JCShearWall* w = At(m->m_ShearWallArray, number - 1);
        const JCShearWallDef* def = w ? At(m->m_ShearWallDefArray, w->GetDefID()) : nullptr;
        CString wall;
        // The thickness falls back to 0 when the wall's definition index is out of range; a
        // missing wall leaves the text empty.
        if (w != nullptr) wall.Format(L"墙编号:%d\n厚mm:%d", w->GetIndex() + 1, def ? def->GetW() : 0);
        result.SetTooltipString(wall.GetString());
        return 0;
      }
    }
    // Also reached by plan entities of a kind other than 11 and 1, whose member tags may still
    // give a text.
    if (TagText(id, dict, *m_pModel, text)) {
      result.SetTooltipString(text.GetString());
      return 0;
    }
  }
  return 0;
}
