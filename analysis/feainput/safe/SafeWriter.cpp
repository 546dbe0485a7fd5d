// SAFE text model of the foundation: properties, cases, combinations, geometry, springs and loads.
#include "common/ReportFile.h"
#include "feainput/writers/EngineInputFile.h"
#include "model/ModelParams.h"
#include "feainput/safe/SafeWriter.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "classlib/CArray.h"
#include "common/ComFunc.h"
#include "fea/CCalModel.h"
#include "fea/CFeaBeam.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
#include "feainput/writers/CBaseWriter.h"
#include "geometry/geShape.h"
#include "model/CCalPara.h"
#include "session/ProjectFiles.h"
#include "members/diliang/CDiliang.h"
#include "members/pile/CPile.h"
#include "model/CBaseMap.h"
#include "model/CBaseModel.h"
#include "model/CLineLoad.h"
#include "model/CLoad.h"
#include "model/CLoadComb.h"
#include "model/CMaterial.h"
#include "model/CPointLoad.h"
#include "model/CResult.h"
#include "model/CShearWallDef.h"
#include "model/CWall.h"
#include "model/CZivLine.h"
#include "winapi/WinCrt.h"

namespace {

void Head(FILE* fp, const char* title) { std::fprintf(fp, "TABLE:  \"%s\"\n", title); }

// Both conditions must hold before walls are modelled as deep beams. WriteProperties and
// WriteLines share this test, so the wall sections and the wall lines appear or vanish together. A
// height within 1e-6 of zero counts as not set.
bool DeepBeamWalls(const CCalPara& para) {
  const float h = para.fDEEP_BEAMH;
  return para.nWALL_MODEL == 1 && std::fabs(h) > 1e-6f;
}

// The first material of the wanted kind wins, and later ones of the same kind are ignored. Names
// are the 0-based ID plus one, as in the material tables, so m_nID 2 gives "C3". With no match the
// result is "C1".
CStringA MaterialName(const CBaseModel& model, int kind) {
  CStringA name("C1");
  for (const CMaterial* m : model.m_aMaterial)
    if (m != nullptr && m->m_nKind == kind) {
      name.Format("C%d", m->m_nID + 1);
      break;
    }
  return name;
}

// Name that joins the two beam property tables; both must build it here so that their rows refer
// to the same section.
CStringA BeamDefName(const CDiliangDef& d) {
  CStringA name;
  name.Format("DiLiang%d", d.m_nId);
  return name;
}

}  // namespace

const CCalPara& CBaseWriter2Safe::Para() const { return CalParaOf(m_model); }

CStringA CBaseWriter2Safe::GetSlabMaterialName() const { return MaterialName(m_model, 0); }

// Kind 2 selects the beam concrete, while slabs use kind 0. Each takes the C1 fallback on its own
// when its kind is absent.
CStringA CBaseWriter2Safe::GetBeamMaterialName() const { return MaterialName(m_model, 2); }

// Line names count from 1, so index 0 becomes "line1". A null beam gives an empty string. Geometry
// and spring assignment rows both refer to a beam by this name.
CStringA CBaseWriter2Safe::GetLineName(const CFeaBeam* beam) const {
  CStringA name;
  if (beam != nullptr) name.Format("line%d", beam->m_nIndex + 1);
  return name;
}

CStringA CBaseWriter2Safe::GetLineSpringName(const CFeaBeam* beam) const {
  CStringA name;
  if (beam != nullptr) name.Format("lineSpr%d", beam->m_nIndex + 1);
  return name;
}

// GetSafeLoadPattern fills both the name and the kind; the kind is dropped here because load rows
// need only the name.
CStringA CBaseWriter2Safe::GetLoadPatternName(int type) const {
  CStringA name, kind;
  GetSafeLoadPattern(type, name, kind);
  return name;
}

