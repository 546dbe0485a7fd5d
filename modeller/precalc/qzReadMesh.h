#pragma once
// First base of every preliminary calculation: the project's borehole soil model (boreholes,
// their triangles and the soil layers of the geological data file), the soil column at a plan
// point, and the small material and table helpers the calculations share.
#include "classlib/CString.h"

#include <array>
#include <vector>

/// One soil layer, shared by every borehole.
struct SoilLayerRecord {
  int kind = 0;            // soil code: 1-3 fill, silt mud, mucky soil; 4 clay; 5 red clay; 6 silt;
                           // 71-79 sands and gravels; 81-84 rock; 90, 91 boulders
  double property1 = 0.0;  // first property of the layer lines
  double gamma = 0.0;      // unit weight, kN/m³
  double property4 = 0.0;
  double property5 = 0.0;
  double state = 0.0;      // IL for clay, aw for red clay, e for silt, N for sands, frk for rock
  double qsk = 0.0;        // given ultimate side resistance "Fs", kPa (0: none)
  double qpk = 0.0;        // given ultimate end resistance "Fp", kPa (0: none)
};

/// A borehole: plan position (m), top level and ground-water level (m, less the base level).
struct BoreholeRecord {
  double x = 0.0, y = 0.0, top = 0.0, water = 0.0;
};

class qzReadMesh {
 public:
  static constexpr int kMaxBoreholes = 240;
  static constexpr int kMaxTriangles = 500;
  static constexpr int kMaxLayers = 100;

  qzReadMesh();
  virtual ~qzReadMesh();

  /// m_dUseZivLibrary 1.0 when the file's first line, upper-cased, begins with "Y", else 0. The
  /// no-argument forms read the file named by the loaded model (g_CalZivFilePath).
  void ReadSoilSourceFlag();
  void ReadSoilSourceFlag(const CString& path);
  /// Reads the borehole format. A file that does not read whole (CheckGeologyFileReadsWhole) or
  /// is damaged (counts past the capacities) leaves the soil model empty and returns false with
  /// the reason in `error`; a file that does not open returns false with `error` empty.
  bool ReadBoreholeFile();
  bool ReadBoreholeFile(const CString& path, CString* error = nullptr);
  /// The file of the loaded model without a box: false when there is none or it does not read.
  bool ReadBoreholeFileQuietly();
  /// Property 1 of every layer × 1000 when some layer's lies strictly between 0.01 and 100.
  void ScaleFirstLayerProperty();
  /// Per borehole, the deepest layer of some thickness (0.1 m) is taken 1000 m deeper.
  void ExtendBottomLayers();
  /// Soil column at (x, y) m: levels[0] the top, levels[k + 1] the bottom of layer k
  /// (m_nLayers + 1 values, at most 101); water the ground-water level.
  void GetSoilColumn(double x, double y, double* levels, double& water);

  /// Proportional coefficient m of the horizontal resistance, MN/m⁴ (JGJ 94-2008 Table 5.7.5):
  /// pileFlag 1 precast piles, else cast-in-place.
  void GetHorizontalCoefRange(int layer, int pileFlag, double& low, double& high) const;
  void FindHorizontalLayerRange(const double* levels, double topLevel, double lowLevel, int pileFlag, double width,
                                int& topLayer, int& firstLayer, double& startLevel, int& lastLayer,
                                int& lowLayer) const;
  /// Linear in an ascending or descending table, clamped to its ends (0.001); row from 1.
  static void InterpolateTable(int n, const double* xs, const double* ys, double x, double& out, int rowLength,
                               int row);
  /// GB 50010 closed forms by the grade number fcu (C30: 30); N/mm².
  static void GetConcreteStrengths(const double& fcu, double& fc, double& ft, double& fck, double& ftk, double& Ec);
  /// The same with Ec × 10⁶ and the strengths × 1000.
  static void GetConcreteStrengthsKPa(double fcu, double& Ec, double& fck, double& fc, double& ftk, double& ft);
  /// fy, fy' and Es (N/mm²) by reinforcement code; an unknown code writes nothing.
  static void GetRebarStrengths(int code, double& fy, double& fyc, double& Es);
  /// Width (mm) a strip footing grows on each side by its steps b and c.
  static void GetStripStepWidth(double width, double b, double c, double& out);
  /// Number scanners of the file reader: -1 at the end of the line.
  static double ReadNumber(int& pos, const CString& line);
  static int ReadInteger(int& pos, const CString& line);

  int m_nBoreholes = 0;
  int m_nTriangles = 0;
  int m_nLayers = 0;
  double m_dUseZivLibrary = 0.0;
  std::vector<std::array<double, kMaxLayers>> m_BoreholeLevels;  // bottom level of each layer
  std::array<SoilLayerRecord, kMaxLayers> m_Layers{};
  std::vector<std::array<int, 3>> m_Triangles;  // borehole numbers from 1
  std::vector<BoreholeRecord> m_Boreholes;
};
