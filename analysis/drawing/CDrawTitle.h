#pragma once
// Title blocks of the punching and local-compression views, one class per view kind.
#include <memory>
#include <string>

#include "geometry/gePoint2d.h"

class CZiziRedave;
struct RunContext;

/// Title block of a punching view: keeps the least R/S offered while the punching members draw and
/// writes the view's title with it.
class CDrawTitle {
 public:
  explicit CDrawTitle(int kind) : m_nKind(kind) {}
  virtual ~CDrawTitle() = default;
  virtual CDrawTitle* clone() const { return new CDrawTitle(*this); }
  virtual void DrawTitle(CZiziRedave* /*drawer*/) const {}
  virtual void DrawTitle_EN(CZiziRedave* /*drawer*/) const {}

  /// The block of the punching kinds 601-604; null for other kinds.
  static std::unique_ptr<CDrawTitle> Create(int kind);
  /// Takes the value, its point and member when it is not above the least one by more than 1e-6.
  void Offer(double ratio, const gePoint2d& at, int member);
  /// "Z-%d", "DJ-%d", "CT-%d" or "JHQ-%d" of the member's kind 1, 6, 7, 8 in the run's model; empty otherwise.
  std::wstring GetBearingLabel(const RunContext* run) const;

  int m_nKind = 0;
  double m_dMinRatio = 50.0;
  gePoint2d m_ptWorst;
  int m_nMember = -1;
};

class CTitleColumnPunch : public CDrawTitle {
 public:
  using CDrawTitle::CDrawTitle;
  CDrawTitle* clone() const override { return new CTitleColumnPunch(*this); }
  void DrawTitle(CZiziRedave* drawer) const override;
  void DrawTitle_EN(CZiziRedave* drawer) const override;
  std::wstring GetColumnWallLabel(const RunContext* run) const;
};

class CTitleColumnPierPunch : public CDrawTitle {
 public:
  using CDrawTitle::CDrawTitle;
  CDrawTitle* clone() const override { return new CTitleColumnPierPunch(*this); }
  void DrawTitle(CZiziRedave* drawer) const override;
  void DrawTitle_EN(CZiziRedave* drawer) const override;
};

class CTitleBotPunchReversePunch : public CDrawTitle {
 public:
  using CDrawTitle::CDrawTitle;
  CDrawTitle* clone() const override { return new CTitleBotPunchReversePunch(*this); }
  void DrawTitle(CZiziRedave* drawer) const override;
  void DrawTitle_EN(CZiziRedave* drawer) const override;
};

class CTitlePilePunch : public CDrawTitle {
 public:
  using CDrawTitle::CDrawTitle;
  CDrawTitle* clone() const override { return new CTitlePilePunch(*this); }
  void DrawTitle(CZiziRedave* drawer) const override;
  void DrawTitle_EN(CZiziRedave* drawer) const override;
  std::wstring GetPileLabel(const RunContext* run) const;
};
