#pragma once
// Extrusion of the raft plates into layers of solid elements.

#include <vector>

class zorDAODatabase;
struct MeshJob;

/// Inserts v into the ascending 1-based list unless an entry lies within 3 mm of it.
void InsertLevel(std::vector<double>& list, int& count, double v);

/// Plates and beam edges of pass 1, collected while the pass runs, then extruded.
class SolidLayers {
 public:
  struct Node {
    double x, y, z;
    int source, code;
  };
  struct Solid {
    int bottom[4], top[4], source;
  };
  struct BeamEdge {
    int a, b, beam, grid;
  };

  void AddPlate(int plate, int n1, int n2, int n3, int n4, int section);
  void AddBeamEdge(int a, int b, int beam, int grid);
  /// Builds the level lists, nodes and solids from the job's node list, section and beam tables.
  void Build(const MeshJob& job);
  /// Build, then write "Elem_Point_3D", "Elem_Data_3D" and "Elem_Brim_3D".
  void Extrude(const MeshJob& job, zorDAODatabase* db);
  /// Number of the first node within 10 mm (|dx| + |dy| + |dz|), else of a node appended.
  int FindOrAddSolidNode(double x, double y, double z, int source, int code);

  const std::vector<Node>& Nodes() const { return m_nodes; }
  const std::vector<Solid>& Solids() const { return m_solids; }
  const std::vector<double>& Levels() const { return m_levels; }
  const std::vector<BeamEdge>& BeamEdges() const { return m_beamEdges; }

 private:
  struct Plate {
    int n[4];
    int section;
  };
  std::vector<Plate> m_plates;  // index = plate number - 1
  std::vector<BeamEdge> m_beamEdges;
  std::vector<Node> m_nodes;    // 0-based storage, numbers from 1
  std::vector<Solid> m_solids;
  std::vector<double> m_levels;  // fine levels, 0-based ascending
};
