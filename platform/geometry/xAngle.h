#pragma once

/// An angle in radians with the usual constants and comparisons modulo a full turn.
class xAngle {
public:
    static constexpr double D45 = 0.78539816339744830962;
    static constexpr double D90 = 1.57079632679489661923;
    static constexpr double D180 = 3.14159265358979323846;
    static constexpr double D270 = 4.71238898038468985769;
    static constexpr double D360 = 6.28318530717958647693;

    constexpr xAngle(double a = 0.0) : m_a(a) {}
    constexpr operator double() const { return m_a; }
    double Value() const { return m_a; }

    /// The angle brought into [0, 2π).
    static double UniAngle(double a);
    /// Difference other − this brought into (−π, π].
    double Difference(double other) const;
    /// Equal modulo a full turn within tol (radians).
    bool IsEqualTo(double other, double tol = 1e-9) const;
    /// Same or opposite direction within tol (radians).
    bool IsParallelTo(double other, double tol = 1e-9) const;
    /// Directions a quarter turn apart within tol (radians).
    bool IsPerpTo(double other, double tol = 1e-9) const;

private:
    double m_a;
};
