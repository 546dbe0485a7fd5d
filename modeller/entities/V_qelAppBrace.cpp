/*
 * Saves, looks up and draws a brace from its record: the id in the record leads to a column
 * section definition, which gives both the drawn solid and the plan rectangle.
 */
#include "entities/V_qelAppBrace.h"

#include "entities/FoundationEntities.h"
#include "data/V_ClsData_Def_Column.h"
#include "entities/V_qelAppColumn.h"

void V_qelAppBrace::Serialize(w3nSerializeFilter* f) {
  v_AppEntityBase::Serialize(f);
  rec.Serialize(f);
}

V_ClsData_Def_Base* V_qelAppBrace::GetDef() const { return LookUpDefinition(rec.idDef); }

void V_qelAppBrace::ReDraw() {
  const w3nPoint3d p1{rec.pt.x, rec.pt.y, rec.pt.z};
  const w3nPoint3d p2{p1.x + 1000.0 * rec.dir.x, p1.y + 1000.0 * rec.dir.y, p1.z + 1000.0 * rec.dir.z};
  const auto* def = dynamic_cast<const V_ClsData_Def_Column*>(GetDef());
  if (def == nullptr) return;
  const int k = def->k;
  if (k == 3 || k == 8 || k == 12 || k == 104 || k == 105) {
    AppendCylinder(p1, p2, def->b / 2.0, 1, 0, 0, GetLayerId());
    // For these round kinds h serves as an inner diameter: b = 600 and h = 560 give cylinders of
    // radius 300 and 280. Kinds 3 and 105 get the outer one only.
    if (k != 3 && k != 105 && def->h > 0) AppendCylinder(p1, p2, def->h / 2.0, 1, 0, 0, GetLayerId());
    return;
  }
  SweepSection(*this, *def, rec.ang, p1, p2);
}

void V_qelAppBrace::GetSectionOutline(std::array<w3nPoint3d, 4>& out) const {
  double x = rec.pt.x, y = rec.pt.y;
  OffsetPointPolar(rec.ex, rec.ey, rec.ang, x, y);
  out = SectionRectangle(dynamic_cast<const V_ClsData_Def_Column*>(GetDef()), x, y, rec.pt.z, rec.ang);
}
