#include "velto/analytics/storage/StatStorage.h"

#include "engine/core/Files.h"
#include "engine/core/Guid.h"
#include "engine/core/JsonMapping.h"
#include "engine/core/Log.h"

#include <set>
#include <sstream>

namespace Velto::Analytics {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view MainCacheName = "main_cache.json";
constexpr std::string_view CachedIdsName = "cached_batches_ids";
constexpr int LinesPerWrite = 10;

}  // namespace

StatStorage::StatStorage(fs::path cacheFolder)
    : folder(std::move(cacheFolder)), defaultWriterAsync(folder / MainCacheName, LinesPerWrite) {}

std::vector<Batch> StatStorage::Load() {
    // A file where the folder belongs is set aside, as one in the way of the player's documents is.
    Engine::CallLogged([&] { Engine::Files::MakeFolder(folder); });
    // Batches have names of their own, so what a kill left in the middle of a write would stay for good.
    Engine::CallLogged([&] { Engine::Files::RemoveUnfinished(folder); });
    for (const std::string_view name : {MainCacheName, CachedIdsName}) {
        Engine::CallLogged([&] { Engine::Files::SetAsideUnlessFile(folder / name); });
    }
    TurnMainCacheInto(Engine::NewGuid());
    Update();

    std::vector<Batch> batches;
    std::erase_if(ids = FindSavedIds(), [&](const std::string& id) { return !IsReadable(id); });
    for (const std::string& id : ids) {
        Engine::CallLogged([&] {
            const std::string text = Engine::Files::Read(GetFileName(id));
            if (const Batch& batch = batches.emplace_back(Batch::FromStored(id, text)); batch.content != text) {
                Write(batch);
            }
        });
    }
    doUpdateFile = !ids.empty();
    Update();
    return batches;
}

bool StatStorage::IsReadable(const std::string& id) const {
    bool readable = false;
    Engine::CallLogged([&] {
        const fs::path file = GetFileName(id);
        if (Engine::Files::SetAsideUnlessFile(file)) {
            return;
        }
        if (const std::uintmax_t size = fs::file_size(file); size > MaxBatchBytes) {
            Engine::Log::Warning("{} is too large to be a batch of analytics events ({} bytes); it is now {}",
                                 file.string(), size, Engine::Files::SetAside(file).string());
            return;
        }
        readable = true;
    });
    return readable;
}

// The list gives only the order: a batch that was saved just before a kill is not on it, and a line of it
// may be anything, so it never becomes a file name unless the folder holds that batch.
std::vector<std::string> StatStorage::FindSavedIds() const {
    fs::create_directories(folder);
    std::set<std::string> unlisted;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        const fs::path& file = entry.path();
        if (const std::string id = file.stem(); Engine::IsGuid(id) && file == GetFileName(id)) {
            unlisted.insert(id);
        }
    }

    std::vector<std::string> found;
    Engine::CallLogged([&] {
        const fs::path list = folder / CachedIdsName;
        std::istringstream lines(fs::exists(list) ? Engine::Files::Read(list) : "");
        for (std::string id; std::getline(lines, id);) {
            if (unlisted.erase(id) > 0) {
                found.push_back(id);
            }
        }
    });
    found.insert(found.end(), unlisted.begin(), unlisted.end());
    return found;
}

void StatStorage::Append(const AnalyticsEvent& event) {
    defaultWriterAsync.Append(Engine::ToJsonText(event));
    if (defaultWriterAsync.IsBufferFull()) {
        Update();
    }
}

void StatStorage::Save(const Batch& batch) {
    defaultWriterAsync.Restart();
    TurnMainCacheInto(batch.id);
    Write(batch);
    ids.push_back(batch.id);
    doUpdateFile = true;
    Update();
}

void StatStorage::Delete(const std::string& id) {
    if (std::erase(ids, id) > 0) {
        chores.emplace_back([file = GetFileName(id)] { Engine::Files::Remove(file); });
        doUpdateFile = true;
        Update();
    }
}

void StatStorage::Update() {
    try {
        for (; !chores.empty(); chores.pop_front()) {
            chores.front()();
        }
        defaultWriterAsync.FlushBuffer();
        if (doUpdateFile) {
            Engine::Files::Replace(folder / CachedIdsName,
                                   fmt::format("{}{}", fmt::join(ids, "\n"), ids.empty() ? "" : "\n"));
            doUpdateFile = false;
        }
        failing = false;
    } catch (const std::system_error& error) {
        // A full disk is worth one line, not one a second.
        if (!std::exchange(failing, true)) {
            Engine::Log::Error("Analytics events cannot be stored for now: {}", error.what());
        }
    }
}

fs::path StatStorage::GetFileName(const std::string& id) const {
    return folder / (id + ".json");
}

void StatStorage::TurnMainCacheInto(const std::string& id) {
    chores.emplace_back([mainCache = folder / MainCacheName, file = GetFileName(id)] {
        if (fs::exists(mainCache)) {
            Engine::Files::Rename(mainCache, file);
        }
    });
}

void StatStorage::Write(const Batch& batch) {
    chores.emplace_back(
        [file = GetFileName(batch.id), text = batch.ToCompactJson()] { Engine::Files::Replace(file, text); });
}

}  // namespace Velto::Analytics
