/*
 * Drives a dialog's preview through a canvas control and three member previews when the build has
 * their headers; otherwise only the bookkeeping and the message flow remain. Attach comes first,
 * since it stores the dialog and control id that later calls look up. Setup records the view and
 * hands it to the canvas and previews without repainting. Repaint then starts a round in which the
 * dialog is expected to call one of the Draw methods.
 */
#include "dlg/DefinitionPreview.h"

#include "ui/CDialog.h"
#include "ui/CWnd.h"

#if __has_include("dlg/V_Cls_CanvasStatic.h") && __has_include("dlg/V_Cls_Draw_Ent_Dais.h")
#define DEFINITION_PREVIEW_CANVAS 1
#include "dlg/V_Cls_CanvasStatic.h"
#include "dlg/V_Cls_Draw_Ent_Dais.h"
#include "dlg/V_Cls_Draw_Ent_Pile.h"
#else
#define DEFINITION_PREVIEW_CANVAS 0
#endif

struct DefinitionPreview::Impl {
  CWnd* dialog = nullptr;
  int canvasId = 0;
#if DEFINITION_PREVIEW_CANVAS
  V_Cls_CanvasStatic canvas;
  V_Cls_Draw_Ent_Pile pile;
  V_Cls_Draw_Ent_Dais cap;
  V_Cls_Draw_Ent_DJ footing;

  template <class Preview>
  void Prepare(Preview& p, int view, const zorPoint3D& base) {
    p.m_bNoDraw = 0;
    // The previews keep a raw pointer to the canvas. It stays valid because Impl lives on the heap
    // and is not copied, and because the canvas is declared before the previews and so destroyed
    // after them.
    p.m_pCanvas = &canvas;
    p.m_nViewMode = view;
    p.m_dScale = 100.0;
    p.m_ptBase = base;
  }
#endif
};

DefinitionPreview::DefinitionPreview() : m_impl(new Impl) {}
// Defined here because unique_ptr needs the complete Impl to delete it.
DefinitionPreview::~DefinitionPreview() = default;

void DefinitionPreview::Attach(CWnd* dialog, int canvasId, int cxDialogUnits, int cyDialogUnits) {
  m_impl->dialog = dialog;
  m_impl->canvasId = canvasId;
  if (CWnd* ctl = dialog ? dialog->GetDlgItem(canvasId) : nullptr) {
    CRect r;
    ctl->GetClientRect(&r);
    if (r.Width() <= 0 || r.Height() <= 0) {
      const CSize size = ui::DialogUnitsToPixels(cxDialogUnits, cyDialogUnits);
      ctl->MoveWindow(0, 0, size.cx, size.cy);
    }
  }
#if DEFINITION_PREVIEW_CANVAS
  // Subclassing happens once; a repeated Attach finds the window handle set and skips it.
  if (dialog != nullptr && m_impl->canvas.m_hWnd == nullptr) m_impl->canvas.SubclassDlgItem(canvasId, dialog);
#endif
}

void DefinitionPreview::GetClientSize(int& width, int& height) const {
  width = height = 0;
  CWnd* ctl = m_impl->dialog ? m_impl->dialog->GetDlgItem(m_impl->canvasId) : nullptr;
  if (ctl == nullptr) return;
  CRect r;
  ctl->GetClientRect(&r);
  width = r.Width();
  height = r.Height();
}

void DefinitionPreview::Setup(int originX, int originY, double width, double height, int view, bool viewSwitcher,
                              bool turn, const zorPoint3D& base) {
  // These public copies are filled with or without a canvas, so they can be read in both builds.
  m_bSetUp = true;
  m_nView = view;
  m_dWidth = width;
  m_dHeight = height;
  m_bViewSwitcher = viewSwitcher;
  m_bTurn = turn;
  m_ptBase = base;
#if DEFINITION_PREVIEW_CANVAS
  V_Cls_CanvasStatic& c = m_impl->canvas;
  c.SetView(CPoint(originX, originY), width, height);
  c.SetBackColor(0);
  c.m_bViewSwitcher = viewSwitcher;
  c.m_b3DMode = turn ? 1 : 0;
  c.m_dAngleA = turn ? kPreviewAngleA : 0.0;
  c.m_dAngleB = turn ? kPreviewAngleB : 0.0;
  m_impl->Prepare(m_impl->pile, view, base);
  m_impl->Prepare(m_impl->cap, view, base);
  m_impl->Prepare(m_impl->footing, view, base);
#else
  (void)originX, (void)originY;
#endif
}

void DefinitionPreview::Repaint() {
#if DEFINITION_PREVIEW_CANVAS
  m_impl->canvas.DrawBackground();
#else
  // Without a canvas nothing else sends the draw request, so it goes straight to the dialog.
  // SendMessage returns after the handler has run, so m_nDraws is current afterwards.
  if (m_bSetUp && m_impl->dialog != nullptr && m_impl->dialog->m_hWnd != nullptr)
    m_impl->dialog->SendMessage(kCanvasDrawMessage, static_cast<WPARAM>(m_impl->canvasId), 0);
#endif
}

void DefinitionPreview::DrawPile(const V_ClsData_Def_Pile& def) {
  ++m_nDraws;
#if DEFINITION_PREVIEW_CANVAS
  m_impl->pile.Draw(def);
#else
  (void)def;
#endif
}

void DefinitionPreview::DrawCap(const V_ClsData_Def_Dais& def) {
  ++m_nDraws;
#if DEFINITION_PREVIEW_CANVAS
  m_impl->cap.Draw(def);
#else
  (void)def;
#endif
}

void DefinitionPreview::DrawFooting(const V_ClsData_Def_DJ& def) {
  ++m_nDraws;
#if DEFINITION_PREVIEW_CANVAS
  m_impl->footing.Draw(def, 0.0);
#else
  (void)def;
#endif
}
