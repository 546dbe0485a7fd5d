/*
 * Loads the detailing archives in two phases: LoadArchive parses a whole file into locals of the
 * caller, and the model changes only after it has returned 1. ReadElementArchive then refills the
 * detail lists through Commit, and ReadPlateRebarArchive writes value pairs into the plates those
 * lists hold. The element archive has to be read first, because the pairs carry no plate ids and
 * match by count and position alone. Failures travel as exceptions up to LoadArchive, which turns
 * them into a result and a reason.
 */
#include "readers/DetailArchives.h"

#include <utility>
#include <vector>

#include "classlib/ArchiveChecks.h"
#include "classlib/CArchive.h"
#include "classlib/CException.h"
#include "classlib/CFile.h"
#include "fea/JCFeaPlate.h"
#include "fea/JCFeaPoint.h"
#include "geometry/JCZivPoly.h"
#include "hostapi/VezaHost.h"
#include "kovdata/ElementArchive.h"
#include "model/JCBaseModel.h"
#include "model/JCModel.h"
#include "model/SharedHelpers.h"
#include "walk/JCBaseMap.h"

namespace {

// Drawing folder + "\" + name; "\" + name under an empty work path.
CString ArchivePath(const wchar_t* name) {
  CString folder;
  GetDrawingFolder(folder);
  CString path;
  path.Format(L"%s\\%s", folder.GetString(), name);
  return path;
}

// Newest stamp a writer of these archives has written (the analysis plug-in's archive version).
constexpr int kNewestDetailArchive = 20191230;

bool English() { return QGetLanguageCode() == 1; }

// A record the archive holds but the model cannot take; the reason in the interface's language.
struct Refused {
  CString reason;
};

CString Reason(const wchar_t* zh, const wchar_t* en) { return English() ? en : zh; }

// The reason of an archive exception raised by the shared checks.
CString ReasonOf(const CArchiveException& e) {
  switch (e.m_cause) {
    case CArchiveException::endOfFile:
      return Reason(L"文件在其声明的记录结束前终止（截断，或计数超出文件）",
                    L"it ends before the records it announces (cut, or a count beyond its bytes)");
    case CArchiveException::badSchema:
      return Reason(L"版本标记晚于已写出的任何版本", L"its stamp is newer than any version written");
    default:
      return Reason(L"有负的计数、超出其节点表的节点位置、非有限的数值或最后记录之后多余的字节",
                    L"it holds a negative count, a node position outside its section, a value that is not finite "
                    L"or bytes after the last record");
  }
}

// Reads name of the drawing folder through body (records into the caller's locals): 1 read, 0 no
// file or a stamp not above kOldestDetailArchive, -1 refused with its reason.
template <class Body>
int LoadArchive(const wchar_t* name, CString* reason, Body body) {
  // Body must not touch the model: it runs before the end check, so a file with bytes after its
  // last record is refused when body has already finished.
  CFile file;
  const CString path = ArchivePath(name);
  if (!file.Open(path, CFile::modeRead)) return 0;
  int result = 1;
  CString why;
  try {
    CArchive ar(&file, CArchive::load, 4096);
    ar.m_strFileName = path;
    // An old stamp counts as absence, not as an error: the result is 0, no reason is set and the
    // rest of the file stays unread.
    if (ReadArchiveStamp(ar, kOldestDetailArchive, kNewestDetailArchive)) {
      body(ar);
      CheckArchiveEnd(ar);
    } else {
      result = 0;
    }
    ar.Close();
  } catch (const Refused& r) {
    why = r.reason;
    result = -1;
  } catch (CArchiveException* e) {
    // Archive exceptions arrive as pointers and are released with Delete once their text is taken.
    // This handler has to stand before the CException one, its base class, which would otherwise
    // catch them and lose the translated reason.
    why = ReasonOf(*e);
    e->Delete();
    result = -1;
  } catch (CException* e) {
    why = e->What();
    e->Delete();
    result = -1;
  }
  file.Close();
  if (result < 0 && reason) *reason = why;
  return result;
}

// Turns parsed records into model objects, numbering each from 0 within its own list. The target
// lists must be empty on entry, because the records' node positions are used directly as list
// positions.
void Commit(JCModel* model, const ElementArchiveModel& records, JCZivPolyArray& polys, JCFeaPointArray& nodes,
            JCFeaPlateArray& plates, int fsb) {
  for (size_t i = 0; i < records.polys.size(); ++i) {
    const ElementArchivePoly& r = records.polys[i];
    auto* poly = new JCZivPoly();
    poly->SetJCModel(model);
    for (const ElementArchivePoint& p : r.points) poly->m_Poly.Add(gePoint2d(p.x, p.y));
    poly->m_bHole = r.mark;
    poly->m_nRaftID = r.region;
    poly->m_bFsb = fsb;
    poly->m_nIndex = static_cast<int>(i);
    polys.Add(poly);
  }
  for (size_t i = 0; i < records.nodes.size(); ++i) {
    auto* node = new JCFeaPoint();
    node->SetJCModel(model);
    node->SetCenterPos3D(records.nodes[i].x, records.nodes[i].y, 0.0);
    node->m_nIndex = static_cast<int>(i);
    nodes.Add(node);
  }
  for (size_t i = 0; i < records.plates.size(); ++i) {
    const ElementArchivePlate& r = records.plates[i];
    auto* plate = new JCFeaPlate();
    plate->SetJCModel(model);
    plate->m_bFsb = fsb;
    plate->m_nIndex = static_cast<int>(i);
    plate->m_ptCenter = gePoint2d(r.centre.x, r.centre.y);
    plate->m_nOwnerID = r.owner;
    plate->m_nColumnPier = r.column;
    // The nodes loop has to run first: a plate stores pointers to nodes already in this list.
    // Position 3 in a slab plate means the fourth slab node, never a foundation node.
    for (int at : r.nodes) plate->m_aPoints.Add(nodes.GetAt(at));
    plate->m_nPoly = r.poly;
    plates.Add(plate);
  }
}

// The pairs of one plate list: exactly one per plate.
void ReadPairs(CArchive& ar, std::vector<std::pair<double, double>>& out, INT_PTR plates, bool fsb) {
  const int n = ReadArchiveCount(ar, 16, true);
  // Checked before anything is stored: 118 pairs for 120 plates throw Refused, which LoadArchive
  // turns into -1 with this text.
  if (n != plates) {
    CString text;
    if (English())
      text.Format(L"it holds %d pairs for the %d %s plates", n, static_cast<int>(plates), fsb ? L"waterproof-slab" : L"foundation");
    else
      text.Format(L"%s板的配筋记录为%d条，与%d块板不符", fsb ? L"防水板" : L"基础", n, static_cast<int>(plates));
    throw Refused{text};
  }
  out.resize(static_cast<size_t>(n));
  for (auto& v : out) {
    v.first = ReadArchiveReal(ar);
    v.second = ReadArchiveReal(ar);
  }
}

}  // namespace

