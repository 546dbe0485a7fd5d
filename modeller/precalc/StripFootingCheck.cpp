#include "precalc/StripFootingCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "dao/zorDAODatabase.h"
#include "dao/zorDAORecordset.h"
#include "precalc/CalcModel.h"
#include "precalc/CalcWorkPath.h"
#include "precalc/FoundationParams.h"
#include "precalc/PreCalLoadComb.h"
#include "common/ReportFile.h"
#include "common/ReportText.h"

namespace {

constexpr double kMaxWidth = 20.0;  // m
constexpr int kStripMaterialGroup = 6;  // "nBetonLevel6", "nBHC6"

const CalStripDef* DefOf(const CalStrip& s) {
  return s.kind > 0 && s.kind <= g_nCalStripDefs ? &g_CalStripDefs[static_cast<std::size_t>(s.kind - 1)] : nullptr;
}

int WallOnGrid(int grid) {
  for (int w = 0; w < g_nCalWalls && w < static_cast<int>(g_CalWalls.size()); ++w)
    if (g_CalWalls[static_cast<std::size_t>(w)].ngrid == grid + 1) return w;
  return -1;
}

double WallThickness(int wall) {
  if (wall < 0) return 0.0;
  const int def = g_CalWalls[static_cast<std::size_t>(wall)].kind - 1;
  return def >= 0 && def < static_cast<int>(g_CalWallThickness.size()) ? g_CalWallThickness[static_cast<std::size_t>(def)]
                                                                         : 0.0;
}

bool GridEnds(int grid, double& x0, double& y0, double& x1, double& y1, int& n0) {
  if (grid < 0 || grid >= g_nCalGridLines || grid >= static_cast<int>(g_CalGridLines.size())) return false;
  const CalGridLine& g = g_CalGridLines[static_cast<std::size_t>(grid)];
  const int n = static_cast<int>(g_CalNodeXY.size());
  if (g.nbg < 0 || g.ned < 0 || g.nbg >= n || g.ned >= n) return false;
  x0 = g_CalNodeXY[static_cast<std::size_t>(g.nbg)].x;
  y0 = g_CalNodeXY[static_cast<std::size_t>(g.nbg)].y;
  x1 = g_CalNodeXY[static_cast<std::size_t>(g.ned)].x;
  y1 = g_CalNodeXY[static_cast<std::size_t>(g.ned)].y;
  n0 = g.nbg;
  return true;
}

int CombKind(int row, int what) {
  int out = 0;
  g_PreCalComb.GetPreCalCombKind(row, what, out);
  return out;
}

double ConcreteFt() {
  double Ec = 0, fck = 0, fc = 0, ftk = 0, ft = 0;
  qzReadMesh::GetConcreteStrengthsKPa(g_CalPara.material[kStripMaterialGroup].nBetonLevel, Ec, fck, fc, ftk, ft);
  return ft;
}

float Clip(float v) { return std::fabs(v) > 1.0e7f ? 0.0f : v; }
int Clip(int v) { return std::abs(v) > 10000000 ? 0 : v; }

}  // namespace

StripWidthResult SearchStripWidth(const StripWidthInput& in, ClassJCCom& com) {
  StripWidthResult r;
  const double G = in.istander == 2 || in.istander == 3 ? in.G0 * 1.2 : in.G0;
  const double Mb = std::fabs(in.M - in.H * in.z);
  auto pressures = [&](double b, double& Pk, double& Pkmax, double& Pkmin) {
    Pk = in.N / b + G;
    Pkmax = in.N / b + Mb / (b * b / 6.0) + G;
    Pkmin = in.N / b - Mb / (b * b / 6.0) + G;
  };
  auto bearing = [&](double b) {
    double fa = 0.0;
    com.CalcuFa(fa, in.seismic, in.fk, in.depth, in.istander, in.gamare, in.gama, in.amb, in.gama0, in.amd, b, b);
    return fa;
  };
  double lo = 0.0, hi = kMaxWidth;
  double Pkmin = 0.0;
  for (int step = 0; step < 200; ++step) {
    const double b = 0.618 * lo + 0.382 * hi;
    r.fa = bearing(b);
    pressures(b, r.Pk, r.Pkmax, Pkmin);
    if (r.Pkmax > 1.2 * r.fa || Pkmin > r.fa || Pkmin < 0.0 || r.Pk > r.fa) {
      lo = b;
    } else if (hi - lo > 0.0045) {
      hi = b;
    } else if (b < 0.04) {
      r.b = 0.0;
      return r;
    }
    if (hi - lo < 0.005) break;
  }
  // A load every width carries: width 0, the pressures of the last trial.
  if (hi < 0.04) {
    r.b = 0.0;
    return r;
  }
  r.b = hi;
  r.fa = bearing(hi);
  pressures(hi, r.Pk, r.Pkmax, Pkmin);
  return r;
}

