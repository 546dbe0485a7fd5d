// Load queries on the result view: loads inside a drawn polygon and the load centre of picked members.
#include "shell/LoadStatistics.h"
#include "shell/DrawingCommands.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "classlib/CString.h"
#include "drawing/CBaseLayer.h"
#include "drawing/CZiziRedave.h"
#include "fea/CFeaPlate.h"
#include "framework/CommandFunc.h"
#include "hostapi/VezaHost.h"
#include "geometry/gePolygon2d.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxColor.h"
#include "graphics/huxSelection.h"
#include "graphics/huxText.h"
#include "session/ProjectFiles.h"
#include "model/CBaseModel.h"
#include "model/CColumn.h"
#include "model/CLineLoad.h"
#include "model/CLoad.h"
#include "model/CPointLoad.h"
#include "model/CSpatialIndex.h"
#include "model/CWall.h"
#include "model/CZivLine.h"
#include "model/CZivNode.h"
#include "model/CZivPoly.h"
#include "model/PlanLoadGeometry.h"
#include "loads/RegionLoads.h"
#include "reports/ReportFile.h"
#include "common/ReportText.h"
#include "drawing/CBasePrinter.h"

// Finds the point where the total vertical force alone gives the same moments about the origin as
// all the loads together. Set 1 reads combination k, another value reads load case k. Returns 1
// with center set, or 0 with center untouched. Indices are summed as given, so the caller must
// pass a member once.
int CalcuMembersLoadCenter(const std::vector<int>& columns, const std::vector<int>& walls, int k, int set,
                           gePoint2d& center) {
  const CBaseModel* m = g_pCurModel;
  if (m == nullptr) return 0;
  // s1 and s2 are the moments about the global X and Y axes, s3 the vertical force. With downward
  // force positive, N at (x, y) adds -y·N to s1 and x·N to s2.
  double s1 = 0.0, s2 = 0.0, s3 = 0.0;  // kN·mm, kN·mm, kN
  for (int c : columns) {
    // An index out of range, a null member or a missing node leads to a null z, and the member is
    // skipped without ending the sum.
    const CColumn* col = c >= 0 && c < m->m_aColumn.GetSize() ? m->m_aColumn[c] : nullptr;
    const int node = col != nullptr ? col->m_nZivNode : -1;
    const CZivNode* z = node >= 0 && node < m->m_aZivNode.GetSize() ? m->m_aZivNode[node] : nullptr;
    if (z == nullptr) continue;
    CPointLoad p;
    // A return of 0 means there is no load to add for this case or combination.
    if ((set == 1 ? z->GetCenterCombLoad(*m, k, p) : z->GetCaseLoad(*m, k, p)) == 0) continue;
    double mx = 0.0, my = 0.0;
    p.GetGlobalMoment(*m, mx, my, 1);
    // Moments come in kN·m and are scaled to kN·mm to match coordinates in mm. For 100 kN at
    // (3000, 2000) with mx 10, s1 is 10000 - 200000 = -190000, which moves the centre from y 2000
    // to 1900.
    s1 += mx * 1000.0 - p.pt.y * p.dN;
    s2 += my * 1000.0 + p.pt.x * p.dN;
    s3 += p.dN;
  }
  for (int w : walls) {
    const CShearWall* wall = w >= 0 && w < m->m_aShearWall.GetSize() ? m->m_aShearWall[w] : nullptr;
    const int line = wall != nullptr ? wall->ngrid : -1;
    const CZivLine* z = line >= 0 && line < m->m_aZivLine.GetSize() ? m->m_aZivLine[line] : nullptr;
    if (z == nullptr) continue;
    CLineLoad q;
    if ((set == 1 ? z->GetCenterCombLoad(*m, k, q) : z->GetCaseLoad(*m, k, q)) == 0) continue;
    // Wall loads are per metre, so the length is taken in metres: 50 kN/m on a 6000 mm wall gives
    // 300 kN.
    const double l = q.line.Length() * 0.001;  // m
    double a[4];
    GetLineAxes(q.line, a);  // (sin θ, −cos θ, cos θ, sin θ)
    // Turns the moments from the wall's own axes to the global ones. For a wall along X (θ = 0)
    // the axes are (0, -1, 1, 0), so mxg = -dMy and myg = dMx.
    const double mxg = a[0] * q.dMx + a[1] * q.dMy;
    const double myg = a[2] * q.dMx + a[3] * q.dMy;
    const gePoint2d mid = q.line.MidPoint();
    // The line force is uniform, so its resultant acts at the middle of the wall.
    s1 += mxg * l * 1000.0 - mid.y * q.dN * l;
    s2 += myg * l * 1000.0 + mid.x * q.dN * l;
    s3 += q.dN * l;
  }
  // Guards the division. The total may vanish because nothing was loaded or because upward and
  // downward forces cancel, and then no centre exists.
  if (std::fabs(s3) < 0.001) return 0;
  center = gePoint2d(s2 / s3 + 0.0, -s1 / s3 + 0.0);  // + 0.0: no "-0" in the mark
  return 1;
}

