#include "dictionary/userwords/word_trie.h"

#include <algorithm>

namespace zivaro {

std::uint32_t& WordTrie::value_of(std::u16string_view text)
{
    std::uint32_t node = 0;
    for (const char16_t unit : text) node = step_or_add(node, unit);
    return values_[node];
}

std::uint32_t WordTrie::step_or_add(std::uint32_t node, char16_t unit)
{
    // Nodes are one more than edges: the table stays at most half full.
    if (2 * values_.size() > edges_.size()) grow();
    std::size_t slot = slot_of(node, unit);
    for (;; slot = (slot + 1) & (edges_.size() - 1)) {
        ++probes_;
        const Edge& edge = edges_[slot];
        if (edge.parent == node && edge.unit == unit) return edge.child;
        if (edge.parent == kNone) break;
    }
    const auto added = static_cast<std::uint32_t>(values_.size());
    edges_[slot] = {node, added, unit};
    values_.push_back(kNone);
    return added;
}

void WordTrie::grow()
{
    std::vector<Edge> old(std::max<std::size_t>(16, 2 * edges_.size()));
    old.swap(edges_);
    for (const Edge& edge : old) {
        if (edge.parent == kNone) continue;
        std::size_t slot = slot_of(edge.parent, edge.unit);
        for (++probes_; edges_[slot].parent != kNone; ++probes_) slot = (slot + 1) & (edges_.size() - 1);
        edges_[slot] = edge;
    }
}

}  // namespace zivaro
