/*
 * Runs the input dialogues of the ready-made drawing commands and hands the results to virtual
 * methods of the subclass. Each Do() asks w3nInterfaceMgr for points or a selection and goes on
 * while the answer is W3N_RT_NORMAL; other answers end the input, apart from the undo word of
 * connected lines. Nothing is stored in the database here: the point and line callbacks get the
 * geometry with the id ERR.
 */
#include "w3n/w3nBasicCmds.h"

#include "hostapi/VezaHost.h"
#include "w3n/w3nInterfaceMgr.h"

namespace {

// The prompt in the session's language.
const wchar_t* PromptText(const wchar_t* zh, const wchar_t* en) { return QGetLanguageCode() == 1 ? en : zh; }

// One point of the prompt: W3N_RT_NORMAL with the point, else the bits (word or cancel).
int NextPoint(const wchar_t* prompt, w3nPoint3d& p) {
  return w3nInterfaceMgr::GetSCPoint(p.x, p.y, nullptr, prompt, 0);
}

// Looks at the last word only and compares it exactly, letter case included.
bool Typed(const wchar_t* word) {
  const auto& words = w3nInterfaceMgr::GetReturnWords();
  return !words.empty() && words.back() == word;
}

}  // namespace

// Starts from the identity, so with dx 100 and dy 50 the point (10, 20, 0) becomes (110, 70, 0).
w3nMatrix3d w3nMatrix3d::Translate(double dx, double dy, double dz) {
  w3nMatrix3d t;
  t.m[3][0] = dx;
  t.m[3][1] = dy;
  t.m[3][2] = dz;
  return t;
}

void w3nCopyCmd::Do() {
  std::vector<w3nUniqueID> selection;
  const int picked = w3nInterfaceMgr::PickSCObject(selection, nullptr, PromptText(L"选择对象", L"Select objects"), 0);
  if (picked != W3N_RT_NORMAL) {
    m_result = picked == W3N_RT_NONE ? -2 : -1;
    return;
  }
  OnSelectionDone();
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  // The second prompt is skipped when the first gives no point. A typed word counts like a cancel
  // here and gives -3 too.
  if (w3nInterfaceMgr::GetSCPoint(x0, y0, nullptr, PromptText(L"指定基点", L"Base point"), 0) != W3N_RT_NORMAL ||
      w3nInterfaceMgr::GetSCPoint(x1, y1, nullptr, PromptText(L"指定第二个点", L"Second point"), 0) != W3N_RT_NORMAL) {
    m_result = -3;
    return;
  }
  TransformSelection(selection, w3nMatrix3d::Translate(x1 - x0, y1 - y0, 0.0));
  w3nInterfaceMgr::Regen();
  m_result = 0;
}

void w3nPointCmd::Do() {
  w3nPoint3d p;
  while (NextPoint(PromptText(L"指定点", L"Point"), p) == W3N_RT_NORMAL) {
    AddObjectToDataBase();
    OnPointAdded(w3nDbPoint(p), w3nUniqueID::ERR);
  }
}

void w3nSegLineCmd::Do() {
  w3nPoint3d a, b;
  // A first point whose second one does not come is dropped without a callback.
  while (NextPoint(PromptText(L"指定第一点", L"First point"), a) == W3N_RT_NORMAL &&
         NextPoint(PromptText(L"指定第二点", L"Second point"), b) == W3N_RT_NORMAL) {
    w3nDbLine line;
    line.SetStartVertex(a);
    line.SetEndVertex(b);
    OnLineAdded(line, w3nUniqueID::ERR);
  }
}

void w3nLineCmd::Do() {
  // points holds one entry more than lines: after A, B, C there are three points and two lines.
  // Taking the last line back drops C, so the next line starts at B again.
  std::vector<w3nPoint3d> points(1);
  if (NextPoint(PromptText(L"指定第一点", L"First point"), points[0]) != W3N_RT_NORMAL) return;
  std::vector<w3nDbLine> lines;
  for (;;) {
    w3nPoint3d next;
    const int rc = NextPoint(PromptText(L"指定下一点或 [放弃(U)]", L"Next point or [Undo(U)]"), next);
    if (rc == W3N_RT_KEYWORD && Typed(L"u")) {
      if (lines.empty()) continue;
      // The callback comes before pop_back because it is given a reference to that element.
      OnLineUndone(lines.back());
      lines.pop_back();
      points.pop_back();
      continue;
    }
    if (rc != W3N_RT_NORMAL) return;
    w3nDbLine line;
    line.SetStartVertex(points.back());
    line.SetEndVertex(next);
    points.push_back(next);
    lines.push_back(line);
    OnLineAdded(line, w3nUniqueID::ERR);
  }
}

void w3n2dPolyLineCmd::Do() {
  w3nDb2dPolyLine polyline;
  for (;;) {
    w3nPoint3d p;
    const int rc = NextPoint(PromptText(L"指定下一点或 [闭合(C)]", L"Next point or [Close(C)]"), p);
    if (rc == W3N_RT_NORMAL) {
      polyline.AppendVertex(p);
      continue;
    }
    // A word typed after fewer than two points ends the command without a polyline, as a cancel
    // does.
    if (rc != W3N_RT_KEYWORD || polyline.GetVertices().size() < 2) return;
    polyline.SetClosed(Typed(L"c"));
    AddObjectToDataBase();
    OnPolylineAdded(polyline, w3nUniqueID::ERR);
    return;
  }
}