// True when one single region holds the whole outline. A polygon that spans two adjoining regions
// gives false, as does one with fewer than three corners.
bool IsPolygonInSlabRegion(const gePolygon2d& poly) {
  const CBaseModel* m = g_pCurModel;
  const int n = poly.GetCount();
  if (m == nullptr || n < 3) return false;
  for (const CZivPoly* region : m->m_aZivPoly) {
    // Regions with m_bFsb set do not count as slab here.
    if (region == nullptr || region->m_bFsb != 0) continue;
    bool inside = true;
    for (int i = 0; i < n && inside; ++i) {
      // The modulo joins the last corner to the first, so the closing edge is tested too.
      const gePoint2d a = poly[i], b = poly[(i + 1) % n];
      // Edges are sampled at most 100 mm apart, both ends included. An edge of 250 mm gives steps
      // 2 and t = 0, 1/3, 2/3, 1. A zero-length edge gives steps 0 and tests its point twice, so
      // the divisor is at least 1.
      const int steps = static_cast<int>(a.DistanceTo(b) / 100.0);
      for (int j = 0; j <= steps + 1 && inside; ++j) {
        const double t = static_cast<double>(j) / (steps + 1);
        inside = region->m_poly.PtIn(a + (b - a) * t, xTol::kTolApprox) != 0;
      }
    }
    if (inside) return true;
  }
  return false;
}

namespace {

// The order fixes the report's columns and the slot b in the arrays below. The first two entries
// are the ones that also appear in the shear tables.
constexpr int kLoadReportBits[5] = {kUpperLoads, kExtraLoads, kPlateLoads, kSelfWeight, kSoilWeight};

void LoadReportLine(FILE* fp, const std::string& text) { ReportPrintf(fp, "  %s\n", text.c_str()); }

std::string LoadReportRow(const CString& name, const double* values, int count) {
  std::string row = ReportFormat("%-30s", ReportText(name).c_str());
  // The sum uses the unrounded values, so it can differ from the printed figures: 0.04 and 0.04
  // print as 0.0 and 0.0 with a total of 0.1.
  double sum = 0.0;
  for (int i = 0; i < count; ++i) {
    sum += values[i];
    row += ReportFormat("%12s", ReportFormat("%.1f", values[i]).c_str());
  }
  row += ReportFormat("%12s", ReportFormat("%.1f", sum).c_str());
  return row;
}

std::string LoadReportHeader(std::initializer_list<const char*> columns) {
  // The widths 30 and 12 must stay equal to those in LoadReportRow, or the headings drift off
  // their columns.
  std::string row = ReportFormat("%-30s", "工况/荷载类型");
  for (const char* c : columns) row += ReportFormat("%12s", c);
  return row;
}

}  // namespace

