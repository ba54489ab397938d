// The records of one kind that a snapshot holds, numbered from 1 in the order
// they are met: a registry's live entries first, at their positions, then
// every record met through another record or through the application. A
// record is held once however often it is met, so that shared records come
// back shared.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "physics/registry.h"
#include "physics/snapshot.h"
#include "snapshot/decimal.h"
#include "snapshot/hashes.h"

namespace physics::detail {

template <class T>
class Pool {
public:
    // Takes the registry's live entries, each at its position. An indexed
    // record must hold its position in `index`; a record without one must not
    // stand twice.
    void takeregistry(const Registry<T>& registry, int32_t count, const char* section) {
        records_.reserve(static_cast<size_t>(count));
        for (int32_t position = 0; position < count; ++position) {
            const std::shared_ptr<T>& record = registry[static_cast<size_t>(position)];
            const std::string at = "registry position " + decimal(position);
            if (!record) throw SnapshotError(section, at + " holds no record");
            if constexpr (indexed) {
                if (record->index != position) {
                    throw SnapshotError(
                        section, at + " holds a record whose index is " + decimal(record->index));
                }
                records_.push_back(record);
            } else if (add(record) != static_cast<uint32_t>(position) + 1) {
                throw SnapshotError(section, at + " holds a record registered before it");
            }
        }
        registered_ = count;
    }

    // The record's number, the record added when it is new; 0 for null.
    uint32_t add(const std::shared_ptr<T>& record) {
        if (!record) return nullreference;
        if (const uint32_t known = find(record.get())) return known;
        records_.push_back(record);
        const auto number = static_cast<uint32_t>(records_.size());
        others_.emplace(record.get(), number);
        return number;
    }

    // The number of a record the pool holds; 0 for null or one it does not.
    uint32_t find(const T* record) const {
        if (record == nullptr) return nullreference;
        if constexpr (indexed) {
            const int32_t position = record->index;
            if (position >= 0 && position < registered_ &&
                records_[static_cast<size_t>(position)].get() == record) {
                return static_cast<uint32_t>(position) + 1;
            }
        }
        const auto found = others_.find(record);
        return found == others_.end() ? nullreference : found->second;
    }

    const std::vector<std::shared_ptr<T>>& records() const { return records_; }
    int32_t registered() const { return registered_; }

private:
    static constexpr bool indexed = requires(const T& record) { record.index; };

    std::vector<std::shared_ptr<T>> records_;
    int32_t registered_ = 0;
    // The records that are not registered entries, or every record of a
    // kind without an index.
    std::unordered_map<const T*, uint32_t, AddressHash> others_;
};

}  // namespace physics::detail
