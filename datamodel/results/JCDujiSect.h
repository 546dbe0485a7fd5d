#pragma once
// Reinforcement section record of an isolated footing: governing areas and ratios, bending
// sections in x and y and further check lists of fixed room.
#include "classlib/CString.h"

class CArchive;

/// Footing section; areas mm², the archive record carries no version.
class JCDujiSect {
 public:
  static constexpr int kBendRoom = 8;
  static constexpr int kListRoom = 16;

  struct BendSect {
    float f0 = 0.0f;
    int nFace = 0;  ///< 0 bottom, 1 top; not archived
    int n1 = 0, n2 = 0, n3 = 0;
    float f1 = 0.0f, f2 = 0.0f;
    float fValue = 0.0f;  ///< design value the governing-section queries compare
  };
  struct Record3 {
    int n[3] = {0, 0, 0};
    float f[5] = {0, 0, 0, 0, 0};
  };
  struct Record4 {
    int n[3] = {0, 0, 0};
    float f[4] = {0, 0, 0, 0};
  };
  struct Trailing {
    int n = 0;
    float f[5] = {0, 0, 0, 0, 0};
  };

  JCDujiSect() = default;
  JCDujiSect(const JCDujiSect&) = default;
  JCDujiSect& operator=(const JCDujiSect&) = default;
  virtual ~JCDujiSect();

  float GetAsx() const { return m_fAsx; }
  float GetAsy() const { return m_fAsy; }
  float GetRsx() const { return m_fRsx; }
  float GetRsy() const { return m_fRsy; }
  float GetAsx_top() const { return m_fAsx_top; }
  float GetAsy_top() const { return m_fAsy_top; }
  float GetRsx_top() const { return m_fRsx_top; }
  float GetRsy_top() const { return m_fRsy_top; }
  /// Governing bottom (top) bending section in x or y: the largest design value, a later one
  /// winning a tie within 1e-6; -1 without sections, 0 when none of the face qualifies.
  int GetWorstSecMx() const { return Worst(m_aSectX, m_nSectX, 0); }
  int GetWorstSecMy() const { return Worst(m_aSectY, m_nSectY, 0); }
  int GetWorstSecMx_top() const { return Worst(m_aSectX, m_nSectX, 1); }
  int GetWorstSecMy_top() const { return Worst(m_aSectY, m_nSectY, 1); }
  /// Counts, flag, the bottom and top areas and the bottom ratios 0, every list record 0 with the
  /// last float of the third and fourth lists and of the trailing block 50.
  void Initialize();
  /// Record without version; a count beyond the room of its list raises the archive exception
  /// before the record is changed.
  void Serialize(CArchive& ar);
  /// "x+", "x-", "y+", "y-" for directions 0-3; with plain set "x" or "y".
  static CString GetDirectBuf(int dir, int plain);

  int m_nSectX = 0;
  int m_nSectY = 0;
  int m_nList3 = 0;
  int m_nList4 = 0;
  int m_bTrailing = 0;
  float m_fHead[4] = {0, 0, 0, 0};
  float m_fAsx = 0.0f, m_fAsy = 0.0f;
  float m_fRsx = 0.0f, m_fRsy = 0.0f;
  float m_fAsx_top = 0.0f, m_fAsy_top = 0.0f;
  float m_fRsx_top = 0.0f, m_fRsy_top = 0.0f;
  BendSect m_aSectX[kBendRoom];
  BendSect m_aSectY[kBendRoom];
  Record3 m_aList3[kListRoom];
  Record4 m_aList4[kListRoom];
  Trailing m_Trailing;

 private:
  static int Worst(const BendSect* s, int count, int face);
};
