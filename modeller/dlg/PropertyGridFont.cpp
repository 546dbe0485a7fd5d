/*
 * Fills one LOGFONT and creates the font from it, deleting what font held before; a menu height of
 * -12 becomes -13.
 */
#include "dlg/PropertyGridFont.h"

#include "ui/CDC.h"
#include "ui/CMFCPropertyGridCtrl.h"

void CreatePropertyGridFont(CFont& font) {
  NONCLIENTMETRICSW info;
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, info.cbSize, &info, 0);
  LOGFONTW lf;
  GetRegularFont().GetLogFont(&lf);
  lf.lfItalic = info.lfMenuFont.lfItalic;
  lf.lfHeight = static_cast<LONG>(info.lfMenuFont.lfHeight * 1.1);
  lf.lfWeight = static_cast<LONG>(info.lfMenuFont.lfWeight * 1.1);
  font.DeleteObject();
  font.CreateFontIndirect(&lf);
}