// Returns false when there is no model, the file cannot be opened, or writing fails. An existing
// report at the path is overwritten.
bool WritePolygonLoadReport(const gePolygon2d& poly, double areaM2, const wchar_t* path) {
  const CBaseModel* m = g_pCurModel;
  if (m == nullptr) return false;
  FILE* fp = nullptr;
  if (_wfopen_s(&fp, path, L"w") != 0 || fp == nullptr) return false;
  // Worked out once, because the test walks all region outlines and its answer is the same for
  // every load case.
  const bool inRegion = IsPolygonInSlabRegion(poly);
  const int count = static_cast<int>(m->m_aLoad.GetSize());
  // Per case: N, Qx, Qy of each selection bit.
  std::vector<double> n(count * 5, 0.0), qx(count * 5, 0.0), qy(count * 5, 0.0);
  for (int c = 0; c < count; ++c) {
    // A null case keeps its zeros, and the tables below leave out its row.
    if (m->m_aLoad[c] == nullptr) continue;
    for (int b = 0; b < 5; ++b) {
      // Upper and extra loads are summed with scale 1 in any case. Plate load, self-weight and
      // soil weight get 1 when the polygon lies inside a slab region and 0 otherwise.
      const int scale = b < 2 || inRegion ? 1 : 0;
      // Results go straight into the flat arrays: case 2 with the last bit lands in slot 2 * 5 + 4
      // = 14.
      SumCaseLoadInPolygon(*g_pCurModel, poly, c, n[c * 5 + b], qx[c * 5 + b], qy[c * 5 + b], kLoadReportBits[b], scale);
    }
  }
  const std::string frame = "*" + std::string(80, '-') + "*";
  LoadReportLine(fp, frame);
  LoadReportLine(fp, "*                           qel-F 荷载统计(交互围区)                             *");
  LoadReportLine(fp, frame);
  LoadReportLine(fp, "");
  LoadReportLine(fp, "说明: 所有荷载都转换到整体坐标系下，单位制kN-m");
  LoadReportLine(fp, "");
  LoadReportLine(fp, ReportFormat("所围板区的有效面积为: %.4f m*m", areaM2));
  LoadReportLine(fp, "");
  LoadReportLine(fp, "一、竖向荷载(向下为正)");
  LoadReportLine(fp, "");
  LoadReportLine(fp, LoadReportHeader({"上部荷载", "附加荷载", "板面荷载", "自重", "覆土重", "合计"}));
  LoadReportLine(fp, "*" + std::string(100, '-') + "*");
  for (int c = 0; c < count; ++c)
    if (m->m_aLoad[c] != nullptr) LoadReportLine(fp, LoadReportRow(m->m_aLoad[c]->strName, &n[c * 5], 5));
  const char* const titles[2] = {"二、整体坐标X向剪力", "三、整体坐标Y向剪力"};
  // The shear tables print the first two slots of a case, so the count passed is 2 although the
  // stride stays 5.
  const std::vector<double>* shears[2] = {&qx, &qy};
  for (int s = 0; s < 2; ++s) {
    LoadReportLine(fp, "");
    LoadReportLine(fp, titles[s]);
    LoadReportLine(fp, "");
    LoadReportLine(fp, LoadReportHeader({"上部荷载", "附加荷载", "合计"}));
    LoadReportLine(fp, "*" + std::string(64, '-') + "*");
    for (int c = 0; c < count; ++c)
      if (m->m_aLoad[c] != nullptr) LoadReportLine(fp, LoadReportRow(m->m_aLoad[c]->strName, &(*shears[s])[c * 5], 2));
  }
  // The error flag must be read before fclose ends the stream. fclose is then called first in the
  // test, so the file is closed even after an error, and a failed final flush also counts.
  const bool ok = std::ferror(fp) == 0;
  return std::fclose(fp) == 0 && ok;
}

