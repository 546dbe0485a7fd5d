#include "w3n/w3nInterfaceMgr.h"
#include "framework/CommandFunc.h"
#include "graphics/DrawingDatabase.h"
#include "graphics/DrawingExport.h"
#include "graphics/GraphicFunc.h"
#include "winapi/Headless.h"

#include <algorithm>
#include <cwctype>
#include <string>

namespace {

// name equals the lower-case word, letter case ignored.
bool IsWord(const wchar_t* name, const std::wstring& word) {
  if (name == nullptr) return false;
  const std::wstring n = name;
  return n.size() == word.size() &&
         std::equal(n.begin(), n.end(), word.begin(), [](wchar_t a, wchar_t b) { return static_cast<wchar_t>(std::towlower(static_cast<wint_t>(a))) == b; });
}

// The layer command: one line per layer of the view.
void ListLayers() {
  const drawing::Database& d = drawing::Current();
  headless::Log(L"[layer] " + std::to_wstring(d.layers.size()) + L" layers");
  for (const drawing::Layer& l : d.layers)
    headless::Log(L"[layer] " + l.rec.GetName() + (l.rec.IsOn() ? L" on" : L" off") +
                  (l.rec.IsLocked() ? L" locked" : L"") + (l.id == d.currentLayer ? L" current" : L""));
}

std::wstring& CurrentTextStyle() {
  static std::wstring name;
  return name;
}

}  // namespace

void w3nInterfaceMgr::AddTextStyle(const huxTextStyle& style) { GraphicFunc::AddTextStyle(style, 0, nullptr); }

int w3nInterfaceMgr::SetCurrentTextStyle(const wchar_t* name) {
  for (const drawing::TextStyle& s : drawing::Current().textStyles)
    if (name != nullptr && s.rec.GetName() == name) {
      CurrentTextStyle() = name;
      return 0;
    }
  return 1;
}

const std::wstring& w3nInterfaceMgr::GetCurrentTextStyle() { return CurrentTextStyle(); }

void w3nInterfaceMgr::GetBasicCmdNameArray(std::vector<std::wstring>& names) { names = {L"TopView", L"layer"}; }

int w3nInterfaceMgr::RunCmdFromName(const wchar_t* name) {
  if (IsWord(name, L"topview")) {
    Regen();
    return 0;
  }
  if (IsWord(name, L"layer")) {
    ListLayers();
    return 0;
  }
  return CommandFunc::RunCommand(name, 0, 0);
}

int w3nInterfaceMgr::RunCmdFromName(const wchar_t* name, WPARAM wParam, LPARAM lParam) {
  return CommandFunc::RunCommand(name, wParam, lParam);
}

namespace {
unsigned g_viewBackground = 0;
int g_layerTableChanges = 0;
int g_lastLayerTableChange = 0;
}  // namespace

void w3nDbLayerTable::Change(int code) {
  ++g_layerTableChanges;
  g_lastLayerTableChange = code;
}

int w3nDbLayerTable::GetChangeCount() { return g_layerTableChanges; }

int w3nDbLayerTable::GetLastChange() { return g_lastLayerTableChange; }

unsigned w3nInterfaceMgr::GetBkColor() { return g_viewBackground; }

void w3nInterfaceMgr::SetBkColor(int, int red, int green, int blue) {
  g_viewBackground = (red & 0xFF) | (green & 0xFF) << 8 | (blue & 0xFF) << 16;
}

int w3nInterfaceMgr::exportCurToEmfFile(const wchar_t* path) {
  if (!path || !*path) return 1;
  std::wstring p = path;
  std::size_t dot = p.find_last_of(L".\\/");
  if (dot != std::wstring::npos && p[dot] == L'.') p.resize(dot);
  // No metafiles here: the view goes beside the name as SVG and as PNG.
  int rc = 0;
  for (const wchar_t* ext : {L".svg", L".png"}) {
    const std::wstring file = p + ext;
    const bool ok = ext[1] == L's' ? ExportCurrentDrawingSvg(file) : ExportCurrentDrawingPng(file);
    if (ok) {
      headless::Log(L"[picture] " + file);
    } else {
      headless::Log(L"[picture] " + file + L" not written: " + LastExportError());
      rc = 1;
    }
  }
  return rc;
}
