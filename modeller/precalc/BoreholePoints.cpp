/*
 * Reads borehole plan positions from a text file and hands them to the drawing service. The header
 * line gives the borehole count, a number of lines to skip and a block length, and these steer the
 * rest of the reading. Each borehole is then one position line followed by a block that is
 * skipped. The file is read strictly forwards, so a wrong skip would shift all later positions.
 */
#include "precalc/BoreholePoints.h"

#include "classlib/CFile.h"
#include "entities/EntityServices.h"

#include <cmath>
#include <cwchar>
#include <string>

namespace {

constexpr int kMaxBoreholes = 100000;

// The fields of a line: separated by commas, blanks or tabs; runs of blanks make one separator.
std::vector<std::wstring> Fields(const CString& line) {
  std::vector<std::wstring> fields;
  std::wstring field;
  bool pending = false, comma = false;
  for (const wchar_t c : std::wstring(line.GetString())) {
    if (c == L',' || c == L' ' || c == L'\t' || c == L'\r') {
      // A comma straight after a comma stores an empty field, so "1,,3" keeps 3 at index 2.
      if (pending || (c == L',' && comma)) fields.push_back(field);
      field.clear();
      pending = false;
      comma = c == L',';
      continue;
    }
    field += c;
    pending = true;
    comma = false;
  }
  if (pending) fields.push_back(field);
  return fields;
}

// Missing or unreadable fields give 0.
int IntField(const std::vector<std::wstring>& f, std::size_t i) {
  return i < f.size() ? static_cast<int>(std::wcstol(f[i].c_str(), nullptr, 10)) : 0;
}

double RealField(const std::vector<std::wstring>& f, std::size_t i) {
  if (i >= f.size()) return 0.0;
  const double v = std::wcstod(f[i].c_str(), nullptr);
  // wcstod also accepts texts such as "inf" and "nan", which must not become coordinates.
  return std::isfinite(v) ? v : 0.0;
}

// A zero or negative n reads nothing, and the end of the file stops the loop early.
void SkipLines(CStdioFile& file, long long n) {
  CString line;
  for (long long i = 0; i < n; ++i)
    if (!file.ReadString(line)) return;
}

}  // namespace

// If the file can't be opened, has no header or states too large a count, points stays as the
// caller passed it.
void ReadBoreholePositions(const CString& path, std::vector<std::pair<double, double>>& points) {
  CStdioFile file;
  if (path.IsEmpty() || !file.Open(path.GetString(), CFile::modeRead | CFile::typeText)) return;
  CString line;
  int count = 0, block = 0;
  if (file.ReadString(line)) {
    const std::vector<std::wstring> head = Fields(line);
    count = IntField(head, 0);
    const int skipped = IntField(head, 1);
    block = IntField(head, 2);
    // A count no geological file holds is damage: nothing is read.
    if (count > kMaxBoreholes) {
      file.Close();
      return;
    }
    // A negative count reads as none; the counts only decide how far the reading goes.
    points.assign(static_cast<std::size_t>(count > 0 ? count : 0), {0.0, 0.0});
    SkipLines(file, skipped);
  }
  const long long blockLines = block > 0 ? block : 0;
  // Rounds blockLines / 16 up: 17 gives 2 lines, 0 gives none.
  SkipLines(file, (blockLines + 15) / 16);
  for (int i = 0; i < count; ++i) {
    // Past the end of the file the remaining boreholes keep their place in the list at (0, 0).
    if (!file.ReadString(line)) continue;
    const std::vector<std::wstring> f = Fields(line);
    points[static_cast<std::size_t>(i)] = {RealField(f, 1), RealField(f, 2)};
    SkipLines(file, blockLines);
  }
  if (file.ReadString(line) && line.Find(L"Fs,Fp") >= 0) SkipLines(file, blockLines);
  file.Close();
}

void ShowBoreholePoints() {
  CString path;
  GetBoreholeFilePath(path);
  if (path.IsEmpty()) return;
  std::vector<std::pair<double, double>> points;
  ReadBoreholePositions(path, points);
  DrawBoreholePoints(points);
}
