/*
 * Turns a list of discs into figures for how well a pile holds. eachnearpair sorts the discs into
 * square cells and hands over the pairs close enough to touch, and pilequality adds up their
 * overlaps and then checks each disc against the box. asfigures and fromfigures carry the result
 * through a Run's plain list of numbers, so both must keep the same order. ourrain makes the discs
 * from this engine's own particles.
 */
#include "pilequality.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>

#include <physics/physics.h>

namespace bench {

namespace {

constexpr double coincidentdistance = 0.1;

// The pairs found through cells as wide as the largest diameter, each once.
template <class Visit>
void eachnearpair(const std::vector<Disc>& discs, Visit visit) {
    double largest = 0.0;
    for (const Disc& disc : discs) largest = std::max(largest, disc.radius);
    // Touching discs have centres at most one largest diameter apart, so they lie in the same cell
    // or in neighbouring ones. The lower limit avoids dividing by 0 when the list is empty or each
    // radius is 0.
    const double cellsize = std::max(2.0 * largest, 1e-9);
    const auto key = [](int64_t column, int64_t row) {
        // Column in the upper 32 bits, row in the lower. Without the mask a negative row would
        // flip the column's bits: column 1, row -1 gives 0x1ffffffff.
        return (column << 32) ^ (row & 0xffffffff);
    };
    std::unordered_map<int64_t, std::vector<size_t>> cells;
    const auto cellof = [cellsize](double coordinate) {
        return static_cast<int64_t>(std::floor(coordinate / cellsize));
    };
    for (size_t i = 0; i < discs.size(); ++i) {
        // A NaN or infinite position has no cell, and converting it to an integer is undefined.
        // Such a disc takes part in no pair but still counts in pilequality's second loop.
        if (!std::isfinite(discs[i].x) || !std::isfinite(discs[i].y)) continue;
        cells[key(cellof(discs[i].x), cellof(discs[i].y))].push_back(i);
    }
    for (size_t i = 0; i < discs.size(); ++i) {
        if (!std::isfinite(discs[i].x) || !std::isfinite(discs[i].y)) continue;
        const int64_t column = cellof(discs[i].x);
        const int64_t row = cellof(discs[i].y);
        for (int64_t dc = -1; dc <= 1; ++dc) {
            for (int64_t dr = -1; dr <= 1; ++dr) {
                const auto found = cells.find(key(column + dc, row + dr));
                if (found == cells.end()) continue;
                for (size_t j : found->second) {
                    // Discs 2 and 5 find each other from both sides; only the visit from 2 passes,
                    // and no disc is paired with itself.
                    if (j > i) visit(discs[i], discs[j]);
                }
            }
        }
    }
}

}  // namespace

PileQuality pilequality(const std::vector<Disc>& discs, const scenes::RainLayout& box) {
    PileQuality quality;
    double overlaps = 0.0;
    eachnearpair(discs, [&](const Disc& a, const Disc& b) {
        const double distance = std::hypot(a.x - b.x, a.y - b.y);
        const double overlap = a.radius + b.radius - distance;
        // Neighbouring cells also hold pairs that are apart. Discs that just meet, with an overlap
        // of 0, do not count as touching.
        if (overlap <= 0.0) return;
        ++quality.touching;
        overlaps += overlap;
        quality.largestoverlap = std::max(quality.largestoverlap, overlap);
        // With radii of 3, centres 2 apart overlap by 4 and are deep; centres 0.05 apart overlap
        // by 5.95 and are both deep and coincident.
        if (overlap > std::max(a.radius, b.radius)) ++quality.deep;
        if (distance < coincidentdistance) ++quality.coincident;
    });
    double speeds = 0.0;
    for (const Disc& disc : discs) {
        // The centre is tested, not the rim. Being above the top is not outside, since the box is
        // open there.
        const bool inside = disc.x >= box.left && disc.x <= box.right && disc.y <= box.floor;
        if (!inside) ++quality.outside;  // a NaN is outside too
        speeds += disc.speed;
    }
    // Without touching pairs the mean keeps its default of 0, which avoids a division by 0.
    if (quality.touching > 0) quality.meanoverlap = overlaps / quality.touching;
    if (!discs.empty()) quality.meanspeed = speeds / static_cast<double>(discs.size());
    return quality;
}

std::vector<double> asfigures(const PileQuality& q) {
    return {q.meanoverlap,
            q.largestoverlap,
            static_cast<double>(q.touching),
            static_cast<double>(q.deep),
            static_cast<double>(q.coincident),
            static_cast<double>(q.outside),
            q.meanspeed};
}

PileQuality fromfigures(const std::vector<double>& f) {
    // A list too short to hold the seven figures gives a quality of zeros.
    if (f.size() < 7) return {};
    return {f[0],
            f[1],
            static_cast<int>(f[2]),
            static_cast<int>(f[3]),
            static_cast<int>(f[4]),
            static_cast<int>(f[5]),
            f[6]};
}

std::vector<Disc> ourrain(int count) {
    std::vector<Disc> discs;
    // Skips whatever was registered before the rain: with 1204 particles and a count of 1200 it
    // starts at 4. If fewer than count exist, it starts at 0 and takes them all.
    for (int32_t i = std::max(0, physics::verletcount - count); i < physics::verletcount; ++i) {
        const physics::Verlet& v = *physics::verlets[i];
        discs.push_back({v.X, v.Y, v.Siz, std::hypot(double{v.X} - v.OX, double{v.Y} - v.OY)});
    }
    return discs;
}

}  // namespace bench
