#pragma once
// Raft-region entity and the polylines drawn on rafts (post-cast strips, assist lines).
#include "data/V_ClsData_RaftSlab.h"
#include "entities/v_AppEntityBase.h"

/// Raft region: main slab, waterproof slab or a sub-region, with its region record.
class V_qelAppRaft : public v_AppEntityBase {
 public:
  const wchar_t* GetClassNameW() const override { return L"V_qelAppRaft"; }
  /// The record field by field, the corners, then idUp; later fields only from their data versions.
  void Serialize(w3nSerializeFilter* filter) override;
  void Draw(w3nDrawContext& dc) const override;
  int GetMemberKind() const override { return 64; }
  /// Base elevation of the region (m): its bottom elevation.
  double GetBaseZ() const { return rec.BotElevat; }
  /// The outline moved outward by distance (mm), arcs divided; empty for fewer than three points.
  std::vector<zorPoint2D> GetOffsetOutline(double distance) const;
  /// A copy of the region by its stored form, not in the drawing.
  V_qelAppRaft* Clone() const;
  /// Moves the outline in plan (mm); dz is not used.
  void MoveBy(double dx, double dy, double dz);
  /// The main slab whose outline overlaps this region's most, or null.
  V_qelAppRaft* FindParentSlab() const;
  /// The sub-regions of this main slab take its elevation reference and their elevation from it.
  void UpdateChildRegions();
  V_ClsData_RaftSlab rec;
};

/// The smallest raft number from 1 that no raft region uses.
int GetFreeRaftNo();

/// Post-cast strip on a raft region.
class V_qelAppRaftHJD : public v_AppEntityBase {
 public:
  const wchar_t* GetClassNameW() const override { return L"V_qelAppRaftHJD"; }
  void Serialize(w3nSerializeFilter* filter) override {
    v_AppEntityBase::Serialize(filter);
    rec.Serialize(filter);
  }
  void Draw(w3nDrawContext& dc) const override;
  int GetMemberKind() const override { return 0x8000; }
  V_ClsData_RaftHJD rec;
};

/// Assist line of the raft mesh.
class V_qelAppAssistLine : public v_AppEntityBase {
 public:
  const wchar_t* GetClassNameW() const override { return L"V_qelAppAssistLine"; }
  void Serialize(w3nSerializeFilter* filter) override {
    v_AppEntityBase::Serialize(filter);
    rec.Serialize(filter);
  }
  void Draw(w3nDrawContext& dc) const override;
  int GetMemberKind() const override { return 65; }
  V_ClsData_AssistLine rec;
};
