// Sets of nodes joined two at a time, for the islands. A set's root is its
// smallest node, whatever order the joins came in, so what is read from
// the roots depends on the sets alone.
#pragma once

#include <cstdint>
#include <numeric>
#include <vector>

namespace physics::detail {

class UnionFind {
public:
    // Nodes 0 .. count - 1, each a set of its own.
    void begin(int32_t count) {
        parent_.resize(static_cast<size_t>(count));
        std::iota(parent_.begin(), parent_.end(), 0);
    }
    // One more node, a set of its own; returns it.
    int32_t add() {
        const auto node = static_cast<int32_t>(parent_.size());
        parent_.push_back(node);
        return node;
    }
    int32_t size() const { return static_cast<int32_t>(parent_.size()); }

    // The smallest node of a's set.
    int32_t root(int32_t a) {
        while (parent_[a] != a) {
            parent_[a] = parent_[parent_[a]];  // halving the way for the next search
            a = parent_[a];
        }
        return a;
    }
    void join(int32_t a, int32_t b) {
        a = root(a);
        b = root(b);
        if (a < b) {
            parent_[b] = a;
        } else if (b < a) {
            parent_[a] = b;
        }
    }

private:
    std::vector<int32_t> parent_;
};

}  // namespace physics::detail
