#pragma once
// Raft strips: under columns, under shear walls, along grid lines and across slab panels. Thickness mm,
// moments kN·m per m of strip, steel areas mm² per m, ratios as fractions.
#include <utility>
#include <vector>

#include "model/ModelArrays.h"

class CArchive;
class CBaseEle;
class CBaseModel;
class CFeaPlate;
class CFsbModel;
class CSlabSect;
struct CCombKindLists;
struct CStripPlateServices;
struct FeaModels;

/// What the strips read: the main model, the waterproof-slab model (null without one) and the plates'
/// own services; the plate marks of each model a plate search sets (null: none set).
struct StripModels {
  CBaseModel& model;
  CFsbModel* fsb = nullptr;
  const CStripPlateServices& services;
  int* plateMarks = nullptr;
  int* fsbPlateMarks = nullptr;
};

/// The models the strips' plates belong to.
FeaModels StripFeaModels(const StripModels& in);

/// Values along and across a strip's directions (0 x, 1 y) with the combination giving each.
struct StripPairEnvelope {
  double m[2] = {};
  int comb[2] = {};
};

/// What a strip's plate search found: its plates and the plates it marks. Searched from the geometry and
/// the plate index alone (the model is only read), so strips can be searched side by side and then
/// taken in turn, which marks and changes the model.
struct StripPlateSearch {
  bool found = false;        ///< the strip's member and the plate index were there
  CIntArray plates;          ///< the strip's plates
  bool mark = false;         ///< the marked plates apply
  std::vector<int> marked;   ///< plates to mark, in the index's order
  std::vector<std::pair<int, double>> factors;  ///< moment factors the strip gives its nodes (node, factor), in turn
  std::vector<char> own;     ///< per plate of `plates`: not another member's (SearchOwnPlates)
};

/// Archive version stamped on every store of the strips.
constexpr int kStripArchiveVersion = 20191230;

/// Raft strip under a column: sections [0] X, [1] Y of the column axes; bottom face designed.
class CColumnSlab {
 public:
  CColumnSlab();
  CColumnSlab(const CColumnSlab&) = delete;
  CColumnSlab& operator=(const CColumnSlab&) = delete;
  virtual ~CColumnSlab();

  /// Stored thickness when above 1 mm, else that plus the raft and sub-region thicknesses (stored).
  double GetThick(const CBaseModel& model);
  /// Archive record; nFlag is read only above version 20151026 and always written. A load restores
  /// the column's strip number.
  void Serialize(CBaseModel& model, CArchive& ar, int version);
  /// X direction of the strip: the column's angle, rad.
  double GetAngle(const CBaseModel& model) const;
  /// Plates whose centre lies in the column's outline (pier included) widened by half the strip width;
  /// the plates under the bare outline are marked.
  void FindPlates(const StripModels& in);
  /// FindPlates in two steps: the search only reads the model; taking it sets the plates and marks.
  void SearchPlates(const StripModels& in, StripPlateSearch& found) const;
  void TakePlates(const StripModels& in, StripPlateSearch& found);

  /// Governing plate of a face (1 X bottom, 3 Y bottom …): largest own steel area, first of equal plates.
  CFeaPlate* FindGoverningPlate(const StripModels& in, const CCombKindLists& combs, int face);
  /// 1 when some plate of the strip has a civil-defence grade; HasRfGradeH4 when one has grade 1 or 2.
  int HasRfGrade(const StripModels& in) const;
  int HasRfGradeH4(const StripModels& in) const;

  /// Largest positive plate moments along and across the column angle for one combination (kind 1) or case.
  void GetMaxMoment(const StripModels& in, double& x, double& y, int comb, int kind) const;
  /// Largest of each over a combination list, with the combination of each (the first when all are 0).
  StripPairEnvelope GetMaxMomentOfCombs(const StripModels& in, const int* combs, int n) const;
  /// Largest absolute plate shears along and across the column angle, kN/m.
  void GetMaxShear(const StripModels& in, double& x, double& y, int comb, int kind) const;
  StripPairEnvelope GetMaxShearOfCombs(const StripModels& in, const int* combs, int n) const;
  /// First moment of plate px and second moment of plate py, enveloped over the list (ties: the later one).
  StripPairEnvelope GetDesignMoments(const StripModels& in, const CFeaPlate* px, const CFeaPlate* py,
                                     const CIntArray& combs) const;

