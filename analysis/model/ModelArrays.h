/*
 * Gives the analysis model its container vocabulary: forward declarations of the element classes,
 * an owning pointer list for most of them, and an owning map keyed by definition number for a
 * smaller set of definition records. Both are alias templates over a typed wrapper and an untyped
 * pointer container, so the wrapper supplies the element type. Objects refer to each other by list
 * index, so taking an element out of the middle of a list or reordering it changes what the stored
 * numbers mean. The int, double and float arrays hold plain values and own nothing.
 */
#pragma once
// Owning list types of the analysis model. Each list deletes its elements (last first, nulls
// skipped) through DeepRemoveAll; the index of an element in its list is its number.
#include "classlib/CArray.h"
#include "classlib/CMap.h"

// Declarations are enough here because the containers hold pointers only. Code that deletes or
// dereferences an element needs the full class: deleting through an incomplete type would not run
// a non-trivial destructor.
class CZivNode;
class CZivLine;
class CZivAxis;
class CZivPoly;
class CZivRoom;
class CColumnPierDef;
class CColumnDef;
class CColumn;
class CShearWallDef;
class CShearWall;
class CFillWallDef;
class CFillWall;
class CBrace;
class CBraceDef;
class CRaft;
class CRaftHjd;
class CRaftJiaYe;
class CDaisDef;
class CDais;
class CDiliangDef;
class CDiliang;
class CLaliangDef;
class CLaliang;
class CTiaojiDef;
class CTiaoji;
class CDujiDef;
class CDuji;
class CPileDef;
class CPile;
class CFeaPoint;
class CFeaPoint3D;
class CFeaBrim;
class CFeaBeam;
class CFeaPlateDef;
class CFeaPlate;
class CFeaSolid;
class CFeaSolidGroup;
class CFeaPoint3DGroup;
class CDiliangGroup;
class CTiaojiGroup;
class CDiliangMacro;
class CLaliangMacro;
class CColumnSlab;
class CWallSlab;
class CRoomSlab;
class CGridSlab;
class CDiliangSlab;
class CPunchMember;
class CCompressMember;
class CWallSpan;
class CLoadPoint;
class CLoadLine;
class CLoadComb;
class CLoad;
class CResult;
class CPointLoad;
class CLineLoad;
class CMaterial;
// The records from here to CRfGradeDef are kept in the int-keyed maps further down and have no
// list type.
class CPileKDef;
class CSoilKDef;
class CSoilGDef;
class CPlateLoadDef;
class CSlabGroup;
class CPlateThickDef;
class CRfGradeDef;
class CDujiResult;
class CTiaojiResult;
class CDaisResult;
class CLaliangResult;
class CDiliangResult;
class CPileResult;
class CFeaPointResult;
class CFeaBeamResult;
class CFeaPlateResult;
class CFeaSolidResult;

// One object may belong to one owning list only, as a second list would delete it again. A slot
// may be null, so code that walks a list or indexes it checks the pointer before use. The names
// below are aliases and not new types, so overloads cannot tell CPileArray from COwnArray<CPile>.
template <class T>
using COwnArray = CRSTypedPtrArray<CPtrArray, T*>;