// Must run before WriteProperties and WriteAreas, which read the two lists it builds. Plates of
// 400, 500 and 400 mm give thicknesses {400, 500} and indices {0, 1, 0}. Calling it again starts
// from empty lists.
void CBaseWriter2Safe::CollectSlabThicknesses() {
  m_arrSlabIndex.clear();
  m_arrSlabThickness.clear();
  const CFeaPlateArray& plates = m_model.m_aFeaPlate;
  if (plates.GetSize() == 0) return;
  // One entry per plate position, null plates included, so an index here always matches the
  // plate's place in m_aFeaPlate. A null plate keeps 0.
  m_arrSlabIndex.assign(static_cast<size_t>(plates.GetSize()), 0);
  // Search copy of the thicknesses. It grows in step with m_arrSlabThickness, so the position
  // returned by Add is valid in both.
  CArray<double, double> list;
  for (INT_PTR i = 0; i < plates.GetSize(); ++i) {
    const CFeaPlate* p = plates[i];
    if (p == nullptr) continue;
    int k = ComFunc::FindDoubleVec(list, p->m_dThick, 0.01);
    if (k < 0) {
      k = static_cast<int>(list.Add(p->m_dThick));
      m_arrSlabThickness.push_back(p->m_dThick);
    }
    m_arrSlabIndex[static_cast<size_t>(i)] = k;
  }
}

void CBaseWriter2Safe::WriteHeader(FILE* fp) {
  Head(fp, "PROGRAM CONTROL");
  std::fprintf(fp,
               "ProgramName=SAFE   Version=12.3.2   ProgLevel=\"Post Tensioning\"   LicenseNum=Trial   "
               "CurrUnits=\"KN, m, C\"   MergeTol=1   ModelDatum=0   StHtAbove=0   StHtBelow=0   "
               "ConcCode=\"ACI 318-08\"\n");
  std::fputs("\n", fp);
  // Automatic meshing is switched off because WriteAreas already writes the finite element plates
  // one by one as areas.
  Head(fp, "AUTOMATIC SLAB MESH OPTIONS");
  std::fputs("MeshOpt=None\n\n", fp);
}