namespace {

// The drawing's upper-structure member layers (those bound) and, with own, the drawer's own ones.
void MemberLayers(huxSelection& layers, bool own) {
  const CBaseLayer& l = *g_pDrawer->layer;
  for (std::uint64_t id : {l.concreteColumnLayer, l.steelColumnLayer, l.concreteWallLayer, l.brickWallLayer,
                           l.masonryWallLayer})
    if (id != 0) layers.Add(id);
  if (!own) return;
  for (std::uint64_t id : {l.columnLayer, l.shearWallLayer, l.fillWallLayer})
    if (id != 0) layers.Add(id);
}

// Area of the outline: its own inside a slab region, else that of the plates whose centres it holds (mm²).
double PickedLoadArea(const gePolygon2d& poly) {
  if (IsPolygonInSlabRegion(poly)) return poly.Area();
  CBaseModel* m = g_pCurModel;
  if (m->m_pSpatialIndex == nullptr) return 0.0;
  std::vector<CFeaPlate*> plates;
  m->m_pSpatialIndex->QueryPlatesInPolygon(poly, 0, plates);
  double area = 0.0;
  // Whole plate areas are added without cutting them at the outline, so this result is as coarse
  // as the mesh.
  for (const CFeaPlate* p : plates) area += p->m_dArea;
  return area;
}

void DrawLoadCenterMark(const gePoint2d& c) {
  CZiziRedave& d = *g_pDrawer;
  const double r = d.textSize / 2.0;
  // The database opened here and the override colour set below must both be released at the end,
  // or later entities would take this colour.
  GraphicFunc::OpenCurrentDB(1);
  // With no result layer bound, the mark goes onto the current layer.
  if (d.layer->resultLayer != 0) GraphicFunc::SetCurrentLayer(d.layer->resultLayer);
  GraphicFunc::SetOverrideColor(huxColor::ColorCFG[15]);
  GraphicFunc::AddLine2d(c.x, c.y - r, c.x, c.y + r);
  GraphicFunc::AddLine2d(c.x - r, c.y, c.x + r, c.y);
  GraphicFunc::AddCircle2d(c.x, c.y, r);
  CString s;
  s.Format(L"荷载中心%.0f,%.0fmm", c.x, c.y);
  huxText t;
  t.SetTextString(s.GetString());
  t.SetPosition(c.x + r, c.y);
  t.SetAlignMode(48);
  t.SetHeight(r);
  t.SetRotation(0.0);
  t.SetTextStyle(d.layer->textStyle);
  GraphicFunc::AddText(t);
  GraphicFunc::ClearOverrideColor();
  GraphicFunc::CloseCurrentDB();
}

}  // namespace

void CalcuLoadInPolygon() {
  if (g_pDrawer == nullptr || g_pCurModel == nullptr) return;
  CommandFunc::RefPrint(QGetLanguageCode() == 1 ? L"Draw a polygon: the loads inside it are summed" : L"围多边形，统计区域内的荷载", 1);
  huxSelection layers;
  MemberLayers(layers, true);
  // The layers are locked while the outline is drawn and released right after it, before the
  // return code is tested, so a cancelled input does not leave them locked.
  GraphicFunc::LockLayerBySel(layers, 1, 1, 0);
  CommandFunc::AbortCurrentInteractive();
  std::vector<double> xyz;
  const int rc = GraphicFunc::DrawEraserLine(xyz, 0, 0);
  CommandFunc::RefFlush();
  GraphicFunc::LockLayerBySel(layers, 0, 1, 0);
  if (rc == 0) return;
  gePolygon2d poly;
  // Points come as x, y, z triples and z is dropped. The bound i + 2 ignores an incomplete triple
  // at the end, so nine values give three corners.
  for (std::size_t i = 0; i + 2 < xyz.size(); i += 3) poly.Add(gePoint2d(xyz[i], xyz[i + 1]));
  if (poly.GetCount() < 3) {
    CommandFunc::RefPrint(QGetLanguageCode() == 1 ? L"The polygon is not valid!" : L"围区有误!", 1);
    return;
  }
  // Converts mm² to m². The figure is printed here even when no report can be written.
  const double areaM2 = PickedLoadArea(poly) * 1e-6;
  CString line;
  line.Format(QGetLanguageCode() == 1 ? L"Effective plate area inside the polygon: %.4f m*m" : L"所围板区的有效面积为: %.4f m*m", areaM2);
  CommandFunc::RefPrint(line, 1);
  CString folder;
  GetResultPath(folder);
  if (folder.IsEmpty()) return;  // no project folder: no report file
  CString path;
  path.Format(L"%s\\QEL-F荷载统计.out", folder.GetString());
  if (!WritePolygonLoadReport(poly, areaM2, path)) return;
  ShowReportFile(path);
}

