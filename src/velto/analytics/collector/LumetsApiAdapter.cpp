/*
 * Collects events into batches, stores them on disk and posts them to the collector. Report adds
 * to one of two open batches, and a flush closes a batch into statCache, where it stays until a
 * post succeeds. Serializing and storage work run on the pool, and the results come back through
 * queueInvoker, which advances only while online. A batch's status keeps it from being posted
 * twice at the same time.
 */
#include "velto/analytics/collector/LumetsApiAdapter.h"

#include "engine/core/Guid.h"
#include "velto/analytics/GameAnalytics.h"
#include "velto/common/time/ExponentialBackOff.h"

namespace Velto::Analytics {

namespace {

constexpr float StorageUpdateSeconds = 1;
constexpr int DebugSendFrames = 10;

// A failed post is repeated at once. Only when the collector stays down do the waits begin, and double.
constexpr Common::ExponentialBackOff ResendBackOff{.promptRetries = 3};

/// The collector knows these three only.
constexpr std::string_view GetPlatform() {
#if defined(_WIN32)
    return "win";
#elif defined(__ANDROID__)
    return "android";
#else
    return "ios";
#endif
}

}  // namespace

ENGINE_COMPONENT(LumetsApiAdapter);

void LumetsApiAdapter::Load() {
    session.emplace(LumetSession::Minutes(sessionTimeout));
    // For a project called "demo" on Windows the path is "/prod/demo/win".
    resource = GetObject().Scope().Create<LumetResource>(ServerApi::ServiceConfig{url, appKey},
                                                         fmt::format("/prod/{}/{}", projectName, GetPlatform()));
    statStorage =
        std::make_shared<StatStorage>(appDataPath->GetPersistentPath() / gameAnalytics->Configuration().folder);
    // Batches left from an earlier run join statCache once they are read, and a flush is queued
    // for them if there are any.
    LoadStoredBatches();
    Launch(KeepStorageUpdated());
}

void LumetsApiAdapter::LoadStoredBatches() {
    const auto stored = std::make_shared<std::vector<Batch>>();
    pool->Run([storage = statStorage, stored] { *stored = storage->Load(); }).Done(Guard([this, stored] {
        for (Batch& batch : *stored) {
            statCache.push_back(std::make_shared<Batch>(std::move(batch)));
        }
        if (!stored->empty()) {
            queueInvoker.ExecuteInUpdate([this] { FlushInternal(CacheType::Json); });
        }
    }));
}

Engine::Routine LumetsApiAdapter::KeepStorageUpdated() {
    while (true) {
        co_await Engine::RealSeconds(StorageUpdateSeconds);
        UpdateStorage();
    }
}

void LumetsApiAdapter::UpdateStorage() {
    // The task holds its own reference to the storage, so it can still finish after the adapter is
    // gone, as in OnDestroy.
    pool->Run([storage = statStorage] { storage->Update(); }).Done();
}

void LumetsApiAdapter::Update() {
    // Queued sends and retries wait here while the device is offline.
    if (application->IsOnline()) {
        queueInvoker.Update();
    }
}

void LumetsApiAdapter::OnDestroy() {
    if (IsStarted()) {
        UpdateStorage();
    }
}

bool LumetsApiAdapter::Report(const AnalyticsEvent& event) {
    const AnalyticsApiMap* apiMap = IsStarted() ? gameAnalytics->Configuration().mainData.TryGetApiMap(api) : nullptr;
    const StatMap* statMap = apiMap ? apiMap->TryGetValue(event.type) : nullptr;
    // An event without an entry in the configuration is refused before the session is read, so it
    // does not prolong the session.
    if (!statMap) {
        return false;
    }

    // The user properties go in first, so that they win over a parameter of the same name.
    const auto collected = std::make_shared<AnalyticsEvent>(
        AnalyticsEvent{event.type, GetTimeStamp(), gameAnalytics->GetUserProperties(), event.cacheType});
    for (const std::string& key : statMap->properties) {
        if (const auto parameter = event.data.find(key); parameter != event.data.end()) {
            // Inserting never overwrites: if a user property "level" is 5 and the event says 7, 5
            // is sent.
            collected->data.insert(*parameter);
        }
    }
    // Assigned rather than inserted, so the session's own id replaces any value collected under
    // that key.
    collected->data["session_id"] = std::to_string(session->Id());

    if (event.cacheType == CacheType::Memory) {
        memory.events.push_back(collected);
    } else {
        current.events.push_back(collected);
        // Each event is also stored on its own at once, without waiting for its batch to close.
        pool->Run([storage = statStorage, collected] { storage->Append(*collected); }).Done();
    }
    return true;
}

void LumetsApiAdapter::FlushInternal(CacheType cacheType) {
    // Events kept in memory leave by themselves. Any other call, including one for memory when it
    // holds nothing, retries the cache and then closes the current batch.
    if (cacheType == CacheType::Memory && memory.HasAny()) {
        Flush(Close(memory));
    } else {
        FlushCache();
        FlushCurrent();
    }
}

void LumetsApiAdapter::FlushCache() {
    for (const BatchPointer& batch : statCache) {
        // A batch in progress already has a post or a retry under way.
        if (batch->status != Batch::Status::InProgress) {
            Flush(batch);
        }
    }
}

void LumetsApiAdapter::FlushCurrent() {
    if (current.HasAny()) {
        const BatchPointer batch = Close(current);
        pool->Run([storage = statStorage, batch] { storage->Save(*batch); }).Done();
        Flush(batch);
    }
}

LumetsApiAdapter::BatchPointer LumetsApiAdapter::Close(Batch& open) {
    // The id must be set before the exchange, which moves the batch out and leaves an empty one to
    // collect further events.
    open.id = Engine::NewGuid();
    return statCache.emplace_back(std::make_shared<Batch>(std::exchange(open, {})));
}

void LumetsApiAdapter::Flush(const BatchPointer& batch) {
    if (!application->IsOnline()) {
        // The batch keeps its status and stays in statCache, so a later flush picks it up.
        return;
    }
    // From here on rather than from the request, or a second flush in between would post it twice.
    batch->status = Batch::Status::InProgress;
    const auto body = std::make_shared<std::string>();
    // The time is taken now, not when the pool gets round to the work.
    const auto serialize = [batch, body, now = GetTimeStamp()] {
        batch->sendTime = now;
        *body = batch->ToJson();
    };
    pool->Run(serialize).Done(Guard(
        [this, batch, body] { queueInvoker.ExecuteInUpdate([this, batch, body] { OnFlushWorkDone(batch, *body); }); }));
}

void LumetsApiAdapter::OnFlushWorkDone(const BatchPointer& batch, const std::string& body) {
    if (gameAnalytics->Configuration().debugMode) {
        Launch(PretendToSend(batch));
    } else {
        SendRequest(batch, body);
    }
}

Engine::Routine LumetsApiAdapter::PretendToSend(BatchPointer batch) {
    // Only frames spent online count: with four offline frames in between, the wait lasts
    // fourteen.
    for (int framesOnline = 0; framesOnline < DebugSendFrames; framesOnline += application->IsOnline()) {
        co_await Engine::NextFrame();
    }
    OnSendSuccess(batch);
}

void LumetsApiAdapter::SendRequest(const BatchPointer& batch, const std::string& body) {
    // The body is built already, so the stamp shows only if the batch has to be flushed again.
    const std::string now = FormatDateTime(Engine::UtcNow());
    for (const auto& event : batch->events) {
        event->data["event_send_time"] = now;
    }
    resource->SendRequest(body).Done(Guard([this, batch] { OnSendSuccess(batch); }),
                                     Guard([this, batch, body] { OnSendFail(batch, body); }));
}

void LumetsApiAdapter::OnSendSuccess(const BatchPointer& batch) {
    // The count is shared by all batches, so one success ends the growing waits for the others
    // too.
    failuresInARow = 0;
    std::erase(statCache, batch);
    pool->Run([storage = statStorage, id = batch->id] { storage->Delete(id); }).Done();
}

void LumetsApiAdapter::OnSendFail(const BatchPointer& batch, const std::string& body) {
    if (application->IsOnline()) {
        // The batch stays in progress during the wait, so that flushes leave it alone, and the
        // same body is sent again.
        Launch(Engine::After(Engine::RealSeconds(ResendBackOff.SecondsAfter(++failuresInARow)), [this, batch, body] {
            queueInvoker.ExecuteInUpdate([this, batch, body] { SendRequest(batch, body); });
        }));
    } else {
        // No retry is planned while offline. Marking the batch as failed lets the next FlushCache
        // take it up and serialize it anew.
        batch->status = Batch::Status::Failed;
    }
}

}  // namespace Velto::Analytics
