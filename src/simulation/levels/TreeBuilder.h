#pragma once

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "simulation/levels/Tree.h"
#include "velto/common/Shuffle.h"

#include <optional>
#include <queue>

namespace Quarn::Pellando {

/// Receives the ranks of a merge tree with their models, parents before children.
template <class T>
class ITreeConfigurator {
public:
    virtual ~ITreeConfigurator() = default;

    virtual void SetupRoot(int id, int parentID, const AssetReference& assetReference) = 0;
    virtual void SetEntity(int id, int parentID, const T& model) = 0;
};

/// The input of one build. The plan and the pool must outlive it.
template <class T>
struct TreeBuilderData {
    AssetReference finalUnitAssetReference;
    GradeSpawnConfigurator& configurator;
    std::vector<T>& pool;
    std::vector<std::queue<T>> preFinalUnitsPool;
};

/// Turns a level's grade plan into its merge tree, and gives every rank a model.
template <class T>
class TreeBuilder {
public:
    explicit TreeBuilder(ITreeConfigurator<T>& configurator) : configurator(configurator) {}

    /// Shuffles the pool and reports the ranks at once; the plan gets its spawn list a frame later.
    Engine::Routine BuildTree(TreeBuilderData<T> data) {
        const Tree tree = CreateTree(data);
        co_await Engine::NextFrame();
        data.configurator.ApplyRankedUnitTree(tree.SpawnUnitTree());
    }

private:
    /// The models that no rank has taken yet.
    struct Models {
        std::vector<std::queue<T>> preFinal;
        std::vector<T> pool;  // taken from the back
    };

    Tree CreateTree(const TreeBuilderData<T>& data) {
        Models models{data.preFinalUnitsPool, Velto::Common::Shuffle(data.pool)};
        Tree tree(data.configurator.gradeDatas);
        configurator.SetupRoot(tree.Root().id, tree.Root().parentID, data.finalUnitAssetReference);
        ConfigureEntities(tree.Root().children.front(), models);
        return tree;
    }

    void ConfigureEntities(const Tree::Node& node, Models& models) {
        SetUnit(node, models);
        for (const Tree::Node& child : node.children) {
            ConfigureEntities(child, models);
        }
    }

    void SetUnit(const Tree::Node& node, Models& models) {
        if (const auto model = GetUnit(static_cast<std::size_t>(node.depth), models)) {
            configurator.SetEntity(node.id, node.parentID, *model);
        }
    }

    static std::optional<T> GetUnit(std::size_t depth, Models& models) {
        if (depth < models.preFinal.size()) {
            if (auto& queue = models.preFinal[depth]; !queue.empty()) {
                T model = std::move(queue.front());
                queue.pop();
                return model;
            }
            Engine::Log::Error("Not enough Items in Pre Final Pool!");
        }
        if (models.pool.empty()) {
            Engine::Log::Error("Not enough Items in Pool!");
            return std::nullopt;
        }
        T model = std::move(models.pool.back());
        models.pool.pop_back();
        return model;
    }

    ITreeConfigurator<T>& configurator;
};

}  // namespace Quarn::Pellando
