// qelOfficeReport XML DOCX [DATAFOLDER] [EXTRA] [-directly]: the book XML as a .docx (namesake: host/main.cpp).
#include <cstdio>
#include <string>

#include "officereport/OfficeReport.h"
#include "winapi/PathMap.h"
#include "winapi/TextCodec.h"

namespace {

// Paths come in Windows form from the plug-in; native paths are taken as they are.
std::string Native(const char* arg) {
  const std::string s = arg;
  return s.size() > 1 && s[1] == ':' ? ToNativePath(Utf8ToWide(s)) : s;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: qelOfficeReport XML DOCX [DATAFOLDER] [EXTRA] [-directly]\n");
    return 2;
  }
  std::string error;
  if (!ConvertCalcBook(Native(argv[1]), Native(argv[2]), error)) {
    std::fprintf(stderr, "qelOfficeReport: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
