// Foundation-beam lines on the result drawing: axis, number and the values of the draw kind.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

#include "drawing/MemberOutline.h"
#include "common/ComFunc.h"
#include "common/CommonGeom.h"
#include "drawing/CZiziRedave.h"
#include "drawing/LocalCoordSystem.h"
#include "drawing/MemberDrawEntries.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxText.h"
#include "graphics/huxXData.h"
#include "model/CCalPara.h"
#include "model/CDijiCap.h"
#include "members/diliang/CDiliang.h"
#include "members/diliang/DiliangBearing.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "model/DrawLayers.h"
#include "model/RebarGradeNames.h"
#include "drawing/CBasePrinter.h"

namespace {

// Labels one line of foundation beams, a CDiliangMacro, on the result drawing: axis, number, then
// the values picked by the printer's nDrawKind. Control enters at DrawDiliangMacroMember, which
// resolves the line's beam indices through DlDrawLineBeam and condenses the beams into a weighted
// mean, a pressure envelope or zone maxima. DlDrawLinePressure does this for base pressure and
// DlDrawLineZones for steel, whose result DlDrawRebarTexts formats. The text helpers take no layer
// argument, so UseResultLayer has to run before the text it is meant for.
constexpr const wchar_t* kDlDrawBeamLayer = L"地基梁";
constexpr const wchar_t* kDlDrawLabelLayer = L"地基梁标注";
constexpr const wchar_t* kDlDrawValueLayer = L"计算结果1";
constexpr const wchar_t* kDlDrawInfoLayer = L"计算结果2";
constexpr const wchar_t* kDlDrawFailLayer = L"不符合要求的计算结果";

// Axis direction at the middle of a straight or arc axis, radians.
double DlDrawMidDirection(const CBaseEle& e) {
  if (e.m_bArc != 0) {
    const gePoint2d mid = e.m_arc.PointAt(0.5);
    const double radial = std::atan2(mid.y - e.m_arc.Center().y, mid.x - e.m_arc.Center().x);
    // The tangent is the radius turned by a quarter turn, its sign set by the sense of the arc.
    // With the midpoint straight above the centre the radius points at 90°, so a clockwise arc
    // gives 0° and a counter-clockwise one 180°.
    return radial + (e.m_arc.IsClockwise() ? -M_PI / 2 : M_PI / 2);
  }
  return e.m_line.Length() > 1e-9 ? e.m_line.Direction1() : 0.0;
}

// Upright angle for texts that need no swapping of values. It loses the information whether the
// text was turned, so DlDrawRebarTexts starts from the raw direction instead.
double DlDrawTextAngle(const CBaseEle& e) {
  double a = DlDrawMidDirection(e);
  AngleTo14(a);
  return a;
}

CString DlDrawNum(double v, int decimals) {
  CString format, out;
  ComFunc::GetFormatBuf(format, decimals);
  out.Format(format.GetString(), v);
  return out;
}

struct DlDrawText {
  CZiziRedave& d;
  // Returns the id of the new text, or 0 when AddText reports an error; DlDrawSoilTag relies on
  // that 0 to skip tagging.
  std::uint64_t Text(const CString& s, const gePoint2d& p, int align, double height, double angle) const {
    std::uint64_t id = 0;
    if (GraphicFunc::AddText(s.GetString(), p.x, p.y, &id, align, d.layer->textStyle, height, angle) != 0) return 0;
    return id;
  }
  void MText(const CString& s, const gePoint2d& p, int align, double height, double angle) const {
    huxMText m;
    m.SetTextString(s.GetString());
    m.SetPosition(p.x, p.y);
    m.SetAlignMode(align);
    m.SetHeight(height);
    m.SetRotation(angle);
    m.SetTextStyle(d.layer->textStyle);
    m.SetLineSpaceFactor(0.7);
    GraphicFunc::AddMText(m);
  }
  void Value(bool fail) const {
    UseResultLayer(fail ? d.layer->failLayer : d.layer->resultLayer, fail ? kDlDrawFailLayer : kDlDrawValueLayer);
  }
};

// Attaches the owner's index and type name to a soil weight text, so that the text can be traced
// back to its member. The index goes in first and the name second.
void DlDrawSoilTag(std::uint64_t id, int index, const wchar_t* owner) {
  if (id == 0) return;
  huxXDataArray xd;
  xd.Add(huxXData(index, huxXData::kInt));
  xd.Add(huxXData(owner, huxXData::kText));
  GraphicFunc::SetXDatasetAt(id, L"qz_SoilG", xd);
}

// Top and bottom steel of a section as the readers combine them (mm²).
double DlDrawTopAs(const CDiliangSect& s) {
  const double gov = std::max(s.m_fAsTopGov, s.m_fAsTopComp);
  return s.m_fMTop <= -0.1001f ? std::max<double>(s.m_fAsTop, gov) : gov;
}
double DlDrawBottomAs(const CDiliangSect& s) {
  const double gov = std::max(s.m_fAsBtmGov, s.m_fAsBtmComp);
  return s.m_fMBtm >= 0.1001f ? std::max<double>(s.m_fAsBtm, gov) : gov;
}

// "%s-%s-%s" of three zone values, end first when the text was turned by half a turn.
CString DlDrawTriple(const double v[3], double offset, int decimals, int turned) {
  const int a = turned != 0 ? 2 : 0, c = turned != 0 ? 0 : 2;
  return DlDrawNum(v[a] + offset, decimals) + L"-" + DlDrawNum(v[1] + offset, decimals) + L"-" +
         DlDrawNum(v[c] + offset, decimals);
}

// True as soon as one section pointer is missing. DlDrawLineZones depends on this test before it
// dereferences m_pSect by station number.
bool DlDrawSmallSection(const CDiliang& b) {
  for (const CDiliangSect* s : b.m_pSect)
    if (s == nullptr) return true;
  return false;
}

// Zone values: stirrups (end, middle), top and bottom (start, middle, end), flange.
struct DlDrawZones {
  double stirrup[2] = {};
  double top[3] = {};
  double bottom[3] = {};
  double flange = 0.0;
};

// Writes two texts at the same point: stirrups and top steel at alignment 17, bottom steel with
// its optional extra lines at 49. lines2 returns the number of lines in the second text, so that
// the caller can place more text below it.
void DlDrawRebarTexts(const DlDrawText& w, const CBaseEle& e, const gePoint2d& at, const DlDrawZones& z, bool ratios, bool flangeLine,
                      std::uint64_t layer, const wchar_t* layerName, int* lines2 = nullptr, const CString& extra2 = {}) {
  CZiziRedave& d = w.d;
  double a = DlDrawMidDirection(e);
  // AngleTo14_EX both corrects the angle and reports the turn, so it must receive the raw
  // direction; an angle that is already upright would hide the swap.
  const int turned = AngleTo14_EX(a);
  // Areas arrive in mm² and print in cm², ratios arrive as fractions and print in percent: 1800
  // becomes 18, and 0.0025 becomes 0.25.
  const double scale = ratios ? 100.0 : 0.01;
  const double sOff = ratios ? d.roundOffset[2] : d.roundOffset[1], bOff = ratios ? d.roundOffset[2] : d.roundOffset[0];
  const int sDec = ratios ? d.ratioDigits : d.stirrupDigits, bDec = ratios ? d.ratioDigits : d.mainBarDigits;
  const double top[3] = {z.top[0] * scale, z.top[1] * scale, z.top[2] * scale};
  const double bottom[3] = {z.bottom[0] * scale, z.bottom[1] * scale, z.bottom[2] * scale};
  UseResultLayer(layer, layerName);
  const CString t1 = CString(L"G") + DlDrawNum(z.stirrup[0] * scale + sOff, sDec) + L"-" +
                     DlDrawNum(z.stirrup[1] * scale + sOff, sDec) + L"\\P" + DlDrawTriple(top, bOff, bDec, turned);
  w.MText(t1, at, 17, d.textSize * 0.4, a);
  CString t2 = DlDrawTriple(bottom, bOff, bDec, turned);
  int n = 1;
  if (!extra2.IsEmpty()) {
    t2 += L"\\P" + extra2;
    ++n;
  }
  if (flangeLine) {
    t2 += L"\\P[" + DlDrawNum(z.flange * scale + bOff, bDec) + L"]";
    ++n;
  }
  w.MText(t2, at, 49, d.textSize * 0.4, a);
  if (lines2 != nullptr) *lines2 = n;
}

// Throws on an index outside the model's beam list, but an entry inside the list may still be
// null, so callers test the pointer.
const CDiliang* DlDrawLineBeam(const CBaseModel& m, int index) {
  if (index < 0 || index >= m.m_aDiliang.GetSize()) AfxThrowInvalidArgException();
  return m.m_aDiliang[index];
}

// True when the line has no beam with a negative m_nGroup, which includes an empty line. The soil,
// weight and bearing labels are then left out, as is the flange line of the rebar label.
bool DlDrawLineNotGrouped(const CBaseModel& m, const CDiliangMacro& l) {
  for (INT_PTR k = 0; k < l.m_aDiliang.GetSize(); ++k) {
    const CDiliang* b = DlDrawLineBeam(m, l.m_aDiliang[k]);
    if (b != nullptr && b->m_nGroup < 0) return false;
  }
  return true;
}

// Zone values of a line over the stations of its start (0 … 0.375), middle (0.375 … 0.625) and end
// (0.625 … 1) zones; a middle zone without stations takes the start zone's values, an end zone without
// stations the middle's; the stirrups are the largest over the line.
DlDrawZones DlDrawLineZones(const CBaseModel& model, const CDiliangMacro& l, bool ratios, double& torsionAs, double& torsionStirrup) {
  DlDrawZones z;
  torsionAs = torsionStirrup = 0.0;
  static const double kZone[3][4] = {{0.0, 0.375, 0.0, -0.001}, {0.375, 0.625, -0.001, 0.001}, {0.625, 1.0, 0.001, 0.0}};
  bool seen[3] = {};
  for (int zone = 0; zone < 3; ++zone) {
    int beams[CDiliangMacro::kZoneBeams], counts[CDiliangMacro::kZoneBeams], sects[CDiliangMacro::kZoneBeams][9];
    const int n = l.GetZoneSects(model, kZone[zone][0], kZone[zone][1], kZone[zone][2], kZone[zone][3], beams,
                                 counts, sects);
    for (int k = 0; k < n; ++k) {
      const CDiliang* b = DlDrawLineBeam(model, beams[k]);
      if (b == nullptr || DlDrawSmallSection(*b)) continue;
      // The floor of 1 on the width, like the one on m_fSs below, keeps the stirrup ratio from
      // dividing by zero. An area of 157 with m_fSs 100 and width 300 gives 157 / 100 / 300 =
      // 0.0052, printed as 0.52 %.
      const double web = std::max(1, b->GetDef(model).m_nB);
      for (int j = 0; j < counts[k]; ++j) {
        const CDiliangSect& s = *b->m_pSect[sects[k][j]];
        seen[zone] = true;
        const double asv = std::max(s.m_fAsv1, s.m_fAsv2);
        z.stirrup[0] = std::max(z.stirrup[0], ratios ? asv / std::max(1.0f, s.m_fSs) / web : asv);
        z.top[zone] = std::max(z.top[zone], ratios ? double(s.GetRsu()) : DlDrawTopAs(s));
        z.bottom[zone] = std::max(z.bottom[zone], ratios ? double(s.GetRsd()) : DlDrawBottomAs(s));
        z.flange = std::max(z.flange, ratios ? std::max<double>(s.m_fFlg2, s.m_fFlg5) : std::max<double>(s.m_fFlg1, s.m_fFlg4));
        torsionAs = std::max<double>(torsionAs, std::max(s.m_fExt3, s.m_fExt4));
        torsionStirrup = std::max<double>(torsionStirrup, s.m_fExt5);
      }
    }
  }
  // The order matters: the middle is filled first so that the end can inherit from it. A line with
  // stations in the start zone alone therefore shows the start values three times, while an empty
  // start zone stays at zero.
  if (!seen[1]) z.top[1] = z.top[0], z.bottom[1] = z.bottom[0];
  if (!seen[2]) z.top[2] = z.top[1], z.bottom[2] = z.bottom[1];
  z.stirrup[1] = z.stirrup[0];
  return z;
}

// Largest mean, largest maximum and their combinations of the line's base pressure over the list.
bool DlDrawLinePressure(const CBaseModel& model, const CDiliangMacro& l, const CArray<int, int>& list, double& avg, int& cavg, double& max,
                        int& cmax) {
  bool any = false;
  const INT_PTR n = l.m_aDiliang.GetSize();
  for (INT_PTR k = 0; k < list.GetSize(); ++k) {
    const int c = list[k];
    double cmaxV = -1e30, cmeanV = -1e30;
    bool got = false;
    for (INT_PTR j = 0; j < n; ++j) {
      CDiliang* b = const_cast<CDiliang*>(DlDrawLineBeam(model, l.m_aDiliang[j]));
      if (b == nullptr) continue;
      // The combination result is built here and dropped after use, so r must not be read past
      // DeleteCombResult; what is needed is reduced to plain numbers before that.
      b->MakeCombResult(model, c);
      if (const CDiliangResult* r = b->GetResult(model, c, 1)) {
        // Only the outer beams are trimmed to the line's ends, and a line of one beam is trimmed
        // at both. With m_dStart = 0.3 the first beam skips stations 0, 0.125 and 0.25 and starts
        // at 0.375.
        double t0 = j == 0 ? l.m_dStart : 0.0, t1 = j == n - 1 ? l.m_dEnd : 1.0;
        double mx = -1e30, sum = 0.0, wsum = 0.0;
        for (int i = 0; i < 9; ++i) {
          const double t = i / 8.0;
          if (t < t0 - 1e-9 || t > t1 + 1e-9) continue;
          mx = std::max(mx, r->m_dP[i]);
          sum += r->m_dP[i];
          wsum += 1.0;
        }
        if (wsum > 0) {
          got = true;
          cmaxV = std::max(cmaxV, mx);
          // The mean is taken beam by beam and the largest kept; it is not an average over the
          // whole line.
          cmeanV = std::max(cmeanV, sum / wsum);
        }
      }
      b->DeleteCombResult(c);
    }
    if (!got) continue;
    // The strict comparison keeps the earlier combination on a tie, and the any flag lets the
    // first one in whatever its sign.
    if (!any || cmeanV > avg) avg = cmeanV, cavg = c;
    if (!any || cmaxV > max) max = cmaxV, cmax = c;
    any = true;
  }
  return any;
}

}  // namespace