void ClsCal_TJ_JXW_GuiFan::LineLoad(int placement, int comb, double& N, double& M, double& H) {
  const CalStrip& s = g_CalStrips[static_cast<std::size_t>(placement)];
  const int grid = s.ngrid - 1;
  float c[5] = {};
  m_com.GetLineLoad(grid, comb, c[0], c[1], c[2], c[3], c[4]);
  N = c[0];
  // The footing's centre lies EC off its grid line: the wall's line load acts EC from it.
  M = c[1] + N * s.EC / 1000.0;
  H = c[2];
  if (g_CalPara.tj.nColumnLoad != 1) return;
  double x0, y0, x1, y1;
  int n0 = 0;
  if (!GridEnds(grid, x0, y0, x1, y1, n0)) return;
  const double L = std::hypot(x1 - x0, y1 - y0) / 1000.0;
  if (L < 0.001) return;
  const CalGridLine& g = g_CalGridLines[static_cast<std::size_t>(grid)];
  double share = 0.0;
  for (int node : {g.nbg, g.ned}) {
    int walls = 0;
    for (int w = 0; w < g_nCalWalls && w < static_cast<int>(g_CalWalls.size()); ++w) {
      const int wg = g_CalWalls[static_cast<std::size_t>(w)].ngrid - 1;
      if (wg < 0 || wg >= static_cast<int>(g_CalGridLines.size())) continue;
      const CalGridLine& other = g_CalGridLines[static_cast<std::size_t>(wg)];
      if (other.nbg == node || other.ned == node) ++walls;
    }
    float n = 0, mx = 0, my = 0, qx = 0, qy = 0;
    m_com.GetNodeLoad(node, comb, n, mx, my, qx, qy);
    if (walls > 0) share += n / walls;
  }
  N += share / L;
}

void ClsCal_TJ_JXW_GuiFan::WidthPass(int placement, StripFootingResult& r) {
  const CalStrip& s = g_CalStrips[static_cast<std::size_t>(placement)];
  const CalStripDef* def = DefOf(s);
  const int grid = s.ngrid - 1;
  double x0, y0, x1, y1;
  int n0 = 0;
  if (def == nullptr || WallOnGrid(grid) < 0 || !GridEnds(grid, x0, y0, x1, y1, n0)) return;
  const FoundationJcPara& jc = g_CalPara.jc;
  r.grid = s.ngrid;
  r.placement = placement + 1;
  r.kind = def->kind;
  r.x0 = static_cast<float>(x0);
  r.y0 = static_cast<float>(y0);
  r.x1 = static_cast<float>(x1);
  r.y1 = static_cast<float>(y1);
  r.widthPlaced = def->b;
  const double nodeZ = n0 < static_cast<int>(g_CalNodeZ.size()) ? g_CalNodeZ[static_cast<std::size_t>(n0)] : 0.0;
  StripWidthInput in;
  in.z = s.isBGAbs != 0 ? s.dBotElevat : nodeZ / 1000.0 + s.dBotElevat;
  in.G0 = def->h * 25.0 / 1000.0 + jc.fSoil_GG * s.HSoil_dd;
  in.fk = s.fk;
  in.amb = s.amb;
  in.amd = s.amd;
  // GB 50007-2011 5.2.4: d is the embedment depth of the correction, not the base level.
  in.depth = s.fk_dd;
  in.istander = jc.istander;
  in.gama = jc.gama;
  in.gama0 = jc.gama0;
  in.gamare = jc.gamare;
  for (int c = 0; c < m_nCombs; ++c) {
    if (CombKind(c, 2) != 1) continue;
    double N, M, H;
    LineLoad(placement, c, N, M, H);
    if (N < 0.01) continue;
    in.N = N;
    in.M = M;
    in.H = H;
    in.seismic = CombKind(c, 3);
    const StripWidthResult w = SearchStripWidth(in, m_com);
    StripFootingResult::WidthRow& row = r.widthRows[static_cast<std::size_t>(c)];
    row.used = 1;
    row.N = static_cast<float>(N);
    row.Pkmax = static_cast<float>(w.Pkmax);
    row.Pk = static_cast<float>(w.Pk);
    row.fa = static_cast<float>(w.fa);
    row.b = static_cast<int>(1000.0 * w.b);
    r.widthPresent = 1;
    if (r.nWidth < 999) ++r.nWidth;
    r.widthNeeded = std::max(r.widthNeeded, row.b);
    if (w.b > kMaxWidth - 0.001) r.loadTooLarge = 1;
  }
}

