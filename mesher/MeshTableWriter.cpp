// Writers of the mesh tables ("JXW_FBJ_POLY0", "JXW_BZB", "Elem_*", "Pile_All", "NUMS_ALL").
#include "MeshTableWriter.h"

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "MeshJob.h"
#include "dao/zorDAOAppender.h"
#include "dao/zorDAODatabase.h"
#include "dao/zorDAORowsImage.h"
#include "winapi/Threads.h"

namespace {

// One prepared insert per table and call; values by column position, in the order named.
class TableAppender {
 public:
  // Without an open database m_rows stays empty; the value methods then just move the position on
  // and no row is stored, so callers need no check of their own.
  TableAppender(zorDAODatabase* db, const wchar_t* table, std::initializer_list<const wchar_t*> columns) {
    if (db != nullptr && db->IsOpen()) m_rows = std::make_unique<zorDAOAppender>(db, table, columns);
  }
  // Has to open each row written value by value, because the column positions count on from here
  // until End.
  void Begin() { m_next = 0; }
  void Int(int v) {
    if (m_rows) m_rows->Int(m_next, v);
    ++m_next;
  }
  void Single(double v) {
    // The narrowing to float keeps about seven significant digits: 16777217 becomes 16777216.
    if (m_rows) m_rows->Single(m_next, static_cast<float>(v));
    ++m_next;
  }
  void Double(double v) {
    if (m_rows) m_rows->Double(m_next, v);
    ++m_next;
  }
  void End() {
    if (m_rows) m_rows->Append();
  }
  // Rows 1 .. count, row(values, i) giving row i's values in column order; converted here, in pieces,
  // so that the writer thread leaves the shared threads to the caller's work.
  template <class Row>
  void Each(int count, Row row) {
    if (!m_rows) return;
    m_rows->AppendRows(
        count,
        [&row](int r, zorDAOAppender::RowCells& cells) {
          // A fresh Values per row starts again at column 0. The callback counts rows from 0 while
          // the mesh arrays start at 1, hence r + 1.
          Values values{cells};
          row(values, r + 1);
        },
        1);
  }

 private:
  // Values of one row by column position, in the order given.
  struct Values {
    zorDAOAppender::RowCells& cells;
    int next = 0;
    void Int(int v) { cells.Int(next++, v); }
    void Single(double v) { cells.Single(next++, static_cast<float>(v)); }
    void Double(double v) { cells.Double(next++, v); }
  };
  std::unique_ptr<zorDAOAppender> m_rows;
  int m_next = 0;
};

}  // namespace

// Internal numbers start at 1 and the table's at 0, so 25 is stored as 24. The mark -1 is kept as
// it is instead of turning into -2.
int NodeColumn(int internal) { return internal == -1 ? -1 : internal - 1; }

int PolygonColumn(int internal) {
  if (internal == -1) return -1;
  const int v = internal - 1;
  // The result 9999 is lifted to 10000, so internal 10000 and 10001 are both stored as 10000,
  // while 9999 gives 9998 as usual.
  return v == 9999 ? 10000 : v;
}

// Unlike the two conversions above, this one does not shift ordinary codes: 7 stays 7. The
// exceptions are -1, stored as 0, and 10000, stored as 10001.
int NodeOwnerColumn(int code) {
  if (code == -1) return 0;
  if (code == 10000) return 10001;
  return code;
}

namespace {

// The same rows into the image a fetch of the table will give (values converted as stored).
class ImageRows {
 public:
  // Keeps a reference, so the image must outlive this object.
  explicit ImageRows(zorDAORowsImage& image) : m_image(image) {}
  // Rows 1 .. count, row(values, i) giving row i's values in column order; converted side by side.
  template <class Row>
  void Each(int count, Row row) {
    // Rows may be converted at the same time, so the row function must do no more than read the
    // shared arrays and write to its own values.
    m_image.AppendRows(count, [&row](long r, zorDAORowsImage::RowValues& cells) {
      Values values{cells};
      row(values, static_cast<int>(r) + 1);
    });
  }

