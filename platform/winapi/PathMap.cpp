#include "winapi/PathMap.h"
#include "winapi/TextCodec.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cwctype>
#include <vector>

namespace {

bool Exists(const std::string& p) {
  struct stat st;
  return ::lstat(p.empty() ? "." : p.c_str(), &st) == 0;
}

std::wstring Folded(std::string_view utf8) {
  std::wstring w = Utf8ToWide(utf8);
  for (auto& c : w) c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
  return w;
}

// The entry of `dir` whose name equals `name` without regard to case; "" when none.
// Several matches (possible on a case-sensitive file system): the first in byte order.
std::string MatchInFolder(const std::string& dir, const std::string& name) {
  DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
  if (!d) return {};
  const std::wstring want = Folded(name);
  std::vector<std::string> hits;
  while (dirent* e = ::readdir(d)) {
    std::string n = e->d_name;
    if (n == "." || n == "..") continue;
    if (Folded(n) == want) hits.push_back(std::move(n));
  }
  ::closedir(d);
  if (hits.empty()) return {};
  std::sort(hits.begin(), hits.end());
  return hits.front();
}

std::string Resolve(std::string p) {
  std::replace(p.begin(), p.end(), '\\', '/');
  bool absolute = false;
  if (p.size() >= 2 && p[1] == ':' && std::isalpha(static_cast<unsigned char>(p[0]))) {
    if (p[0] == 'Z' || p[0] == 'z') {
      p = p.substr(2);
      if (p.empty() || p[0] != '/') p.insert(p.begin(), '/');
    }
    // Other drive letters do not exist here; the path is kept and will not be found.
  }
  if (!p.empty() && p[0] == '/') absolute = true;
  if (p.empty() || Exists(p)) return p;

  // Walk the components, replacing each missing one by its case-insensitive match.
  std::string out = absolute ? "/" : "";
  std::size_t i = absolute ? 1 : 0;
  bool matching = true;
  while (i <= p.size()) {
    std::size_t j = p.find('/', i);
    if (j == std::string::npos) j = p.size();
    std::string comp = p.substr(i, j - i);
    const bool trailingSlash = (j < p.size());
    if (!comp.empty()) {
      std::string candidate = out + comp;
      if (matching && !Exists(candidate) && comp != "." && comp != "..") {
        std::string dir = out.empty() ? "" : out;
        std::string hit = MatchInFolder(dir, comp);
        if (!hit.empty()) candidate = out + hit;
        else matching = false;  // the rest does not exist: keep it as written
      }
      out = candidate;
      if (trailingSlash) out += '/';
    } else if (trailingSlash && !out.empty() && out.back() != '/') {
      out += '/';
    }
    i = j + 1;
  }
  return out;
}

}  // namespace

std::string ToNativePath(const std::wstring& winPath) { return Resolve(WideToUtf8(winPath)); }

std::string ToNativePathA(const std::string& winPathUtf8) { return Resolve(winPathUtf8); }

std::wstring ToWindowsPath(const std::string& nativePath) {
  std::wstring w = Utf8ToWide(nativePath);
  std::replace(w.begin(), w.end(), L'/', L'\\');
  if (!w.empty() && w[0] == L'\\') w.insert(0, L"Z:");
  return w;
}
