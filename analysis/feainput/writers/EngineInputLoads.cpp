// Keyword input of the engine: static load cases and their load sections.
#include <cmath>
#include <cstdio>
#include <string>

#include "fea/CCalModel.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
#include "fea/CFeaResults.h"
#include "fea/CFsbModel.h"
#include "feainput/writers/CBaseWriter.h"
#include "feainput/writers/ChunkedLines.h"
#include "feainput/writers/EngineNumber.h"
#include "model/CCalPara.h"
#include "model/CBaseModel.h"
#include "model/CLineLoad.h"
#include "model/CLoad.h"
#include "model/CLoadComb.h"
#include "model/CPointLoad.h"
#include "model/CResult.h"
#include "model/CZivLine.h"
#include "loads/LoadTotals.h"
#include "loads/RegionLoads.h"

namespace {

// Names and types run in parallel. WriteLoadCases numbers the names and WriteLoads the types, both
// counting on from the same base, so reordering one array alone would put loads under the wrong
// case.
constexpr const char* kPartCases[4] = {"Dead_p", "PmDead_p", "DeadEx_p", "PmDeadEx_p"};
constexpr int kPartCaseTypes[4] = {101, 109, 113, 114};
// The order is that of the slab run's cases, which WriteFsbCaseLoads visits by index 0 to 4.
constexpr const char* kFsbCases[5] = {"Dead_fsb", "Live_fsb", "WaterD_fsb", "WaterG_fsb", "Renfang_fsb"};

void WriteCaseLine(FILE* fp, int id, const char* name, const char* suffix) {
  std::fprintf(fp, "%d T=%s C=%.3lf,%.3lf,%.3lf%s\n", id, name, 0.0, 0.0, 0.0, suffix);
}

// Ids and names grow together, so one index serves both lists.
void Record(std::vector<int>& ids, std::vector<std::wstring>& names, int id, const CStringA& name) {
  ids.push_back(id);
  names.emplace_back(static_cast<const wchar_t*>(CString(name)));
}

// Whether the grid line of a line load carries a foundation beam.
bool EngineLineHasBeam(const CBaseModel& m, const CLineLoad& l) {
  // A load without a valid grid line counts as having no beam, which sends it to the node loads
  // where it is not filtered out.
  if (l.nLine < 0 || l.nLine >= m.m_aZivLine.GetSize()) return false;
  const CElemOnGrid* e = m.m_aZivLine[l.nLine]->GetElemOnGrid();
  return e != nullptr && e->m_nDiliang != -1;
}

// Line-load mode of the superstructure line loads: 0 all as node loads, 1 beam lines as frame loads.
int LineLoadMode(const CCalPara& p) { return p.nLineLoadMode; }

}  // namespace

// Gives the case name for a load type. The call has a side effect for user types: it raises
// userCounter, so calling it twice for one case would use up two names.
CStringA GetEngineCaseName(int type, int source, int caseId, int& userCounter) {
  CStringA s;
  switch (type) {
    case 101: return "Dead";
    case 102: return "Live";
    case 103:
      // Sources -1 and 41 share the plain name and 44 has its own; another source is told apart by
      // its case number, so source 42 in case 6 becomes Wind6.
      if (source == -1 || source == 41) return "WindX";
      if (source == 44) return "WindXN";
      s.Format("Wind%d", caseId);
      return s;
    case 104:
      if (source == -1 || source == 51) return "WindY";
      if (source == 54) return "WindYN";
      s.Format("Wind%d", caseId);
      return s;
    case 105: return "EX";
    case 106: return "EY";
    case 107: return "EV";
    case 108: return "RF";
    case 109: return "PmDead";
    case 110: return "PmLive";
    case 111: return "Flotage";
    case 112: return "Floate_dbkf";
    case 113: return "DeadEx";
    case 114: return "PmDeadEx";
    case 500: case 501: case 502: case 504: case 506: case 507: case 508: case 509: case 510:
      // The counter is padded to five places, so 1 gives "User" followed by four blanks and the 1.
      s.Format("User%5d", userCounter++);
      return s;
    default:
      // The two ranges count from 1 each: 202 gives DiaoChe2 and 207 gives DiaoCheE3.
      if (type >= 201 && type <= 204) {
        s.Format("DiaoChe%d", type - 200);
        return s;
      }
      if (type >= 205 && type <= 208) {
        s.Format("DiaoCheE%d", type - 204);
        return s;
      }
      return s;
  }
}