  /// Bottom reinforcement under the Chinese codes or Eurocode 2 (code edition 0 or 1).
  void Design(const StripModels& in, const CCombKindLists& combs);
  /// Bottom reinforcement under ACI 318M-14.
  void Design_ACI(const StripModels& in, const CCombKindLists& combs);

  int bFsb = 0;
  unsigned short nFlag = 0;  ///< bit 0: the column also belongs to a pile cap or an isolated footing
  int nId = -1;
  int nMainRaft = -1;
  int nSubRaft = -1;
  int nColumn = -1;
  double dThick = 0.0;
  CSlabSect* pSect[2] = {};  ///< owned
  CIntArray arrPlate;
  float fCrackM[2][2] = {};  ///< [X, Y][reference combination 0, 1]
};

/// Raft strip under a shear wall: one section across the wall; bottom face designed.
class CWallSlab {
 public:
  CWallSlab();
  CWallSlab(const CWallSlab&) = delete;
  CWallSlab& operator=(const CWallSlab&) = delete;
  virtual ~CWallSlab();

  double GetThick(const CBaseModel& model);
  /// As the column strip's record with one section and two crack moments; restores the wall's strip number.
  void Serialize(CBaseModel& model, CArchive& ar, int version);
  /// The wall's direction at half its length plus π/2, rad.
  double GetAngle(const CBaseModel& model) const;
  /// Plates in the strip outline of the wall's grid line (strip-width mode 1) or in the wall's band
  /// widened by the strip width; they are marked.
  void FindPlates(const StripModels& in);
  /// FindPlates in two steps: the search only reads the model; taking it sets the plates and marks.
  void SearchPlates(const StripModels& in, StripPlateSearch& found) const;
  void TakePlates(const StripModels& in, StripPlateSearch& found);

  CFeaPlate* FindGoverningPlate(const StripModels& in, const CCombKindLists& combs);
  /// Drops plates of pile caps and isolated footings, plates under a column pier and plates of another raft
  /// or sub-region, scanning from the last.
  void RemoveForeignPlates(const StripModels& in);
  int HasRfGrade(const StripModels& in) const;
  int HasRfGradeH4(const StripModels& in) const;
  void GetMaxMoment(const StripModels& in, double& m, int comb, int kind) const;
  void GetMaxMomentOfCombs(const StripModels& in, double& m, int& comb, const int* combs, int n) const;
  /// Largest absolute plate shear across the wall, kN/m.
  void GetMaxShear(const StripModels& in, double& v, int comb, int kind) const;
  void GetMaxShearOfCombs(const StripModels& in, double& v, int& comb, const int* combs, int n) const;
  /// Largest positive first moment of the plate over the list, starting at 0 with combination -1.
  void GetDesignMoment(const StripModels& in, const CFeaPlate* plate, const CIntArray& combs, double& m,
                       int& comb) const;

  void Design(const StripModels& in, const CCombKindLists& combs);
  void Design_ACI(const StripModels& in, const CCombKindLists& combs);

  int bFsb = 0;
  unsigned short nFlag = 0;
  int nId = -1;
  int nMainRaft = -1;
  int nSubRaft = -1;
  int nWall = -1;
  double dThick = 0.0;
  CSlabSect* pSect = nullptr;  ///< owned
  CIntArray arrPlate;
  float fCrackM[2] = {};
};

/// Raft strip along a grid line: sections [0] X, [1] Y of the line direction; both faces designed.
class CGridSlab {
 public:
  CGridSlab();
  CGridSlab(const CGridSlab&) = delete;
  CGridSlab& operator=(const CGridSlab&) = delete;
  virtual ~CGridSlab();

  double GetThick(const CBaseModel& model);
  /// Archive record (no version gate); a load restores the grid line's strip number.
  void Serialize(CBaseModel& model, CArchive& ar);
  /// The grid line's direction, rad.
  double GetAngle(const CBaseModel& model) const;
  /// Plates whose centre lies in the strip outline of the line (end trim 50); the plates in the outline
  /// lengthened by 1000 at each end are marked.
  void FindPlates(const StripModels& in);
  /// FindPlates in two steps: the search only reads the model; taking it sets the plates and marks.
  void SearchPlates(const StripModels& in, StripPlateSearch& found) const;
  void TakePlates(const StripModels& in, StripPlateSearch& found);

