/*
 * Builds a binary merge tree from the top down and hands out the planned units on the way. The
 * total worth fixes the depth; each new node then takes up to two units of its grade from
 * spawnCountDictionary, and only ranks still short of units get children.
 */
#include "simulation/levels/Tree.h"

#include <algorithm>
#include <bit>

namespace Quarn::Pellando {

Tree::Tree(std::span<const GradeData> gradeDatas) {
    unsigned worth = 0;
    for (const auto [grade, count] : gradeDatas) {
        worth += static_cast<unsigned>(count) << (grade - 1);
        UpdateRemainingSpawnCount(grade, count);
    }
    // The base-2 logarithm of the worth, rounded up: 8 gives bit_width(7) = 3, and 5 gives
    // bit_width(4) = 3. Zero is handled apart because worth - 1 would wrap.
    maxDepth = worth > 0 ? static_cast<int>(std::bit_width(worth - 1)) : 0;

    root.id = GetID();
    AddChildNode(root);
    AddDepthRecursively(root.children.front());
}

void Tree::AddChildNode(Node& node) {
    CalculateWeight(node, node.children.emplace_back(Node{GetID(), node.id, node.depth + 1}));
}

void Tree::CalculateWeight(Node& parent, Node& child) {
    // With maxDepth 3, depth 0 takes grade 3 and depth 2 takes grade 1.
    const int grade = maxDepth - child.depth;
    const auto remaining = spawnCountDictionary.find(grade);
    if (remaining == spawnCountDictionary.end() || parent.weight >= Pair) {
        return;
    }
    const int units = std::min(remaining->second, Pair);
    spawnUnitTree.push_back({child.id, units});
    // This erases an emptied entry, so `remaining` must not be used afterwards.
    UpdateRemainingSpawnCount(grade, remaining->second - units);
    child.weight += units;
    // A spawned pair merges into one unit of the parent; a lone unit adds 0 by integer division.
    parent.weight += units / Pair;
}

void Tree::AddDepthRecursively(Node& node) {
    if (spawnCountDictionary.empty() || node.depth >= maxDepth) {
        return;
    }
    // One child for each unit that the rank lacks.
    for (int lacking = Pair - node.weight; lacking > 0; --lacking) {
        AddChildNode(node);
    }
    // The new children's pairs may have raised the weight to 2 meanwhile, and then nothing deeper
    // is needed.
    if (node.weight < Pair) {
        for (Node& child : node.children) {
            AddDepthRecursively(child);
        }
    }
}

void Tree::UpdateRemainingSpawnCount(int grade, int count) {
    if (count > 0) {
        spawnCountDictionary[grade] = count;
    } else {
        spawnCountDictionary.erase(grade);
    }
}

}  // namespace Quarn::Pellando
