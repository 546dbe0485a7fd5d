#pragma once
// The designs of the isolated footings, one footing at a time on each thread, side by side over the
// footings when they are independent of each other.
#include <functional>
#include <memory>
#include <thread>

class CBaseModel;
class CDuji;

/// Whether the footings' designs may run side by side: no two footings take the same plate (a design
/// builds and frees its plates' combination results and turns them for their steel), and no definition
/// would print its message of a section without depth (once, by the first footing that meets it).
bool DujiDesignsIndependent(const CBaseModel& model);

/// Every footing of the model designed, in turn by inTurn(d) on this thread; when they are independent,
/// more than one thread is had and the footings left would take long enough in turn (judged from the
/// ones done), the rest side by side by beside(d), each thread's share run inside around(share). The
/// lines the designs print come out in the footings' order, and a failure is the first footing's in
/// that order, as in turn.
void RunDujiDesigns(CBaseModel& model, const std::function<void(CDuji&)>& inTurn,
                    const std::function<void(CDuji&)>& beside,
                    const std::function<void(const std::function<void()>&)>& around);

/// RunDujiDesigns with one Buffers for the footings done in turn here and one for each other thread,
/// made when its share starts; design(d, b) designs footing d with the thread's buffers.
template <class Buffers, class Design>
void DesignEachDuji(CBaseModel& model, Design design) {
  static thread_local Buffers* t_own = nullptr;
  Buffers here;
  const std::thread::id caller = std::this_thread::get_id();
  RunDujiDesigns(
      model, [&](CDuji& d) { design(d, here); }, [&design](CDuji& d) { design(d, *t_own); },
      [&here, caller](const std::function<void()>& share) {
        std::unique_ptr<Buffers> own;
        Buffers* const outer = t_own;
        struct Restore {
          Buffers* const outer;
          ~Restore() { t_own = outer; }
        } restore{outer};
        if (std::this_thread::get_id() == caller) {
          t_own = &here;
        } else {
          own = std::make_unique<Buffers>();
          t_own = own.get();
        }
        share();
      });
}
