#pragma once

#include "engine/core/TypeRegistry.h"

#include <filesystem>

namespace Engine {

/// The game's content, by resource path: `Data/Profile/start_progress` is that JSON file under `assets/`.
/// Whatever is missing or wrong throws, naming the file, the place and the cause.
///
/// Any JSON object may say `"$use": "Path"`, `"Path#key/key"`, `"#key"` or a list of those. It then starts as a
/// copy of what they name, and its own members override that: objects merge, and null takes a member away.
class Resources {
public:
    /// The folders are searched in order.
    explicit Resources(std::vector<std::filesystem::path> roots);
    Resources(const Resources&) = delete;
    Resources& operator=(const Resources&) = delete;

    /// The content that a document being read belongs to. Fails on a document from anywhere else, such as a
    /// stored file or an answer, which has no say over what the game loads.
    static Resources& Of(const JsonReader& in);

    /// The folders that the build puts next to the programs.
    static std::vector<std::filesystem::path> ShippedRoots();

    /// Nothing for a path that is missing or would leave the content folders.
    std::optional<std::filesystem::path> Find(std::string_view path, std::string_view extension = ".json") const;
    bool Exists(std::string_view path, std::string_view extension = ".json") const {
        return Find(path, extension).has_value();
    }

    /// The paths of everything below a folder, sorted.
    std::vector<std::string> List(std::string_view folder, std::string_view extension = ".json") const;

    std::string ReadText(std::string_view path, std::string_view extension = ".json") const;

    /// With every `$use` worked in. It stays valid for the whole run.
    const Json& LoadJson(const std::string& path);

    /// Maps an asset once; everyone who asks for it shares the one object.
    template <class T>
    std::shared_ptr<T> Load(const std::string& path) {
        std::shared_ptr<void>& cached = assets[{TypeId::Of<T>(), path}];
        if (!cached) {
            cached = ReadJson<std::shared_ptr<T>>(JsonReader(Source(LoadJson(path), path)));
        }
        return std::static_pointer_cast<T>(cached);
    }

    /// Maps an asset afresh and keeps neither it nor its file, for content that only some levels use. What it names
    /// with `$use` is loaded and kept as usual.
    template <class T>
    T Read(const std::string& path) {
        const std::shared_ptr<const Json> json = ExpandJson(path);
        return ReadJson<T>(JsonReader(Source(*json, path)));
    }

    /// A document of this content, to be read as an asset.
    JsonSource Source(const Json& json, const std::string& path) { return {json, path + ".json", true, {}, this}; }

private:
    std::shared_ptr<const Json> ExpandJson(const std::string& path);
    void Expand(Json& value, const std::string& file);

    std::vector<std::filesystem::path> roots;
    std::map<std::string, std::shared_ptr<const Json>> expanded;
    std::vector<std::string> expanding;
    std::map<std::pair<TypeId, std::string>, std::shared_ptr<void>> assets;
};

/// A field that refers to a configuration asset: in JSON its resource path, or the object itself.
template <class T>
struct Asset : std::shared_ptr<T> {
    Asset() = default;
    Asset(std::shared_ptr<T> object) : std::shared_ptr<T>(std::move(object)) {}
};

template <class T>
struct JsonMapping<Asset<T>> {
    static void Read(const JsonReader& in, Asset<T>& asset) {
        if (!in.IsString()) {
            asset = ReadJson<std::shared_ptr<T>>(in);
            return;
        }
        Resources& resources = Resources::Of(in);
        if (!resources.Exists(in.AsString().substr(0, in.AsString().find('#')))) {
            in.Fail("there is no asset " + in.AsString());
        }
        asset = resources.Load<T>(in.AsString());
    }
};

}  // namespace Engine
