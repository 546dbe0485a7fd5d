#pragma once
#include "common/C3DPoint.h"
#include "classlib/CString.h"

/// Input of a meshing step read from a text file and drawn on the layer "Mesh前": two faces, lines
/// and points.
class CBaseMesh {
 public:
  CBaseMesh();
  CBaseMesh(const CBaseMesh&) = delete;
  CBaseMesh& operator=(const CBaseMesh&) = delete;
  virtual ~CBaseMesh();

  /// Appends the file's two faces, lines and points; nothing when it cannot be opened. Counts are
  /// bounded by the lines the file holds.
  void ReadMeshFile(const CString& path);
  /// Faces as closed polylines, lines, and points as circles of radius 20 on the layer "Mesh前".
  void DrawMesh() const;

  C3DFace* m_pFace1 = nullptr;
  C3DFace* m_pFace2 = nullptr;
  CRSTypedPtrArray<CPtrArray, C3DLine*> m_aLine;
  C3DPointArray m_aPoint;
};

/// The meshing input being shown; null outside the drawing of one.
extern CBaseMesh* g_pBaseMesh;
