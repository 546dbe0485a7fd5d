// Meshing input shown as plan geometry before meshing.
#include "model/PreMeshView.h"

#include <vector>

#include "classlib/CFile.h"
#include "common/ComFunc.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxColor.h"
#include "graphics/huxLayer.h"

// Loads a text file of two point rings, lines and single points into heap objects and draws them
// on one layer of the current drawing. ReadMeshFile pulls everything through a LineReader that
// only moves forward, so the blocks must come in the order face, face, lines, points, each led by
// its count. DrawMesh changes nothing in the object and draws whatever has been read so far. The
// faces exist from construction on, so drawing before reading meets empty faces, not null ones.
CBaseMesh* g_pBaseMesh = nullptr;

CBaseMesh::CBaseMesh() : m_pFace1(new C3DFace()), m_pFace2(new C3DFace()) {}

// The faces come from the constructor and belong to this object; the deleted copy operations keep
// two objects from freeing the same pair.
CBaseMesh::~CBaseMesh() {
  delete m_pFace1;
  delete m_pFace2;
  m_aLine.DeepRemoveAll();
  m_aPoint.DeepRemoveAll();
}

namespace {

// Lines of the file, read one after the other.
class LineReader {
 public:
  explicit LineReader(CStdioFile& file) : m_file(file) {}
  bool Next(CString& line) { return m_file.ReadString(line) != FALSE; }
  // A count line; 0 at the end of the file.
  int Count() {
    // Uses up one line whatever it holds. A count of -3 becomes 0, so the caller's loop takes no
    // lines and the next read starts right after it.
    CString line;
    if (!Next(line)) return 0;
    int pos = 0;
    const int n = ReadTxt::ReadInt(pos, line);
    return n > 0 ? n : 0;
  }

 private:
  CStdioFile& m_file;
};

void ReadFace(LineReader& in, C3DFace& face) {
  const int n = in.Count();
  CString line;
  // The index is tested before Next, so the loop never takes a line past its block; otherwise the
  // count line of the next block would be swallowed.
  for (int i = 0; i < n && in.Next(line); ++i) {
    int pos = 0;
    // The leading integer is read only to move pos on to the coordinates.
    ReadTxt::ReadInt(pos, line);
    const double x = ReadTxt::ReadDouble(pos, line);
    const double y = ReadTxt::ReadDouble(pos, line);
    face.m_points.Add(new C3DPoint(x, y, 0.0));
  }
}

void ClosedPolyline(const C3DFace& face) {
  if (face.m_points.GetSize() == 0) return;
  std::vector<double> xs, ys;
  for (INT_PTR i = 0; i < face.m_points.GetSize(); ++i) {
    xs.push_back(face.m_points[i]->x);
    ys.push_back(face.m_points[i]->y);
  }
  GraphicFunc::AddPolyCurve2d(static_cast<int>(xs.size()), xs.data(), ys.data(), nullptr, 1);
}

}  // namespace

void CBaseMesh::ReadMeshFile(const CString& path) {
  CStdioFile file;
  if (!file.Open(path, CFile::modeRead)) return;
  LineReader in(file);
  ReadFace(in, *m_pFace1);
  ReadFace(in, *m_pFace2);
  CString line;
  const int lines = in.Count();
  for (int i = 0; i < lines && in.Next(line); ++i) {
    int pos = 0;
    ReadTxt::ReadInt(pos, line);
    ReadTxt::ReadInt(pos, line);
    // One declaration evaluates its initialisers left to right, so x1 is read before y1. As
    // arguments of one call the two reads would have no fixed order and could swap.
    const double x1 = ReadTxt::ReadDouble(pos, line), y1 = ReadTxt::ReadDouble(pos, line);
    const double x2 = ReadTxt::ReadDouble(pos, line), y2 = ReadTxt::ReadDouble(pos, line);
    m_aLine.Add(new C3DLine(C3DPoint(x1, y1, 0.0), C3DPoint(x2, y2, 0.0)));
  }
  const int points = in.Count();
  for (int i = 0; i < points && in.Next(line); ++i) {
    int pos = 0;
    ReadTxt::ReadInt(pos, line);
    const double x = ReadTxt::ReadDouble(pos, line), y = ReadTxt::ReadDouble(pos, line);
    m_aPoint.Add(new C3DPoint(x, y, 0.0));
  }
  file.Close();
}

void CBaseMesh::DrawMesh() const {
  GraphicFunc::OpenCurrentDB(1);
  std::uint64_t id = 0;
  // A nonzero result is taken as "no such layer", and the layer is then set up with its id going
  // into the same variable. A layer that is found keeps its own colour and line weight.
  if (GraphicFunc::GetLayerIDByName(L"Mesh前", &id) != 0) {
    huxLayer layer;
    layer.SetName(L"Mesh前");
    layer.SetColor(huxColor::ColorCFG[15]);
    layer.SetLineWeight(0);
    GraphicFunc::SetLayer(layer, 1, &id);
  }
  GraphicFunc::SetCurrentLayer(id);
  ClosedPolyline(*m_pFace1);
  ClosedPolyline(*m_pFace2);
  for (INT_PTR i = 0; i < m_aLine.GetSize(); ++i)
    GraphicFunc::AddLine2d(m_aLine[i]->pt1.x, m_aLine[i]->pt1.y, m_aLine[i]->pt2.x, m_aLine[i]->pt2.y);
  for (INT_PTR i = 0; i < m_aPoint.GetSize(); ++i) GraphicFunc::AddCircle2d(m_aPoint[i]->x, m_aPoint[i]->y, 20.0);
  GraphicFunc::CloseCurrentDB();
}
