#pragma once

#include "simulation/levels/SpawnConfigurator.h"

#include <map>
#include <span>

namespace Quarn::Pellando {

/// The ranks that a grade plan makes, and how many units of each are spawned. Two units of a rank merge into one of
/// its parent. Only a plan that is worth a power of two can be merged all the way.
class Tree {
public:
    static constexpr int Pair = 2;
    static constexpr int NoParent = -1;

    /// One rank.
    struct Node {
        int id = 0;
        int parentID = NoParent;
        int depth = -1;  // 0 for the rank that merges into the final unit
        int weight = 0;  // units that are spawned, or made from a child's spawned pair
        std::vector<Node> children = {};
    };

    explicit Tree(std::span<const GradeData> gradeDatas);

    /// The final unit. It has one child.
    const Node& Root() const { return root; }
    const std::vector<RankedData>& SpawnUnitTree() const { return spawnUnitTree; }

private:
    int GetID() { return ++currentID; }
    void AddChildNode(Node& node);
    void CalculateWeight(Node& parent, Node& child);
    void AddDepthRecursively(Node& node);
    void UpdateRemainingSpawnCount(int grade, int count);

    Node root;
    int currentID = 0;
    int maxDepth = 0;
    std::map<int, int> spawnCountDictionary;  // units still to give out, by grade
    std::vector<RankedData> spawnUnitTree;
};

}  // namespace Quarn::Pellando