 private:
  struct Values {
    zorDAORowsImage::RowValues& cells;
    void Int(int v) { cells.Int(v); }
    void Single(double v) { cells.Single(static_cast<float>(v)); }
    void Double(double v) { cells.Double(v); }
  };
  zorDAORowsImage& m_image;
};

// The columns of each element table, handed to make(columns).
template <class Make>
auto NodeTable(int pass, bool elevation, Make make) {
  // The owner column has a different name in each kind of pass but the same place, so NodeRows
  // needs no branch on the pass.
  const wchar_t* owner = pass == 1 ? L"nIn_Poly" : L"nZhiZuo";
  // The braced list lasts no longer than the call it is passed to, so make has to finish with the
  // names, or copy them, before it returns.
  return elevation ? make({L"nPoly", owner, L"pt0_x", L"pt0_y", L"pt0_z"}) : make({L"nPoly", owner, L"pt0_x", L"pt0_y"});
}
template <class Make>
auto EdgeTable(int pass, Make make) {
  // The order and number of names must match the values EdgeRows gives: seven in pass 1, five
  // otherwise.
  return pass == 1 ? make({L"nbg", L"ned", L"nPoly", L"nfBeam", L"nGrid", L"nIn_Poly", L"nHouJiaoDai"})
                   : make({L"nbg", L"ned", L"nPoly", L"nfBeam", L"nGrid"});
}
template <class Make>
auto PlateTable(int pass, Make make) {
  // PlateRows must follow this order: nine common columns, then three more in pass 1 or two in
  // another pass.
  return pass == 1 ? make({L"nPoint_0", L"nPoint_1", L"nPoint_2", L"nPoint_3", L"nPoly", L"nSection", L"fPadd",
                           L"fLoad_Dead", L"fLoad_Live", L"nIn_Poly", L"nRaft_CT_DJ", L"nHouJiaoDai"})
                   : make({L"nPoint_0", L"nPoint_1", L"nPoint_2", L"nPoint_3", L"nPoly", L"nSection", L"fPadd",
                           L"fLoad_Dead", L"fLoad_Live", L"nCT_DJ", L"nRaft"});
}
using Columns = std::initializer_list<const wchar_t*>;

template <class Rows>
void NodeRows(Rows& t, bool elevation, int count, const int* polygons, const int* owners, const double* x,
              const double* y, const double* z) {
  // Works on a TableAppender as well as on ImageRows, so table and image get their values from the
  // same code. The arrays are read from index 1, and z is not touched unless elevations are
  // wanted.
  t.Each(count, [&](auto& v, int i) {
    v.Int(PolygonColumn(polygons[i]));
    v.Int(NodeOwnerColumn(owners[i]));
    v.Single(x[i]);
    v.Single(y[i]);
    if (elevation) v.Single(z[i]);
  });
}

void StoreNodes(zorDAODatabase* db, int pass, bool elevation, int count, const int* polygons, const int* owners,
                const double* x, const double* y, const double* z) {
  // The appender is created and used up inside the callback, while the column list is still valid.
  NodeTable(pass, elevation, [&](Columns columns) {
    TableAppender t(db, L"Elem_Point", columns);
    NodeRows(t, elevation, count, polygons, owners, x, y, z);
  });
}

template <class Rows>
void EdgeRows(Rows& t, int pass, int count, const int* start, const int* end, const int* polygons, const int* owners,
              const int* beams, const int* grids) {
  t.Each(count, [&](auto& v, int i) {
    v.Int(NodeColumn(start[i]));
    v.Int(NodeColumn(end[i]));
    v.Int(PolygonColumn(polygons[i]));
    v.Int(PolygonColumn(beams[i]));
    int grid = grids[i];
    // Grid numbers are not shifted by one like the other columns; just the two marks change, -2 to
    // -1 and 9999 to 10000.
    if (grid == -2) grid = -1;
    else if (grid == 9999) grid = 10000;
    v.Int(grid);
    if (pass == 1) {
      // The owners are read in pass 1 alone, as the other edge table has no column for them.
      v.Int(PolygonColumn(owners[i]));
      v.Single(-1.0);  // edges carry no post-cast-strip mark
    }
  });
}

void StoreEdges(zorDAODatabase* db, int pass, int count, const int* start, const int* end, const int* polygons,
                const int* owners, const int* beams, const int* grids) {
  EdgeTable(pass, [&](Columns columns) {
    TableAppender t(db, L"Elem_Brim", columns);
    EdgeRows(t, pass, count, start, end, polygons, owners, beams, grids);
  });
}

template <class Rows>
void PlateRows(Rows& t, int pass, int count, const int* n1, const int* n2, const int* n3, const int* n4,
               const int* polygons, const int* owners, const int* sections, const int* strips, const double* surface,
               const double* dead, const double* live) {
  t.Each(count, [&](auto& v, int i) {
    v.Int(NodeColumn(n1[i]));
    v.Int(NodeColumn(n2[i]));
    v.Int(NodeColumn(n3[i]));
    v.Int(NodeColumn(n4[i]));
    v.Int(PolygonColumn(polygons[i]));
    v.Int(PolygonColumn(sections[i]));
    v.Double(surface[i]);
    v.Double(dead[i]);
    v.Double(live[i]);
    if (pass == 1) {
      // The owner goes in twice, first shifted as a polygon number and then as it is: owner 5
      // gives 4 and 5, and owner -1 gives -1 in both columns.
      v.Int(PolygonColumn(owners[i]));
      v.Int(owners[i]);
      // A strip value other than 1 is stored as -1, zero included. The strips array is not read
      // outside pass 1.
      v.Single(strips[i] == 1 ? 1.0 : -1.0);
    } else {
      v.Int(owners[i]);
      // The last column of this layout gets the fixed value -1 for each plate.
      v.Int(-1);
    }
  });
}

void StorePlates(zorDAODatabase* db, int pass, int count, const int* n1, const int* n2, const int* n3, const int* n4,
                 const int* polygons, const int* owners, const int* sections, const int* strips,
                 const double* surface, const double* dead, const double* live) {
  PlateTable(pass, [&](Columns columns) {
    TableAppender t(db, L"Elem_Data", columns);
    PlateRows(t, pass, count, n1, n2, n3, n4, polygons, owners, sections, strips, surface, dead, live);
  });
}

void StoreCounts(zorDAODatabase* db, int pass, int nodes, int edges, int plates, int polygons, int outlines, int piles,
                 int sections) {
  TableAppender t(db, L"NUMS_ALL",
                  pass == 1 ? std::initializer_list<const wchar_t*>{L"Nums_Elem_Point", L"Nums_Elem_Brim",
                                                                      L"Nums_Elem_Data", L"NPOLY", L"KBHB", L"Nums_Pile",
                                                                      L"Nums_GD_Sect"}
                              : std::initializer_list<const wchar_t*>{L"Nums_Elem_Point", L"Nums_Elem_Brim",
                                                                      L"Nums_Elem_Data", L"NPOLY", L"KBHB"});
  t.Begin();
  t.Int(nodes);
  t.Int(edges);
  t.Int(plates);
  t.Int(polygons);
  t.Int(outlines);
  // These two values must be given under the same condition as their column names above, or the
  // positions would no longer fit the prepared insert.
  if (pass == 1) {
    t.Int(piles);
    t.Int(sections);
  }
  t.End();
}

}  // namespace

