// The narrow code page of this platform is UTF-8: the wide-character conversions of the C
// library follow LC_CTYPE, so it is set once when the layer loads. Numbers keep the "C" form.
#include <clocale>

namespace {
struct Utf8Ctype {
  Utf8Ctype() {
    if (!std::setlocale(LC_CTYPE, "C.UTF-8")) std::setlocale(LC_CTYPE, "C.utf8");
  }
} g_utf8Ctype;
}  // namespace
