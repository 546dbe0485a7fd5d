#pragma once
// The preview of a definition list or tree: one member preview per definition kind, set up on a
// canvas for the definition shown (extents by kind, twice as wide as the member, widened to the
// canvas aspect, anchored by kind) and drawn on the canvas's repaint request.
#include <memory>

class V_Cls_CanvasStatic;
class V_Cls_Draw_Ent;
class V_ClsData_Def_Base;

class DefinitionKindPreview {
 public:
  DefinitionKindPreview();
  ~DefinitionKindPreview();
  DefinitionKindPreview(const DefinitionKindPreview&) = delete;
  DefinitionKindPreview& operator=(const DefinitionKindPreview&) = delete;

  /// Kinds with a preview: 8, 16, 32, 128, 1024, 4096, 8192, 0x20000.
  static bool HasPreview(int memberKind);
  /// The canvas's view buttons: on for isolated footings, pile caps and column piers.
  static bool ViewSwitcherOf(int memberKind);
  /// Preview extents (mm) of a definition of the kind, ±500 without one.
  static void GetExtents(int memberKind, const V_ClsData_Def_Base* def, double& xmin, double& ymin, double& xmax,
                         double& ymax);
  /// Anchor of the member in a model window of width × height (mm) in the view.
  static void GetAnchor(int memberKind, int view, double width, double height, double& x, double& y, double& z);

  /// Sets the canvas up for def (null: the default extents, nothing drawn): twice the extents,
  /// widened to the canvas aspect, black, the view buttons by switcher, the kind's preview in the
  /// view (turned −π/3 and 0.2 in view 1 only), annotation unit 100, the anchor; then the repaint.
  /// Nothing for a kind without a preview.
  void Refresh(V_Cls_CanvasStatic& canvas, int memberKind, const V_ClsData_Def_Base* def, int view, bool switcher);
  /// Draws def with the kind's preview (a footing at plan angle 0); false when nothing was drawn.
  bool Draw(int memberKind, V_ClsData_Def_Base* def);
  /// The preview of the kind last refreshed; null before the first refresh and after Clear.
  V_Cls_Draw_Ent* Current() const { return m_pCurrent; }
  void Clear() { m_pCurrent = nullptr; }

 private:
  struct Previews;
  V_Cls_Draw_Ent* PreviewOf(int memberKind) const;
  std::unique_ptr<Previews> m_previews;
  V_Cls_Draw_Ent* m_pCurrent = nullptr;
};
