#pragma once
// What the plates' directional moments ask of the nodes' plates and of the combinations, made once for a
// design run.
#include <memory>

struct MomentTables;

/// While one lives, the directional moments of the plates of both models take the thinnest and thickest
/// plate about each node (the brim option's test) and what they ask of each combination (its own run, its
/// buoyancy and civil-defence terms) from tables made here: no plate's thickness, no node's plate list, no
/// combination and no parameter they read may change meanwhile. One inside another does nothing.
class PlateMomentTables {
 public:
  PlateMomentTables();
  PlateMomentTables(const PlateMomentTables&) = delete;
  PlateMomentTables& operator=(const PlateMomentTables&) = delete;
  ~PlateMomentTables();

 private:
  std::unique_ptr<MomentTables> m_tables;
};