  CFeaPlate* FindGoverningPlate(const StripModels& in, const CCombKindLists& combs, int face);
  void RemoveForeignPlates(const StripModels& in);
  /// 1 when a ratio of sections 0 and 1 exceeds 0.04.
  int IsOverReinforced() const;

  void GetMaxMoment(const StripModels& in, double m[2], int comb, int kind) const;
  void GetMinMoment(const StripModels& in, double m[2], int comb, int kind) const;
  void GetMaxMomentOfCombs(const StripModels& in, double m[2], int comb[2], const int* combs, int n) const;
  void GetMinMomentOfCombs(const StripModels& in, double m[2], int comb[2], const int* combs, int n) const;
  StripPairEnvelope GetDesignMomentsTop(const StripModels& in, const CFeaPlate* px, const CFeaPlate* py,
                                        const CIntArray& combs) const;
  StripPairEnvelope GetDesignMomentsBottom(const StripModels& in, const CFeaPlate* px, const CFeaPlate* py,
                                           const CIntArray& combs) const;

  void DesignTop(const StripModels& in, const CCombKindLists& combs);
  void DesignBottom(const StripModels& in, const CCombKindLists& combs);
  void DesignTop_ACI(const StripModels& in, const CCombKindLists& combs);
  void DesignBottom_ACI(const StripModels& in, const CCombKindLists& combs);

  int bFsb = 0;
  int nId = -1;
  int nMainRaft = -1;
  int nSubRaft = -1;
  int nZivLine = -1;
  double dThick = 0.0;
  CSlabSect* pSect[2] = {};  ///< owned
  CIntArray arrPlate;
  float fCrackM[4][2] = {};  ///< [+along, −along, +across, −across][reference combination]
};

/// Slab panel strip: sections [0], [1] from the mid-span plates, [2], [3] from all plates of the panel.
class CRoomSlab {
 public:
  CRoomSlab();
  CRoomSlab(const CRoomSlab&) = delete;
  CRoomSlab& operator=(const CRoomSlab&) = delete;
  virtual ~CRoomSlab();

  double GetThick(const CBaseModel& model);
  /// Archive record (no version gate); a load restores the panel's strip number.
  void Serialize(CBaseModel& model, CArchive& ar);
  /// X direction of the strip: the panel's angle (its main raft's reinforcement angle), rad.
  double GetAngle(const CBaseModel& model) const;

  CFeaPlate* FindGoverningPlate(const StripModels& in, const CCombKindLists& combs, int face);
  CFeaPlate* FindGoverningPlateAll(const StripModels& in, const CCombKindLists& combs, int face);
  /// Plates whose centre lies in the panel go to arrPlateAll; those not yet claimed by a column, wall or
  /// grid strip are marked and go to arrPlate (the mid-span plates).
  void FindPlates(const StripModels& in);
  /// FindPlates in two steps: the search only reads the model; taking it sets the plates and marks.
  void SearchPlates(const StripModels& in, StripPlateSearch& found) const;
  void TakePlates(const StripModels& in, StripPlateSearch& found);
  /// RemoveForeignPlates on both lists.
  void RemoveForeignPlates(const StripModels& in);
  /// TakePlates then RemoveForeignPlates, the plates of other members found by the search beside it.
  void SearchOwnPlates(const StripModels& in, StripPlateSearch& found) const;
  void TakeOwnPlates(const StripModels& in, StripPlateSearch& found);
  int HasRfGrade(const StripModels& in) const;
  int HasRfGradeH4(const StripModels& in) const;
  int HasRfGradeAll(const StripModels& in) const;
  int HasRfGradeH4All(const StripModels& in) const;
  int IsOverReinforced() const;

  void GetMaxMoment(const StripModels& in, double& x, double& y, int comb, int kind) const;
  void GetMinMoment(const StripModels& in, double& x, double& y, int comb, int kind) const;
  void GetMaxMomentOfCombs(const StripModels& in, double m[2], int comb[2], const int* combs, int n) const;
  void GetMinMomentOfCombs(const StripModels& in, double m[2], int comb[2], const int* combs, int n) const;
  /// Largest absolute shears of the mid-span plates on the panel axes, kN/m.
  void GetMaxShear(const StripModels& in, double& x, double& y, int comb, int kind) const;
  void GetMaxShearOfCombs(const StripModels& in, double m[2], int comb[2], const int* combs, int n) const;
  StripPairEnvelope GetDesignMomentsTop(const StripModels& in, const CFeaPlate* px, const CFeaPlate* py,
                                        const CIntArray& combs) const;
  StripPairEnvelope GetDesignMomentsBottom(const StripModels& in, const CFeaPlate* px, const CFeaPlate* py,
                                           const CIntArray& combs) const;

