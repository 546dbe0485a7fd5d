#pragma once
// Threads the process may run its parallel work on.

#include <functional>

/// The count in the environment variable VEZA_THREADS (1 or more) when set, else the processors
/// of this process's processor set.
int ProcessThreadCount();

/// Runs work(0 .. count-1) on up to `threads` threads (0: ProcessThreadCount()), the calling
/// thread among them, each taking `grain` indices at a time. Below two grains, or on one thread,
/// in turn here. The first exception thrown is rethrown here once every thread stopped (the
/// indices not yet taken are then not run).
void RunParallel(int count, int grain, const std::function<void(int)>& work, int threads = 0);

/// As RunParallel, with each thread's share run inside around(share): a thread's working state is
/// set up before its share and put back after it (also when the run goes in turn here).
void RunParallel(int count, int grain, const std::function<void(int)>& work, int threads,
                 const std::function<void(const std::function<void()>&)>& around);