void CBaseWriter2Safe::WriteProperties(FILE* fp) {
  const CBaseModel& m = m_model;
  Head(fp, "MATERIAL PROPERTIES 01 - GENERAL");
  for (const CMaterial* mat : m.m_aMaterial)
    if (mat != nullptr) std::fprintf(fp, "Material=C%d Type=Concrete   Color=Magenta\n", mat->m_nID + 1);
  Head(fp, "MATERIAL PROPERTIES 03 - CONCRETE");
  // The factor 1000 turns E from N/mm2 into the kN/m2 that the header units call for: 30000
  // becomes 3.0E+07. Unit weight is written as zero, so the material brings no self weight into
  // the model.
  for (const CMaterial* mat : m.m_aMaterial)
    if (mat != nullptr)
      std::fprintf(fp, "Material=C%d E=%8.4E U=%8.4E A=%8.4E UnitWt=%8.4E Fc=%8.4E LtWtConc=No\n", mat->m_nID + 1,
                   mat->E * 1000.0, mat->Miu, 0.0, 0.0, static_cast<double>(mat->GetFc()));
  std::fputs("\n", fp);
  Head(fp, "SLAB PROPERTIES 01 - GENERAL");
  for (size_t i = 0; i < m_arrSlabThickness.size(); ++i)
    std::fprintf(fp, "Slab=Slab%d Type=Slab Color=Green\n", static_cast<int>(i));
  Head(fp, "SLAB PROPERTIES 02 - SOLID SLABS");
  const CStringA slabMat = GetSlabMaterialName();
  // The name carries the 0-based position in the thickness list, the same number WriteAreas
  // assigns to plates. Thickness goes from mm to m, so 400 is written as 0.400000.
  for (size_t i = 0; i < m_arrSlabThickness.size(); ++i)
    std::fprintf(fp, "Slab=Slab%d Type=Slab MatProp=%s Thickness=%.6f Ortho=No\n", static_cast<int>(i),
                 static_cast<const char*>(slabMat), m_arrSlabThickness[i] * 0.001);
  std::fputs("\n", fp);
  Head(fp, "BEAM PROPERTIES 01 - GENERAL");
  const bool deep = DeepBeamWalls(Para());
  for (const CDiliangDef* d : m.m_aDiliangDef)
    if (d != nullptr)
      std::fprintf(fp, "Beam=%s Type=%s Color=Gray8Dark\n", static_cast<const char*>(BeamDefName(*d)), "General");
  if (deep)
    for (const CShearWallDef* w : m.m_aShearWallDef)
      if (w != nullptr)
        std::fprintf(fp, "Beam=%s Type=%s Color=Gray8Dark\n", static_cast<const char*>(w->GetDeepBeamName()),
                     "General");
  std::fputs("\n", fp);
  Head(fp, "BEAM PROPERTIES 05 - GENERAL BEAM");
  const char* row =
      "Beam=%s MatProp=%s Area=%.6f As2=%.6f As3=%.6f J=%8.4e I22=%8.4e I33=%8.4e DisDepth=%.6f DisWidth=%.6f \n";
  const CStringA beamMat = GetBeamMaterialName();
  for (const CDiliangDef* d : m.m_aDiliangDef) {
    if (d == nullptr) continue;
    // As the row below uses them, v[0] is the area, v[1] and v[2] are I33 and I22, v[3] is J, and
    // v[4] and v[5] are the shear areas. Areas scale by 1e-6 and fourth-power values by 1e-12:
    // 320000 mm2 becomes 0.32 m2.
    double v[6];
    GetBeamSectionValues(*d, v);
    std::fprintf(fp, row, static_cast<const char*>(BeamDefName(*d)), static_cast<const char*>(beamMat), v[0] * 1e-6,
                 v[4] * 1e-6, v[5] * 1e-6, v[3] * 1e-12, v[2] * 1e-12, v[1] * 1e-12, d->m_nH * 0.001, d->m_nB * 0.001);
  }
  if (deep) {
    // The deep beam height is used as metres without conversion, while the width c is scaled from
    // mm just below. The results therefore need no further factors, unlike the foundation beam
    // rows above. These sections take the slab material, and the full rectangle area serves for
    // both shear areas.
    const float b = Para().fDEEP_BEAMH;
    for (const CShearWallDef* w : m.m_aShearWallDef) {
      if (w == nullptr) continue;
      const float c = static_cast<float>(w->lW * 0.001);
      const geRectShape r(c, b);
      const float twelfth = 1.0f / 12.0f;
      std::fprintf(fp, row, static_cast<const char*>(w->GetDeepBeamName()), static_cast<const char*>(slabMat), r.Area(),
                   r.Area(), r.Area(), geRectShape::RectJTorsion(c, b), static_cast<double>(c * b * b * b * twelfth),
                   static_cast<double>(b * c * c * c * twelfth), static_cast<double>(b), static_cast<double>(c));
    }
  }
}

void CBaseWriter2Safe::WriteLoadCases(FILE* fp) {
  const CResultArray& cases = m_model.m_aCaseResult;
  // Names and kinds are gathered once because four tables repeat the same list in the same order.
  // Each case is named after its pattern and applies it with factor 1, so the name is the key that
  // ties the tables together.
  std::vector<std::pair<CStringA, CStringA>> rows;
  for (const CResult* r : cases) {
    if (r == nullptr) continue;
    CStringA name, kind;
    GetSafeLoadPattern(r->nType, name, kind);
    rows.emplace_back(name, kind);
  }
  std::fputs("\n", fp);
  Head(fp, "LOAD PATTERNS");
  // A self weight multiplier of 0 keeps the program from adding dead load of its own; the weight
  // has to come from the written loads.
  for (const auto& [n, k] : rows)
    std::fprintf(fp, "LoadPat=%s Type=%s SelfWtMult=0\n", static_cast<const char*>(n), static_cast<const char*>(k));
  Head(fp, "LOAD CASES 01 - GENERAL");
  for (const auto& [n, k] : rows)
    std::fprintf(fp, "LoadCase=%s Type=LinStatic DesignOpt=Auto DesignType=%s\n", static_cast<const char*>(n),
                 static_cast<const char*>(k));
  Head(fp, "LOAD CASES 02 - STATIC");
  for (const auto& [n, k] : rows)
    std::fprintf(fp, "LoadCase=%s InitialCond=Zero AType=Linear\n", static_cast<const char*>(n));
  Head(fp, "LOAD CASES 06 - LOADS APPLIED");
  for (const auto& [n, k] : rows)
    std::fprintf(fp, "LoadCase=%s LoadPat=%s SF=1\n", static_cast<const char*>(n), static_cast<const char*>(n));
}