void CalcuLoadCenterOfMembers() {
  if (g_pDrawer == nullptr || g_pCurModel == nullptr) return;
  const CBaseModel* m = g_pCurModel;
  CommandFunc::RefPrint(QGetLanguageCode() == 1 ? L"Pick columns and walls: the centre of their loads (quasi-permanent combination)"
                                                  : L"选柱和墙，统计荷载中心(准永久组合)",
                         1);
  const CBaseLayer& l = *g_pDrawer->layer;
  huxSelection layers;
  MemberLayers(layers, false);
  GraphicFunc::LockLayerBySel(layers, 1, 1, 0);
  huxCondition onColumns, onWalls;
  // These flags mark whether a condition has been started. The first bound layer replaces the
  // empty condition and later ones are joined by "or".
  bool anyColumn = false, anyWall = false;
  for (std::uint64_t id : {l.concreteColumnLayer, l.steelColumnLayer}) {
    if (id == 0) continue;
    onColumns = anyColumn ? (onColumns | hucEntOnLayer(id)) : huxCondition(hucEntOnLayer(id));
    anyColumn = true;
  }
  for (std::uint64_t id : {l.concreteWallLayer, l.brickWallLayer, l.masonryWallLayer}) {
    if (id == 0) continue;
    onWalls = anyWall ? (onWalls | hucEntOnLayer(id)) : huxCondition(hucEntOnLayer(id));
    anyWall = true;
  }
  huxCondition filter;
  // The first STPLAN item tells the member kind, 11 for columns and 1 for walls. The loop below
  // reads the same item to choose the list.
  const huxCondition columnFilter = onColumns & hucCompareXData(L"STPLAN", 0, L"==", huxXData(11));
  const huxCondition wallFilter = onWalls & hucCompareXData(L"STPLAN", 0, L"==", huxXData(1));
  // A kind without a bound layer is left out, because its condition was not given any layer.
  if (anyColumn && anyWall)
    filter = columnFilter | wallFilter;
  else if (anyColumn)
    filter = columnFilter;
  else if (anyWall)
    filter = wallFilter;
  else
    filter = hucCompareXData(L"STPLAN", 0, L"==", huxXData(-12345));  // nothing to pick
  // Each round picks a group and marks its centre. A missed pick starts a new round, and another
  // non-zero code ends the loop, so the unlocking after it is reached.
  for (;;) {
    CommandFunc::AbortCurrentInteractive();
    huxSelection picked(filter);
    const int rc = CommandFunc::GetEntitiesM(picked, L"");
    if (rc == CMD_INPUT_MISS) continue;
    if (rc != 0) break;
    std::vector<int> columns, walls;
    for (int i = 0; i < picked.GetCount(); ++i) {
      huxXDataArray items;
      if (GraphicFunc::GetXDatasetAt(picked.GetAt(i), L"STPLAN", items) != 0 || items.size() < 2) continue;
      const int kind = items[0].Int();
      // Stored numbers start at 1 and list indices at 0. A stored 0 becomes -1 and is rejected by
      // the range test.
      const int index = items[1].Int() - 1;
      std::vector<int>& list = kind == 11 ? columns : walls;
      const INT_PTR size = kind == 11 ? m->m_aColumn.GetSize() : m->m_aShearWall.GetSize();
      // A number outside the model's list names no member of this model.
      if (index < 0 || index >= size) continue;
      // Two picked entities may carry the same member number. Without this test its load would be
      // counted twice and pull the centre towards it.
      if (std::find(list.begin(), list.end(), index) == list.end()) list.push_back(index);
    }
    if (columns.empty() && walls.empty()) continue;
    gePoint2d c;
    // The load is read for the drawer's current result and kind. No mark is drawn when the total
    // force is close to zero.
    if (CalcuMembersLoadCenter(columns, walls, g_pDrawer->nCurResult, g_pDrawer->nCurResultKind, c) != 0)
      DrawLoadCenterMark(c);
  }
  GraphicFunc::LockLayerBySel(layers, 0, 1, 0);
}

void Cmd_CalcuLoad() { CalcuLoadInPolygon(); }

void Cmd_LoadCenterCalcu() {
  CZiziRedave* d = g_pDrawer;
  if (d == nullptr) return;
  // When the drawing is already of kind 705 the preset and redraw are skipped. Otherwise the
  // redraw must come before the picking, which works on the drawn entities.
  if (d->printer->nDrawKind != 705) {
    d->printer->SetOption_LoadCenterCalcu();
    d->layer->ShowAll();
    RedrawCurrentRun(*d);
  }
  CalcuLoadCenterOfMembers();
}
