#include "physics/geometry.h"

#include <cmath>

namespace physics {

// The line second = m * first + k0 put into the circle's equation gives
// qa * x^2 + qb * x + qc = 0. m, k0, qa, qb and the roots are kept as floats;
// everything else, the discriminant above all, is carried in double.
PointList linecircle(Point a, Point b, Point c, float r) {
    PointList hits;
    if (a.first == b.first) return hits;  // no slope to put in
    const float m = static_cast<float>((static_cast<double>(b.second) - a.second) /
                                       (static_cast<double>(b.first) - a.first));
    const float k0 = static_cast<float>(b.second - static_cast<double>(m) * b.first);
    const double k = static_cast<double>(k0) - c.second;
    const float qa = static_cast<float>(static_cast<double>(m) * m + 1.0);
    const float qb = static_cast<float>(2.0 * m * k - 2.0 * c.first);
    const double qc = k * k + static_cast<double>(c.first) * c.first - static_cast<double>(r) * r;
    const double disc = static_cast<double>(qb) * qb - 4.0 * qa * qc;
    const double twiceqa = 2.0 * qa;
    const auto online = [&](float x) {
        return Point{x, static_cast<float>(static_cast<double>(m) * x + k0)};
    };
    if (disc > 0.0) {
        const double s = std::sqrt(disc);
        hits.push(online(static_cast<float>((-qb + s) / twiceqa)));
        hits.push(online(static_cast<float>((-qb - s) / twiceqa)));
    } else if (disc == 0.0) {
        hits.push({static_cast<float>(-qb / twiceqa),
                   static_cast<float>(-qb * static_cast<double>(m) / twiceqa + k0)});
    }
    return hits;
}

}  // namespace physics
