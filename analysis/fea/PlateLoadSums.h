#pragma once
// Surface loads of the FEA plates of the current model per load case and per combination, for a list of
// plates or inside a plan polygon (kN; areas mm²).
class gePolygon2d;
class CFeaPlate;

/// Load bits of the plate surface load of a case type (0 when the type selects nothing).
int PlateBitsOfCase(int type);
/// Plate load inside the polygon; with scale, the mean load per area times the polygon's area.
void CalcuPolyPlateLoad(const gePolygon2d& poly, int bits, double& value, int scale);
/// Scaled surface load of the listed plates for one case (polyArea mm²).
void CalcuCasePlateLoad(const CFeaPlate* const* plates, int count, double polyArea, int caseIndex, double& value);
/// Coefficient-weighted CalcuCasePlateLoad, added to value.
void CalcuCombValue(const CFeaPlate* const* plates, int count, double polyArea, int comb, double& value);
void CalcuPolySelfWeightComb(const gePolygon2d& poly, int comb, double& value);
void CalcuPolySoilWeightComb(const gePolygon2d& poly, int comb, double& value);
void CalcuPolyPlateLoadComb(const gePolygon2d& poly, int comb, double& value);
void CalcuPolyWaterLoadComb(const gePolygon2d& poly, int comb, double& value);
void CalcuPolyRenfangLoadComb(const gePolygon2d& poly, int comb, double& value);