void CBaseWriter2Safe::WriteCombinations(FILE* fp) { WriteCombinationRows(fp, 0); }

// Writes one row per term of a combination, all under the same combination name. Only the first
// row carries the type and design flags; the following rows just add a load and its factor.
void CBaseWriter2Safe::WriteCombinationRows(FILE* fp, int nonlinear) {
  const CBaseModel& m = m_model;
  Head(fp, "LOAD COMBINATIONS");
  for (INT_PTR p = 0; p < m.m_aLoadComb.GetSize(); ++p) {
    const CLoadComb* c = m.m_aLoadComb[p];
    // The number is the array position plus one, taken before any filtering. Skipped combinations
    // therefore leave gaps and the others keep their numbers: the entry at position 4 is C5 in
    // both the plain and the nonlinear model.
    const int k = static_cast<int>(p) + 1;
    if (c == nullptr) continue;
    // Applies to the nonlinear model only. When the model has a waterproof slab the first test
    // holds for every combination, and the table keeps its heading without rows.
    if (nonlinear != 0 && (m.IsHasFsb() || c->nType == 3 || c->nIndexNonL == -1)) continue;
    CString text;
    c->GetFormulaText(text, 0);
    CStringArray names;
    CArray<double, double> coffs;
    c->GetTerms(names, coffs);
    const CStringA narrow(text);
    // Stops at the shorter of the two arrays, so a name without a factor, or the reverse, is not
    // written.
    for (INT_PTR t = 0; t < names.GetSize() && t < coffs.GetSize(); ++t) {
      const CStringA name(names[t]);
      if (t == 0)
        std::fprintf(fp,
                     "Combo=C%d_%s Load=%s SF=%.2f Type=\"Linear Add\" DSStrength=Yes DSServInit=No DSServNorm=No\n", k,
                     static_cast<const char*>(narrow), static_cast<const char*>(name), coffs[t]);
      else
        std::fprintf(fp, "Combo=C%d_%s  Load=%s SF=%.2f\n", k, static_cast<const char*>(narrow),
                     static_cast<const char*>(name), coffs[t]);
    }
  }
}

// Point names are m_nIndex plus one, and lines and areas refer to nodes as stored node number plus
// one, so the two numberings must agree. Coordinates go from mm to m, and every point lies in the
// plane Z = 0.
void CBaseWriter2Safe::WritePoints(FILE* fp) {
  Head(fp, "OBJECT GEOMETRY - POINT COORDINATES");
  for (const CFeaPoint* p : m_model.m_aFeaPoint)
    if (p != nullptr)
      std::fprintf(fp, "Point=%d GlobalX=%.6f GlobalY=%.6f  GlobalZ=%.6f\n", p->m_nIndex + 1, p->m_pos.x * 0.001,
                   p->m_pos.y * 0.001, 0.0);
  std::fputs("\n", fp);
}

