#pragma once
// Result records still empty set aside while the engine runs, and put back after.
#include <memory>

class CBaseModel;
class CFsbModel;

/// Sets aside the element result records that are still as made (every value 0) of a model's nodes,
/// plates, beams and solids, so that the memory they hold is free while the engine runs; Restore (or
/// the destructor) makes each list again with as many new records. A list holding any record with a
/// value, a null slot or a record of another class is left as it is. A large model's lists go aside
/// on a thread of their own when the process has threads to spare: until Count or Restore (which
/// wait for it) nothing but that thread may touch the model's result lists. With `pagesBack` the
/// heaps' free pages go back (malloc_trim) once the records are out, on the same thread.
class EmptyResultsAside {
 public:
  EmptyResultsAside(CBaseModel* model, CFsbModel* slab, bool pagesBack = false);
  EmptyResultsAside(const EmptyResultsAside&) = delete;
  EmptyResultsAside& operator=(const EmptyResultsAside&) = delete;
  ~EmptyResultsAside();
  /// Also rethrows what the set-aside threw on its thread.
  void Restore();
  /// The lists of every kind but the plates' (theirs wait for Restore).
  void RestoreAllButPlates();
  /// Records set aside and not yet made again.
  long long Count() const;

 private:
  struct Lists;
  std::unique_ptr<Lists> m_lists;
};
