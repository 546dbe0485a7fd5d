#include "fea/elements/ColumnIntegration.h"

#include <algorithm>
#include <cmath>

namespace qelfea {

bool IntLineValues(const Vec3* xyz, const SolidNodeStress* stress, int count, double out[5])
{
    std::fill(out, out + 5, 0.0);
    if (count < 2) return false;
    double zTop = xyz[0].z, zBot = xyz[0].z;
    for (int i = 1; i < count; ++i) {
        zTop = std::max(zTop, xyz[i].z);
        zBot = std::min(zBot, xyz[i].z);
    }
    if (!(zTop - zBot > 1e-9)) return false;
    const double zc = 0.5 * (zTop + zBot);
    // stress component per output: sx, sy, txy with the lever arm; tzx, tyz without
    const int comp[5] = {0, 1, 3, 5, 4};
    for (int i = 0; i + 1 < count; ++i) {
        const double z0 = xyz[i].z - zc, z1 = xyz[i + 1].z - zc;
        const double h = z0 - z1;   // > 0 top to bottom; a reversed pair integrates with its sign
        for (int k = 0; k < 5; ++k) {
            const double s0 = stress[i][comp[k]], s1 = stress[i + 1][comp[k]];
            if (k < 3) {
                // Simpson is exact for the product of two linear functions
                const double zm = 0.5 * (z0 + z1), sm = 0.5 * (s0 + s1);
                out[k] += h / 6.0 * (s0 * z0 + 4.0 * sm * zm + s1 * z1);
            } else {
                out[k] += h * 0.5 * (s0 + s1);
            }
        }
    }
    return true;
}

}  // namespace qelfea
