/*
 * Supplies the tabulated Gauss-Legendre points by which the frame code integrates section
 * flexibility and linear member loads; callers scale them to an interval of half-length h, each
 * weight times h.
 */
#include "fea/elements/ElementMath.h"

#include <cmath>

namespace qelfea::detail {

GaussRule GaussLegendre(int n)
{
    GaussRule g;
    g.n = n;
    switch (n) {
    case 1:
        g.x[0] = 0.0; g.w[0] = 2.0;
        break;
    // Exact up to cubics, which covers the quadratic q(s)·(s - x) in LinearLoadMoments.
    case 2: {
        const double a = 1.0 / std::sqrt(3.0);
        g.x[0] = -a; g.x[1] = a; g.w[0] = g.w[1] = 1.0;
        break;
    }
    case 3: {
        const double a = std::sqrt(0.6);
        g.x[0] = -a; g.x[1] = 0.0; g.x[2] = a;
        g.w[0] = g.w[2] = 5.0 / 9.0; g.w[1] = 8.0 / 9.0;
        break;
    }
    case 4: {
        const double a = std::sqrt(3.0 / 7.0 - 2.0 / 7.0 * std::sqrt(1.2));
        const double b = std::sqrt(3.0 / 7.0 + 2.0 / 7.0 * std::sqrt(1.2));
        const double wa = (18.0 + std::sqrt(30.0)) / 36.0, wb = (18.0 - std::sqrt(30.0)) / 36.0;
        g.x[0] = -b; g.x[1] = -a; g.x[2] = a; g.x[3] = b;
        g.w[0] = wb; g.w[1] = wa; g.w[2] = wa; g.w[3] = wb;
        break;
    }
    // Exact to degree 9; in SolvePiece a uniform section needs at most degree 4, a linear lever
    // arm times the cubic moment of a linear load.
    case 5: {
        const double a = std::sqrt(5.0 - 2.0 * std::sqrt(10.0 / 7.0)) / 3.0;
        const double b = std::sqrt(5.0 + 2.0 * std::sqrt(10.0 / 7.0)) / 3.0;
        const double wa = (322.0 + 13.0 * std::sqrt(70.0)) / 900.0;
        const double wb = (322.0 - 13.0 * std::sqrt(70.0)) / 900.0;
        g.x[0] = -b; g.x[1] = -a; g.x[2] = 0.0; g.x[3] = a; g.x[4] = b;
        g.w[0] = wb; g.w[1] = wa; g.w[2] = 128.0 / 225.0; g.w[3] = wa; g.w[4] = wb;
        break;
    }
    // Any n outside 1 to 5 lands here, even 0, and g.n becomes 6, so loop to g.n and not to the n
    // requested.
    default: {
        g.n = 6;
        const double x[3] = {0.2386191860831969, 0.6612093864662645, 0.9324695142031521};
        const double w[3] = {0.4679139345726910, 0.3607615730481386, 0.1713244923791704};
        // Mirrors each positive abscissa to keep x ascending: i = 0 fills slots 2 and 3, i = 2
        // fills 0 and 5.
        for (int i = 0; i < 3; ++i) {
            g.x[2 - i] = -x[i]; g.w[2 - i] = w[i];
            g.x[3 + i] = x[i]; g.w[3 + i] = w[i];
        }
        break;
    }
    }
    return g;
}

}  // namespace qelfea::detail
