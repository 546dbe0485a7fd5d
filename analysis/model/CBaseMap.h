#pragma once
// Maps from the plan objects of a model to the finite elements and piles meshed from them.
// Methods defined in higher layers (scripts/layer-check --halves):
//   CBaseMap: fea/BaseMapFeaMaps.cpp
//   CBaseMap: stages/BaseMapMemberMaps.cpp
#include <map>
#include <vector>

#include "classlib/CArray.h"
#include "classlib/CMap.h"
#include "geometry/gePoint2d.h"

class CBaseModel;
class CFsbModel;
class CZivNode;
class CZivLine;
class CZivPoly;
class CZivRoom;
class CRaft;
class CShearWall;
class CFeaPoint;
class CFeaBrim;
class CFeaPlate;
class CFeaBeam;
class CPile;

/// A finite element lying on a grid line, as the line's loads are shared out to it (mm).
struct CLineElem {
  double dLength = 0.0;
  int bExclude = 0;            ///< left out of the load sharing
  int nRegion = -1;            ///< region polygon of the element
  int nFsbNode[2] = {-1, -1};  ///< end nodes in the waterproof-slab model's node list
  gePoint2d ptMid;
};
using CLineElemList = std::vector<CLineElem>;

// Element lists of the maps, walked from the first element to the last (elements not owned).
using CFeaBrimList = CTypedPtrArray<CPtrArray, CFeaBrim*>;
using CFeaPlateList = CTypedPtrArray<CPtrArray, CFeaPlate*>;
using CFeaBeamList = CTypedPtrArray<CPtrArray, CFeaBeam*>;
using CPileList = CTypedPtrArray<CPtrArray, CPile*>;
using CFeaNodeList = CTypedPtrArray<CPtrArray, CFeaPoint*>;

/// Map from a plan object to an owned list of elements; the list is made when the first element is added.
template <class KEY, class LIST>
class CListMap : public CRSTypedPtrMap<CMapPtrToPtr, KEY*, LIST*> {
 public:
  CListMap() : CRSTypedPtrMap<CMapPtrToPtr, KEY*, LIST*>(10) {}
  CListMap(const CListMap&) = delete;
  CListMap& operator=(const CListMap&) = delete;
  ~CListMap() { this->DeepRemoveAll(); }
  /// Appends the element under the key; with unique set, not when it is already listed.
  template <class ELEM>
  void Append(KEY* key, ELEM* elem, bool unique = false) {
    if (elem == nullptr) return;
    LIST* list = nullptr;
    if (!this->Lookup(key, list)) {
      list = new LIST();
      this->SetAt(key, list);
    }
    if (unique)
      for (INT_PTR i = 0; i < list->GetSize(); ++i)
        if (list->GetAt(i) == elem) return;
    list->Add(elem);
  }
  /// The list under the key; null when there is none.
  LIST* Find(const KEY* key) const {
    LIST* list = nullptr;
    return this->Lookup(const_cast<KEY*>(key), list) ? list : nullptr;
  }
};

class CMapZivNodeFeaPoint : public CTypedPtrMap<CMapPtrToPtr, CZivNode*, CFeaPoint*> {
 public:
  CMapZivNodeFeaPoint() : CTypedPtrMap(10) {}
};
class CMapZivLineFeaBrim : public CListMap<CZivLine, CFeaBrimList> {};
class CMapZivPolyFeaPoint : public CListMap<CZivPoly, CFeaNodeList> {};
class CMapZivPolyFeaBrim : public CListMap<CZivPoly, CFeaBrimList> {};
class CMapZivPolyFeaPlate : public CListMap<CZivPoly, CFeaPlateList> {};
class CMapZivPolyFeaBeam : public CListMap<CZivPoly, CFeaBeamList> {};
class CMapZivPolyPile : public CListMap<CZivPoly, CPileList> {};
class CMapRaftPile : public CListMap<CRaft, CPileList> {};
class CMapRaftFeaPlate : public CListMap<CRaft, CFeaPlateList> {};
class CMapWallFeaPoint : public CListMap<CShearWall, CFeaNodeList> {};

/// Geometry-to-element maps of a model: plan objects of the current model to the finite elements and
/// piles meshed from them, for the main model and the waterproof-slab model.
class CBaseMap {
 public:
  CBaseMap() = default;
  CBaseMap(const CBaseMap&) = delete;
  CBaseMap& operator=(const CBaseMap&) = delete;
  virtual ~CBaseMap();