void ClsCal_TJ_JXW_GuiFan::HeightPass(int placement, StripFootingResult& r) {
  const CalStrip& s = g_CalStrips[static_cast<std::size_t>(placement)];
  const CalStripDef* def = DefOf(s);
  const int grid = s.ngrid - 1;
  const int wall = WallOnGrid(grid);
  double x0, y0, x1, y1;
  int n0 = 0;
  if (def == nullptr || wall < 0 || !GridEnds(grid, x0, y0, x1, y1, n0)) return;
  const FoundationJcPara& jc = g_CalPara.jc;
  const FoundationTJAutoPara& tj = g_CalPara.tj;
  const double L = std::hypot(x1 - x0, y1 - y0) / 1000.0;
  const double W = WallThickness(wall);
  const double ft = ConcreteFt();
  const double cover = g_CalPara.material[kStripMaterialGroup].nBHC[0];
  const double nodeZ = n0 < static_cast<int>(g_CalNodeZ.size()) ? g_CalNodeZ[static_cast<std::size_t>(n0)] : 0.0;
  const double z = s.isBGAbs != 0 ? s.dBotElevat : nodeZ / 1000.0 + s.dBotElevat;
  const double offset = s.EC;
  double ps = jc.fSoil_GG * s.HSoil_dd;
  if (jc.istander == 2 || jc.istander == 3) ps *= 1.2;
  const int kind = def->kind;
  double height = def->h;
  r.actualHeight = def->h;
  const double placedWidth = std::max<double>(def->b, r.widthNeeded);
  for (int c = 0; c < m_nCombs; ++c) {
    if (CombKind(c, 2) != 2) continue;
    double N, M, H;
    LineLoad(placement, c, N, M, H);
    if (N < 0.01) continue;
    const double bm = placedWidth / 1000.0;
    const int seismic = CombKind(c, 3);
    // GB 50007-2011 8.2.9: Vs = pj·A1 against Vr = 0.7·βhs·ft·A0 (÷ 0.85 seismic).
    const double A1 = std::max(0.0, (placedWidth - W) / 2.0 / 1000.0) * L;
    const double pj = N / bm;
    const double Vs = pj * A1;
    const double gamma = seismic == 1 ? 0.85 : 1.0;
    double h = std::max(height, 100.0), h0 = 0, betaHs = 1, A0 = 0, Vr = 0, ratio = 50;
    for (int step = 0; step < 400; ++step, h += 100.0) {
      h0 = h - (cover + 10.0);
      betaHs = std::pow(800.0 / std::clamp(h0, 800.0, 2000.0), 0.25);
      A0 = h0 / 1000.0 * L;
      Vr = 0.7 * betaHs * ft * A0 / gamma;
      ratio = Vs < 0.001 ? 50.0 : std::min(Vr / Vs, 50.0);
      if (ratio >= 1.0) break;
    }
    height = h;
    if (ratio <= r.ratio) {
      r.h = static_cast<int>(h);
      r.h0 = static_cast<int>(h0);
      r.pj = static_cast<float>(pj);
      r.A1 = static_cast<float>(A1);
      r.A0 = static_cast<float>(A0);
      r.Vr = static_cast<float>(Vr);
      r.Vs = static_cast<float>(Vs);
      r.betaHs = static_cast<float>(betaHs);
      r.ft = static_cast<float>(ft);
      r.gammaRE = static_cast<float>(gamma);
      r.ratio = static_cast<float>(ratio);
    }

    // The section by kind.
    double b = std::max(placedWidth, W);
    if (kind != 5 && kind != 6) b = static_cast<int>(b / 100.0 + 0.499) * 100.0;
    StripFootingResult::HeightRow& row = r.heightRows[static_cast<std::size_t>(c)];
    row.used = 1;
    if (kind == 2) {
      // GB 50007-2011 8.1.2 Table 8.1.1 note 4: plain concrete over 300 kPa is checked in shear.
      if (height < 0.5) height = 200.0;
      const double p0 = N / (b / 1000.0);
      const double p = p0 + ps;
      const double b2 = std::min(((b - W) / 2.0 + offset) / 1000.0, height / 1000.0 / std::max<double>(tj.TJtana, 1.0));
      double V = 0, Fa = 0;
      if (p >= 300.0) {
        V = p0 * b2;
        const double need = std::ceil(V / (0.366 * ft) * 1000.0 / 50.0) * 50.0;
        if (need > height) height = need;
        Fa = 0.366 * ft * height / 1000.0;
      }
      row.v[0] = static_cast<float>(p);
      row.v[1] = static_cast<float>(b2 * 1000.0);
      row.v[2] = static_cast<float>(p0);
      row.v[3] = static_cast<float>(V);
      row.v[4] = static_cast<float>(Fa);
    } else if (kind == 3 || kind == 4 || kind == 7) {
      // Overhang as a punching-type check at βhp 1.0 (GB 50007-2011 8.2.8).
      const double bb = placedWidth / 1000.0;
      const double Mb = std::fabs(M - H * z);
      const double pmax = N / bb + Mb / (bb * bb / 6.0), pmin = N / bb - Mb / (bb * bb / 6.0);
      const double B = b, e = offset, w = W;
      const double p1 = std::max(pmax, (pmin - pmax) * (B / 2 - e - w / 2) / B + pmax);
      const double p2 = (pmax - pmin) * (B / 2 + e - w / 2) / B + pmin;
      const double cc = bb - w / 1000.0, em = e / 1000.0;
      const double k = 0.7 * ft;
      const double hp = std::max(p1 * (cc - em) / 2 / (k + p1), p2 * (cc + em) / 2 / (k + p2)) + 0.05;
      (void)hp;
      row.v[0] = static_cast<float>(p2);
      row.v[1] = static_cast<float>(height);
      row.v[2] = static_cast<float>(p2);
      row.v[3] = static_cast<float>(p2 * height / 1000.0);
      row.v[4] = static_cast<float>(0.7 * 1.0 * ft * 1.0 * (height - 50.0) / 1000.0);
    } else if (kind == 1) {
      height = std::max(height, 300.0);
    }
    row.width = static_cast<int>(b);
    row.height = static_cast<int>(height);
    r.heightPresent = 1;
    if (r.nHeight < 999) ++r.nHeight;
  }
  r.requiredHeight = static_cast<int>(height);
}