void CBaseWriter::WriteLoadCases(FILE* fp) {
  CBaseModel& m = Model();
  std::fputs("*STATIC_LDCASE\n", fp);
  // Added cases are numbered from the size of the result array, null entries included. With 12
  // results and two levels the part cases are 13 to 16 and the slab cases 17 to 21; with one level
  // the slab cases start at 13. WriteLoads and WritePartialAnalysis count the same way.
  const int c = static_cast<int>(m.m_aCaseResult.GetSize());
  for (const CResult* r : m.m_aCaseResult) {
    if (r == nullptr) continue;
    const int id = r->nNumber + 1;
    const CStringA name = GetEngineCaseName(r->nType, r->nSource, id, m_nUserCase);
    WriteCaseLine(fp, id, name, "");
    if (Cal() != nullptr) Record(Cal()->m_arrCaseId, Cal()->m_arrCaseName, id, name);
  }
  int next = c;
  if (m_bTwoLevel != 0) {
    for (const char* name : kPartCases) {
      WriteCaseLine(fp, ++next, name, " P=2");
      if (Cal() != nullptr)
        Record(Cal()->m_arrPartCaseId, Cal()->m_arrPartCaseName, next, CStringA(name));
    }
  }
  // The flag is set before the slab cases are listed, and WriteLoads reads it later to decide
  // whether to write their loads.
  if (m.IsHasFsb()) m_bHasFsb = 1;
  if (m_bHasFsb != 0) {
    for (const char* name : kFsbCases) {
      WriteCaseLine(fp, ++next, name, "");
      if (Cal() != nullptr)
        Record(Cal()->m_arrExtraCaseId, Cal()->m_arrExtraCaseName, next, CStringA(name));
    }
  }
  std::fputs("\n", fp);
}

void CBaseWriter::WriteQuasiPermanentCase(FILE* fp) {
  std::fputs("*STATIC_LDCASE\n", fp);
  if (m_nQuasiComb != -1) {
    WriteCaseLine(fp, 1, "ZhunYongJiu", "");
    if (Cal() != nullptr)
      Record(Cal()->m_arrCaseId, Cal()->m_arrCaseName, 1, CStringA("ZhunYongJiu"));
  }
  std::fputs("\n", fp);
}

// Writes the three load sections of one case. The factor x applies to the second load lists, which
// can be split between levels; y applies to the third lists, the plate loads and the frame self
// loads.
void CBaseWriter::WriteCaseLoads(FILE* fp, const CLoad& load, double x, int solid, int initModel) {
  CBaseModel& m = Model();
  // The initial model puts all line loads of the second list on nodes, whatever the parameter
  // says.
  const int mode = initModel != 0 ? 0 : LineLoadMode(Para());
  const int t = load.nType;
  // In the initial model x is the combination coefficient and has to scale every load; otherwise x
  // is the level share, and the unsplit loads go in whole.
  const double y = initModel != 0 ? x : 1.0;  // factor of the loads that are not split
  std::fputs("*NODELOAD\n", fp);
  for (const CPointLoad* p : load.m_aPointLoad2)
    if (p != nullptr) WritePointLoad(fp, *p, x, solid);
  // In mode 1 a line with a beam is held back here and written as a frame load below, so each load
  // is applied once.
  for (const CLineLoad* l : load.m_aLineLoad2)
    if (l != nullptr && (mode == 0 || (mode == 1 && !EngineLineHasBeam(m, *l)))) WriteLineLoadNodes(fp, *l, x, solid);
  for (const CPointLoad* p : load.m_aPointLoad3)
    if (p != nullptr) WritePointLoad(fp, *p, y, solid);
  // The third list is divided by beam or no beam in either mode, and loads without a line are
  // dropped.
  for (const CLineLoad* l : load.m_aLineLoad3)
    if (l != nullptr && l->nLine != -1 && !EngineLineHasBeam(m, *l)) WriteLineLoadNodes(fp, *l, y, solid);
  WritePlateNodeLoads(fp, t, y, solid);
  // Plates without soil and tie beam ends are handled for the full model alone; the first also
  // needs bit 0x40 of nCalOption.
  if (initModel == 0) {
    if ((Para().nCalOption & 0x40) != 0) WriteNoSoilPlateLoads(fp, t, 1.0, solid);
    WriteTieBeamEndLoads(fp, load.nNumber, 1.0);
  }
  std::fputs("\n*FRAMELOAD\n", fp);
  if (mode == 1 && initModel == 0)
    for (const CLineLoad* l : load.m_aLineLoad2)
      if (l != nullptr && EngineLineHasBeam(m, *l)) WriteLineLoadFrames(fp, *l, x);
  for (const CLineLoad* l : load.m_aLineLoad3)
    if (l != nullptr && l->nLine != -1 && EngineLineHasBeam(m, *l)) WriteLineLoadFrames(fp, *l, y);
  WriteFrameSelfLoads(fp, t, y);
  // This section stays empty because plate loads have already gone out as node loads.
  std::fputs("\n*PLATELOAD\n\n", fp);
}

