/*
 * Turns resource paths into files, and into JSON documents with their `$use` references worked in.
 * A request for JSON goes through the cache in `LoadJson` to `ExpandJson`, which parses the file
 * and has `Expand` rewrite it; `Expand` calls `LoadJson` again for each path it meets. The
 * recursion shares two members: `expanded` holds finished documents, and `expanding` is the stack
 * of paths in progress that exposes a cycle.
 */
#include "engine/scene/Resources.h"

#include "engine/core/Files.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <set>

namespace Engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* UseKey = "$use";

// An absolute path would replace the root it is joined to, and a NUL would cut the name short in
// the system call. Only whole `..` parts count, so `a..b` passes.
bool StaysInside(const fs::path& path) {
    return path.is_relative() && path.native().find('\0') == std::string::npos &&
           std::none_of(path.begin(), path.end(), [](const fs::path& part) { return part == ".."; });
}

/// A null is kept rather than erased, so that it also hides the member in a base that is merged in later.
void Override(Json& base, const Json& changes) {
    if (!base.is_object() || !changes.is_object()) {
        base = changes;
        return;
    }
    for (const auto& [key, change] : changes.get_ref<const Json::object_t&>()) {
        Override(base[key], change);
    }
}

}  // namespace

Resources::Resources(std::vector<fs::path> roots) : roots(std::move(roots)) {}

Resources& Resources::Of(const JsonReader& in) {
    if (!in.Source().resources) {
        in.Fail("a resource path is only read from the game's content");
    }
    return *in.Source().resources;
}

std::vector<fs::path> Resources::ShippedRoots() {
    const fs::path build = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    return {build / "assets", build / "baked"};
}

std::optional<fs::path> Resources::Find(std::string_view path, std::string_view extension) const {
    const fs::path relative = fs::path(path) += extension;
    if (StaysInside(relative)) {
        for (const fs::path& root : roots) {
            // The first root that has the file wins: with the shipped roots, a file in `assets`
            // hides its namesake in `baked`.
            if (std::error_code ignored; fs::is_regular_file(root / relative, ignored)) {
                return root / relative;
            }
        }
    }
    return std::nullopt;
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view extension) const {
    std::set<std::string> paths;
    for (const fs::path& root : roots) {
        if (StaysInside(folder) && fs::is_directory(root / folder)) {
            for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
                if (entry.path().extension() == extension) {
                    // Relative to the root, not to `folder`, so that `Find` takes it back with the
                    // same extension.
                    paths.insert(entry.path().lexically_relative(root).replace_extension().string());
                }
            }
        }
    }
    return {paths.begin(), paths.end()};
}

std::string Resources::ReadText(std::string_view path, std::string_view extension) const {
    const auto file = Find(path, extension);
    if (!file) {
        throw std::runtime_error(fmt::format("There is no asset {}{}", path, extension));
    }
    return Files::Read(*file);
}

const Json& Resources::LoadJson(const std::string& path) {
    if (const auto found = expanded.find(path); found != expanded.end()) {
        return *found->second;
    }
    std::shared_ptr<const Json> json = ExpandJson(path);
    // The entry is made only now, so a failed expansion leaves none behind and the next call tries
    // again.
    return *(expanded[path] = std::move(json));
}

std::shared_ptr<const Json> Resources::ExpandJson(const std::string& path) {
    if (std::ranges::find(expanding, path) != expanding.end()) {
        throw JsonError(fmt::format("Assets use each other: {} -> {}", fmt::join(expanding, " -> "), path));
    }

    const std::size_t hash = path.find('#');
    const std::string file = path.substr(0, hash);
    std::shared_ptr<Json> json = ParseJson(ReadText(file), file + ".json");
    // The fragment is cut out before anything is expanded: `Units#a/b` becomes the pointer `/a/b`
    // into the raw file, so a member that only a `$use` above it would bring is not found.
    if (hash != std::string::npos) {
        const Json::json_pointer fragment("/" + path.substr(hash + 1));
        if (!json->contains(fragment)) {
            throw JsonError(fmt::format("{}.json has nothing at {}", file, fragment.to_string()));
        }
        json = CopyJson(json->at(fragment));
    }

    expanding.push_back(path);
    try {
        Expand(*json, file);
    } catch (const std::exception& error) {
        // Left on the stack, the path would look like a cycle the next time it is loaded.
        expanding.pop_back();
        throw JsonError(fmt::format("{}.json: {}", file, error.what()));
    }
    expanding.pop_back();
    return json;
}

void Resources::Expand(Json& value, const std::string& file) {
    if (!value.is_structured()) {
        return;
    }
    for (Json& member : value) {
        Expand(member, file);
    }
    if (!value.contains(UseKey)) {
        return;
    }

    const Json uses = value[UseKey].is_array() ? value[UseKey] : Json::array({value[UseKey]});
    value.erase(UseKey);
    Json result;
    for (const Json& use : uses) {
        const auto path = use.get<std::string>();
        // Later entries win: `{x: 1, y: 2}` and then `{y: 3}` give `{x: 1, y: 3}`.
        Override(result, LoadJson(path.starts_with('#') ? file + path : path));
    }
    // An empty object must not take part, as it would replace a result that is an array or a plain
    // value.
    if (!value.empty()) {
        Override(result, value);
    }
    value = std::move(result);
}

}  // namespace Engine
