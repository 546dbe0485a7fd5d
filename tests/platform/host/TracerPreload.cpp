// Stands for a tracer preloaded into the host: it keeps its state in a heap block of its own and
// reads it as the process ends, in its _exit, and writes its report from a destructor (run only on
// the normal exit path). With VEZA_TRACER_RENAME=1 it renames its LD_PRELOAD entry in the starting
// environment ("XD_PRELOAD") instead of taking it out.
#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace {

constexpr std::size_t kBytes = std::size_t{8} << 20;
unsigned char* g_state = nullptr;

// As a tracer does, the library takes itself out of the environment (no child process is traced).
__attribute__((constructor)) void Start() {
  g_state = static_cast<unsigned char*>(std::malloc(kBytes));
  if (g_state != nullptr) std::memset(g_state, 0x5a, kBytes);
  const char* rename = std::getenv("VEZA_TRACER_RENAME");
  if (rename != nullptr && std::strcmp(rename, "1") == 0) {
    if (char* value = std::getenv("LD_PRELOAD")) value[-static_cast<int>(sizeof "LD_PRELOAD")] = 'X';
  } else {
    ::unsetenv("LD_PRELOAD");
  }
}

__attribute__((destructor)) void Report() {
  static const char kReport[] = "tracer: report written\n";
  (void)!::write(STDERR_FILENO, kReport, sizeof kReport - 1);
}

}  // namespace

extern "C" void _exit(int status) {
  typedef void (*Exit)(int) __attribute__((noreturn));
  const auto real = reinterpret_cast<Exit>(::dlsym(RTLD_NEXT, "_exit"));
  bool whole = g_state != nullptr;
  for (std::size_t i = 0; whole && i < kBytes; i += 4096) whole = g_state[i] == 0x5a;
  if (!whole) {
    static const char kLost[] = "tracer: its state was gone at the end\n";
    (void)!::write(STDERR_FILENO, kLost, sizeof kLost - 1);
    real(99);
  }
  real(status);
}
