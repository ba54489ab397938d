#include "contactpairs.h"

#include <algorithm>
#include <cmath>

#include "physics/exclusion.h"
#include "physics/settings.h"
#include "physics/verlet.h"
#include "physics/world.h"
#include "sleep/sleepstate.h"
#include "workers/blocks.h"
#include "workers/workers.h"

namespace physics::detail {

namespace {

// Room for the pushes a particle meets in a step, as a share of its radius.
constexpr float pushroom = 0.25f;
// Cells a grid may have per filed particle; a sparse world gets larger cells.
constexpr double cellsperparticle = 4.0;
constexpr double fewestcells = 1024.0;

bool finite(float value) {
    return std::isfinite(value);
}

// A reach covering `from` and `from + move`.
std::pair<float, float> span(float from, float move, float reach) {
    const float to = from + move;
    return {std::min(from, to) - reach, std::max(from, to) + reach};
}

}  // namespace

void ContactPairs::find(Workers& workers, int32_t partsafter, const SleepState* sleep,
                        PairsFor purpose) {
    makeboxes(workers, static_cast<float>(partsafter), sleep, purpose);
    shapegrid();
    findranges(workers);
    file();
    const int32_t count = static_cast<int32_t>(boxes_.size());
    const Blocks blocks(count, particlesperblock);
    found_.resize(static_cast<size_t>(blocks.count()));
    auto work = [&](int32_t block) {
        found_[block].clear();
        pairsof(blocks.begin(block), blocks.end(block), found_[block]);
    };
    workers.run(blocks.count(), work);
    pairs_.clear();
    for (int32_t block = 0; block < blocks.count(); ++block) {
        pairs_.insert(pairs_.end(), found_[block].begin(), found_[block].end());
    }
}

void ContactPairs::makeboxes(Workers& workers, float partsafter, const SleepState* sleep,
                             PairsFor purpose) {
    const int32_t count = verletcount;
    boxes_.resize(static_cast<size_t>(count));
    ids_.resize(boxes_.size());
    filed_.resize(boxes_.size());
    moves_.resize(boxes_.size());
    inblocks(workers, count, particlesperblock, [&](int32_t begin, int32_t end) {
        for (int32_t i = begin; i < end; ++i) {
            const bool sleeping = asleep(sleep, i);
            if (sleeping && purpose == PairsFor::solver) {
                filed_[i] = 0;
                continue;
            }
            const Verlet& v = *verlets[i];
            const float reach = std::fabs(v.Siz) * (1.0f + pushroom);
            const auto [left, right] = span(v.X, (v.X - v.OX) * partsafter, reach);
            const auto [top, bottom] = span(v.Y, (v.Y - v.OY) * partsafter, reach);
            boxes_[i] = {left, top, right, bottom};
            ids_[i] = v.ID;
            const bool islands = purpose == PairsFor::islands;
            const bool moves = islands ? !sleeping : v.active == 1;
            const bool files = islands ? v.active == 1 : !sleeping;
            moves_[i] = moves ? 1 : 0;
            filed_[i] = files && v.ghost == 0 && finite(left) && finite(right) && finite(top) &&
                                finite(bottom)
                            ? 1
                            : 0;
        }
    });
}

// Cells about the size of the mean box, over the boxes' extent. A particle
// far outside the world would stretch the grid, so the grid ends a few cells
// past the world's bounds and its edge cells take whatever lies beyond.
void ContactPairs::shapegrid() {
    double left = HUGE_VAL, top = HUGE_VAL, right = -HUGE_VAL, bottom = -HUGE_VAL;
    double widths = 0.0;
    int32_t filed = 0;
    for (size_t i = 0; i < boxes_.size(); ++i) {
        if (filed_[i] == 0) continue;
        const Box& b = boxes_[i];
        left = std::min<double>(left, b.left);
        top = std::min<double>(top, b.top);
        right = std::max<double>(right, b.right);
        bottom = std::max<double>(bottom, b.bottom);
        widths += std::max<double>(b.right - b.left, b.bottom - b.top);
        ++filed;
    }
    if (filed == 0) {
        grid_.shape(0.0, 0.0, 1.0, 1.0, 1, 1);
        return;
    }
    double size = widths / filed;
    const double margin = 4.0 * size;
    const auto clip = [margin](double& low, double& high, double worldlow, double worldhigh) {
        const double clippedlow = std::max(low, worldlow - margin);
        const double clippedhigh = std::min(high, worldhigh + margin);
        if (clippedlow < clippedhigh) low = clippedlow, high = clippedhigh;
    };
    clip(left, right, boundsleft, boundsright);
    clip(top, bottom, boundstop, boundsbottom);
    const double width = right - left;
    const double height = bottom - top;
    const double most = std::max(fewestcells, cellsperparticle * filed);
    size = std::max({size, std::sqrt(width * height / most), width / most, height / most});
    if (!(size > 0.0)) size = 1.0;
    grid_.shape(left, top, size, size,
                static_cast<int32_t>(std::clamp(std::ceil(width / size), 1.0, most)),
                static_cast<int32_t>(std::clamp(std::ceil(height / size), 1.0, most)));
}

// The cells each filed box reaches.
void ContactPairs::findranges(Workers& workers) {
    ranges_.resize(boxes_.size());
    inblocks(workers, static_cast<int32_t>(boxes_.size()), particlesperblock,
             [this](int32_t begin, int32_t end) {
                 for (int32_t i = begin; i < end; ++i) {
                     const Box& b = boxes_[i];
                     ranges_[i] =
                         filed_[i] != 0 ? grid_.cellsof(b.left, b.top, b.right, b.bottom) : nocells;
                 }
             });
}

// Each filed particle in every cell its box reaches, in increasing position.
void ContactPairs::file() {
    grid_.fill(static_cast<int32_t>(boxes_.size()), [this](int32_t i) { return ranges_[i]; });
}

void ContactPairs::pairsof(int32_t begin, int32_t end, std::vector<ParticlePair>& out) const {
    for (int32_t i = begin; i < end; ++i) {
        if (filed_[i] == 0) continue;
        const Box& a = boxes_[i];
        const CellRange& r = ranges_[i];
        const size_t first = out.size();
        for (int32_t y = r.top; y <= r.bottom; ++y) {
            for (int32_t x = r.left; x <= r.right; ++x) {
                const int32_t cell = grid_.cellat(x, y);
                // A cell's entries rise, so the partners after i end it.
                const int32_t* const cellend = grid_.end(cell);
                for (const int32_t* entry = std::upper_bound(grid_.begin(cell), cellend, i);
                     entry != cellend; ++entry) {
                    const int32_t j = *entry;
                    const Box& b = boxes_[j];
                    if (!(a.left < b.right && b.left < a.right && a.top < b.bottom &&
                          b.top < a.bottom)) {
                        continue;
                    }
                    if (moves_[i] == 0 && moves_[j] == 0) continue;
                    // Found once: in the cell where the overlap begins, the
                    // later of the two boxes' first cells on each axis, since
                    // a cell's number never falls as its coordinate rises.
                    const CellRange& s = ranges_[j];
                    if (std::max(r.left, s.left) != x || std::max(r.top, s.top) != y) continue;
                    if (ids_[i] == ids_[j] || idsexcluded(ids_[i], ids_[j])) continue;
                    out.push_back({i, j});
                }
            }
        }
        std::sort(out.begin() + static_cast<std::ptrdiff_t>(first), out.end(),
                  [](ParticlePair p, ParticlePair q) { return p.second < q.second; });
    }
}

}  // namespace physics::detail