// Stores one row per point and repeats the polygon's number and point count in it. With offset 10
// and sizes 4 and 3 there are seven rows: four for polygon 11 and three for polygon 12.
void WritePolygons(zorDAODatabase* db, int offset, int count, const int* sizes, const double* x, const double* y) {
  TableAppender t(db, L"JXW_FBJ_POLY0", {L"iPoly", L"NBJS", L"LIBX", L"LIBY"});
  // The offset grows by sizes[k] before k moves on; the other way round it would skip the size of
  // the next polygon.
  for (int k = 1, off = 0; k <= count; off += sizes[k], ++k) {
    for (int i = 1; i <= sizes[k]; ++i) {
      // Values nearer to zero than 0.001 become exactly 0, which also removes a negative zero:
      // -0.0004 is stored as 0, 0.001 stays.
      const double px = std::fabs(x[off + i]) < 0.001 ? 0.0 : x[off + i];
      const double py = std::fabs(y[off + i]) < 0.001 ? 0.0 : y[off + i];
      t.Begin();
      t.Int(offset + k);
      t.Int(sizes[k]);
      t.Single(px);
      t.Single(py);
      t.End();
    }
  }
}

void WriteSections(zorDAODatabase* db, int count, const double* thickness, const double* elevation) {
  TableAppender t(db, L"JXW_BZB", {L"TTB", L"BGB"});
  // The section number is not among the values written, so the rows have to go in the order 1 to
  // count.
  for (int k = 1; k <= count; ++k) {
    t.Begin();
    t.Single(thickness[k]);
    t.Single(elevation[k]);
    t.End();
  }
}