void ClsCal_TJ_JXW_GuiFan::Check(const std::vector<int>& placements) {
  m_nCombs = std::min(g_nPreCalLoadCombs, kStripCombRows);
  m_results.assign(placements.size() + 1, StripFootingResult());
  for (std::size_t i = 0; i < placements.size(); ++i) WidthPass(placements[i], m_results[i]);
  for (std::size_t i = 0; i < placements.size(); ++i) HeightPass(placements[i], m_results[i]);
  m_results.pop_back();
}

const wchar_t* StripBookName(int mode) {
  return mode == 1 ? L"建模—条形基础计算书.TXT" : L"建模—全部条形基础计算书.TXT";
}

std::string ClsCal_TJ_JXW_GuiFan::BookText(int mode) {
  std::string t;
  const FoundationJcPara& jc = g_CalPara.jc;
  const StripFootingResult* first = m_results.empty() ? nullptr : &m_results.front();
  t += "\n";
  if (mode == 1)
    t += ReportFormat("                   第%d号条形基础计算书\n", first != nullptr ? first->placement : 0);
  else
    t += "                   全部条形基础计算书\n";
  t += "\n";
  t += "    计算依据《建筑地基基础设计规范》(GB50007-2011)。\n";
  if (mode == 1 && first != nullptr && first->placement > 0) {
    const StripFootingResult& r = *first;
    const CalStrip& s = g_CalStrips[static_cast<std::size_t>(r.placement - 1)];
    t += ReportFormat(jc.istander == 2 || jc.istander == 3 ? "    地基承载力设计值%.1fkPa\n" : "    地基承载力特征值%.1fkPa\n",
                      Clip(s.fk));
    t += ReportFormat("    地基承载力特征值修正的基础埋深d=%.2fm\n", Clip(s.fk_dd));
    t += ReportFormat("    地基承载力修正系数ηb=%.2f,ηd=%.2f\n", Clip(s.amb), Clip(s.amd));
    t += ReportFormat("    混凝土强度C%.1f\n", Clip(g_CalPara.material[kStripMaterialGroup].nBetonLevel));
    t += ReportFormat("    基础底标高%.2fm\n", Clip(s.dBotElevat));
    t += ReportFormat("    覆土厚度%.2fm\n", Clip(s.HSoil_dd));
    t += ReportFormat("    条基对应网格号%d,网格线坐标(%.0f,%.0f)mm,(%.0f,%.0f)mm\n", r.grid, Clip(r.x0), Clip(r.y0),
                      Clip(r.x1), Clip(r.y1));
    t += "\n";
    t += "    一、满足地基承载力规范5.2计算时，对不同的荷载组合计算的条基最小宽度\n";
    t += "    序号  荷载号    线荷载(kN/m)  Pkmax(kPa)    Pk(kPa)      fa(kPa)     b(mm)\n";
    int n = 0;
    for (int c = 0; c < m_nCombs; ++c) {
      const StripFootingResult::WidthRow& w = r.widthRows[static_cast<std::size_t>(c)];
      if (w.used == 0) continue;
      t += ReportFormat("    %4d  %6d  %12.2f  %10.2f  %10.2f  %10.2f  %12d\n", ++n,
                        g_PreCalLoadComb.rows[c].nRow + 1, Clip(w.N), Clip(w.Pkmax), Clip(w.Pk), Clip(w.fa), Clip(w.b));
    }
    t += "    表中Pkmax为最大基底反力，Pk为平均基底反力，fa为修正后地基承载力特征值，b为计算的条基最小宽度。\n";
    t += "\n";
    if (r.loadTooLarge != 0) t += "    网格荷载太大，不适合作墙下条基!\n";
    else if (r.widthNeeded > r.widthPlaced) t += "    不满足要求!\n";
    else t += "    满足要求!\n";
    t += "\n";
    t += "    二、满足剪切计算的基础最小高度\n";
    t += ReportFormat("    基础总高度%dmm\n", Clip(r.h));
    t += ReportFormat("    基础总有效高度h0=%dmm\n", Clip(r.h0));
    t += ReportFormat("    受剪切承载力截面高度影响系数βhs=%.2f\n", Clip(r.betaHs));
    t += ReportFormat("    混凝土抗拉强度设计值 ft=%.2fkN/m2\n", Clip(r.ft));
    t += ReportFormat("    基底平均净压力%.2fkPa\n", Clip(r.pj));
    t += ReportFormat("    柱与基础交接处的剪力设计值计算面积%.2fm2\n", Clip(r.A1));
    t += ReportFormat("    柱与基础交接处的剪力设计值Vs=%.2fkN\n", Clip(r.Vs));
    t += ReportFormat("    有效截面计算面积%.2fm2\n", Clip(r.A0));
    t += ReportFormat("    柱与基础交接处的抗剪力设计值Vr=%.2fkN\n", Clip(r.Vr));
    t += "\n";
    t += "    三、满足冲切计算的基础最小高度\n";
    const int kind = r.kind;
    if (kind == 3 || kind == 4 || kind == 7)
      t += "    序号  荷载号  基础宽(mm)  基础高(mm)  平均净反力(kN.m)   V(kN)      Fa(kN)\n";
    else if (kind == 2)
      t += "    序号  荷载号  基础宽(mm)  基础高(mm)      b2(mm)  抗剪验算          P0(kPa)      V(kN)      Fa(kN)\n";
    else
      t += "    序号  荷载号  基础宽(mm)  基础高(mm)\n";
    n = 0;
    for (int c = 0; c < m_nCombs; ++c) {
      const StripFootingResult::HeightRow& h = r.heightRows[static_cast<std::size_t>(c)];
      if (h.used == 0) continue;
      const int number = g_PreCalLoadComb.rows[c].nRow + 1;
      ++n;
      if (kind == 3 || kind == 4 || kind == 7)
        t += ReportFormat("    %4d  %6d  %10d  %10d  %10.2f  %10.2f  %10.2f\n", n, number, Clip(h.width), Clip(h.height),
                          Clip(h.v[2]), Clip(h.v[3]), Clip(h.v[4]));
      else if (kind == 2 && h.v[0] >= 300.0f)
        t += ReportFormat("    %4d  %6d  %10d  %10d  %10.2f  >300kPa,是  %10.2f  %10.2f  %10.2f\n", n, number,
                          Clip(h.width), Clip(h.height), Clip(h.v[1]), Clip(h.v[2]), Clip(h.v[3]), Clip(h.v[4]));
      else if (kind == 2)
        t += ReportFormat("    %4d  %6d  %10d  %10d  %10.2f  <300kPa,否  %10s  %10s  %10s\n", n, number, Clip(h.width),
                          Clip(h.height), Clip(h.v[1]), "-", "-", "-");
      else
        t += ReportFormat("    %4d  %6d  %10d  %10d\n", n, number, Clip(h.width), Clip(h.height));
    }
    if (kind == 3 || kind == 4 || kind == 7) {
      t += "    表中P0为基础底面处的平均净反力。\n";
    } else if (kind == 2) {
      t += "    表中b2为素混凝土挑出宽度，P0为基础底面处的平均净反力，V为单位宽度剪力。\n";
      t += "    　　Fa为规范8.2.7-1右侧抗冲切荷载，Fa=0.7βhpftamh0。\n";
      t += "    　　抗剪验算按照规范8.1.2表第4条说明，平均压力大于300kPa进行抗剪验算。\n";
    }
    t += "\n";
    t += "    计算结果：\n";
    t += ReportFormat("    满足冲切、剪切计算需要此基础高度为%dmm\n", Clip(r.requiredHeight));
    t += ReportFormat("    实际布置基础高度为%dmmm\n", Clip(r.actualHeight));
    t += r.actualHeight >= r.requiredHeight ? "    满足要求!\n" : "    不满足要求!\n";
  } else if (mode == 2) {
    t += "    序号  网格号         起点(mm)                 终点(mm)                  基础宽(mm)  基础高(mm)  剪切验算  冲切验算        结论\n";
    int n = 0;
    for (const StripFootingResult& r : m_results) {
      if (r.widthPresent == 0 && r.heightPresent == 0) continue;
      const CalStripDef* def = DefOf(g_CalStrips[static_cast<std::size_t>(r.placement - 1)]);
      const int b = def != nullptr ? def->b : 0, h = def != nullptr ? def->h : 0;
      const double shear = r.ratio, height = r.requiredHeight > 0 ? double(r.actualHeight) / r.requiredHeight : 50.0;
      t += ReportFormat("    %4d  %6d  %12.0f,%-12.0f  %12.0f,%-12.0f  %10d  %10d  %10.2f  %10.2f  %10s\n", ++n, r.grid,
                        Clip(r.x0), Clip(r.y0), Clip(r.x1), Clip(r.y1), Clip(b), Clip(h), Clip(float(shear)),
                        Clip(float(height)), shear > 0.99 && height > 0.99 ? "满足" : "不满足");
    }
  }
  t += "\n";
  t += "    最终计算书及配筋计算等见【基础计算及结果输出】菜单的【构件信息】！\n";
  t += "\n";
  t += "    所涉及的荷载组合如下：";
  if (FILE* list = std::tmpfile()) {
    m_com.WriteCombinationList(list, -1);
    std::rewind(list);
    char buffer[4096];
    std::size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, list)) > 0) t.append(buffer, got);
    std::fclose(list);
  }
  return t;
}

