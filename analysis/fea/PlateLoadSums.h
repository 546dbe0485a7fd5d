#pragma once
// Surface loads of the FEA plates of a model per load case and per combination, for a list of plates or
// inside a plan polygon (kN; areas mm²). The forms without a model read the current model (0 without one).
// Functions defined in higher layers (scripts/layer-check --halves):
//   CalcuCasePlateLoad: shell/CurrentModelForms.cpp
//   CalcuCombValue: shell/CurrentModelForms.cpp
//   CalcuPolyPlateLoad: shell/CurrentModelForms.cpp
//   CalcuPolyPlateLoadComb: shell/CurrentModelForms.cpp
//   CalcuPolyRenfangLoadComb: shell/CurrentModelForms.cpp
//   CalcuPolySelfWeightComb: shell/CurrentModelForms.cpp
//   CalcuPolySoilWeightComb: shell/CurrentModelForms.cpp
//   CalcuPolyWaterLoadComb: shell/CurrentModelForms.cpp
class gePolygon2d;
class CBaseModel;
class CFeaPlate;

/// Load bits of the plate surface load of a case type (0 when the type selects nothing).
int PlateBitsOfCase(int type);
/// Plate load inside the polygon; with scale, the mean load per area times the polygon's area.
void CalcuPolyPlateLoad(const CBaseModel& model, const gePolygon2d& poly, int bits, double& value, int scale);
void CalcuPolyPlateLoad(const gePolygon2d& poly, int bits, double& value, int scale);
/// Scaled surface load of the listed plates for one case (polyArea mm²).
void CalcuCasePlateLoad(const CBaseModel& model, const CFeaPlate* const* plates, int count, double polyArea,
                        int caseIndex, double& value);
void CalcuCasePlateLoad(const CFeaPlate* const* plates, int count, double polyArea, int caseIndex, double& value);
/// Coefficient-weighted CalcuCasePlateLoad, added to value.
void CalcuCombValue(const CBaseModel& model, const CFeaPlate* const* plates, int count, double polyArea, int comb,
                    double& value);
void CalcuCombValue(const CFeaPlate* const* plates, int count, double polyArea, int comb, double& value);
void CalcuPolySelfWeightComb(const CBaseModel& model, const gePolygon2d& poly, int comb, double& value);
void CalcuPolySoilWeightComb(const CBaseModel& model, const gePolygon2d& poly, int comb, double& value);
void CalcuPolyPlateLoadComb(const CBaseModel& model, const gePolygon2d& poly, int comb, double& value);
void CalcuPolyWaterLoadComb(const CBaseModel& model, const gePolygon2d& poly, int comb, double& value);
void CalcuPolyRenfangLoadComb(const CBaseModel& model, const gePolygon2d& poly, int comb, double& value);
void CalcuPolySelfWeightComb(const gePolygon2d& poly, int comb, double& value);
void CalcuPolySoilWeightComb(const gePolygon2d& poly, int comb, double& value);
void CalcuPolyPlateLoadComb(const gePolygon2d& poly, int comb, double& value);
void CalcuPolyWaterLoadComb(const gePolygon2d& poly, int comb, double& value);
void CalcuPolyRenfangLoadComb(const gePolygon2d& poly, int comb, double& value);