void CBaseWriter2Safe::WriteSprings(FILE* fp) {
  const CBaseModel& m = m_model;
  Head(fp, "SPRING PROPERTIES - POINT");
  for (INT_PTR i = 0; i < m.m_aFeaPoint.GetSize(); ++i) {
    const CFeaPoint* p = m.m_aFeaPoint[i];
    // This skip test must stay identical to the one in the assignment loop below; otherwise a
    // point could be assigned a spring that was never defined. Springs are named by array position
    // and points by m_nIndex, so the two numbers may differ.
    if (p == nullptr || p->m_dKv + p->m_dKh < 1e-6) continue;
    std::fprintf(fp,
                 "Spring=PSPR%d Ux=0 Uy=0 Uz=%.1f Rx=%.1f Ry=%.1f Rz=0 NonlinOpt=\"None (Linear)\" Color=Magenta\n",
                 static_cast<int>(i) + 1, p->m_dKv, p->m_dKh, p->m_dKh);
  }
  Head(fp, "POINT SPRING ASSIGNMENTS");
  for (INT_PTR i = 0; i < m.m_aFeaPoint.GetSize(); ++i) {
    const CFeaPoint* p = m.m_aFeaPoint[i];
    if (p == nullptr || p->m_dKv + p->m_dKh < 1e-6) continue;
    std::fprintf(fp, "Point=%d Spring=PSPR%d\n", p->m_nIndex + 1, static_cast<int>(i) + 1);
  }
  std::fputs("\n", fp);
  // Without foundation beams neither line spring table is opened.
  if (m.m_aFeaBeam.GetSize() == 0) return;
  std::fputs("\n", fp);
  Head(fp, "SPRING PROPERTIES - LINE");
  for (const CFeaBeam* b : m.m_aFeaBeam) {
    if (b == nullptr) continue;
    // The beam's own soil stiffness is the default, and a soil definition found under its key
    // overrides it. Multiplying by the width in metres gives stiffness per metre of line: 20000
    // with a width of 600 mm gives 12000.
    double k = b->m_dSoilK;
    CSoilKDef* def = nullptr;
    if (b->m_nSoilKDef != -1 && m.m_mapSoilKDef.Lookup(b->m_nSoilKDef, def) && def != nullptr) k = def->m_dKc;
    std::fprintf(fp, "Spring=%s,VertStiff=%8.4E RotStiff=0 NonlinOpt=\"None (Linear)\" Color=Magenta\n",
                 static_cast<const char*>(GetLineSpringName(b)), b->m_dWidth * 0.001 * k);
  }
  std::fputs("\n", fp);
  Head(fp, "LINE SPRING ASSIGNMENTS");
  for (const CFeaBeam* b : m.m_aFeaBeam)
    if (b != nullptr)
      std::fprintf(fp, "Line=%s Spring=%s\n", static_cast<const char*>(GetLineName(b)),
                   static_cast<const char*>(GetLineSpringName(b)));
}

void CBaseWriter2Safe::WriteLines(FILE* fp) {
  const CBaseModel& m = m_model;
  const char* row = "Line=%s PointI=%d PointJ=%d LineType=Beam CurveType=Straight Length=%0.6f\n";
  if (m.m_aFeaBeam.GetSize() > 0) {
    std::fputs("\n", fp);
    Head(fp, "OBJECT GEOMETRY - LINES 01 - GENERAL");
    for (const CFeaBeam* b : m.m_aFeaBeam) {
      if (b == nullptr || b->m_aNode.GetSize() < 2) continue;
      std::fprintf(fp, row, static_cast<const char*>(GetLineName(b)), b->m_aNode[0] + 1, b->m_aNode[1] + 1,
                   b->m_line.Length() * 0.001);
    }
  }
  if (!DeepBeamWalls(Para()) || m_cal == nullptr || m.m_pBaseMap == nullptr) return;
  // Deep beam numbers carry on from the beam count: with 12 foundation beams the first wall line
  // is lDeepB13. The number rises per written edge element, not per wall, so a wall over several
  // elements gives several lines.
  int n = static_cast<int>(m.m_aFeaBeam.GetSize());
  bool head = false;
  for (const CShearWall* w : m.m_aShearWall) {
    if (w == nullptr || w->ngrid < 0 || w->ngrid >= m.m_aZivLine.GetSize()) continue;
    const CShearWallDef* def = w->GetDefPtr(m);
    if (def == nullptr) continue;
    // A wall definition for which the calculation model holds no section gets no lines.
    if (m_cal->WallDefSection(def->m_nID) == -1) continue;
    const CFeaBrimList* brims = m.m_pBaseMap->m_mapZivLineFeaBrim.Find(m.m_aZivLine[w->ngrid]);
    if (brims == nullptr) continue;
    for (INT_PTR k = 0; k < brims->GetSize(); ++k) {
      const CFeaBrim* r = brims->GetAt(k);
      if (r == nullptr || r->m_bFsb != 0) continue;
      // The heading waits for the first edge element that passes all the tests, so no empty table
      // is left behind when every wall is filtered out.
      if (!head) {
        std::fputs("\n", fp);
        Head(fp, "OBJECT GEOMETRY - LINES 01 - GENERAL");
        head = true;
      }
      CStringA name;
      name.Format("lDeepB%d", ++n);
      std::fprintf(fp, row, static_cast<const char*>(name), r->m_nBgNode + 1, r->m_nEdNode + 1,
                   r->m_line.Length() * 0.001);
    }
  }
}

