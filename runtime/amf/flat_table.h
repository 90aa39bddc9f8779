// Open-addressing tables for the encoder's reference tables (codec internals). Kept per thread
// and emptied between documents by a stamp, so a save costs no allocation and no clearing.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace wm::rt::amf::detail {

inline uint64_t mix(uint64_t h) {
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    return h;
}

inline uint64_t hashText(std::string_view s) {
    uint64_t h = 0x9e3779b97f4a7c15ULL ^ s.size();
    const char* p = s.data();
    const size_t size = s.size();
    size_t n = size;
    while (n >= 8) {
        uint64_t w;
        std::memcpy(&w, p, 8);
        h = (h ^ w) * 0xc4ceb9fe1a85ec53ULL;
        h ^= h >> 29;
        p += 8;
        n -= 8;
    }
    // The last bytes by whole loads (overlapping ones where the text allows), not one by one.
    uint64_t w = 0;
    if (size >= 8) {
        std::memcpy(&w, s.data() + size - 8, 8);
    } else if (n >= 4) {
        uint32_t a, b;
        std::memcpy(&a, p, 4);
        std::memcpy(&b, p + n - 4, 4);
        w = a | uint64_t(b) << 32;
    } else if (n > 0) {
        w = uint64_t(uint8_t(p[0])) | uint64_t(uint8_t(p[n / 2])) << 8 |
            uint64_t(uint8_t(p[n - 1])) << 16;
    }
    return mix(h ^ w);
}

// Key -> index, for keys of type K with a hash and an equality given by Traits.
template <class K, class KeyTraits>
class FlatTable {
public:
    struct Slot {
        uint32_t stamp = 0;
        uint32_t index = 0;
        uint64_t hash = 0;
        K key{};
    };

    // Empties the table for the next document. A table grown large by a big one shrinks back,
    // and one far larger than the last document needed shrinks to fit it, so a run of small
    // documents after a big one probes a table that stays in cache.
    void reset() {
        const size_t fit = slotsFor(count_);
        if (slots_.size() > kKeepSlots)
            slots_ = std::vector<Slot>();
        else if (slots_.size() > 4 * fit)
            slots_ = std::vector<Slot>(fit);
        if (slots_.empty()) slots_.resize(kFirstSlots);
        if (++stamp_ == 0) {  // every 4 billion documents: wipe the old stamps once
            for (Slot& s : slots_) s.stamp = 0;
            stamp_ = 1;
        }
        count_ = 0;
    }

    size_t size() const { return count_; }

    // The slot of key: found (stamp current) or the empty one where it goes.
    Slot& find(const K& key, uint64_t hash) {
        const size_t mask = slots_.size() - 1;
        for (size_t i = hash & mask;; i = (i + 1) & mask) {
            Slot& s = slots_[i];
            if (s.stamp != stamp_) return s;
            if (s.hash == hash && KeyTraits::same(s.key, key)) return s;
        }
    }

    bool isEmpty(const Slot& s) const { return s.stamp != stamp_; }

    // Fills an empty slot found by find(); the slot reference is invalid afterwards.
    void fill(Slot& s, const K& key, uint64_t hash, uint32_t index) {
        s.stamp = stamp_;
        s.index = index;
        s.hash = hash;
        s.key = key;
        if (++count_ * 2 > slots_.size()) grow();
    }

private:
    static constexpr size_t kFirstSlots = 256;
    static constexpr size_t kKeepSlots = 1 << 16;

    // The fewest slots (a power of two) that hold count keys without growing.
    static size_t slotsFor(size_t count) {
        size_t n = kFirstSlots;
        while (n < 2 * count + 2) n *= 2;
        return n;
    }

    void grow() {
        std::vector<Slot> old(slots_.size() * 2);
        old.swap(slots_);
        const uint32_t stamp = stamp_;
        stamp_ = 1;
        const size_t mask = slots_.size() - 1;
        for (const Slot& s : old) {
            if (s.stamp != stamp) continue;
            size_t i = s.hash & mask;
            while (slots_[i].stamp == stamp_) i = (i + 1) & mask;
            slots_[i] = s;
            slots_[i].stamp = stamp_;
        }
    }

    std::vector<Slot> slots_;
    uint32_t stamp_ = 0;
    size_t count_ = 0;
};

struct TextKey {
    static bool same(std::string_view a, std::string_view b) { return a == b; }
};

struct PointerKey {
    static bool same(const void* a, const void* b) { return a == b; }
    static uint64_t hash(const void* p) { return mix(reinterpret_cast<uintptr_t>(p)); }
};

}  // namespace wm::rt::amf::detail
