// Directional springs: linear (T=0, T=1) and the tension/compression spring T=COMBINED with
// pretension and tension cap. The law is piecewise linear, F = k·d + f0 on each branch, so the
// engine's state iteration is an exact active-set search (no tangent approximations).

#include <algorithm>
#include <cmath>

#include "fea/elements/ElementApi.h"

namespace qelfea {

SpringState SpringBranchAt(const SpringInput& in, double d, double pretension)
{
    SpringState s;
    if (in.kind == SpringKind::Linear) {
        s.branch = SpringBranch::Linear;
        s.k = in.k;
        return s;
    }
    const double P = std::max(pretension, 0.0);
    const double kc = std::max(in.kc, 0.0), kt = std::max(in.kt, 0.0);
    // The pretension clamps the contact: the compression stiffness holds until the tension
    // force reaches P (d0 = -P/kc), the tension stiffness takes over from there.
    const double d0 = kc > 0.0 ? -P / kc : 0.0;
    if (d >= d0) {
        s.branch = SpringBranch::Compression;
        s.k = kc;
        s.f0 = 0.0;
    } else {
        s.branch = SpringBranch::Tension;
        s.k = kt;
        s.f0 = (kc > 0.0 ? -P : 0.0) - kt * d0;
    }
    // Uplift capacity: the tension force never exceeds FTU; past it the spring yields.
    if (in.ftu > 0.0 && s.k * d + s.f0 < -in.ftu) {
        s.branch = SpringBranch::Capped;
        s.k = 0.0;
        s.f0 = -in.ftu;
    }
    return s;
}

void SpringStiffness(const SpringInput& in, double k, ElementMatrix& out)
{
    const double dir[3] = {in.dir.x, in.dir.y, in.dir.z};
    const int nodes = in.grounded ? 1 : 2;
    out.Resize(kDofPerNode * nodes);
    for (int a = 0; a < nodes; ++a)
        for (int b = 0; b < nodes; ++b) {
            const double sign = a == b ? 1.0 : -1.0;
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 3; ++j) out(kDofPerNode * a + i, kDofPerNode * b + j) = sign * k * dir[i] * dir[j];
        }
}

}  // namespace qelfea
