#include "Threads.h"

#include <sched.h>

#include <algorithm>
#include <cstdlib>
#include <thread>

int ProcessThreadCount() {
  if (const char* v = std::getenv("VEZA_THREADS"); v != nullptr) {
    char* end = nullptr;
    const long n = std::strtol(v, &end, 10);
    if (end != v && *end == '\0' && n >= 1) return static_cast<int>(std::min(n, 1024L));
  }
  cpu_set_t set;
  CPU_ZERO(&set);
  const int cpus = sched_getaffinity(0, sizeof set, &set) == 0 ? CPU_COUNT(&set)
                                                                : static_cast<int>(std::thread::hardware_concurrency());
  return std::max(cpus, 1);
}
