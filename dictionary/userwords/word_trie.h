#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace zivaro {

// A trie of UTF-16 texts, each holding a value. Every edge of the trie lies in
// one hash table keyed by its parent node and code unit, so that a step down
// costs one lookup however many texts share the beginning: adding a text and
// finding the texts another begins with cost time in their length alone.
class WordTrie {
public:
    static constexpr std::uint32_t kNone = 0xFFFFFFFF;

    // The value held for `text`, kNone where none was set; the nodes on the
    // way are made as needed.
    std::uint32_t& value_of(std::u16string_view text);

    // Calls found(length, value) for every text held that `text` begins with,
    // shortest first. Answers the nodes it stepped through: never more than
    // the units of `text`.
    template <class Found>
    std::size_t for_each_prefix(std::u16string_view text, Found&& found) const
    {
        std::uint32_t node = 0;
        for (std::size_t length = 1; length <= text.size(); ++length) {
            node = child(node, text[length - 1]);
            if (node == kNone) return length - 1;
            if (values_[node] != kNone) found(length, values_[node]);
        }
        return text.size();
    }

    // The slots of the hash table the additions looked at so far, those of
    // its growth included.
    std::size_t probes() const { return probes_; }

private:
    struct Edge {
        std::uint32_t parent = kNone;  // kNone for a free slot
        std::uint32_t child = 0;
        char16_t unit = 0;
    };

    std::size_t slot_of(std::uint32_t parent, char16_t unit) const
    {
        const std::uint64_t key = std::uint64_t{parent} << 16 | unit;
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15u) >> 32) & (edges_.size() - 1);
    }

    std::uint32_t child(std::uint32_t node, char16_t unit) const
    {
        if (edges_.empty()) return kNone;
        for (std::size_t slot = slot_of(node, unit);; slot = (slot + 1) & (edges_.size() - 1)) {
            const Edge& edge = edges_[slot];
            if (edge.parent == node && edge.unit == unit) return edge.child;
            if (edge.parent == kNone) return kNone;
        }
    }

    std::uint32_t step_or_add(std::uint32_t node, char16_t unit);
    void grow();

    std::vector<Edge> edges_;                   // a power of two of slots, at most half of them used
    std::vector<std::uint32_t> values_{kNone};  // by node; the root is node 0
    std::size_t probes_ = 0;
};

}  // namespace zivaro
