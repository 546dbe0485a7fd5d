#pragma once
// Writers of the mesh tables. Internal numbers run from 1; the tables number rows from 0.
#include <functional>
#include <memory>
#include <vector>

#include "dao/zorDAOTableCells.h"

class zorDAODatabase;

/// Writes the element tables of one pass into its open mesh database.
class MeshTableWriter {
 public:
  MeshTableWriter();
  ~MeshTableWriter();
  MeshTableWriter(const MeshTableWriter&) = delete;
  MeshTableWriter& operator=(const MeshTableWriter&) = delete;

  void SetDatabase(zorDAODatabase* db, int pass) {
    m_db = db;
    m_pass = pass;
  }
  /// A second database that takes the polygons, sections and piles as well, stored at once.
  void SetShadow(zorDAODatabase* db) { m_shadow = db; }
  /// Runs work after the rows written so far are stored, on the writer's thread when it has one.
  void Then(std::function<void()> work);
  /// From here to Finish the rows are stored on a thread of their own, in the order written, when
  /// the process has threads to spare: the values are copied, and the database is not to be used
  /// elsewhere meanwhile. Without threads to spare the rows are stored as they are written.
  void StartBackground();
  /// Waits for the rows written so far to be stored (their failures are then on the database).
  void Finish();
  /// From here on the rows of "Elem_Point", "Elem_Brim" and "Elem_Data" are also kept as the cells a
  /// fetch of those tables will give, when their tables are empty and of number columns (else not).
  void KeepImages();
  /// Puts the rows written so far into the images (on the calling thread, beside the stores).
  void BuildImages();
  /// The images of the tables whose every row could be kept; the rows of the others are stored alone.
  std::vector<zorDAOTableCells::Image> TakeImages();

  /// "Elem_Point": polygon numbers, owner codes (pass 1) or support marks (pass 2), x, y, z (z only
  /// while writeNodeElevation is on).
  void WriteNodes(int count, const int* polygons, const int* owners, const double* x, const double* y,
                  const double* z);
  /// "Elem_Brim".
  void WriteEdges(int count, const int* start, const int* end, const int* polygons, const int* owners,
                  const int* beams, const int* grids, const int* strips);
  /// "Elem_Data"; n4 is -1 for a triangle.
  void WritePlates(int count, const int* n1, const int* n2, const int* n3, const int* n4, const int* polygons,
                   const int* owners, const int* sections, const int* strips, const double* surface,
                   const double* dead, const double* live);
  /// "NUMS_ALL"; piles and sections are written in pass 1 only.
  void WriteCounts(int nodes, int edges, int plates, int polygons, int outlines, int piles, int sections);
  /// The tables below, in turn with the others.
  void WritePolygons(int offset, int count, const int* sizes, const double* x, const double* y);
  void WriteSections(int count, const double* thickness, const double* elevation);
  void WritePiles(int count, const int* owners, const double* x, const double* y, const int* kinds,
                  const double* angles, const double* lengths);

 private:
  class Queue;
  struct Images;
  zorDAODatabase* m_db = nullptr;
  zorDAODatabase* m_shadow = nullptr;
  int m_pass = 1;
  std::unique_ptr<Queue> m_queue;
  std::unique_ptr<Images> m_images;
};

/// "JXW_FBJ_POLY0": polygons numbered on from `offset`.
void WritePolygons(zorDAODatabase* db, int offset, int count, const int* sizes, const double* x, const double* y);
/// "JXW_BZB": thickness (mm) and bottom elevation (m) per section.
void WriteSections(zorDAODatabase* db, int count, const double* thickness, const double* elevation);
/// "Pile_All".
void WritePiles(zorDAODatabase* db, int count, const int* owners, const double* x, const double* y,
                const int* kinds, const double* angles, const double* lengths);

/// Internal 1-based number to the 0-based column value (-1 stays -1).
int NodeColumn(int internal);
/// The same for polygon, section, inner-region and beam columns: a shifted 9,999 is written as 10,000.
int PolygonColumn(int internal);
/// Owner code of a node: -1 written as 0 and 10,000 as 10,001.
int NodeOwnerColumn(int code);
