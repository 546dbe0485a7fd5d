#pragma once
// Material strengths by grade and the code factors that depend on a grade, a thickness or a load
// combination. Strengths in N/mm². Rebar grade index 1 to 14 (HPB235 … G75); any other value counts
// as 1. Concrete grade: the strength class under the Chinese codes (30 for C30).
// Functions defined in higher layers (scripts/layer-check --halves):
//   GetRebarDesignFy: model/MaterialStrengthParams.cpp
//   GetRebarFy_GB: model/MaterialStrengthParams.cpp
//   GetRebarFyk: model/MaterialStrengthParams.cpp
//   GetStrengthAdjustFactor: model/MaterialStrengthParams.cpp

struct CCombKindLists;
class CCalPara;

/// fy and fy' of a rebar grade index from the strength rows of para ("SteelStrength" for indexes 1
/// to 8, "SteelStrength_k" for 9 to 14; without para the library's and the default values); extraA
/// and extraB receive the member-design library's second and third outputs for the grade's code.
/// Any pointer may be null.
void GetRebarFy_GB(const CCalPara* para, const int* grade, float* extraA, float* fy, float* fyc, float* extraB);
/// fy of GetRebarFy_GB.
float GetRebarDesignFy(const CCalPara* para, int grade);
/// Characteristic tensile and compressive strengths ("SteelStrength_k" of para, the defaults without
/// it); returns the second.
float GetRebarFyk(const CCalPara* para, int grade, float* fyk, float* fykc);
/// Design strength of the grade's code in the member-design library (default of "SteelStrength").
float GetDefaultRebarFy(int grade);
/// Default characteristic yield strength fyk of the grade into both outputs.
void GetDefaultRebarFyk(int grade, float* fyk, float* fykc);

/// Design compressive strength fc of a concrete grade (GB 50010-2010 Table 4.1.4-1).
float GetConcreteFc(int grade);
/// Design tensile strength ft of a concrete grade (GB 50010-2010 Table 4.1.4-2).
float GetConcreteFt(int grade);

/// Concrete strength factor βc (GB 50010-2010 6.3.1): 1.0 up to C50, 0.8 from C80, linear between.
double CalcuBetaC_GB50010(int grade);
/// Section height factor βhp of punching (GB 50010-2010 6.5.1): 1.0 up to 800 mm, 0.9 from 2000 mm.
double CalcuBetaHp_GB50010(double h);

/// Factor by which a resistance is multiplied under a load combination: 1/γRE under seismic
/// combinations (GB 50011-2010 5.4.2; action kind 0 → 1/0.75, 1 and 2 → 1/0.85), the dynamic
/// strength factor under civil-defence combinations (GB 50038-2005 4.2.3; bySteel: grade is a rebar
/// grade index, else a concrete grade; action kind 1 takes 0.8 of the concrete factor), else 1.
/// With fsb set only the waterproof-slab model's civil-defence combinations count. The kinds are those of
/// the lists given.
double GetStrengthAdjustFactor(const CCombKindLists& combs, int comb, int actionKind, int bySteel, int grade, int fsb);
/// Dynamic strength factor of rebar under civil-defence combinations by grade index (GB 50038-2005
/// Table 4.2.3): 1.5 (1, 2), 1.35 (3), 1.1 (5), 1.07 (7, 8), else 1.2.
double GetCivilDefenceSteelFactor(int grade);
