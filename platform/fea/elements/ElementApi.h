#pragma once
// Element physics of the qelfea64 engine. Elements know geometry, material and section only:
// they return dense stiffness in global dofs, equivalent nodal loads and recovered forces.
// They never see the global system, the solver or the model numbering.
//
// Units: m, kN, kN·m, kN/m² (moduli, stresses). Global axes: x, y in plan, z up.
// Dofs: 6 per node in this order: ux uy uz rx ry rz (global). Element vectors and matrices
// are laid out node by node: [node0: ux uy uz rx ry rz, node1: ...].
// Every function returns false (with a short reason in *err when err is not null) on
// degenerate input (zero length, zero area, negative jacobian, missing section data).

#include <array>
#include <string>
#include <vector>

namespace qelfea {

constexpr int kDofPerNode = 6;

struct Vec3 {
    double x = 0.0, y = 0.0, z = 0.0;
};

/// Dense square matrix, row-major, size n×n (n = 6 × node count).
struct ElementMatrix {
    int n = 0;
    std::vector<double> a;
    void Resize(int size) { n = size; a.assign(static_cast<size_t>(size) * size, 0.0); }
    double& operator()(int i, int j) { return a[static_cast<size_t>(i) * n + j]; }
    double operator()(int i, int j) const { return a[static_cast<size_t>(i) * n + j]; }
};

/// Isotropic material (*MATERIAL P=E,nu,unitWeight,p4,p5): E in kN/m², unit weight kN/m³.
struct Material {
    double E = 0.0;
    double nu = 0.0;
    double unitWeight = 0.0;
    double p4 = 0.0;
    double p5 = 0.0;
};

/// Section values (*SECTION P=A,I1,I2,J,As1,As2): m², m⁴.
/// I1: bending in the plane of the local y axis (moment Mz); I2: bending about local y (moment My);
/// As1: shear area for Vy; As2: shear area for Vz. A shear area of 0 means no shear deformation
/// in that plane (Euler-Bernoulli).
struct SectionProps {
    double A = 0.0, I1 = 0.0, I2 = 0.0, J = 0.0, As1 = 0.0, As2 = 0.0;
};

/// One station of a variable section: x01 is the relative position along the element (0 at node 0,
/// 1 at node 1); values between stations vary linearly.
struct SectionStation {
    double x01 = 0.0;
    SectionProps props;
};

// ---------------------------------------------------------------------------------------------
// Frames: T=BEAM (space frame) and T=BASEBM (frame on a Winkler foundation).
// Local axes: x from node 0 to node 1; y = the component of `dir` normal to x (dir=0,0,1: y up);
// z = x × y. Section forces are reported at 9 equally spaced sections (0, L/8, ..., L) as
// N, Vy, Vz, T, My, Mz in local axes: the forces that the part of the element before the section
// exerts on the part after it (so at section 0 they equal the element end forces at node 0, and a
// simply supported beam under downward load has Vy(0) = +qL/2 and Mz(L/2) = -qL²/8).

enum class FrameKind { Beam, BaseBeam };

struct FrameInput {
    FrameKind kind = FrameKind::Beam;
    std::array<Vec3, 2> xyz;
    Vec3 dir{0.0, 0.0, 1.0};                 // DIR=: reference for local y
    Material mat;
    SectionProps section;                    // uniform section
    std::vector<SectionStation> stations;    // variable section; empty = uniform
    double foundationK = 0.0;                // BASEBM K=: kN/m per m of length (width × subgrade modulus), acts along local y;
                                             // rocking about local x K·b²/12 (kN·m/rad per m), b = √(12·I2/A)
    // End releases, per end and local dof (ux uy uz rx ry rz): fraction of the joint released,
    // 0 = rigid, 1 = free (hinge). A fraction f in (0,1) is a joint spring of stiffness
    // (1 - f) / f × 4EI/L for that rotation (EI of the bending plane, or GJ for rx).
    std::array<std::array<double, 6>, 2> release{};
};

enum class LoadAxis { GX, GY, GZ, LX, LY, LZ };
enum class FrameLoadKind { Distributed, Force, Moment };

/// Element load. Positions in m from node 0. Distributed: linear from value qa at a to qb at b
/// (kN/m); Force/Moment: value qa (kN, kN·m) at a. Direction along `axis`, positive along the axis.
struct FrameLoad {
    FrameLoadKind kind = FrameLoadKind::Distributed;
    LoadAxis axis = LoadAxis::GZ;
    double a = 0.0, b = 0.0;
    double qa = 0.0, qb = 0.0;
};

struct FrameSections {
    std::array<std::array<double, 6>, 9> force{};  // N Vy Vz T My Mz at each section (kN, kN·m)
    std::array<double, 9> reaction{};               // foundation reaction per unit length (kN/m), positive when the soil pushes (beam moves against local y)
};

/// 12×12 stiffness in global dofs (foundation included for BASEBM).
bool FrameStiffness(const FrameInput& in, ElementMatrix& k, std::string* err = nullptr);
/// Equivalent nodal loads (12 values, global dofs) of element loads: add them to the load vector.
bool FrameEquivalentLoads(const FrameInput& in, const FrameLoad* loads, int count,
                          std::array<double, 12>& f, std::string* err = nullptr);
/// Section forces from end displacements (12 values, global) and the element's loads.
bool FrameRecover(const FrameInput& in, const std::array<double, 12>& u, const FrameLoad* loads,
                  int count, FrameSections& out, std::string* err = nullptr);

// ---------------------------------------------------------------------------------------------
// Plates (T=PLATE): 3 or 4 nodes, bending + transverse shear (valid thin and thick) + membrane,
// a small drilling stiffness so that no rotation is singular. The plate may lie in any plane;
// results are given in global x, y for plates in plan; otherwise local x is global X projected on the
// plate (global Y when the plate is normal to X), the normal oriented to +z (else +y, +x).

struct PlateInput {
    int nodeCount = 4;                       // 3 or 4
    std::array<Vec3, 4> xyz;
    Material mat;
    double thickness = 0.0;                  // H= (m)
};

/// Per element node: moments (kN·m/m) and shears (kN/m) and membrane forces (kN/m).
/// Mx = ∫σx·z dz (positive: tension at the top face, z up), My likewise, Mxy = ∫τxy·z dz,
/// Qx = ∫τxz dz, Qy = ∫τyz dz, Nx, Ny, Nxy membrane.
struct PlateNodeForces {
    double mx = 0.0, my = 0.0, mxy = 0.0, qx = 0.0, qy = 0.0;
    double nx = 0.0, ny = 0.0, nxy = 0.0;
};

bool PlateStiffness(const PlateInput& in, ElementMatrix& k, std::string* err = nullptr);
/// Equivalent nodal loads of a uniform pressure p (kN/m², along global z) on the plate.
bool PlatePressureLoads(const PlateInput& in, double pressure, std::vector<double>& f,
                        std::string* err = nullptr);
/// Forces at each element node from element displacements (6 × nodeCount, global).
bool PlateRecover(const PlateInput& in, const std::vector<double>& u,
                  std::array<PlateNodeForces, 4>& out, std::string* err = nullptr);
/// The same map as a matrix, so that many load cases are recovered with one product:
/// r is (8 × nodeCount) × (6 × nodeCount), row-major; rows node by node in the order
/// mx my mxy qx qy nx ny nxy, columns the element dofs.
bool PlateRecoveryMatrix(const PlateInput& in, std::vector<double>& r, std::string* err = nullptr);

// ---------------------------------------------------------------------------------------------
// Springs (*SPRING): between node 0 and node 1, or node 0 and ground. Elongation
// d = (u0 - u1) · dir (translations only); force F along dir, F = k·d + f0 on the active branch.
// T=0 / T=1: linear, F = k·d.
// T=COMBINED K=kt,kc (dir points into the ground, e.g. 0,0,-1): d > 0 compresses.
//   compression branch: F = kc·d;
//   with a pretension P (*PRETENSION ET=SPRING F=P): the compression branch holds while F ≥ -P;
//   tension branch: F = -P + kt·(d - d0), d0 = -P/kc the switch point;
//   FTU (tension capacity, kN, 0 = none): the tension force |F| never exceeds FTU; past it the
//   spring carries -FTU with zero stiffness.

enum class SpringKind { Linear, Combined };
enum class SpringBranch { Linear, Compression, Tension, Capped };

struct SpringInput {
    SpringKind kind = SpringKind::Linear;
    Vec3 dir{0.0, 0.0, 1.0};                 // normalised by the caller
    bool grounded = true;                    // N=n,0
    double k = 0.0;                          // linear stiffness (kN/m)
    double kt = 0.0, kc = 0.0;               // combined: tension and compression stiffness (kN/m)
    double ftu = 0.0;                        // tension capacity (kN), 0 = none
};

struct SpringState {
    SpringBranch branch = SpringBranch::Linear;
    double k = 0.0;                          // stiffness of the branch (kN/m)
    double f0 = 0.0;                         // force at d = 0 of the branch (kN): F = k·d + f0
};

/// Branch of the constitutive law at elongation d (m) with pretension P (kN, ≥ 0).
SpringState SpringBranchAt(const SpringInput& in, double d, double pretension);
/// 6×6 (grounded) or 12×12 stiffness in global dofs for a branch stiffness k.
void SpringStiffness(const SpringInput& in, double k, ElementMatrix& out);

// ---------------------------------------------------------------------------------------------
// Solids: T4 (4-node tetrahedron), P615 (6-node wedge), NH11 (8-node hexahedron with
// incompatible modes). Translations only: rotation rows/columns of the 6-dof layout are zero.
// RFK= is handed over as read (default 0.8).

enum class SolidKind { T4, P615, NH11 };

struct SolidInput {
    SolidKind kind = SolidKind::NH11;
    std::array<Vec3, 8> xyz;                 // node order as in the input line
    Material mat;
    double rfk = 0.8;
};

/// Stresses (kN/m²) at each element node: sx sy sz txy tyz tzx (global axes).
using SolidNodeStress = std::array<double, 6>;

int SolidNodeCount(SolidKind kind);
bool SolidStiffness(const SolidInput& in, ElementMatrix& k, std::string* err = nullptr);
bool SolidRecover(const SolidInput& in, const std::vector<double>& u,
                  std::array<SolidNodeStress, 8>& out, std::string* err = nullptr);

}  // namespace qelfea