void WritePiles(zorDAODatabase* db, int count, const int* owners, const double* x, const double* y, const int* kinds,
                const double* angles, const double* lengths) {
  TableAppender t(db, L"Pile_All", {L"nRaft_CT", L"xx", L"yy", L"kind", L"ang", L"len"});
  for (int k = 1; k <= count; ++k) {
    t.Begin();
    // Written without the shift used for polygon columns.
    t.Int(owners[k]);
    t.Single(x[k]);
    t.Single(y[k]);
    t.Int(kinds[k]);
    t.Single(angles[k]);
    t.Single(lengths[k]);
    t.End();
  }
}

// Stores run in the order posted on one thread; the first exception is kept for Finish.
class MeshTableWriter::Queue {
 public:
  Queue() : m_thread([this] { Serve(); }) {}
  // Ends the thread, since destroying a std::thread that can still be joined terminates the
  // program. A failure returned by Stop is dropped here; Finish is the way to hear of it.
  ~Queue() { Stop(); }
  // Returns without waiting for the store to run, so whatever the store uses must still exist when
  // its turn comes.
  void Post(std::function<void()> store) {
    std::lock_guard<std::mutex> hold(m_lock);
    m_stores.push_back(std::move(store));
    m_wake.notify_one();
  }
  // Waits for every store posted; the first that failed, if one did.
  std::exception_ptr Stop() {
    {
      std::lock_guard<std::mutex> hold(m_lock);
      // The flag does not discard waiting stores: Serve leaves only once the list is empty.
      m_stop = true;
      m_wake.notify_one();
    }
    // The test lets Stop run a second time, as it does when Finish has called it and the
    // destructor follows.
    if (m_thread.joinable()) m_thread.join();
    // Needs no lock, as the thread has ended by now. The exchange hands the failure out once and
    // clears it.
    return std::exchange(m_failed, nullptr);
  }

 private:
  void Serve() {
    std::unique_lock<std::mutex> hold(m_lock);
    for (;;) {
      // The condition is tested under the lock, so a store posted before the wait began is not
      // missed and a wake-up without cause does no harm.
      m_wake.wait(hold, [this] { return m_stop || !m_stores.empty(); });
      // An empty list gets past the wait only after a stop request.
      if (m_stores.empty()) return;
      std::function<void()> store = std::move(m_stores.front());
      m_stores.pop_front();
      // The lock is released while the store runs, so Post does not have to wait for the database.
      hold.unlock();
      try {
        // After a failure the later stores are still taken from the list but not run, so nothing
        // is written on top of an incomplete table and Stop can still come to its end.
        if (!m_failed) store();
      } catch (...) {
        m_failed = std::current_exception();
      }
      hold.lock();
    }
  }
  std::mutex m_lock;
  std::condition_variable m_wake;
  std::deque<std::function<void()>> m_stores;
  bool m_stop = false;
  std::exception_ptr m_failed;
  // Declared last so that it is built last: Serve starts at once and uses the lock, the list and
  // the flags above.
  std::thread m_thread;
};