void CBaseWriter::WriteLoads(FILE* fp, int solid) {
  CBaseModel& m = Model();
  const double share = Para().fHJD_blp;
  {
    // The cases' plate loads are formatted side by side, those of one case beside those of the others,
    // and written with the rest of the cases once all are there.
    HeldLines held(fp);
    // Clears the writer's pointer when the scope is left, by an exception too, since it points at
    // a local object.
    struct Holding {
      CBaseWriter& w;
      ~Holding() { w.m_pHeldLines = nullptr; }
    } holding{*this};
    m_pHeldLines = &held;
    // All text of the cases goes through the held stream, headings included; writing some of it
    // straight to fp would break the order of the lines.
    FILE* const text = held.Text();
    for (const CLoad* load : m.m_aLoad) {
      if (load == nullptr) continue;
      const int t = load->nType;
      double x = 1.0;
      // Only the four dead load types are split. With a share of 0.3 their second lists are
      // written here at 0.7, and the part cases below carry the other 0.3.
      if (m_bTwoLevel != 0 && (t == 101 || t == 109 || t == 113 || t == 114)) x = 1.0 - share;
      std::fprintf(text, "%s%d\n", "*USE-STLD LCID=", load->nNumber + 1);
      WriteCaseLoads(text, *load, x, solid, 0);
    }
    m_pHeldLines = nullptr;
    held.WriteOut();
  }
  // Must start from the same base as in WriteLoadCases, or the loads would land under other case
  // numbers.
  int next = static_cast<int>(m.m_aCaseResult.GetSize());
  if (m_bTwoLevel != 0) {
    for (int type : kPartCaseTypes) {
      std::fprintf(fp, "%s%d\n", "*USE-STLD LCID=", ++next);
      std::fputs("*NODELOAD\n", fp);
      // A type absent from the model still gets its heading and empty sections, so the numbers of
      // the following cases do not move.
      const CLoad* src = m.GetLoadByType(type);
      if (src != nullptr) {
        for (const CPointLoad* p : src->m_aPointLoad2)
          if (p != nullptr) WritePointLoad(fp, *p, share, solid);
        for (const CLineLoad* l : src->m_aLineLoad2)
          if (l != nullptr) WriteLineLoadNodes(fp, *l, share, solid);
      }
      std::fputs("\n*FRAMELOAD\n\n*PLATELOAD\n\n", fp);
    }
  }
  if (m_bHasFsb != 0) WriteFsbCaseLoads(fp, solid, next);
}