  void DesignTop(const StripModels& in, const CCombKindLists& combs);
  void DesignBottom(const StripModels& in, const CCombKindLists& combs);
  void DesignTopAll(const StripModels& in, const CCombKindLists& combs);
  void DesignBottomAll(const StripModels& in, const CCombKindLists& combs);
  void DesignTop_ACI(const StripModels& in, const CCombKindLists& combs);
  void DesignBottom_ACI(const StripModels& in, const CCombKindLists& combs);
  void DesignTopAll_ACI(const StripModels& in, const CCombKindLists& combs);
  void DesignBottomAll_ACI(const StripModels& in, const CCombKindLists& combs);

  int bFsb = 0;
  int nId = -1;
  int nMainRaft = -1;
  int nSubRaft = -1;
  int nRoom = -1;
  double dThick = 0.0;
  CSlabSect* pSect[4] = {};  ///< owned
  CIntArray arrPlate;        ///< mid-span plates
  CIntArray arrPlateAll;     ///< all plates of the panel
  float fCrackM[4][2] = {};
};

/// Moment factor of a plate node at distance d (mm) from a support whose factor is f: f within 10 mm, 1 beyond
/// the reach, linear between (r·f + 1 − r with r = (d − reach) / (10 − reach)).
double SupportMomentFactor(double d, double reach, double f);
/// Reach of a column's reduction: the smaller of s + 1000 and t/2 + s (s the half sum of the section's width
/// and height, t the thickness under the column), mm.
double ColumnFactorReach(double halfSumOfSides, double thickUnder);

/// Direction of a member's axis (its arc for an arc member, else its line) at parameter t, rad.
double AxisDirectionAt(const CBaseEle& member, double t);
/// Plates of the main model, or of the waterproof-slab model when bFsb is set (empty without a model).
const CFeaPlateArray& StripPlateList(const StripModels& in, int bFsb);
/// Plate of the list with the largest own steel area of the face (0 X top, 1 X bottom, 2 Y top, 3 Y bottom)
/// at the angle, designed on the combination lists; the first of equal plates; null for an empty list or
/// without plate results.
CFeaPlate* FindGoverningPlateOf(const StripModels& in, const CCombKindLists& combs, const CIntArray& plates, int bFsb,
                                double angle, int face);
/// Plate moments at the angle (0 without plate results), kN·m per m.
void StripPlateMoments(const StripModels& in, const CFeaPlate& plate, int comb, int kind, double angle, double& along,
                       double& across);

/// The plates a strip designs: its model (0 main, 1 waterproof slab) and its plate lists.
struct StripPlateLists {
  bool present = false;  ///< false for an empty slot of the strip array
  int model = 0;
  std::vector<const CIntArray*> lists;
};
/// Wave of each strip, 0 first: one after the last earlier strip sharing a plate of its model with it, so
/// that the strips of a wave share no plate and every plate meets its strips in their order. -1 for an
/// empty slot; an empty result when a plate index is outside its model's count.
std::vector<int> SharedPlateWaves(const std::vector<StripPlateLists>& strips, INT_PTR mainPlates, INT_PTR fsbPlates);

/// Drops, scanning from the last, plates of pile caps and isolated footings, plates under a column pier and
/// plates of another raft or sub-region.
void RemoveForeignPlatesOf(const StripModels& in, CIntArray& plates, int bFsb, int mainRaft, int subRaft);
/// 1 when a plate of the list has a civil-defence grade (h4Only: grade 1 H4 or 2 H4B); the list scanned in order.
int HasRfGradeOf(const StripModels& in, const CIntArray& plates, int bFsb, int h4Only);
/// 1 when any of the four ratios of sections 0 and 1 exceeds 0.04 (strictly).
int IsOverReinforcedOf(CSlabSect* const* sect);

/// Value of key in an int-keyed value map: 1 and the value when present, else 0 with value untouched.
template <class MAP, class VALUE>
int LookupIntHashMap(const MAP& map, int key, VALUE& value) {
  return map.Lookup(key, value) ? 1 : 0;
}