namespace {

// Elements 0 .. count of a 1-based array.
template <class T>
std::vector<T> Copy(const T* values, int count) {
  // A null array becomes an empty vector, which Data turns back into null, so a delayed store gets
  // the same arguments as a direct one.
  if (values == nullptr) return {};
  // The extra element keeps the numbering from 1: a count of 3 copies indices 0 to 3. A negative
  // count is taken as 0 and still reads element 0.
  return std::vector<T>(values, values + std::max(count, 0) + 1);
}

// A copy shared by the store and the image.
template <class T>
std::shared_ptr<const std::vector<T>> Share(const T* values, int count) {
  // Shared ownership lets the store and the image rows run in either order; the copy is freed when
  // the last of them lets go.
  return std::make_shared<const std::vector<T>>(Copy(values, count));
}

// The copies of a table's columns made side by side: the pages of each are first written on a thread of
// their own.
void SideBySide(std::initializer_list<std::function<void()>> copies) {
  const std::vector<std::function<void()>> list(copies);
  // The copy functions refer to local variables of the caller, which uses the results straight
  // afterwards, so all of them must be done before this returns.
  RunParallel(static_cast<int>(list.size()), 1, [&list](int k) { list[static_cast<std::size_t>(k)](); });
}

template <class T>
const T* Data(const std::shared_ptr<const std::vector<T>>& v) {
  return v->empty() ? nullptr : v->data();
}

}  // namespace

// The images of the element tables and the rows still to be put into them.
struct MeshTableWriter::Images {
  zorDAORowsImage nodes, edges, plates;
  std::vector<std::function<void()>> rows[3];  // of the nodes, edges, plates
};

MeshTableWriter::MeshTableWriter() = default;

// Images are kept for all three element tables or for none: the first Start that fails ends the
// chain and the set is dropped. The columns are fixed here, so the pass and the elevation setting
// must not change before the element rows are written.
void MeshTableWriter::KeepImages() {
  auto images = std::make_unique<Images>();
  const bool elevation = g_writeNodeElevation != 0;
  const bool started =
      NodeTable(m_pass, elevation, [&](Columns c) { return images->nodes.Start(m_db, L"Elem_Point", c); }) &&
      EdgeTable(m_pass, [&](Columns c) { return images->edges.Start(m_db, L"Elem_Brim", c); }) &&
      PlateTable(m_pass, [&](Columns c) { return images->plates.Start(m_db, L"Elem_Data", c); });
  if (started) m_images = std::move(images);
}

void MeshTableWriter::BuildImages() {
  if (!m_images) return;
  // A table at a time, its rows side by side.
  for (auto& table : m_images->rows) {
    // Runs on the calling thread, in the order in which the rows were written.
    for (const auto& rows : table) rows();
    // Clearing keeps a second call from adding the same rows again and lets go of their copied
    // arrays.
    table.clear();
  }
}

// Puts the waiting rows into the images and hands them over. An unusable image is left out, so a
// place in the result does not tell which table it is. Afterwards no images are kept, and later
// writes go to the database alone.
std::vector<zorDAOTableCells::Image> MeshTableWriter::TakeImages() {
  std::vector<zorDAOTableCells::Image> out;
  if (!m_images) return out;
  BuildImages();
  for (zorDAORowsImage* i : {&m_images->nodes, &m_images->edges, &m_images->plates})
    if (i->Usable()) out.push_back(i->TakeImage());
  m_images.reset();
  return out;
}

MeshTableWriter::~MeshTableWriter() {
  try {
    // Waits for the background stores, but a failure ends in the catch below. A caller that must
    // know of it has to call Finish before the writer goes away.
    Finish();
  } catch (...) {
    // an unwinding mesh has its own failure
  }
}

void MeshTableWriter::StartBackground() {
  // An existing queue is kept, so a second call changes nothing. With fewer than two threads the
  // rows are stored directly by the calling thread.
  if (m_queue || ProcessThreadCount() < 2) return;
  try {
    m_queue = std::make_unique<Queue>();
  } catch (const std::system_error&) {
    // no thread to spare: the rows are stored as written
  }
}

void MeshTableWriter::Finish() {
  if (!m_queue) return;
  // The queue is taken out of the member first, so even when the failure is rethrown the writer is
  // back to direct storing, and another Finish returns at once.
  std::unique_ptr<Queue> q = std::move(m_queue);
  if (std::exception_ptr failed = q->Stop()) std::rethrow_exception(failed);
}

