/*
 * Keeps three double components, zero by default, whose arithmetic operators return new vectors
 * and leave their operands unchanged.
 */
#pragma once

/// Space vector, mm.
class geVector3d {
public:
    double x = 0.0, y = 0.0, z = 0.0;
    constexpr geVector3d() = default;
    constexpr geVector3d(double vx, double vy, double vz) : x(vx), y(vy), z(vz) {}
    double Length() const;
    geVector3d& Normalize();
    double DotProduct(const geVector3d& v) const { return x * v.x + y * v.y + z * v.z; }
    // Right-handed: (1,0,0) with (0,1,0) gives (0,0,1), and swapping the two vectors flips the
    // sign.
    geVector3d CrossProduct(const geVector3d& v) const { return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x}; }
    geVector3d operator+(const geVector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
    geVector3d operator-(const geVector3d& v) const { return {x - v.x, y - v.y, z - v.z}; }
    geVector3d operator*(double s) const { return {x * s, y * s, z * s}; }
};
