#pragma once
// Geometry-to-element maps of a base model: region polygon to plates, grid node to mesh node,
// grid line to edge elements.
#include "classlib/CList.h"
#include "classlib/CMap.h"
#include "fea/JCFeaBrim.h"
#include "fea/JCFeaPlate.h"
#include "fea/JCFeaPoint.h"
#include "geometry/JCZivLine.h"
#include "geometry/JCZivNode.h"
#include "geometry/JCZivPoly.h"
#include "model/JCObject.h"


class JCFeaPlateList : public CTypedPtrList<CPtrList, JCFeaPlate*> {};
class JCFeaBrimList : public CTypedPtrList<CPtrList, JCFeaBrim*> {};
class JCMapZivNodeFeaPoint : public CMap<JCZivNode*, JCZivNode*, JCFeaPoint*, JCFeaPoint*> {};
class JCMapZivPolyFeaPlate : public CMap<JCZivPoly*, JCZivPoly*, JCFeaPlateList*, JCFeaPlateList*> {};
class JCMapZivLineFeaBrim : public CMap<JCZivLine*, JCZivLine*, JCFeaBrimList*, JCFeaBrimList*> {};

/// Maps of the owning base model; the plate lists of the polygon maps are owned, the plates,
/// polygons, nodes and lines belong to the model's lists.
class JCBaseMap : public JCObject {
 public:
  JCBaseMap();
  JCBaseMap(const JCBaseMap&) = delete;
  JCBaseMap& operator=(const JCBaseMap&) = delete;
  ~JCBaseMap() override;

  /// Rebuilds both polygon maps from the analysis plates (foundation, then waterproof slab):
  /// a plate with a region polygon goes to that polygon's list and gives the polygon its bottom
  /// elevation.
  void InitMap_ZivPoly_FeaPlate();
  void InitialMap() { InitMap_ZivPoly_FeaPlate(); }
  /// The plates of a polygon, null when it has none.
  JCFeaPlateList* GetPolyPlates(JCZivPoly* poly, int fsb) const;

  JCMapZivNodeFeaPoint m_mapZivNodeFeaPoint;
  JCMapZivPolyFeaPlate m_mapZivPolyFeaPlate;
  JCMapZivPolyFeaPlate m_mapZivPolyFeaPlateFsb;
  JCMapZivLineFeaBrim m_mapZivLineFeaBrim;

 private:
  void SetZivPolyFeaPlate(JCZivPoly* poly, JCFeaPlate* plate, int fsb);
};
