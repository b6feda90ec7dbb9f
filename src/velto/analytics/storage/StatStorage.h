#pragma once

#include "velto/analytics/storage/Batch.h"
#include "velto/analytics/storage/StreamWriterAsync.h"

#include <deque>
#include <functional>

namespace Velto::Analytics {

/// The files that keep events until the collector has them:
///
///     main_cache.json      the events of the current batch, one a line
///     <id>.json            a saved batch
///     cached_batches_ids   the saved batches, oldest first
///
/// An event is in exactly one of them at any moment, so a kill neither loses it nor gives it a second batch id:
/// the main cache becomes a batch file by being renamed, and only then gets the form of a batch.
///
/// Only the pool's thread uses it, and that runs its jobs in order, so nothing here needs a lock.
class StatStorage {
public:
    /// A batch closes at the adapter's cache size, a thousand events unless configured otherwise; at eight kilobytes
    /// an event this is far beyond what the game writes. A larger file is not the game's, and is not read.
    static constexpr std::uintmax_t MaxBatchBytes = 8 << 20;

    explicit StatStorage(std::filesystem::path folder);

    /// The batches that earlier runs left behind. Comes before everything else. What stands where a file of the
    /// folder belongs and is none, and a batch too large to be the game's, is set aside with a warning.
    std::vector<Batch> Load();

    /// Adds an event of the current batch.
    void Append(const AnalyticsEvent& event);

    /// Saves the current batch, which holds the events appended since the last one.
    void Save(const Batch& batch);

    void Delete(const std::string& id);

    /// Writes whatever is outstanding. What fails is logged, and tried again by the next update.
    void Update();

private:
    std::filesystem::path GetFileName(const std::string& id) const;
    std::vector<std::string> FindSavedIds() const;
    bool IsReadable(const std::string& id) const;
    void TurnMainCacheInto(const std::string& id);
    void Write(const Batch& batch);

    std::filesystem::path folder;
    StreamWriterAsync defaultWriterAsync;
    std::deque<std::function<void()>> chores;  // strictly in order, and ahead of any new line in the main cache
    std::vector<std::string> ids;
    bool doUpdateFile = false;
    bool failing = false;
};

}  // namespace Velto::Analytics
