// Punching ratios and local-compression ratios on the result drawing.
#include "drawing/punch/PunchDraw.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cwchar>
#include <vector>

#include "common/CommonGeom.h"
#include "drawing/CBaseLayer.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxColor.h"
#include "graphics/huxXData.h"
#include "model/CCalPara.h"
#include "members/dais/CDais.h"
#include "model/CPunchMember.h"
#include "members/punch/PunchGeometry.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "model/DrawLayers.h"
#include "model/RunContext.h"

namespace punchdraw {

// Writes punching and local-compression ratios on the result drawing and marks those that fail.
// DrawPunchResult picks the bodies that belong to the draw kind, runs the check in the caller's
// workspace, and then reads position, angle and outlines from that workspace, so the check has to
// come first. DrawCompressRatioText does the same for local compression, and DrawPunchPointLabels
// reads a workspace that is already filled. Ratios are resistance over load, so small values are
// the bad ones.
constexpr double kPunchPass = 0.995;

void UseLayer(const PunchDrawContext& ctx, bool fail) {
  if (fail)
    UseResultLayer(ctx.layers != nullptr ? ctx.layers->failLayer : 0, L"不符合要求的计算结果");
  else
    UseResultLayer(ctx.layers != nullptr ? ctx.layers->resultLayer : 0, L"计算结果1");
}

// The height never falls below leastText: a text size of 500 with factor 0.4 gives 200, but a
// least height of 1200 would win.
void Text(const PunchDrawContext& ctx, const wchar_t* s, const gePoint2d& p, int align, double factor, double angle) {
  GraphicFunc::AddText(s, p.x, p.y, nullptr, align, ctx.layers != nullptr ? ctx.layers->textStyle : 0,
                       std::max(ctx.textSize * factor, ctx.leastText), angle);
}

// Closed outline of a workspace buffer with h0 under the key.
void Outline(int n, const double* x, const double* y, const wchar_t* key, double h0) {
  // The buffers are one-based, hence x + 1 and y + 1 below. Fewer than two points make no line,
  // and a nonzero return leaves no entity to tag.
  if (n < 2) return;
  std::uint64_t id = 0;
  if (GraphicFunc::AddPolyCurve2d(n, x + 1, y + 1, &id, 1) != 0) return;
  huxXDataArray xd;
  xd.Add(huxXData(h0, huxXData::kReal));
  GraphicFunc::SetXDatasetAt(id, key, xd);
}

// With four separate directions the state of the first one stands for the whole body.
int PierState(const PunchWorkspace& w) { return w.bFourDir ? w.nDirPierState[0] : w.nPierState; }

bool IsConeDrawable(const CPunchMember& b, const PunchWorkspace& w) {
  const int s = PierState(w);
  return w.nConeCount != 0 && (b.m_nKind == 3 || b.m_nKind == 4) && s != 1 && s != 2;
}

bool HasBasicCombs(const RunContext& run) { return run.combs.BasicCombs.GetSize() > 0; }

void Offer(const PunchDrawContext& ctx, double ratio, const gePoint2d& at, int no) {
  if (ctx.offer != nullptr) ctx.offer(ctx.user, ratio, at, no);
}

gePoint2d FirstHullVertex(const PunchWorkspace& w) {
  // A hull of three points or fewer falls back to the centroid; index 1 is the first vertex.
  return w.nHullCount > 3 ? gePoint2d(w.pHullX[1], w.pHullY[1]) : w.ptHullCentroid;
}

}  // namespace punchdraw

double PlanRatioTextHeight(double span) { return span > 0.0 ? span / 100.0 : 0.0; }

void FormatPunchRatio(double ratio, bool rigid, wchar_t* buf, int size) {
  std::swprintf(buf, static_cast<size_t>(size), rigid ? L"%.2f(刚)" : L"%.2f", ratio);
}

