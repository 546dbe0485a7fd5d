#pragma once
// A check sheet's command run as a user would in this process: the plan entity it picks, the command-line lines
// it writes, and the numbers of the sheet's tables.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

#include "common/ReportText.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxLayer.h"
#include "graphics/huxXData.h"
#include "winapi/Headless.h"

namespace command_sheets {

/// The numbers of a line, left to right: each starts at a digit or a minus sign.
inline std::vector<double> LineNumbers(const std::string& line) {
  std::vector<double> v;
  const char* p = line.c_str();
  while (*p != '\0') {
    char* end = nullptr;
    const double x = std::strtod(p, &end);
    if (end != p && (std::isdigit(static_cast<unsigned char>(*p)) || *p == '-')) {
      v.push_back(x);
      p = end;
    } else {
      ++p;
    }
  }
  return v;
}

/// The numbers of the rows under the first line starting with head, up to the first empty line.
inline std::vector<std::vector<double>> RowsUnder(const std::vector<std::string>& sheet, const std::string& head) {
  std::vector<std::vector<double>> rows;
  auto it = std::find_if(sheet.begin(), sheet.end(), [&](const std::string& l) { return l.rfind(head, 0) == 0; });
  if (it == sheet.end()) return rows;
  for (++it; it != sheet.end() && !it->empty(); ++it) rows.push_back(LineNumbers(*it));
  return rows;
}

/// The command-line lines of the headless log while the object lives.
struct LogLines {
  LogLines() {
    headless::SetLogSink([this](const std::wstring& l) { lines.push_back(ReportText(l.c_str())); });
  }
  ~LogLines() { headless::SetLogSink({}); }
  LogLines(const LogLines&) = delete;
  LogLines& operator=(const LogLines&) = delete;
  bool Has(const std::string& text) const {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
  }
  std::vector<std::string> lines;
};

/// An entity of the plan drawing on a layer, carrying one data set; its id, for a pick.
inline std::uint64_t TaggedEntity(const wchar_t* layerName, const wchar_t* set, std::initializer_list<int> items) {
  huxLayer layer;
  layer.SetName(layerName);
  std::uint64_t layerId = 0, id = 0;
  GraphicFunc::SetLayer(layer, 1, &layerId);
  GraphicFunc::SetCurrentLayer(layerId);
  GraphicFunc::AddCircle2d(0.0, 0.0, 100.0, &id);
  huxXDataArray data;
  for (int i : items) data.Add(huxXData(i));
  GraphicFunc::SetXDatasetAt(id, set, data);
  return id;
}

}  // namespace command_sheets
