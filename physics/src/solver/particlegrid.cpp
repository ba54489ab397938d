#include "particlegrid.h"

#include <algorithm>
#include <cmath>

namespace physics::detail {

namespace {

// Enough cells for a few members each, however far apart the outliers are.
constexpr double cellspermember = 2.0;
constexpr double fewestcells = 64.0;
// The cells are widened by this factor until there are few enough: a few
// widenings reach any extent, and the cells end at most this much wider
// than needed.
constexpr double cellwidening = 1.5;

// Cell arithmetic rounds; widening every search by this fraction keeps the
// cells it visits a superset of the ones the exact test could accept.
constexpr double roundingallowance = 1e-9;

// Filing again costs about as much as reading the entries once; below this
// many arrivals without room, or this share of the members, it is not worth it.
constexpr size_t fewarrivals = 64;
constexpr size_t membersperarrival = 4;

// Room a cell keeps for members that arrive during a pass, beyond the ones
// filed in it: most pushes carry a particle to a neighbouring cell that
// already holds some, and an empty cell is rarely entered.
int32_t room(int32_t filed) {
    return filed == 0 ? 0 : filed / 2 + 1;
}

bool finite(float x, float y) {
    return std::isfinite(x) && std::isfinite(y);
}

}  // namespace

void ParticleGrid::build(const std::vector<PartnerState>& states,
                         const std::vector<int32_t>& members, double cellsize) {
    slots_.assign(states.size(), Slot{});
    grid_ = UniformGrid{};
    pending_.clear();
    members_ = 0;
    if (members.empty()) {
        file();
        return;
    }

    // The extent of the members that have a place; the others are filed
    // when the pass first gives them one.
    double minx = INFINITY, miny = INFINITY, maxx = -INFINITY, maxy = -INFINITY;
    for (int32_t i : members) {
        const float x = states[i].X, y = states[i].Y;
        if (!finite(x, y)) continue;
        minx = std::min(minx, static_cast<double>(x));
        maxx = std::max(maxx, static_cast<double>(x));
        miny = std::min(miny, static_cast<double>(y));
        maxy = std::max(maxy, static_cast<double>(y));
    }
    if (minx > maxx) minx = maxx = miny = maxy = 0.0;
    const double width = maxx - minx;
    const double height = maxy - miny;
    const double mostcells = std::max(fewestcells, cellspermember * members.size());
    double size = std::max(cellsize, 1.0);
    while ((width / size + 1.0) * (height / size + 1.0) > mostcells) size *= cellwidening;
    grid_.shape(minx, miny, size, size, static_cast<int32_t>(width / size) + 1,
                static_cast<int32_t>(height / size) + 1);

    for (int32_t i : members) {
        const float x = states[i].X, y = states[i].Y;
        const int32_t cell = cellof(x, y);
        if (cell != nocell) pending_.push_back({cell, {x, y, i}});
    }
    file();
}

void ParticleGrid::file() {
    const size_t cells = static_cast<size_t>(grid_.columns()) * grid_.rows();
    count_.assign(cells, 0);
    for (const auto& [cell, entry] : pending_) ++count_[cell];
    start_.assign(cells + 1, 0);
    for (size_t cell = 0; cell < cells; ++cell) {
        start_[cell + 1] = start_[cell] + count_[cell] + room(count_[cell]);
    }
    filed_.assign(start_[cells], Entry{0.0f, 0.0f, none});
    count_.assign(cells, 0);
    for (const auto& [cell, entry] : pending_) {
        const int32_t k = start_[cell] + count_[cell]++;
        filed_[k] = entry;
        slots_[entry.index] = {cell, k};
    }
    arrivals_.clear();
    nextarrival_.clear();
    firstarrival_.assign(cells, none);
    arrivalsinrow_.assign(grid_.rows(), 0);
    members_ = static_cast<int32_t>(pending_.size());
    pending_.clear();
}

void ParticleGrid::tidy() {
    if (arrivals_.size() < fewarrivals ||
        arrivals_.size() * membersperarrival < static_cast<size_t>(members_)) {
        return;
    }
    pending_.clear();
    const int32_t cells = grid_.columns() * grid_.rows();
    for (int32_t cell = 0; cell < cells; ++cell) {
        for (int32_t k = start_[cell]; k < start_[cell] + count_[cell]; ++k) {
            pending_.push_back({cell, filed_[k]});
        }
        for (int32_t k = firstarrival_[cell]; k != none; k = nextarrival_[k]) {
            if (arrivals_[k].index != none) pending_.push_back({cell, arrivals_[k]});
        }
    }
    file();
}

int32_t ParticleGrid::cellof(float x, float y) const {
    if (!finite(x, y)) return nocell;
    return grid_.cellof(x, y);
}

ParticleGrid::Entry& ParticleGrid::entryof(const Slot& slot) {
    const auto filed = static_cast<int32_t>(filed_.size());
    return slot.entry < filed ? filed_[slot.entry] : arrivals_[slot.entry - filed];
}

// A filed entry's place is taken by its cell's last, so the cell's run
// stays whole; an arrival is only marked, its list being short-lived.
void ParticleGrid::leave(int32_t i) {
    Slot& slot = slots_[i];
    if (slot.cell == nocell) return;
    const auto filed = static_cast<int32_t>(filed_.size());
    if (slot.entry < filed) {
        const int32_t last = start_[slot.cell] + --count_[slot.cell];
        if (slot.entry != last) {
            filed_[slot.entry] = filed_[last];
            slots_[filed_[slot.entry].index].entry = slot.entry;
        }
        filed_[last].index = none;
    } else {
        arrivals_[slot.entry - filed].index = none;
        --arrivalsinrow_[slot.cell / grid_.columns()];
    }
    slot = Slot{};
    --members_;
}

void ParticleGrid::place(int32_t i, float x, float y) {
    const int32_t cell = cellof(x, y);
    Slot& slot = slots_[i];
    if (cell == slot.cell) {
        if (cell == nocell) return;
        Entry& entry = entryof(slot);
        entry.x = x;
        entry.y = y;
        return;
    }
    leave(i);
    if (cell == nocell) return;
    ++members_;
    if (start_[cell] + count_[cell] < start_[cell + 1]) {
        const int32_t k = start_[cell] + count_[cell]++;
        filed_[k] = {x, y, i};
        slot = {cell, k};
        return;
    }
    const auto k = static_cast<int32_t>(arrivals_.size());
    arrivals_.push_back({x, y, i});
    nextarrival_.push_back(firstarrival_[cell]);
    firstarrival_[cell] = k;
    ++arrivalsinrow_[cell / grid_.columns()];
    slot = {cell, static_cast<int32_t>(filed_.size()) + k};
    tidy();
}

void ParticleGrid::remove(int32_t i) {
    leave(i);
}

void ParticleGrid::gather(float x, float y, double reach, int32_t after,
                          std::vector<int32_t>& out) const {
    if (grid_.columns() == 0 || !(reach > 0.0) || !finite(x, y)) return;
    const double widened = reach * (1.0 + roundingallowance);
    const CellRange around = grid_.cellsof(x - widened, y - widened, x + widened, y + widened);
    // Compared in float, against the reach rounded up: a float difference is
    // at most the exact one rounded, so nothing within the reach is missed.
    float nearby = static_cast<float>(reach);
    if (nearby < reach) nearby = std::nextafter(nearby, INFINITY);
    // Without a branch on each entry, whose outcome no predictor could guess:
    // every entry is written, and the end moves on only past a taker.
    const auto take = [&](const Entry& entry, int32_t*& to) {
        *to = entry.index;
        const int later = entry.index > after;
        const int nearx = std::fabs(entry.x - x) <= nearby;
        const int neary = std::fabs(entry.y - y) <= nearby;
        to += later & nearx & neary;
    };
    for (int32_t cy = around.top; cy <= around.bottom; ++cy) {
        const int32_t first = grid_.cellat(around.left, cy);
        const int32_t last = grid_.cellat(around.right, cy);
        size_t most = 0;
        for (int32_t cell = first; cell <= last; ++cell) most += count_[cell];
        if (arrivalsinrow_[cy] != 0) {
            for (int32_t cell = first; cell <= last; ++cell) {
                for (int32_t k = firstarrival_[cell]; k != none; k = nextarrival_[k]) ++most;
            }
        }
        const size_t before = out.size();
        out.resize(before + most);
        int32_t* const from = out.data() + before;
        int32_t* to = from;
        for (int32_t cell = first; cell <= last; ++cell) {
            const Entry* const end = filed_.data() + start_[cell] + count_[cell];
            for (const Entry* entry = filed_.data() + start_[cell]; entry != end; ++entry) {
                take(*entry, to);
            }
        }
        if (arrivalsinrow_[cy] != 0) {
            for (int32_t cell = first; cell <= last; ++cell) {
                for (int32_t k = firstarrival_[cell]; k != none; k = nextarrival_[k]) {
                    take(arrivals_[k], to);
                }
            }
        }
        out.resize(before + static_cast<size_t>(to - from));
    }
}

}  // namespace physics::detail