void MeshTableWriter::WriteNodes(int count, const int* polygons, const int* owners, const double* x, const double* y,
                                 const double* z) {
  const bool elevation = g_writeNodeElevation != 0;
  // With neither a queue nor images nothing outlives the call, so the caller's arrays are used
  // without a copy.
  if (!m_queue && !m_images) return StoreNodes(m_db, m_pass, elevation, count, polygons, owners, x, y, z);
  std::shared_ptr<const std::vector<int>> p, o;
  std::shared_ptr<const std::vector<double>> px, py, pz;
  // The image rows and the queued store run after this method has returned, when the caller may
  // already have changed its arrays, so they work on copies.
  SideBySide({[&] { p = Share(polygons, count); }, [&] { o = Share(owners, count); }, [&] { px = Share(x, count); },
              [&] { py = Share(y, count); }, [&] { pz = Share(z, count); }});
  // The function keeps a pointer to an image in the same Images object that holds the function.
  // That object sits on the heap, so the address stays valid until m_images is reset.
  if (m_images)
    m_images->rows[0].push_back([image = &m_images->nodes, elevation, count, p, o, px, py, pz] {
      ImageRows rows(*image);
      NodeRows(rows, elevation, count, Data(p), Data(o), Data(px), Data(py), Data(pz));
    });
  // The store runs before the return, so the caller's own arrays still serve.
  if (!m_queue) return StoreNodes(m_db, m_pass, elevation, count, polygons, owners, x, y, z);
  // Database, pass and elevation are captured by value, so the store keeps the state at the time
  // of the call, whatever the writer's members become later.
  m_queue->Post([db = m_db, pass = m_pass, elevation, count, p, o, px, py, pz] {
    StoreNodes(db, pass, elevation, count, Data(p), Data(o), Data(px), Data(py), Data(pz));
  });
}

// Works like WriteNodes: stored directly, or copied for the image and the queue. The last argument
// is ignored, because EdgeRows stores a fixed strip mark.
void MeshTableWriter::WriteEdges(int count, const int* start, const int* end, const int* polygons, const int* owners,
                                 const int* beams, const int* grids, const int*) {
  if (!m_queue && !m_images) return StoreEdges(m_db, m_pass, count, start, end, polygons, owners, beams, grids);
  std::shared_ptr<const std::vector<int>> s, e, p, o, b, g;
  SideBySide({[&] { s = Share(start, count); }, [&] { e = Share(end, count); }, [&] { p = Share(polygons, count); },
              [&] { o = Share(owners, count); }, [&] { b = Share(beams, count); }, [&] { g = Share(grids, count); }});
  if (m_images)
    m_images->rows[1].push_back([image = &m_images->edges, pass = m_pass, count, s, e, p, o, b, g] {
      ImageRows rows(*image);
      EdgeRows(rows, pass, count, Data(s), Data(e), Data(p), Data(o), Data(b), Data(g));
    });
  if (!m_queue) return StoreEdges(m_db, m_pass, count, start, end, polygons, owners, beams, grids);
  m_queue->Post([db = m_db, pass = m_pass, count, s, e, p, o, b, g] {
    StoreEdges(db, pass, count, Data(s), Data(e), Data(p), Data(o), Data(b), Data(g));
  });
}

// Follows the same path as WriteNodes with eleven arrays. They are copied even if the pass does
// not use them, as strips outside pass 1.
void MeshTableWriter::WritePlates(int count, const int* n1, const int* n2, const int* n3, const int* n4,
                                  const int* polygons, const int* owners, const int* sections, const int* strips,
                                  const double* surface, const double* dead, const double* live) {
  if (!m_queue && !m_images)
    return StorePlates(m_db, m_pass, count, n1, n2, n3, n4, polygons, owners, sections, strips, surface, dead, live);
  std::shared_ptr<const std::vector<int>> a, b, c, d, p, o, s, t;
  std::shared_ptr<const std::vector<double>> f, g, q;
  SideBySide({[&] { a = Share(n1, count); }, [&] { b = Share(n2, count); }, [&] { c = Share(n3, count); },
              [&] { d = Share(n4, count); }, [&] { p = Share(polygons, count); }, [&] { o = Share(owners, count); },
              [&] { s = Share(sections, count); }, [&] { t = Share(strips, count); }, [&] { f = Share(surface, count); },
              [&] { g = Share(dead, count); }, [&] { q = Share(live, count); }});
  if (m_images)
    m_images->rows[2].push_back([image = &m_images->plates, pass = m_pass, count, a, b, c, d, p, o, s, t, f, g, q] {
      ImageRows rows(*image);
      PlateRows(rows, pass, count, Data(a), Data(b), Data(c), Data(d), Data(p), Data(o), Data(s), Data(t), Data(f),
                Data(g), Data(q));
    });
  if (!m_queue)
    return StorePlates(m_db, m_pass, count, n1, n2, n3, n4, polygons, owners, sections, strips, surface, dead, live);
  m_queue->Post([db = m_db, pass = m_pass, count, a, b, c, d, p, o, s, t, f, g, q] {
    StorePlates(db, pass, count, Data(a), Data(b), Data(c), Data(d), Data(p), Data(o), Data(s), Data(t), Data(f),
                Data(g), Data(q));
  });
}