const wchar_t* PlateRebarArchiveName(int set) {
  static const wchar_t* const kNames[4] = {L"Asux.data", L"Asdx.data", L"Asuy.data", L"Asdy.data"};
  return set >= 0 && set < 4 ? kNames[set] : nullptr;
}

int ReadElementArchive(JCModel* model, CString* reason) {
  JCBaseModel* base = model ? model->GetBaseModel() : nullptr;
  if (!base) return 0;
  ElementArchiveModel main, slab;
  // A count of 0 or less stands for an empty list.
  const int result = LoadArchive(L"element.data", reason,
                                 [&](CArchive& ar) { ReadElementArchiveModels(ar, main, slab, true); });
  if (result != 1) return result;
  // The file has been read and checked whole by now, so the old content can go. Plates are removed
  // before the nodes they point to.
  base->m_DetailFeaPlateArray.DeepRemoveAll();
  base->m_DetailFsbFeaPlateArray.DeepRemoveAll();
  base->m_DetailFeaPointArray.DeepRemoveAll();
  base->m_DetailFsbFeaPointArray.DeepRemoveAll();
  base->m_DetailZivPolyArray.DeepRemoveAll();
  base->m_DetailFsbZivPolyArray.DeepRemoveAll();
  Commit(model, main, base->m_DetailZivPolyArray, base->m_DetailFeaPointArray, base->m_DetailFeaPlateArray, 0);
  Commit(model, slab, base->m_DetailFsbZivPolyArray, base->m_DetailFsbFeaPointArray, base->m_DetailFsbFeaPlateArray, 1);
  // Runs last, when the polygons and plates of both models are in their lists.
  if (base->m_pBaseMap) base->m_pBaseMap->InitMap_ZivPoly_FeaPlate();
  return 1;
}

int ReadPlateRebarArchive(JCModel* model, int set, CString* reason) {
  const wchar_t* name = PlateRebarArchiveName(set);
  JCBaseModel* base = model ? model->GetBaseModel() : nullptr;
  if (!name || !base) return 0;
  JCFeaPlateArray* lists[2] = {&base->m_DetailFeaPlateArray, &base->m_DetailFsbFeaPlateArray};
  std::vector<std::pair<double, double>> pairs[2];
  const int result = LoadArchive(name, reason, [&](CArchive& ar) {
    // The file holds the foundation pairs first and the slab pairs second, the order of lists.
    // Both are checked before a plate is written, so a wrong slab count leaves the foundation
    // plates unchanged too.
    for (int k = 0; k < 2; ++k) ReadPairs(ar, pairs[k], lists[k]->GetSize(), k == 1);
  });
  if (result != 1) return result;
  for (int k = 0; k < 2; ++k)
    for (size_t i = 0; i < pairs[k].size(); ++i) {
      JCFeaPlate* plate = lists[k]->GetAt(static_cast<INT_PTR>(i));
      if (!plate) continue;
      plate->m_dRebar[0] = pairs[k][i].first;
      plate->m_dRebar[1] = pairs[k][i].second;
    }
  return 1;
}
