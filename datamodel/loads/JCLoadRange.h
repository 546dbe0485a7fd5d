#pragma once
#include "model/JCObject.h"

class gePoint3d;
class geLine2d;
class geArc2d;

/// Where a load acts; the ranges own their point, line or arc.
class JCLoadRange : public JCObject {
 public:
  ~JCLoadRange() override;
};

/// Range at a grid node, or at a point of its own when the node is not found.
class JCLoadRgPoint : public JCLoadRange {
 public:
  JCLoadRgPoint() = default;
  /// Copies own a copy of the point, line or arc.
  JCLoadRgPoint(const JCLoadRgPoint& o);
  JCLoadRgPoint& operator=(const JCLoadRgPoint& o);
  ~JCLoadRgPoint() override;
  /// The node's 3-D position when the node is in the base model, else the own point, else the default point.
  gePoint3d GetPosition() const;

  int m_nRgID = -1;
  int m_nNodeID = -1;             ///< "lIndex"
  gePoint3d* m_pPoint = nullptr;  ///< owned
  int m_nNJ = 0;                  ///< "lNJ"
  double m_dAngle = 0.0;          ///< degrees, "ANG"
  double m_dLiveCoff = 1.0;       ///< "fLiveLoad_Blp"
};

/// Range on a straight line between two grid nodes.
class JCLoadRgLine : public JCLoadRange {
 public:
  JCLoadRgLine() = default;
  /// Copies own a copy of the point, line or arc.
  JCLoadRgLine(const JCLoadRgLine& o);
  JCLoadRgLine& operator=(const JCLoadRgLine& o);
  ~JCLoadRgLine() override;
  /// The line; built from the two nodes on first use (then owned); null when a node is unset or missing.
  geLine2d* GetLine();

  int m_nRgID = -1;
  int m_nBgNodeID = -1;
  int m_nEdNodeID = -1;
  geLine2d* m_pLine = nullptr;  ///< owned
};

/// Range on an arc between two grid nodes.
class JCLoadRgArc : public JCLoadRange {
 public:
  JCLoadRgArc() = default;
  /// Copies own a copy of the point, line or arc.
  JCLoadRgArc(const JCLoadRgArc& o);
  JCLoadRgArc& operator=(const JCLoadRgArc& o);
  ~JCLoadRgArc() override;

  int m_nRgID = -1;
  int m_nBgNodeID = -1;
  int m_nEdNodeID = -1;
  geArc2d* m_pArc = nullptr;  ///< owned
};

/// Range on a grid line of the base model.
class JCLoadRgGrid : public JCLoadRange {
 public:
  int m_nRgID = -1;
  int m_nGridID = -1;
};