void CBaseWriter::WriteQuasiPermanentLoads(FILE* fp) {
  CBaseModel& m = Model();
  // An index outside the combinations, -1 included, writes no loads.
  if (m_nQuasiComb < 0 || m_nQuasiComb >= m.m_aLoadComb.GetSize()) return;
  const CLoadComb* comb = m.m_aLoadComb[m_nQuasiComb];
  std::fprintf(fp, "%s%d\n", "*USE-STLD LCID=", 1);
  // Coefficients belong to loads by position, and the loop stops at the shorter list. Coefficients
  // 1.0, 0.5 and 0 write the first two loads one after the other under case 1 and skip the third.
  for (INT_PTR i = 0; i < comb->arrCoff.GetSize() && i < m.m_aLoad.GetSize(); ++i) {
    const double c = comb->arrCoff[i];
    if (std::fabs(c) < 0.001 || m.m_aLoad[i] == nullptr) continue;
    WriteCaseLoads(fp, *m.m_aLoad[i], c, 0, 1);
  }
}

void CBaseWriter::WritePartialAnalysis(FILE* fp) {
  if (m_bTwoLevel == 0) return;
  const int c = static_cast<int>(Model().m_aCaseResult.GetSize());
  std::string ids;
  // Lists the four part cases right after the model's own results: 12 results give 13,14,15,16.
  // The 4 has to match the size of kPartCases.
  for (int k = 1; k <= 4; ++k) ids += (k > 1 ? "," : "") + std::to_string(c + k);
  std::fprintf(fp, "*PATIAL_ANALYSIS\nLC=%s AE=1\n", ids.c_str());
}

void CBaseWriter::WriteFsbCaseLoads(FILE* fp, int solid, int lastId) {
  CBaseModel& m = Model();
  const CFsbModel* fsb = Fsb();
  const FeaModels models{&m, fsb};
  for (int i = 0; i < 5; ++i) {
    std::fprintf(fp, "%s%d\n", "*USE-STLD LCID=", ++lastId);
    std::fputs("*NODELOAD\n", fp);
    // Support reactions of the waterproof-slab run at their main-model nodes.
    for (const auto& pair : m_fsbNodeToBaseNode) {
      // The case index i selects the slab result, and the signs are turned because a support's
      // reaction acts on the main model in the opposite direction.
      const CFeaPointResult* r = pair.first->GetResult(models, i, 0);
      if (r != nullptr) WriteNodeLoad(fp, pair.second, -r->dValue[0], -r->dValue[1], -r->dValue[2], solid);
    }
    // A slab run without this case gives -1, hence no load bits and no plate loads below.
    const int type = fsb != nullptr && i < fsb->m_aCaseResult.GetSize() && fsb->m_aCaseResult[i] != nullptr
                         ? fsb->m_aCaseResult[i]->nType
                         : -1;
    // The bits choose which loads AutoCalcuLoad takes: 7 for type 101, 8 for 102, 0x40 for 108.
    // Other types add nothing from the plates.
    const int bits = type == 101 ? 7 : type == 102 ? 8 : type == 108 ? 0x40 : 0;
    if (bits != 0) {
      for (const CFeaPlate* p : m.m_aFeaPlate) {
        const CFeaPlate* f = p != nullptr ? FsbPlateUnder(m, fsb, *p) : nullptr;
        // Main plates with no slab plate under them are passed over, and the area test protects
        // the division below.
        if (f == nullptr || f->m_dArea <= 0.0) continue;
        // The slab plate's load is shared by area: a main plate of 0.25 m² over a slab plate of 1
        // m² carrying 40 takes 10, which is 2.5 at each of four nodes.
        const double total = (p->m_dArea * 1e-6) / (f->m_dArea * 1e-6) * f->AutoCalcuLoad(m, bits);
        if (std::fabs(total) < 1e-6 || p->m_aNode.GetSize() == 0) continue;
        for (INT_PTR k = 0; k < p->m_aNode.GetSize(); ++k) {
          const int index = p->m_aNode[k];
          const int n = solid != 0 && index >= 0 && index < m.m_aFeaPoint.GetSize()
                            ? GetSolidNodeNumber(m, m.m_aFeaPoint[index], 0)
                            : index + 1;
          std::fprintf(fp, "%d F=0.0,0.0,%s,%.3lf,%.3lf,0.0\n", n, EngineFixed(total / p->m_aNode.GetSize(), 3).c_str(), 0.0, 0.0);
        }
      }
    }
    std::fputs("\n", fp);
  }
  // The node pairs serve one writing and must be filled again before the next.
  m_fsbNodeToBaseNode.clear();
}