bool RunStripFootingCheck(int mode, int entityCount, int definitionCount, int, bool show) {
  if (mode != 1 && mode != 2) return false;
  SetWorkPathBuffer();
  ClassCalData data;
  zorDAODatabase db;
  if (!data.LoadCalModel(db)) return false;
  data.AllocCalStrips(std::max(entityCount, 0) + 1 + 10, std::max(definitionCount, 0) + 1);
  {
    zorDAORecordset rs(&db);
    data.ReadCalDefTJ(rs);
    data.ReadCalAppTJ(rs);
  }
  data.ResolveCalStrips();
  std::vector<int> selected;
  if (mode == 1) {
    // The footing the command picked: its stored number in "TmpData" (the first strip without one).
    int count = 0, id = 0;
    data.ReadCalTmpDataIds(&count, &id, db, 1);
    const int picked = count > 0 ? id - 1 : -1;
    if (picked >= 0 && picked < g_nCalStrips) selected.push_back(picked);
    else if (g_nCalStrips > 0) selected.push_back(0);
  } else {
    for (int i = 0; i < g_nCalStrips; ++i) {
      CalStrip& s = g_CalStrips[static_cast<std::size_t>(i)];
      s.spare = 0;
      if (s.kind > 0) selected.push_back(i);
    }
  }
  bool ok = false;
  {
    ClsCal_TJ_JXW_GuiFan check;
    check.Check(selected);
    const std::string text = check.BookText(mode);
    CReportFile file;
    if (file.OpenPath(g_CalWorkPathBuffer + StripBookName(mode))) {
      std::fputs(text.c_str(), file);
      ok = show ? file.CloseAndShow() : file.Close();
    }
  }
  data.FreeCalStrips();
  data.ReleaseCalModel(db);
  return ok;
}