void CBaseWriter2Safe::WriteAreas(FILE* fp) {
  const CFeaPlateArray& plates = m_model.m_aFeaPlate;
  Head(fp, "OBJECT GEOMETRY - AREAS 01 - GENERAL");
  // Areas are named by 0-based plate position, and the assignment loop below uses the same
  // position. Only plates with three or four nodes have a row form here. The area goes from mm2 to
  // m2.
  for (INT_PTR i = 0; i < plates.GetSize(); ++i) {
    const CFeaPlate* p = plates[i];
    if (p == nullptr) continue;
    const INT_PTR n = p->m_aNode.GetSize();
    if (n == 4)
      std::fprintf(fp,
                   "Area=A%d NumPoints=%d Point1=%d Point2=%d Point3=%d Point4=%d Auto=No TotalArea=%0.8f   "
                   "AreaType=Slab   CurvedEdges=0\n",
                   static_cast<int>(i), 4, p->m_aNode[0] + 1, p->m_aNode[1] + 1, p->m_aNode[2] + 1, p->m_aNode[3] + 1,
                   p->m_dArea * 1e-6);
    else if (n == 3)
      std::fprintf(fp,
                   "Area=A%d NumPoints=%d Point1=%d Point2=%d Point3=%d Auto=No TotalArea=%0.8f   AreaType=Slab   "
                   "CurvedEdges=0\n",
                   static_cast<int>(i), 3, p->m_aNode[0] + 1, p->m_aNode[1] + 1, p->m_aNode[2] + 1, p->m_dArea * 1e-6);
  }
  std::fputs("\n", fp);
  Head(fp, "SLAB PROPERTY ASSIGNMENTS");
  for (INT_PTR i = 0; i < plates.GetSize(); ++i) {
    if (plates[i] == nullptr) continue;
    // Falls back to Slab0 for a plate beyond the collected list, which keeps the lookup inside the
    // vector.
    const int slab = static_cast<size_t>(i) < m_arrSlabIndex.size() ? m_arrSlabIndex[static_cast<size_t>(i)] : 0;
    std::fprintf(fp, "Area=A%d SlabProp=Slab%d\n", static_cast<int>(i), slab);
  }
  std::fputs("\n", fp);
}

void CBaseWriterNonLKfu2Safe::WriteCombinations(FILE* fp) { WriteCombinationRows(fp, 1); }