void MeshTableWriter::WriteCounts(int nodes, int edges, int plates, int polygons, int outlines, int piles,
                                  int sections) {
  if (!m_queue) return StoreCounts(m_db, m_pass, nodes, edges, plates, polygons, outlines, piles, sections);
  // Goes through the queue although it has just one row, so that it stays behind the element rows
  // posted before it and is skipped if one of them failed.
  m_queue->Post([=, db = m_db, pass = m_pass] {
    StoreCounts(db, pass, nodes, edges, plates, polygons, outlines, piles, sections);
  });
}

// Runs work after the stores posted so far: on the writer thread if there is a queue, otherwise at
// once on the caller's. In the queue it is skipped after an earlier failure, and an exception it
// throws comes out of Finish. Whatever it refers to must last until then.
void MeshTableWriter::Then(std::function<void()> work) {
  if (!m_queue) return work();
  m_queue->Post(std::move(work));
}

void MeshTableWriter::WritePolygons(int offset, int count, const int* sizes, const double* x, const double* y) {
  // The second database is written at once on the calling thread, even when the main one goes
  // through the queue.
  if (m_shadow != nullptr) ::WritePolygons(m_shadow, offset, count, sizes, x, y);
  if (!m_queue) return ::WritePolygons(m_db, offset, count, sizes, x, y);
  int points = 0;
  // The coordinate arrays hold the points of all polygons, so their length is the sum of the
  // sizes: sizes 4 and 3 give 7 points, and Copy takes 8 values with the unused first one.
  for (int k = 1; k <= count; ++k) points += sizes[k];
  m_queue->Post([db = m_db, offset, count, n = Copy(sizes, count), x = Copy(x, points), y = Copy(y, points)] {
    ::WritePolygons(db, offset, count, n.data(), x.data(), y.data());
  });
}

void MeshTableWriter::WriteSections(int count, const double* thickness, const double* elevation) {
  if (m_shadow != nullptr) ::WriteSections(m_shadow, count, thickness, elevation);
  // The leading :: picks the free function; without it the name would find this method itself.
  if (!m_queue) return ::WriteSections(m_db, count, thickness, elevation);
  m_queue->Post([db = m_db, count, t = Copy(thickness, count), e = Copy(elevation, count)] {
    ::WriteSections(db, count, t.data(), e.data());
  });
}

void MeshTableWriter::WritePiles(int count, const int* owners, const double* x, const double* y, const int* kinds,
                                 const double* angles, const double* lengths) {
  if (m_shadow != nullptr) ::WritePiles(m_shadow, count, owners, x, y, kinds, angles, lengths);
  if (!m_queue) return ::WritePiles(m_db, count, owners, x, y, kinds, angles, lengths);
  // The six columns are copied into the function itself and not shared, since no image is kept of
  // this table and the store is their one user.
  m_queue->Post([db = m_db, count, o = Copy(owners, count), x = Copy(x, count), y = Copy(y, count),
                 k = Copy(kinds, count), a = Copy(angles, count), l = Copy(lengths, count)] {
    ::WritePiles(db, count, o.data(), x.data(), y.data(), k.data(), a.data(), l.data());
  });
}
