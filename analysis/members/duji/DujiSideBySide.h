#pragma once
// The designs of the isolated footings, one footing at a time on each thread, side by side over the
// footings when they are independent of each other.
#include <functional>

class CBaseModel;
class CDuji;

/// Whether the footings' designs may run side by side: no two footings take the same plate (a design
/// builds and frees its plates' combination results and turns them for their steel), and no definition
/// would print its message of a section without depth (once, by the first footing that meets it).
bool DujiDesignsIndependent(const CBaseModel& model);

/// design(d) for every footing of the model. Side by side over the footings when they are
/// independent and more than one thread is had, each thread's share run inside around(share);
/// else in turn inside one around. The lines the designs print come out in the footings' order, and
/// a failure is the first footing's in that order, as in turn.
void RunDujiDesigns(CBaseModel& model, const std::function<void(CDuji&)>& design,
                    const std::function<void(const std::function<void()>&)>& around);

/// RunDujiDesigns with a Buffers of each thread, made when its share starts and handed to design(d, b).
template <class Buffers, class Design>
void DesignEachDuji(CBaseModel& model, Design design) {
  static thread_local Buffers* t_own = nullptr;
  RunDujiDesigns(
      model, [&design](CDuji& d) { design(d, *t_own); },
      [](const std::function<void()>& share) {
        Buffers b;
        Buffers* const outer = t_own;
        struct Restore {
          Buffers* const& outer;
          ~Restore() { t_own = outer; }
        } restore{outer};
        t_own = &b;
        share();
      });
}
