#pragma once
// A page docked in a bar of its own, opened and closed together with the bar.
#include "hostapi/VezaHost.h"
#include "ui/QControlBar.h"

#include <utility>

/// A floating bar of the result zone (4) titled so and closed through the handler, with a new
/// Page in it; the page takes the running command's next answer when created. 0 when that answer
/// closed the bar already; else QAdjustFloatWnd's answer.
template <class Page, class... Args>
int OpenBarWithPage(QControlBar*& barSlot, Page*& pageSlot, const wchar_t* title, QCloseHandler handler,
                    Args&&... args) {
  auto* bar = new QControlBar;
  barSlot = bar;
  bar->Create(title, QGetMainCWnd(), 0, nullptr, nullptr);
  bar->SetZonalStamp(4);
  bar->SetCloseHandler(handler);
  bar->m_nSetting1 = 0;
  bar->m_nSetting2 = 6;
  auto* page = new Page(std::forward<Args>(args)...);
  pageSlot = page;
  page->Create(Page::IDD, nullptr);
  if (barSlot != bar || pageSlot != page) return 0;
  bar->SetChildDialog(page, 0, nullptr);
  QFloatingUnmanagedWnd(bar, 5);
  return QAdjustFloatWnd(bar, 0);
}

/// Empties both slots first (destroying the bar may run its close handler again, which then finds
/// nothing to do), then destroys and deletes the page and after it the bar.
template <class Page>
void DestroyBarAndPage(QControlBar*& barSlot, Page*& pageSlot) {
  QControlBar* bar = barSlot;
  Page* page = pageSlot;
  barSlot = nullptr;
  pageSlot = nullptr;
  if (page != nullptr) {
    if (page->GetSafeHwnd() != nullptr) page->DestroyWindow();
    delete page;
  }
  if (bar != nullptr) {
    if (bar->GetSafeHwnd() != nullptr) bar->DestroyWindow();
    delete bar;
  }
}
