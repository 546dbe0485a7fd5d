/*
 * Clears the waterproof-slab model's lists of polygons, piles, mesh items and load combinations on
 * destruction; construction only applies the member defaults.
 */
#include "model/JCFsbModel.h"

#include "fea/JCFeaBeam.h"
#include "fea/JCFeaPlate.h"
#include "fea/JCFeaPoint.h"
#include "geometry/JCZivPoly.h"
#include "loads/JCLoadComb.h"
#include "members/JCPile.h"

JCFsbModel::JCFsbModel() = default;

JCFsbModel::~JCFsbModel() {
  m_ZivPolyArray.DeepRemoveAll();
  m_PileArray.DeepRemoveAll();
  m_FeaPointArray.DeepRemoveAll();
  m_FeaBeamArray.DeepRemoveAll();
  m_FeaPlateArray.DeepRemoveAll();
  m_LoadCombArray.DeepRemoveAll();
}