using CZivNodeArray = COwnArray<CZivNode>;
using CZivLineArray = COwnArray<CZivLine>;
using CZivAxisArray = COwnArray<CZivAxis>;
using CZivPolyArray = COwnArray<CZivPoly>;
using CZivRoomArray = COwnArray<CZivRoom>;
using CColumnPierDefArray = COwnArray<CColumnPierDef>;
using CColumnDefArray = COwnArray<CColumnDef>;
using CColumnArray = COwnArray<CColumn>;
using CShearWallDefArray = COwnArray<CShearWallDef>;
using CShearWallArray = COwnArray<CShearWall>;
using CFillWallDefArray = COwnArray<CFillWallDef>;
using CFillWallArray = COwnArray<CFillWall>;
using CBraceArray = COwnArray<CBrace>;
using CBraceDefArray = COwnArray<CBraceDef>;
using CRaftArray = COwnArray<CRaft>;
using CRaftHjdArray = COwnArray<CRaftHjd>;
using CRaftJiaYeArray = COwnArray<CRaftJiaYe>;
using CDaisDefArray = COwnArray<CDaisDef>;
using CDaisArray = COwnArray<CDais>;
using CDiliangDefArray = COwnArray<CDiliangDef>;
using CDiliangArray = COwnArray<CDiliang>;
using CLaliangDefArray = COwnArray<CLaliangDef>;
using CLaliangArray = COwnArray<CLaliang>;
using CTiaojiDefArray = COwnArray<CTiaojiDef>;
using CTiaojiArray = COwnArray<CTiaoji>;
using CDujiDefArray = COwnArray<CDujiDef>;
using CDujiArray = COwnArray<CDuji>;
using CPileDefArray = COwnArray<CPileDef>;
using CPileArray = COwnArray<CPile>;
using CFeaPointArray = COwnArray<CFeaPoint>;
using CFeaPoint3DArray = COwnArray<CFeaPoint3D>;
using CFeaBrimArray = COwnArray<CFeaBrim>;
using CFeaBeamArray = COwnArray<CFeaBeam>;
using CFeaPlateDefArray = COwnArray<CFeaPlateDef>;
using CFeaPlateArray = COwnArray<CFeaPlate>;
using CFeaSolidArray = COwnArray<CFeaSolid>;
using CFeaSolidGroupArray = COwnArray<CFeaSolidGroup>;
using CFeaPoint3DGroupArray = COwnArray<CFeaPoint3DGroup>;
using CDiliangGroupArray = COwnArray<CDiliangGroup>;
using CTiaojiGroupArray = COwnArray<CTiaojiGroup>;
using CDiliangMacroArray = COwnArray<CDiliangMacro>;
using CLaliangMacroArray = COwnArray<CLaliangMacro>;
using CColumnSlabArray = COwnArray<CColumnSlab>;
using CWallSlabArray = COwnArray<CWallSlab>;
using CRoomSlabArray = COwnArray<CRoomSlab>;
using CGridSlabArray = COwnArray<CGridSlab>;
using CDiliangSlabArray = COwnArray<CDiliangSlab>;
using CPunchMemberArray = COwnArray<CPunchMember>;
using CCompressMemberArray = COwnArray<CCompressMember>;
using CWallSpanArray = COwnArray<CWallSpan>;
using CLoadPointArray = COwnArray<CLoadPoint>;
using CLoadLineArray = COwnArray<CLoadLine>;
using CLoadCombArray = COwnArray<CLoadComb>;
using CLoadArray = COwnArray<CLoad>;
using CResultArray = COwnArray<CResult>;
using CPointLoadArray = COwnArray<CPointLoad>;
using CLineLoadArray = COwnArray<CLineLoad>;
using CMaterialArray = COwnArray<CMaterial>;

using CDujiResultArray = COwnArray<CDujiResult>;
using CTiaojiResultArray = COwnArray<CTiaojiResult>;
using CDaisResultArray = COwnArray<CDaisResult>;
using CLaliangResultArray = COwnArray<CLaliangResult>;
using CDiliangResultArray = COwnArray<CDiliangResult>;
using CPileResultArray = COwnArray<CPileResult>;
using CFeaPointResultArray = COwnArray<CFeaPointResult>;
using CFeaBeamResultArray = COwnArray<CFeaBeamResult>;
using CFeaPlateResultArray = COwnArray<CFeaPlateResult>;
using CFeaSolidResultArray = COwnArray<CFeaSolidResult>;

/// Owning map from an int definition number to a record.
class CMapIntToPtr : public CMap<int, int, void*, void*> {
 public:
  // The block size goes straight to CMap, which allocates its entries in blocks of that many. The
  // constructor is explicit so that a bare integer does not turn into a map.
  explicit CMapIntToPtr(INT_PTR nBlockSize = 10) : CMap(nBlockSize) {}
};
// The key is stored with the record and does not follow from a position, so numbers may have gaps
// and removing one record leaves the other numbers as they were.
template <class T>
using COwnIntMap = CRSTypedPtrMap<CMapIntToPtr, int, T*>;

using CPileKDefMap = COwnIntMap<CPileKDef>;
using CSoilKDefMap = COwnIntMap<CSoilKDef>;
using CSoilGDefMap = COwnIntMap<CSoilGDef>;
using CPlateLoadDefMap = COwnIntMap<CPlateLoadDef>;
using CSlabGroupMap = COwnIntMap<CSlabGroup>;
using CPlateThickDefMap = COwnIntMap<CPlateThickDef>;
using CRfGradeDefMap = COwnIntMap<CRfGradeDef>;

using CIntArray = CArray<int, int>;
using CDoubleArray = CArray<double, double>;
using CFloatArray = CArray<float, float>;

/// Deletes every object of an owning pointer array from the last to the first and empties it.
template <class A>
void DeleteArrayItems(A& items) {
  // The objects themselves are destroyed, so pointers to them kept elsewhere dangle after this
  // call. The template accepts whatever type offers DeepRemoveAll.
  items.DeepRemoveAll();
}
