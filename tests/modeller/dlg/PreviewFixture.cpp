/*
 * Routes the canvas's draw message to the callback a test has set.
 */
#include "PreviewFixture.h"

namespace preview_fixture {

LRESULT Owner::OnDraw(WPARAM, LPARAM) {
  if (draw) draw();
  return 1;
}

BEGIN_MESSAGE_MAP(Owner, CWnd)
  ON_MESSAGE(WM_CANVAS_DRAW, &Owner::OnDraw)
END_MESSAGE_MAP()

}  // namespace preview_fixture
