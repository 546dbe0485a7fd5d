// Geological data text file: boreholes with their layers, triangles between boreholes and soil types.
// Elevations in m, taken relative to the reference elevation of the header.
#include "classlib/CFile.h"
#include "common/ComFunc.h"
#include "framework/CommandFunc.h"
#include "hostapi/VezaHost.h"
#include "io/CBaseReader.h"
#include "members/pile/CSoilModel.h"

namespace {

// Lines of the file, read one after the other; an exhausted file gives empty lines.
class LineReader {
 public:
  // The reader only refers to the file, so the file has to stay open for as long as lines are
  // taken from it.
  explicit LineReader(CStdioFile& f) : m_file(f) {}
  // The line is emptied before each read, so a caller that ignores the result parses an empty line
  // and not the one before it. Once a read has failed, m_end stays set and the file is not touched
  // again.
  bool Next(CString& line) {
    line.Empty();
    if (m_end || !m_file.ReadString(line)) {
      m_end = true;
      return false;
    }
    // Only lines really delivered are counted. The number is that of the last line read, counted
    // from 1, and it still holds after the end, which the messages below use.
    ++m_number;
    return true;
  }
  bool Ended() const { return m_end; }
  int Number() const { return m_number; }

 private:
  CStdioFile& m_file;
  bool m_end = false;
  int m_number = 0;
};

void Say(const CString& text) { CommandFunc::RefPrint(text.GetString(), 1); }

}  // namespace