void DrawPunchResult(CPunchMember& body, const PunchDrawContext& ctx) {
  const RunContext* run = ctx.run;
  using namespace punchdraw;
  if (run == nullptr || ctx.punchWs == nullptr || !HasBasicCombs(*run)) return;
  const int kind = ctx.drawKind, k = body.m_nKind;
  const bool ec2 = run->edition == 1;
  const PunchInput in{run->model, run->combs, run->fsb, *ctx.punchWs, ctx.punchCheck};
  const PunchWorkspace& w = *ctx.punchWs;
  bool take = false;
  // Kinds 601 to 604 take bodies without m_bFsb, 921 and 922 those with it. Within 602/603 and
  // 921/922 the flag m_bUpward decides, so no body shows under both kinds of a pair.
  switch (kind) {
    case 601: take = (k == 0 || k == 2 || k == 3 || k == 4) && !body.m_bFsb; break;
    case 602: take = (k == 1 || k >= 6) && k <= 8 && !body.m_bFsb && !body.m_bUpward; break;
    case 603: take = (k == 1 || k >= 6) && k <= 8 && !body.m_bFsb && body.m_bUpward; break;
    case 604: take = k == kPunchPile && !body.m_bFsb; break;
    case 921: take = (k == 6 || k == 7) && body.m_bFsb && !body.m_bUpward; break;
    case 922: take = (k == 6 || k == 7) && body.m_bFsb && body.m_bUpward; break;
    default: break;
  }
  if (!take) return;
  wchar_t buf[64];
  const CCalPara* para = run->model.m_pCalPara;
  const bool testVersion = para != nullptr && (para->nCalOption2 & 2u) != 0;
  const double ratio = CalcuPunchRatio(in, body);
  if (kind == 603 && !body.IsReversePunch(run->model)) return;
  // A ratio of exactly 0.995 passes under kinds 601 to 604 but fails under 921 and 922.
  const bool fail = kind >= 921 ? !(ratio > kPunchPass) : ratio < kPunchPass;
  if (kind == 601 && ec2) {
    // At the control perimeter (alignment 17), then at the loaded face (49).
    UseLayer(ctx, fail);
    if (IsConeDrawable(body, w)) Outline(w.nSectCount, w.pSectX, w.pSectY, L"qz_fbxjx_bot", w.dH0);
    FormatPunchRatio(ratio, PierState(w) == 1, buf, 64);
    // A copy, so the second text keeps this point even though the check at the face runs in the
    // same workspace.
    const gePoint2d at = w.ptHullCentroid;
    Text(ctx, buf, at, 17, 0.4, w.dSectAngle);
    Offer(ctx, ratio, at, body.m_nNo);
    const double ratio2 = body.CalcuPunchRatioAtFace(in);
    UseLayer(ctx, ratio2 < kPunchPass);
    if (!IsConeDrawable(body, w) && (k == 3 || k == 4) && w.nConeCount != 0)
      Outline(w.nConeCount, w.pConeX, w.pConeY, L"qz_fbxjx_bot", w.dH0);
    FormatPunchRatio(ratio2, PierState(w) == 1, buf, 64);
    Text(ctx, buf, at, 49, 0.4, w.dSectAngle);
    Offer(ctx, ratio2, at, body.m_nNo);
    return;
  }
  if (w.nConeCount == 0) return;
  UseLayer(ctx, fail);
  // Three steps: 0.8 gets entry 14, 0.5 gets entry 12, anything above 0.995 gets entry 15. The
  // override must last until the text is added and is cleared at the end.
  if (kind == 921 || kind == 922)
    GraphicFunc::SetOverrideColor(huxColor::ColorCFG[ratio > kPunchPass ? 15 : (ratio >= 0.583333 ? 14 : 12)]);
  gePoint2d at = w.ptHullCentroid;
  int align = 33;
  double factor = 0.4, angle = w.dSectAngle;
  if (kind == 601) {
    // Drops bodies with a centroid beyond 1e8 in either direction. No override colour is set for
    // kind 601, so returning here leaves nothing to clear.
    if (std::fabs(at.x) > 1e8 || std::fabs(at.y) > 1e8) return;
    if (IsConeDrawable(body, w)) {
      Outline(w.nConeCount, w.pConeX, w.pConeY, L"qz_fbxjx_bot", w.dH0);
      if (testVersion) {
        Outline(w.nTaperCount, w.pTaperX, w.pTaperY, L"qz_fbxjx_top", w.dH0);
        Outline(w.nSectCount, w.pSectX, w.pSectY, L"qz_ljjm", w.dH0);
      }
    }
    FormatPunchRatio(ratio, PierState(w) == 1, buf, 64);
  } else if (kind == 604) {
    align = 48, factor = 0.5, angle = 0.0;
    FormatPunchRatio(ratio, false, buf, 64);
  } else {
    at = FirstHullVertex(w), align = 49;
    FormatPunchRatio(ratio, kind == 602 && PierState(w) == 2, buf, 64);
    if ((kind == 921 || kind == 922) && ratio < kPunchPass) {
      wchar_t extra[48];
      std::swprintf(extra, 48, L"(%.0f(mm^2)", static_cast<double>(w.fAsv));
      // Appends at most what the 64 characters still hold: after "0.80" that is 59, plus the
      // terminator.
      std::wcsncat(buf, extra, 63 - std::wcslen(buf));
    }
  }
  Text(ctx, buf, at, align, factor, angle);
  if (kind >= 601 && kind <= 604) Offer(ctx, ratio, w.ptHullCentroid, body.m_nNo);
  if (kind == 604 && ec2) {
    const double ratio2 = body.CalcuPunchRatioAtFace(in);
    UseLayer(ctx, ratio2 < kPunchPass);
    FormatPunchRatio(ratio2, false, buf, 64);
    Text(ctx, buf, at, 48, 0.5, 0.0);
    Offer(ctx, ratio2, at, body.m_nNo);
  }
  if (kind == 921 || kind == 922) GraphicFunc::ClearOverrideColor();
}

