#include "fea/BlasBuffers.h"

#include <dlfcn.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <vector>

namespace {

// A buffer as OpenBLAS makes one: 128 MiB of address space (its BUFFER_SIZE) and a page; only the
// pages its packing writes come in, and they stay in for the next call.
constexpr std::size_t kBytes = (std::size_t{128} << 20) + 4096;
// Buffers a thread keeps given back (a call that makes another inside it holds two).
constexpr int kKept = 4;
// Buffers of ours in all; past that the BLAS's own allocator serves.
constexpr int kSlots = 256;

// Every buffer of ours, made once and kept to the process's end, as the BLAS keeps its own.
std::atomic<void*> g_ours[kSlots];
std::atomic<int> g_made{0};
// Of every buffer of ours: kIdle, kHeld by a call, or kDropping its pages.
enum : int { kIdle, kHeld, kDropping };
std::atomic<int> g_state[kSlots];
// Buffers no thread keeps: those of ended threads and those a thread had no room for. A thread's
// first call takes one of them before a new one is made, so fresh threads find their pages in.
std::mutex g_spareLock;
void* g_spare[kSlots];
int g_spares = 0;

thread_local void* t_kept[kKept];
thread_local int t_count = 0;
thread_local bool t_ending = false;

// A spare, else a new buffer; null when no more are to be made.
void* Take()
{
    {
        std::lock_guard<std::mutex> hold(g_spareLock);
        if (g_spares > 0) return g_spare[--g_spares];
    }
    if (g_made.load(std::memory_order_relaxed) >= kSlots) return nullptr;
    void* p = ::mmap(nullptr, kBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (p == MAP_FAILED) return nullptr;
    const int slot = g_made.fetch_add(1);
    if (slot >= kSlots) {
        g_made.fetch_sub(1);
        ::munmap(p, kBytes);
        return nullptr;
    }
    g_ours[slot].store(p, std::memory_order_release);
    return p;
}

// The slot of a buffer of ours, or -1.
int SlotOf(void* p)
{
    const int made = std::min(g_made.load(std::memory_order_acquire), kSlots);
    for (int s = 0; s < made; ++s)
        if (g_ours[s].load(std::memory_order_acquire) == p) return s;
    return -1;
}

// A buffer of ours handed to a call, once no one drops its pages.
void* Held(void* p)
{
    std::atomic<int>& state = g_state[SlotOf(p)];
    for (int idle = kIdle; !state.compare_exchange_weak(idle, kHeld, std::memory_order_acquire); idle = kIdle) {
    }
    return p;
}

void Spare(void* p)
{
    std::lock_guard<std::mutex> hold(g_spareLock);
    g_spare[g_spares++] = p;   // never more than there are buffers of ours
}

// A thread's kept buffers become spares as it ends.
struct Release {
    ~Release()
    {
        t_ending = true;
        while (t_count > 0) Spare(t_kept[--t_count]);
    }
};
thread_local Release t_release;

// One of the BLAS's own pair, for the buffers it made (a buffer is always given back to its maker).
template <class F>
F Theirs(const char* name)
{
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" __attribute__((visibility("default"))) void* blas_memory_alloc(int procpos)
{
    if (t_count > 0) return Held(t_kept[--t_count]);
    if (void* p = Take()) return Held(p);
    static void* (*const theirs)(int) = Theirs<void* (*)(int)>("blas_memory_alloc");
    return theirs ? theirs(procpos) : nullptr;
}

extern "C" __attribute__((visibility("default"))) void blas_memory_free(void* p)
{
    if (p == nullptr) return;
    const int slot = SlotOf(p);
    if (slot < 0) {
        static void (*const theirs)(void*) = Theirs<void (*)(void*)>("blas_memory_free");
        if (theirs) theirs(p);
        return;
    }
    g_state[slot].store(kIdle, std::memory_order_release);
    if (!t_ending && t_count < kKept) {
        static_cast<void>(&t_release);   // its end makes the kept buffers spares
        t_kept[t_count++] = p;
        return;
    }
    Spare(p);
}

namespace qelfea {

std::size_t BlasBuffersMade() { return static_cast<std::size_t>(std::min(g_made.load(std::memory_order_relaxed), kSlots)); }

void BlasBuffersDropPages()
{
    const int made = static_cast<int>(BlasBuffersMade());
    for (int s = 0; s < made; ++s) {
        int idle = kIdle;
        if (!g_state[s].compare_exchange_strong(idle, kDropping, std::memory_order_acquire)) continue;
        ::madvise(g_ours[s].load(std::memory_order_acquire), kBytes, MADV_DONTNEED);
        g_state[s].store(kIdle, std::memory_order_release);
    }
}

std::size_t BlasBuffersResident()
{
    const std::size_t page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    const std::size_t pages = (kBytes + page - 1) / page;
    std::vector<unsigned char> in(pages);
    std::size_t resident = 0;
    const int made = static_cast<int>(BlasBuffersMade());
    for (int s = 0; s < made; ++s) {
        void* p = g_ours[s].load(std::memory_order_acquire);
        if (p == nullptr || ::mincore(p, kBytes, in.data()) != 0) continue;
        for (unsigned char c : in) resident += (c & 1u) ? page : 0;
    }
    return resident;
}

}  // namespace qelfea