// Appends the triangles, soil types and boreholes of the file to the model, then reads the
// optional blocks and passes their values on to the layers. Returns 0 without a soil model, with a
// file that does not open, with a bad header or with an incomplete borehole, and otherwise 1.
int CBaseReader::ReadGeologyText(const CString& path) {
  CSoilModel* soil = g_pSoilModel;
  if (soil == nullptr) return 0;
  CStdioFile file;
  if (!file.Open(path.GetString(), CFile::modeRead | CFile::typeText)) return 0;
  LineReader in(file);
  CString line;
  in.Next(line);
  int pos = 0;
  int boreholes = 0, triangles = 0, types = 0;
  const bool counts = ReadTxt::ReadInt(pos, line, boreholes) & ReadTxt::ReadInt(pos, line, triangles) &
                      ReadTxt::ReadInt(pos, line, types);
  if (!counts && !line.IsEmpty()) {
    CString text;
    text.Format(L"地质资料文件%s首行的钻孔、三角形或土层数不是整数或超出整数范围，未读取", path.GetString());
    Say(text);
    file.Close();
    return 0;
  }
  // Tops, water levels and layer bottoms are all stored less z0: with z0 = 10, a ground level of
  // 12.5 becomes 2.5.
  const double z0 = ReadTxt::ReadDouble(pos, line);
  // The next two numbers are read only to move the position on to the curve flag.
  ReadTxt::ReadDouble(pos, line);
  ReadTxt::ReadDouble(pos, line);
  const int curveFlag = ReadTxt::ReadInt(pos, line);

  // Counts beyond the lines present create nothing once the file has ended.
  const INT_PTR firstTri = soil->m_aTri.GetSize();
  for (int t = 0; t < triangles; ++t) {
    if (!in.Next(line)) break;
    pos = 0;
    ReadTxt::ReadInt(pos, line);
    CSoilTri* tri = new CSoilTri();
    for (int& hole : tri->m_nHole) hole = ReadTxt::ReadInt(pos, line);
    soil->m_aTri.Add(tri);
  }
  const INT_PTR firstType = soil->m_aSoilType.GetSize();
  for (int s = 0; s < types; ++s) {
    // A line holds sixteen codes: a new one is fetched at s = 0, 16, 32, so 20 types take two
    // lines.
    if (s % 16 == 0) {
      if (!in.Next(line)) break;
      pos = 0;
    }
    CSoilType* type = new CSoilType();
    type->m_nCode = ReadTxt::ReadInt(pos, line);
    soil->m_aSoilType.Add(type);
  }
  // The model may already hold soil types, so the types of this file are counted from firstType.
  auto typeAt = [&](int s) { return soil->m_aSoilType[firstType + s]; };
  // The types really created, which can be fewer than the header says. Layers per borehole and
  // lines per optional block go by this count.
  const int typeCount = static_cast<int>(soil->m_aSoilType.GetSize() - firstType);
  const INT_PTR firstHole = soil->m_aBorehole.GetSize();
  int shortHole = 0, shortHoleLine = 0, shortHoleLayers = 0;
  // shortHole also ends the loop: it is 0 while all boreholes are complete, then the number, from
  // 1, of the one that is not.
  for (int b = 0; b < boreholes && shortHole == 0; ++b) {
    if (!in.Next(line)) break;
    const int holeLine = in.Number();
    pos = 0;
    ReadTxt::ReadInt(pos, line);
    CSoilData* hole = new CSoilData();
    const double x = ReadTxt::ReadDouble(pos, line), y = ReadTxt::ReadDouble(pos, line);
    const double top = ReadTxt::ReadDouble(pos, line), water = ReadTxt::ReadDouble(pos, line);
    hole->m_pos = gePoint3d(x, y, top - z0);
    hole->m_dWater = water - z0;
    // The file gives only bottoms, so each layer starts where the one above ended. With z0 = 10,
    // ground at 12 and bottoms at 9 and 4, the layers run from 2 to -1 and from -1 to -6.
    double above = hole->m_pos.z;
    for (int s = 0; s < typeCount; ++s) {
      if (!in.Next(line)) {
        shortHole = b + 1;
        shortHoleLine = holeLine;
        shortHoleLayers = s;
        break;
      }
      pos = 0;
      ReadTxt::ReadInt(pos, line);
      CSoilLayer* layer = new CSoilLayer();
      layer->m_dTop = above;
      layer->m_dBottom = ReadTxt::ReadDouble(pos, line) - z0;
      // Layers and types are matched by position; the number at the start of the layer's line is
      // skipped.
      layer->m_nCode = typeAt(s)->m_nCode;
      layer->m_dEs = ReadTxt::ReadDouble(pos, line);
      layer->m_dGamma = ReadTxt::ReadDouble(pos, line);
      layer->m_dState = ReadTxt::ReadDouble(pos, line);
      layer->m_dPhi = ReadTxt::ReadDouble(pos, line);
      layer->m_dC = ReadTxt::ReadDouble(pos, line);
      above = layer->m_dBottom;
      hole->m_aLayer.Add(layer);
    }
    // An incomplete borehole is added as well, so that the clean-up below finds it and deletes it
    // with the others.
    soil->m_aBorehole.Add(hole);
  }
  if (shortHole != 0) {
    // A borehole without all its layers would stand on layers of bottom -z0 and Es = γ = 0.
    CString text;
    text.Format(QGetLanguageCode() == 1 ? L"geological data file %s, line %d: borehole %d has %d layers, fewer than the %d soil types, "
                                     L"and the file ends at line %d: not read"
                                   : L"地质资料文件%s第%d行的第%d个钻孔只有%d层，少于%d种土层，文件在第%d行结束，未读取",
                path.GetString(),
                shortHoleLine, shortHole, shortHoleLayers, typeCount, in.Number());
    Say(text);
    file.Close();
    // Only what this call added is taken back. The objects are deleted first, because the arrays
    // are then cut to their earlier sizes and the pointers are gone.
    for (INT_PTR i = soil->m_aBorehole.GetSize() - 1; i >= firstHole; --i) delete soil->m_aBorehole[i];
    soil->m_aBorehole.SetSize(firstHole);
    for (INT_PTR i = soil->m_aSoilType.GetSize() - 1; i >= firstType; --i) delete soil->m_aSoilType[i];
    soil->m_aSoilType.SetSize(firstType);
    for (INT_PTR i = soil->m_aTri.GetSize() - 1; i >= firstTri; --i) delete soil->m_aTri[i];
    soil->m_aTri.SetSize(firstTri);
    return 0;
  }
  // Whole records missing at the end are only reported and the rest is kept, unlike a borehole
  // that breaks off between its layers.
  const bool short_ = soil->m_aTri.GetSize() - firstTri < triangles || typeCount < types ||
                     soil->m_aBorehole.GetSize() - firstHole < boreholes;
  if (in.Ended() && short_) {
    CString text;
    text.Format(L"地质资料文件%s在第%d行结束，首行所述的三角形、土层或钻孔未读全", path.GetString(), in.Number());
    Say(text);
  }
  // Optional blocks, each tested on the next line: pile resistances, e-p option, e-log curves.
  in.Next(line);
  if (line.Find(L"Fs,Fp") >= 0) {
    for (int s = 0; s < typeCount; ++s) {
      in.Next(line);
      pos = 0;
      ReadTxt::ReadInt(pos, line);
      CSoilType* t = typeAt(s);
      t->m_dQsk = ReadTxt::ReadDouble(pos, line);
      t->m_dQpk = ReadTxt::ReadDouble(pos, line);
      ReadTxt::ReadDouble(pos, line);
      t->m_dEs = ReadTxt::ReadDouble(pos, line);
      t->m_dGamma = ReadTxt::ReadDouble(pos, line);
      t->m_dPhi = ReadTxt::ReadDouble(pos, line);
      t->m_dC = ReadTxt::ReadDouble(pos, line);
      t->m_dState = ReadTxt::ReadDouble(pos, line);
    }
  }
  // The next line is fetched whether or not the block before was present, so each keyword is
  // tested on a line of its own and a line without it is passed over.
  in.Next(line);
  if (line.Find(L"e-p") >= 0) {
    for (int s = 0; s < typeCount; ++s) {
      in.Next(line);
      pos = 0;
      ReadTxt::ReadInt(pos, line);
      CSoilType* t = typeAt(s);
      if (ReadTxt::ReadInt(pos, line) != 0)
        t->m_nFlags |= 2;
      else
        t->m_nFlags &= ~2;
    }
  }
  in.Next(line);
  if (line.Find(L"e-log") >= 0) {
    for (int s = 0; s < typeCount; ++s) {
      in.Next(line);
      pos = 0;
      CSoilType* t = typeAt(s);
      const int m = ReadTxt::ReadInt(pos, line);
      t->m_aVoidRatio.clear();
      t->m_aPressure.clear();
      // The points stop where the line does, whatever its count says.
      for (int k = 0; k < m && ReadTxt::HasNumber(pos, line); ++k) {
        // Both lists grow by one in each pass, so they stay equally long and entry k of one
        // belongs to entry k of the other.
        t->m_aVoidRatio.push_back(ReadTxt::ReadDouble(pos, line));
        t->m_aPressure.push_back(ReadTxt::ReadDouble(pos, line));
      }
      if (static_cast<int>(t->m_aVoidRatio.size()) < m) {
        CString text;
        text.Format(QGetLanguageCode() == 1 ? L"geological data file %s, line %d: the e-log curve's %d points are more than the line holds: "
                                         L"read as %d points"
                                       : L"地质资料文件%s第%d行的e-log曲线点数%d多于该行的数据，按%d点读取",
                    path.GetString(), in.Number(), m,
                    static_cast<int>(t->m_aVoidRatio.size()));
        Say(text);
      }
      // A curve needs two points. A single point stays stored but leaves bit 1 cleared, as does a
      // zero curve flag in the header.
      const bool usable = t->m_aVoidRatio.size() == t->m_aPressure.size() && t->m_aVoidRatio.size() >= 2;
      if (usable && curveFlag != 0)
        t->m_nFlags |= 1;
      else
        t->m_nFlags &= ~1;
    }
  }
  file.Close();
  // Every layer takes the resistances, flags and curves of its soil type.
  for (INT_PTR b = firstHole; b < soil->m_aBorehole.GetSize(); ++b) {
    CSoilData* hole = soil->m_aBorehole[b];
    for (INT_PTR j = 0; j < hole->m_aLayer.GetSize() && j < typeCount; ++j) {
      CSoilLayer* layer = hole->m_aLayer[j];
      const CSoilType* t = typeAt(static_cast<int>(j));
      // Es, γ, φ, c and the state are not copied: the layer keeps those of its own borehole line,
      // even when the type has others.
      layer->m_dQsk = t->m_dQsk;
      layer->m_dQpk = t->m_dQpk;
      layer->m_nFlags = t->m_nFlags;
      layer->m_aVoidRatio = t->m_aVoidRatio;
      layer->m_aPressure = t->m_aPressure;
    }
  }
  // Triangles take their plan outline from their boreholes (numbers from 1).
  for (CSoilTri* tri : soil->m_aTri) {
    tri->m_poly.RemoveAll();
    // A number without a borehole, such as 0, adds no point, so an outline can have fewer than
    // three.
    for (int hole : tri->m_nHole)
      if (hole >= 1 && hole <= soil->m_aBorehole.GetSize())
        tri->m_poly.Add(soil->m_aBorehole[hole - 1]->m_pos.To2d());
  }
  if (soil->m_aBorehole.GetSize() > 0) soil->m_nMode = 1;
  return 1;
}