void DrawCompressRatioText(CCompressMember& member, const PunchDrawContext& ctx) {
  const RunContext* run = ctx.run;
  using namespace punchdraw;
  if (run == nullptr || ctx.compressWs == nullptr || !HasBasicCombs(*run)) return;
  CCompressWorkspace& w = *ctx.compressWs;
  ResetCompressWorkspace(w);
  const double rs = member.CalcuCompress({run->model, run->combs, w});
  // The failure layer starts well above the failing ratio: 1.2 goes there in colour 14, 0.9 in
  // colour 12, and 1.7 stays on the normal layer in colour 15.
  if (rs < 1.5950000000000002) {
    UseResultLayer(ctx.layers != nullptr ? ctx.layers->failLayer : 0, L"不符合要求的计算结果");
    GraphicFunc::SetOverrideColor(huxColor::ColorCFG[rs < kPunchPass ? 12 : 14]);
  } else {
    UseResultLayer(ctx.layers != nullptr ? ctx.layers->resultLayer : 0, L"计算结果1");
    GraphicFunc::SetOverrideColor(huxColor::ColorCFG[15]);
  }
  wchar_t buf[32];
  std::swprintf(buf, 32, L"%.2f", rs);
  double angle = w.dAngle;
  AngleTo14(angle);
  Text(ctx, buf, gePoint2d(w.dPosX, w.dPosY), 33, 0.4, angle);
  GraphicFunc::ClearOverrideColor();
}

void DrawPunchPointLabels(const PunchDrawContext& ctx, const CPunchWorkspace& w) {
  if (w.nSectRecCount < 2 || w.nSectCount < 3) return;
  const int n = w.nSectCount;
  // The labels stand just inside the section, 0.1 text size from its sides.
  const punchgeo::Poly sect = punchgeo::FromBuf(n, w.pSectX, w.pSectY);
  std::vector<double> d(static_cast<std::size_t>(n) + 2, -0.1 * ctx.textSize);
  punchgeo::Poly at = punchgeo::OffsetSides(sect, d.data());
  // Labels are placed by the section's own vertex numbers, so an offset that gains or loses
  // vertices can't be used and the section itself takes its place.
  if (at.n() != n) at = sect;
  int label = 0;
  wchar_t buf[16];
  for (int v = 1; v <= n; ++v) {
    const int prev = v == 1 ? n : v - 1;
    // Vertex v lies between sides prev and v and is skipped only when both are off. In a
    // four-sided section with sides 1 and 2 off, vertex 2 is left out and vertices 1, 3 and 4
    // become P1, P2 and P3.
    if (w.pSectSideOff[prev] != 0 && w.pSectSideOff[v] != 0) continue;
    ++label;
    std::swprintf(buf, 16, L"P%d", label);
    // Records are matched by the running label and not by the vertex, so the skipping above must
    // follow the order of the records. A label without a record is drawn without the failure
    // colour.
    const bool fail = label - 1 < w.nSectRecCount && w.pSectRec[label - 1].dRatio < punchdraw::kPunchPass;
    if (fail)
      GraphicFunc::SetOverrideColor(huxColor::ColorCFG[12]);
    else
      GraphicFunc::ClearOverrideColor();
    GraphicFunc::AddText(buf, at.x[v], at.y[v], nullptr, 33, ctx.layers != nullptr ? ctx.layers->textStyle : 0,
                         0.16 * ctx.textSize, 0.0);
  }
  GraphicFunc::ClearOverrideColor();
}