void CBaseWriterNonLKfu2Safe::WriteSprings(FILE* fp) {
  const CBaseModel& m = m_model;
  // Both tables go through this one walk, so they visit the same nodes with the same spring
  // numbers. Only nodes with a pile spring array count, and that array must hold at least three
  // values. A node whose first two stiffnesses sum to almost nothing is skipped, even if the third
  // is not zero.
  auto each = [&](auto&& write) {
    for (INT_PTR i = 0; i < m.m_aFeaPoint.GetSize(); ++i) {
      const CFeaPoint* p = m.m_aFeaPoint[i];
      if (p == nullptr || p->m_pPileSpring == nullptr) continue;
      const double kt = p->m_pPileSpring[0], kc = p->m_pPileSpring[1], kh = p->m_pPileSpring[2];
      if (kt + kc < 1e-6) continue;
      // Each node position reserves three consecutive numbers, so names cannot collide even when
      // some go unused: position 4 owns PSPR13, PSPR14 and PSPR15.
      write(*p, 3 * static_cast<int>(i) + 1, kt, kc, kh);
    }
  };
  Head(fp, "SPRING PROPERTIES - POINT");
  const char* lin = "Spring=PSPR%d Ux=0 Uy=0 Uz=%.1f Rx=%.1f Ry=%.1f Rz=0 NonlinOpt=\"None (Linear)\" Color=Magenta\n";
  each([&](const CFeaPoint&, int a, double kt, double kc, double kh) {
    // Equal tension and compression stiffness needs no nonlinear behaviour, so one linear spring
    // carries the vertical and rotational parts. Otherwise the node gets up to three springs: with
    // kt 20000, kc 80000 and kh 500 at position 4, PSPR13 is tension only, PSPR14 compression only
    // and PSPR15 holds the rotations.
    if (std::fabs(kt - kc) < 1e-6) {
      std::fprintf(fp, lin, a, kt, kh, kh);
      return;
    }
    if (kt > 1e-6)
      std::fprintf(fp,
                   "Spring=PSPR%d Ux=0 Uy=0 Uz=%.1f Rx=%.1f Ry=%.1f Rz=0 NonlinOpt=\"Tension Only\" Color =Yellow\n", a,
                   kt, 0.0, 0.0);
    if (kc > 1e-6)
      std::fprintf(fp,
                   "Spring=PSPR%d Ux=0 Uy=0 Uz=%.1f Rx=%.1f Ry=%.1f Rz=0 NonlinOpt=\"Compression Only\" Color =Yellow\n",
                   a + 1, kc, 0.0, 0.0);
    if (kh > 1e-6)
      std::fprintf(fp,
                   "Spring=PSPR%d Ux=0 Uy=0 Uz=0 Rx=%.1f Ry=%.1f Rz=0 NonlinOpt=\"None (Linear)\" Color=Magenta\n",
                   a + 2, kh, kh);
  });
  Head(fp, "POINT SPRING ASSIGNMENTS");
  // Repeats the branches and thresholds of the definition pass exactly, so each assigned spring
  // has a definition. A point can be listed several times, once per spring.
  each([&](const CFeaPoint& p, int a, double kt, double kc, double kh) {
    const int n = p.m_nIndex + 1;
    if (std::fabs(kt - kc) < 1e-6) {
      std::fprintf(fp, "Point=%d Spring=PSPR%d\n", n, a);
      return;
    }
    if (kt > 1e-6) std::fprintf(fp, "Point=%d Spring=PSPR%d\n", n, a);
    if (kc > 1e-6) std::fprintf(fp, "Point=%d Spring=PSPR%d\n", n, a + 1);
    if (kh > 1e-6) std::fprintf(fp, "Point=%d Spring=PSPR%d\n", n, a + 2);
  });
  std::fputs("\n", fp);
}

void CBaseWriterNonLKfu2Safe::WriteLines(FILE* fp) { CBaseWriter2Safe::WriteLines(fp); }

void ExportSafeModel(const CBaseModel& model, const CFsbModel* fsb, int nonlinear, const CCalModel* cal,
                     const CString& project) {
  if ((CalParaOf(model).nCalOption & 0x1000) == 0) return;
  CBaseWriterNonLKfu2Safe nonl(model, fsb, cal);
  CBaseWriter2Safe plain(model, fsb, cal);
  // Both writers are built, but only the chosen one is used. The reference has the base type, so
  // calls through it reach the base versions of the non-virtual methods.
  CBaseWriter2Safe& w = nonlinear != 0 ? nonl : plain;
  // Fills the slab lists that the property and area tables depend on, so it has to come before any
  // writing.
  w.CollectSlabThicknesses();
  CString path;
  if (nonlinear != 0)
    GetSafeNonLModelPath(project, path);
  else
    GetSafeModelPath(project, path);
  if (path.IsEmpty()) return;
  EngineInputFile file;
  FILE* fp = file.Open(path);
  if (fp == nullptr) {
    FailResultWrite(file.Failure());
    return;
  }
  w.WriteHeader(fp);
  w.WriteProperties(fp);
  w.WriteLoadCases(fp);
  // WriteCombinations and WriteSprings are hidden in the derived class, not overridden. They must
  // be called on nonl itself; through w the plain versions would run.
  if (nonlinear != 0) {
    nonl.WriteCombinations(fp);
    w.WritePoints(fp);
    nonl.WriteSprings(fp);
  } else {
    w.WriteCombinations(fp);
    w.WritePoints(fp);
    w.WriteSprings(fp);
  }
  // Calling through w is enough for both models here, as the derived WriteLines only forwards to
  // the base one.
  w.WriteLines(fp);
  w.WriteAreas(fp);
  w.WriteLoads(fp);
  // A failed close is reported the same way as a failed open, so the result of Close must not be
  // dropped.
  if (!file.Close()) FailResultWrite(file.Failure());
}
