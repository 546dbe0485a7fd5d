#pragma once
// Threads the process may run its parallel work on.

/// The count in the environment variable VEZA_THREADS (1 or more) when set, else the processors
/// of this process's processor set.
int ProcessThreadCount();
