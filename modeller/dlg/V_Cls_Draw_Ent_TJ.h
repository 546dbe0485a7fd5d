#pragma once
// Cross-section of a strip-footing definition: the body of its material kind, the brick or rubble
// steps, the wall standing on it and the bars of the reinforced kinds. x across the footing, y up;
// the anchor is the middle of the footing's bottom. No dimensions.
#include "data/StepOutlines.h"
#include "dlg/V_Cls_Draw.h"

#include <memory>

class V_ClsData_Def_TJ;

class V_Cls_Draw_Ent_TJ : public V_Cls_Draw_Ent {
 public:
  V_Cls_Draw_Ent_TJ();
  ~V_Cls_Draw_Ent_TJ();

  /// Draws the section. Raises the step sizes b1 and h1 to at least 60 and, for kinds 0, 1, 2 and
  /// 5, writes the total height HAll of the drawn steps back into the definition (the definition
  /// dialog's working copy).
  void Draw(V_ClsData_Def_TJ& def);
  /// Draws a stored definition as Draw does, on a copy kept here: the definition stays as it was
  /// answered (the definition list and the placement's preview).
  void DrawStored(const V_ClsData_Def_TJ& def);

  /// Brick steps from the bottom edges at baseTop up to the wall faces; returns the top's y.
  double BuildBrickOutline(double wallLeft, double wallRight, double bottomLeft, double bottomRight, double baseTop,
                           const V_ClsData_Def_TJ& def, StepProfile& left, StepProfile& right) const;
  /// Rubble steps of the given width and height, reaching at least top; returns the top's y.
  double BuildRubbleOutline(double wallLeft, double wallRight, double bottomLeft, double bottomRight, double baseTop,
                            double stepWidth, double stepHeight, double top, StepProfile& left,
                            StepProfile& right) const;
  /// The left outline followed by the right one reversed.
  void JoinOutlines(const V_ClsData_Def_TJ& def, const StepProfile& left, const StepProfile& right,
                    StepProfile& out) const;
  /// Width of the first brick step-out beside a wall of the width (the definition's foot width).
  double FirstBrickSetBack(int wallWidth) const;
  /// Two vertical faces wallWidth apart about wallCentre, 1100 up from base, with the cut line.
  void DrawWall(double wallWidth, double wallCentre, double base);
  /// A bar in section: a 1-unit line drawn with the current (wide) pen.
  void DrawBarDot(const zorPoint3D& point);

  V_ClsData_Def_TJ* m_pDef = nullptr;
  std::unique_ptr<V_ClsData_Def_TJ> m_stored;  // DrawStored's copy
  COLORREF m_clrBody = RGB(255, 255, 0);
  COLORREF m_clrWall = RGB(255, 0, 255);
  COLORREF m_clrConcrete = RGB(0, 255, 255);
  COLORREF m_clrRebar = RGB(255, 0, 0);
};
