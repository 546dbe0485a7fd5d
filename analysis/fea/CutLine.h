#pragma once
// Section lines across the waterproof-slab mesh and the moments integrated along them.
#include <vector>

#include "geometry/geLine2d.h"
#include "geometry/gePoint2d.h"

#include "fea/FeaModels.h"

class CFeaPlate;

/// Section line across the waterproof-slab mesh: the plates it crosses, the crossing points with the
/// plates' node weights there, and the node moments integrated along it (plan mm, distances in m).
class CBaseModel;

class CCutLine : public geLine2d {
 public:
  /// The line through the slab plates of the model's spatial index, of the slab model fsb.
  CCutLine(const CBaseModel& model, const CFsbModel* fsb, const geLine2d& line);

  /// Crossing points and plates of the model's spatial index, their distances and node weights (of the
  /// nodes of the slab model fsb); 0 without an index or weights.
  int InitCrossPlates(const CBaseModel& model, const CFsbModel* fsb);
  /// The two section moments of a load combination of the model, kN·m, from the nodes of the slab model.
  void GetCombMoment(const CBaseModel& model, const CFsbModel* fsb, int comb, double& first, double& second) const;

  std::vector<gePoint2d> m_aPoint;
  std::vector<CFeaPlate*> m_aPlate;
  std::vector<std::vector<double>> m_aWeight;
  std::vector<double> m_aDist;
  double m_dCos = 0.0;     ///< (dx² − dy²) / L²
  double m_dSinCos = 0.0;  ///< dx·dy / L²
  unsigned short m_nFlags = 0;  ///< 1: plates of the waterproof-slab model
};

/// Node weights of each point in its plate (four-node or triangle interpolation; zeros otherwise).
int CalcuShapeWeights(const FeaModels& models, const std::vector<gePoint2d>& points,
                      const std::vector<CFeaPlate*>& plates, std::vector<std::vector<double>>& weights);
void CalcuCutDirFactors(const geLine2d& line, double& cosFactor, double& sinCosFactor);
/// Trapezoid integral of values over the abscissas; 0 below two points.
/// Waterproof-slab load case of a load type: 0 dead, 1 live, 2 and 3 the two water levels, 4 civil
/// defence; -1 for a type left out.
int CutLineFsbCase(int type);

double IntegrateTrapezoid(const std::vector<double>& s, const std::vector<double>& v);