  /// Finite elements on grid line `line`; null when the line is not mapped.
  const CLineElemList* FindLineElems(int line) const;
  void SetLineElems(int line, CLineElemList elems);
  void ClearLineElems() { m_lineElems.clear(); }

  /// Rebuilds every map but the line-to-panel map from model and its waterproof-slab model fsb (null when
  /// none), then model's 3-D node columns.
  void BuildAll(CBaseModel& model, CFsbModel* fsb);
  // The grid's and rafts' maps to the finite elements and piles of model and of its waterproof-slab model
  // fsb (null when none).
  void InitMap_ZivNode_FeaPoint(CBaseModel& model, const CFsbModel* fsb);
  void InitMap_ZivLine_FeaBrim(const CBaseModel& model, const CFsbModel* fsb);
  void InitMap_ZivPoly_FeaPoint(const CBaseModel& model, const CFsbModel* fsb);
  void InitMap_ZivPoly_FeaBrim(const CBaseModel& model, const CFsbModel* fsb);
  void InitMap_ZivPoly_FeaPlate(const CBaseModel& model, const CFsbModel* fsb);
  void InitMap_ZivPoly_FeaBeam(const CBaseModel& model);
  void InitMap_ZivPoly_Pile(const CBaseModel& model);
  void InitMap_Raft_Pile(const CBaseModel& model);
  void InitMap_Raft_FeaPlate(const CBaseModel& model);
  void InitMap_Wall_FeaPoint(const CBaseModel& model, const CFsbModel* fsb);
  void InitMap_FsbZivPoly_Pile(const CFsbModel* fsb);
  /// Grid line to the slab panels bordering it, in panel-list order.
  void BuildLineRoomMap();

  void SetZivPolyFeaBrim(CZivPoly* poly, CFeaBrim* brim) { m_mapZivPolyFeaBrim.Append(poly, brim); }
  void SetZivPolyFeaBeam(CZivPoly* poly, CFeaBeam* beam) { m_mapZivPolyFeaBeam.Append(poly, beam); }
  void SetRaftPile(CRaft* raft, CPile* pile) { m_mapRaftPile.Append(raft, pile); }
  void SetRaftFeaPlate(CRaft* raft, CFeaPlate* plate) { m_mapRaftFeaPlate.Append(raft, plate); }
  void SetWallFeaPoint(CShearWall* wall, CFeaPoint* node) { m_mapWallFeaPoint.Append(wall, node, true); }
  void AddLineRoom(CZivLine* line, CZivRoom* room) { m_mapLineRoom[line].push_back(room); }
  /// Slab panels along a grid line; null when none.
  const std::vector<CZivRoom*>* FindLineRooms(const CZivLine* line) const;

  CMapZivNodeFeaPoint m_mapZivNodeFeaPoint;
  CMapZivLineFeaBrim m_mapZivLineFeaBrim;
  CMapZivPolyFeaPoint m_mapZivPolyFeaPoint;
  CMapZivPolyFeaBrim m_mapZivPolyFeaBrim;
  CMapZivPolyFeaPlate m_mapZivPolyFeaPlate;
  CMapZivPolyFeaBeam m_mapZivPolyFeaBeam;
  CMapZivPolyPile m_mapZivPolyPile;
  CMapRaftPile m_mapRaftPile;
  CMapRaftFeaPlate m_mapRaftFeaPlate;
  CMapWallFeaPoint m_mapWallFeaPoint;
  std::map<const CZivLine*, std::vector<CZivRoom*>> m_mapLineRoom;
  CMapZivNodeFeaPoint m_mapZivNodeFsbPoint;
  CMapZivLineFeaBrim m_mapZivLineFsbBrim;
  CMapZivPolyFeaPoint m_mapZivPolyFsbPoint;
  CMapZivPolyFeaBrim m_mapZivPolyFsbBrim;
  CMapZivPolyFeaPlate m_mapZivPolyFsbPlate;
  CMapZivPolyFeaBeam m_mapZivPolyFsbBeam;
  CMapZivPolyPile m_mapFsbZivPolyPile;
  CMapRaftPile m_mapRaftFsbPile;
  CMapRaftFeaPlate m_mapRaftFsbPlate;
  CMapWallFeaPoint m_mapWallFsbPoint;

 private:
  std::vector<CLineElemList> m_lineElems;  // by grid-line index; an empty list is unmapped
};
