#pragma once
#include <cstddef>
#include <functional>

/// Small records of one size (the node and plate results: a million and more on a large raft) taken
/// from 64 KiB blocks in turn rather than one heap block each: no heap header per record, a few
/// nanoseconds to make or free one, and a block goes back to the heap when its last record is freed.
/// Any thread may make or free a record; each thread fills a block of its own.
namespace recordpool {
/// Pool 0 or 1; `size` is the record's size and never changes for a pool.
void* Take(int pool, std::size_t size);
void Give(void* p);

/// Runs make(0 .. count-1) side by side in runs of 1024, each run's records together in the heap of
/// the thread that runs it; about bytesEach of new heap for each.
void MakeSideBySide(int count, std::size_t bytesEach, const std::function<void(int)>& make);
}  // namespace recordpool
