#pragma once
// Soil types, layers and soil columns of the geological model. Plan positions and levels in m (levels
// positive upward), unit weight kN/m³, compression modulus MPa, cohesion and resistances kPa, friction
// angle in degrees.
#include <cstdio>
#include <vector>

#include "classlib/CString.h"
#include "geometry/gePoint3d.h"
#include "geometry/gePolygon2d.h"
#include "model/ModelArrays.h"

class CArchive;
class CSoilModel;

/// Flag bits of a soil type: the compression modulus comes from the compression curve; the "e-p" switch.
enum : unsigned short { kSoilUseCurve = 1, kSoilEpSwitch = 2 };

/// A standard soil type.
class CSoilType {
 public:
  CSoilType() = default;
  CSoilType(const CSoilType&) = default;
  CSoilType& operator=(const CSoilType&) = default;
  virtual ~CSoilType();
  virtual CSoilType* clone() const;
  /// Stores the full record; loads the flags and the compression curve only from version 20161027 on.
  virtual void Serialize(CArchive& ar, int version);

  /// Sorts the compression curve by pressure (stable bubble sort); 0 when the two vectors differ in length.
  int SortCurve();
  /// Void ratio at pressure p (kPa), linear on the curve and extrapolated on its end segments.
  double GetVoidRatio(double p) const;
  /// Compression modulus (MPa) over the pressure step p1 to p2 (kPa), at least 1 kPa wide:
  /// Es = (1 + e1) / a with a = (e1 − e2) / (p2 − p1) (GB 50007-2011 4.2.5).
  double GetEs(double p1, double p2) const;

  int m_nCode = -1;
  double m_dEs = 0.0;
  double m_dGamma = 0.0;
  double m_dState = 0.0;
  double m_dPhi = 0.0;
  double m_dC = 0.0;
  double m_dQsk = 0.0;
  double m_dQpk = 0.0;
  std::vector<double> m_aVoidRatio;
  std::vector<double> m_aPressure;
  unsigned short m_nFlags = 0;
};

/// A layer of a borehole or soil column; absent at a borehole when its bottom equals its top.
class CSoilLayer : public CSoilType {
 public:
  CSoilLayer() = default;
  CSoilLayer(const CSoilLayer&) = default;
  CSoilLayer& operator=(const CSoilLayer&) = default;
  ~CSoilLayer() override;
  CSoilLayer* clone() const override;
  /// The soil-type record, then top and bottom level.
  void Serialize(CArchive& ar, int version) override;

  double m_dTop = 0.0;
  double m_dBottom = 0.0;
};
using CSoilLayerArray = COwnArray<CSoilLayer>;

/// Layer slots of a working soil column.
constexpr int kSoilColumnSlots = 500;

/// A borehole, or the working soil column at a plan point.
class CSoilData {
 public:
  CSoilData() = default;
  CSoilData(const CSoilData& src);
  CSoilData& operator=(const CSoilData&) = delete;
  virtual ~CSoilData();
  virtual CSoilData* clone() const;

  /// Layers in use: the used layer count, or the whole list when it is -1.
  int GetUsedLayerCount() const;
  /// Sets the layer list to 500 new default layers (fresh columns only: it does not delete what the
  /// slots held); the used layer count is not changed.
  void InitLayerSlots();
  /// Layer at level z: the first layer above the ground, the last used layer below its bottom; null
  /// without layers.
  CSoilLayer* GetLayerAt(double z) const;
  /// Layer that holds the summation step starting at z (layers thinner than 0.01 m are skipped, the
  /// last thick layer continues downward); raises lower to the layer's bottom so that no step crosses a
  /// boundary, and sets softer to 1 when a deeper layer at least 0.01 m thick has a smaller modulus.
  /// Null without used layers.
  CSoilLayer* GetSettleLayerAt(double z, double& lower, int& softer) const;
  /// Effective self-weight stress (kPa) at level z (m); water of gammaW kN/m³ (the parameters'
  /// "dWaterVolumeWeight" where a run has them) is taken off below the water level, and the last used layer
  /// continues down to z.
  double CalcuSelfWeightStress(double z, double gammaW = 9.806) const;

  gePoint3d m_pos;           ///< x, y in m; z the ground level, m
  CSoilLayerArray m_aLayer;  ///< owned, from the top down
  double m_dWater = -10.0;   ///< water level, m
  int m_nUsedLayers = -1;
};
using CSoilDataArray = COwnArray<CSoilData>;

/// Recipe of a virtual borehole at a plan point: kind 0 none, 1 one borehole, 2 two, 3 a triangle's three;
/// borehole numbers 1-based (-1 none).
class CSoilDataVirtual {
 public:
  CSoilDataVirtual() = default;
  virtual ~CSoilDataVirtual();
  int m_nKind = 0;
  int m_nHole[3] = {0, 0, 0};  ///< 1-based borehole numbers
  double m_dWeight[3] = {0.0, 0.0, 0.0};
};

/// Triangle of three boreholes (numbers 1-based).
class CSoilTri {
 public:
  CSoilTri() = default;
  virtual ~CSoilTri();
  /// Copy of the three numbers; the outline stays empty until BuildOutline.
  virtual CSoilTri* clone() const;
  /// Outline from the plan positions of the three boreholes of the soil model, in order.
  void BuildOutline(const CSoilModel& soil);
  gePolygon2d m_poly;
  int m_nHole[3] = {-1, -1, -1};
};
using CSoilTriArray = COwnArray<CSoilTri>;
using CSoilTypeArray = COwnArray<CSoilType>;
using CSoilDataVirtualArray = COwnArray<CSoilDataVirtual>;

/// The project's geological data: the template every working column is copied from (may be null).
extern CSoilData* g_pSoilData;

/// Fills the recipe of a virtual borehole of the soil model at (x, y) m: the triangle holding the point,
/// else the nearest one or two boreholes; an empty or null model leaves it unchanged.
void MakeVirtualBorehole(const CSoilModel* soil, CSoilDataVirtual* rec, double x, double y);
/// Weighted sum of nine layer values over the layers whose weight exceeds 0.001 in magnitude; flags and
/// curves from the first.
void MixSoilLayers(const CSoilLayer* a, const CSoilLayer* b, const CSoilLayer* c, const double w[3],
                   CSoilLayer* target);
