#pragma once

/// Tolerance pair: an absolute part in mm (equal points, point on a line) and a relative part (parallel
/// and perpendicular tests: |sin| of the angle between two directions).
class xTol {
public:
    constexpr xTol(double a = 1e-6, double r = 1e-9) : m_a(a), m_r(r) {}
    void SetA(double a) { m_a = a; }
    void SetR(double r) { m_r = r; }
    double A() const { return m_a; }
    double R() const { return m_r; }

    /// Presets (fixed once for the whole system, see docs/ARCHITECTURE.md "Geometry"):
    /// kTolDefault 1e-6 mm / 1e-9, kTolApprox 1e-3 mm / 1e-6, kTolEngineer 0.1 mm / 1e-4.
    static const xTol kTolDefault;
    static const xTol kTolApprox;
    static const xTol kTolEngineer;

private:
    double m_a;
    double m_r;
};

inline constexpr xTol xTol::kTolDefault{1e-6, 1e-9};
inline constexpr xTol xTol::kTolApprox{1e-3, 1e-6};
inline constexpr xTol xTol::kTolEngineer{0.1, 1e-4};
