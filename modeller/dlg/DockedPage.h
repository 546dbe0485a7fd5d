#pragma once
// A page docked in a bar of its own, closed together with the bar.
#include "ui/QControlBar.h"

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