void DrawDiliangMacroMember(const CDiliangMacro& l, CZiziRedave* drawer) {
  if (drawer == nullptr || drawer->run == nullptr) return;
  // Labels stand at the middle of the line's axis.
  const gePoint2d at = l.m_bArc != 0 ? l.m_arc.PointAt(0.5) : l.m_line.MidPoint();
  CZiziRedave& d = *drawer;
  const DlDrawText w{d};
  const CBasePrinter& s = *d.printer;
  const double th = d.textSize;
  if (s.nModel == 1) return;  // no line holds a waterproof-slab beam
  const double angle = DlDrawTextAngle(l);
  if (s.bDiliang != 0) {
    UseResultLayer(d.layer->beamLayer, kDlDrawBeamLayer);
    DrawTaggedAxis(l, L"qz_DiliangMacro");
  }
  if (s.bDiliangNum != 0) {
    UseResultLayer(d.layer->beamLayer, kDlDrawBeamLayer);
    CString id;
    id.Format(L"JL-%d", l.m_nIndex + 1);
    w.Text(id, at, 17, th * 0.4, angle);
  }
  switch (s.nDrawKind) {
    case 223:
    case 224:
    case 227: {
      if (DlDrawLineNotGrouped(drawer->run->model, l)) break;
      double sum = 0.0, len = 0.0;
      for (INT_PTR k = 0; k < l.m_aDiliang.GetSize(); ++k) {
        const CDiliang* b = DlDrawLineBeam(drawer->run->model, l.m_aDiliang[k]);
        if (b == nullptr) continue;
        // Values are weighted by beam length: 20 over 4000 and 30 over 6000 give 26.0. The small
        // floor keeps len above zero once a beam has been counted.
        const double bl = std::max(b->GetAxisLength(), 1e-9);
        sum += (s.nDrawKind == 227 ? b->m_dSelfWeight : b->GetSoilG(drawer->run->model)) * bl;
        len += bl;
      }
      CString v;
      v.Format(L"%.1f", len > 0 ? sum / len : 0.0);
      UseResultLayer(d.layer->beamLayer, kDlDrawBeamLayer);
      const std::uint64_t id = w.Text(v, at, 49, th * 0.4, angle);
      if (s.nDrawKind != 227) DlDrawSoilTag(id, l.m_nIndex, L"qz_DiliangMacro");
      break;
    }
    case 304:
    case 305: {
      if (DlDrawLineNotGrouped(drawer->run->model, l)) break;
      const bool seismic = s.nDrawKind == 305;
      const CArray<int, int>& list =
          seismic ? DiliangSeismicBearingCombs(drawer->run->combs) : drawer->run->combs.StandNonSeismicCombs;
      if (list.GetSize() == 0) break;
      double f = 0.0;
      for (INT_PTR k = 0; k < l.m_aDiliang.GetSize(); ++k) {
        const CDiliang* b = DlDrawLineBeam(drawer->run->model, l.m_aDiliang[k]);
        if (b != nullptr && b->m_pDijiCap != nullptr) f = std::max(f, seismic ? b->m_pDijiCap->faE : b->m_pDijiCap->fa);
      }
      double avg = 0, max = 0;
      int cavg = -1, cmax = -1;
      if (!DlDrawLinePressure(drawer->run->model, l, list, avg, cavg, max, cmax)) break;
      CString t;
      t.Format(seismic ? L"Pk,avg=%.0f(%d)\\PPk,max=%.0f(%d)\\P[faE=%.0f]" : L"Pk,avg=%.0f(%d)\\PPk,max=%.0f(%d)\\P[fa=%.0f]",
               avg, cavg + 1, max, cmax + 1, f);
      // The mean is held against f and the maximum against 1.2 f. With f = 180, a mean of 170
      // passes, but a maximum of 220 exceeds 216 and moves the label to the failure layer.
      w.Value(avg > f || max > 1.2 * f);
      w.MText(t, at, 49, th * 0.4, angle);
      break;
    }
    case 802:
    case 803: {
      if (l.m_aDiliang.GetSize() == 0) break;
      const bool ratios = s.nDrawKind == 803;
      double vtAs = 0.0, vtStirrup = 0.0;
      const DlDrawZones z = DlDrawLineZones(drawer->run->model, l, ratios, vtAs, vtStirrup);
      const CDiliang* first = DlDrawLineBeam(drawer->run->model, l.m_aDiliang[0]);
      const bool flange = first != nullptr &&
                          first->GetDef(drawer->run->model).m_nBf > first->GetDef(drawer->run->model).m_nB + 0.001 &&
                          !DlDrawLineNotGrouped(drawer->run->model, l);
      CString vt;
      // The VT line appears for areas only, and only above 1 mm², so that negligible steel adds no
      // line to the label.
      if (!ratios && vtAs > 1.0)
        vt = L"VT" + DlDrawNum(vtAs * 0.01 + d.roundOffset[0], d.mainBarDigits) + L"-" +
             DlDrawNum(vtStirrup * 0.01 + d.roundOffset[1], d.stirrupDigits);
      int lines2 = 0;
      DlDrawRebarTexts(w, l, at, z, ratios, flange, d.layer->beamLayer, kDlDrawBeamLayer, &lines2, vt);
      double strip = 0.0;
      // The bottom steel of the raft strips beside the line, below the other lines of the bottom text.
      if (!ratios && s.bRaft != 0 && l.GetStripRebar(drawer->run->model, strip) != 0) {
        CString t;
        // This text shares anchor and alignment with the bottom text, so it starts with as many
        // line breaks as that text has lines: with a VT and a flange line, three. It is a separate
        // text because it goes on another layer.
        for (int k = 0; k < lines2; ++k) t += L"\\P";
        t += L"[" + DlDrawNum(strip * 0.01 + d.roundOffset[0], d.mainBarDigits) + L"]";
        w.Value(false);
        w.MText(t, at, 49, th * 0.4, DlDrawTextAngle(l));
      }
      break;
    }
    default:
      break;
  }
}
