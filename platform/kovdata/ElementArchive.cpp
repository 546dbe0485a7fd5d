#include "kovdata/ElementArchive.h"

#include "classlib/ArchiveChecks.h"
#include "classlib/CArchive.h"
#include "classlib/CException.h"

namespace {

ElementArchivePoint ReadPoint(CArchive& ar) {
  ElementArchivePoint p;
  p.x = ReadArchiveReal(ar);
  p.y = ReadArchiveReal(ar);
  return p;
}

void ReadPolys(CArchive& ar, std::vector<ElementArchivePoly>& out, bool negativeIsEmpty) {
  out.resize(static_cast<size_t>(ReadArchiveCount(ar, 12, negativeIsEmpty)));
  for (ElementArchivePoly& r : out) {
    r.points.resize(static_cast<size_t>(ReadArchiveCount(ar, 16, negativeIsEmpty)));
    for (ElementArchivePoint& p : r.points) p = ReadPoint(ar);
    ar >> r.mark >> r.region;
  }
}

void ReadNodes(CArchive& ar, std::vector<ElementArchivePoint>& out, bool negativeIsEmpty) {
  out.resize(static_cast<size_t>(ReadArchiveCount(ar, 16, negativeIsEmpty)));
  for (ElementArchivePoint& p : out) p = ReadPoint(ar);
}

void ReadPlates(CArchive& ar, std::vector<ElementArchivePlate>& out, size_t nodes, bool negativeIsEmpty) {
  out.resize(static_cast<size_t>(ReadArchiveCount(ar, 32, negativeIsEmpty)));
  for (ElementArchivePlate& r : out) {
    r.centre = ReadPoint(ar);
    ar >> r.owner >> r.column;
    r.nodes.resize(static_cast<size_t>(ReadArchiveCount(ar, 4, negativeIsEmpty)));
    for (int& at : r.nodes) {
      ar >> at;
      if (at < 0 || static_cast<size_t>(at) >= nodes) AfxThrowArchiveException(CArchiveException::badIndex, ar.m_strFileName);
    }
    ar >> r.poly;
  }
}

}  // namespace

void ReadElementArchiveModels(CArchive& ar, ElementArchiveModel& main, ElementArchiveModel& slab,
                              bool negativeIsEmpty) {
  ReadPolys(ar, main.polys, negativeIsEmpty);
  ReadPolys(ar, slab.polys, negativeIsEmpty);
  ReadNodes(ar, main.nodes, negativeIsEmpty);
  ReadNodes(ar, slab.nodes, negativeIsEmpty);
  ReadPlates(ar, main.plates, main.nodes.size(), negativeIsEmpty);
  ReadPlates(ar, slab.plates, slab.nodes.size(), negativeIsEmpty);
  CheckArchiveEnd(ar);
}
