#include "model/SharedHelpers.h"

#include <algorithm>
#include <cmath>

#include "geometry/JCBaseEle.h"
#include "geometry/JCZivLine.h"
#include "geometry/JCZivNode.h"
#include "geometry/JCZivRoom.h"
#include "memberdesign/RK_C.h"
#include "model/JCBaseModel.h"
#include "model/JCCalPara.h"
#include "readers/JCBaseReader.h"
#include "walk/JCModelRoots.h"
#include "winapi/FileApi.h"
#include "winapi/WinCrt.h"

int IsLinePositive(const geLine2d& line, double tol) {
  const gePoint2d& p1 = line.Point1();
  const gePoint2d& p2 = line.Point2();
  if (std::fabs(p1.x - p2.x) > tol) return p2.x > p1.x ? 1 : 0;
  return p2.y > p1.y ? 1 : 0;
}

int IsGridLineInPolygon(JCZivLine& line, const gePolygon2d& poly) {
  gePoint2dArray& pts = line.GetPosArray();
  if (pts.GetCount() < 2) return 0;
  return poly.PtIn(pts.GetAt(0), xTol::kTolApprox) && poly.PtIn(pts.GetAt(1), xTol::kTolApprox) ? 1 : 0;
}

int IsGridLineInRoom(JCZivLine& line, JCBaseEle& ele) { return IsGridLineInPolygon(line, ele.GetPoly()); }

void RotatePolygon(gePolygon2d& target, const gePoint2dArray& source, const geVector2d& dir) {
  for (int i = 0; i < source.GetCount(); ++i) {
    const gePoint2d& p = source.GetAt(i);
    target.AddVertex(gePoint2d(dir.x * p.x + dir.y * p.y, dir.x * p.y - dir.y * p.x));
  }
}

namespace {
struct SteelGrade {
  int code;    // member-library steel code
  float fyk;   // characteristic strength, N/mm²
};
constexpr SteelGrade kGrades[14] = {{1, 235},  {12, 300}, {2, 335},  {3, 400},  {13, 500}, {4, 400},  {14, 600},
                                    {15, 630}, {31, 400}, {32, 500}, {33, 600}, {41, 280}, {42, 420}, {43, 520}};
const SteelGrade& Grade(int grade) { return kGrades[(grade >= 1 && grade <= 14) ? grade - 1 : 0]; }
}  // namespace

float GetRebarFyDesign(int grade) {
  const int code = Grade(grade).code;
  float fy = 0, fyc = 0, es = 0;
  steel_strength(&code, &fy, &fyc, &es);
  return fy;
}

void GetRebarFykDefault(int grade, float& fyk1, float& fyk2) { fyk1 = fyk2 = Grade(grade).fyk; }

namespace {
// Work path + sub, the folder made when missing; the text unchanged under an empty work path.
void ProjectFolder(CString& folder, const wchar_t* sub) {
  const CString& work = JCBaseReader::GetWorkPath();
  if (work.IsEmpty()) return;
  folder = work + sub;
  if (_waccess(folder, 0) != 0) CreateDirectoryW(folder, nullptr);
}

void InFolder(CString& path, const CString& folder, const wchar_t* name) {
  path.Format(L"%s\\%s", folder.GetString(), name);
}
}  // namespace

void GetDrawingFolder(CString& folder) { ProjectFolder(folder, L"\\基础施工图"); }
void GetAuditFolder(CString& folder) { ProjectFolder(folder, L"\\工程校审"); }
void GetCalcFolder(CString& folder) { ProjectFolder(folder, L"\\基础计算及结果输出"); }

void GetExeFolder(CString& folder) {
  wchar_t buffer[520] = {};
  GetModuleFileNameW(nullptr, buffer, 520);
  folder = buffer;
  const int slash = folder.ReverseFind(L'\\');
  if (slash >= 0) folder = folder.Left(slash);
}

void GetModelDbPath(CString& path) { InFolder(path, JCBaseReader::GetWorkPath(), L"Dravo_0.MDB"); }
void GetMeshDbPath(CString& path) { InFolder(path, JCBaseReader::GetWorkPath(), L"Dravo_1.MDB"); }

void GetCalcModelDbPath(CString& path) {
  CString folder;
  GetCalcFolder(folder);
  InFolder(path, folder, L"Dravo_0.MDB");
}

void GetCalcMeshDbPath(CString& path) {
  CString folder;
  GetCalcFolder(folder);
  InFolder(path, folder, L"Dravo_1.MDB");
}

JCZivNode* FindZivNodeNear(JCModel* model, double x, double y, double tol) {
  JCBaseModel* base = model != nullptr ? model->GetBaseModel() : nullptr;
  if (base == nullptr) return nullptr;
  JCZivNode* best = nullptr;
  double bestD2 = 0;
  for (int i = 0; i < base->m_ZivNodeArray.GetSize(); ++i) {
    JCZivNode* node = base->m_ZivNodeArray.GetAt(i);
    if (node == nullptr) continue;
    const double dx = node->GetPos().x - x, dy = node->GetPos().y - y;
    if (std::fabs(dx) > tol || std::fabs(dy) > tol) continue;
    const double d2 = dx * dx + dy * dy;
    if (best == nullptr || d2 < bestD2) {
      best = node;
      bestD2 = d2;
    }
  }
  return best;
}

int GetRoomNodeLineIds(int room, int& nodeCount, int nodes[1000], int& lineCount, int lines[1000]) {
  JCDetailModel* detail = GetDetailModel();
  JCBaseModel* base = detail != nullptr ? detail->GetBaseModel() : nullptr;
  if (base == nullptr || room < 0 || room >= base->m_ZivRoomArray.GetSize()) return 0;
  JCZivRoom* r = base->m_ZivRoomArray.GetAt(room);
  if (r == nullptr) return 0;
  std::fill(nodes, nodes + 1000, 0);
  std::fill(lines, lines + 1000, 0);
  nodeCount = std::min<int>(1000, static_cast<int>(r->m_aNodes.GetSize()));
  for (int i = 0; i < nodeCount; ++i) nodes[i] = r->m_aNodes.GetAt(i);
  lineCount = std::min<int>(1000, static_cast<int>(r->m_aGrids.GetSize()));
  for (int i = 0; i < lineCount; ++i) lines[i] = r->m_aGrids.GetAt(i);
  return 1;
}

void GetRebarFy_GB(JCModel* model, int grade, float& fy, float& fyc) {
  JCBaseModel* base = model != nullptr ? model->GetBaseModel() : nullptr;
  const JCCalPara* para = base != nullptr ? base->m_pCalPara : nullptr;
  if (para == nullptr) {
    fy = fyc = GetRebarFyDesign(grade >= 1 && grade <= 8 ? grade : 1);
    if (grade >= 9 && grade <= 14) GetRebarFykDefault(grade, fy, fyc);
    return;
  }
  if (grade >= 1 && grade <= 8) {
    fy = para->dKL[grade - 1];
    fyc = para->dKY[grade - 1];
  } else if (grade >= 9 && grade <= 14) {
    fy = para->dKL_k[grade - 1];
    fyc = para->dKY_k[grade - 1];
  } else {
    fy = para->dKL[0];
    fyc = para->dKY[0];
  }
}
