#pragma once

#include "engine/core/ThreadPool.h"
#include "engine/host/Application.h"
#include "velto/analytics/ApiAdapter.h"
#include "velto/analytics/collector/LumetResource.h"
#include "velto/analytics/collector/LumetSession.h"
#include "velto/analytics/collector/QueueInvoker.h"
#include "velto/analytics/storage/StatStorage.h"
#include "velto/common/AppDataPath.h"

namespace Velto::Analytics {

/// Gathers events in batches, keeps those on disk, and posts them to the in-house collector.
///
/// JSON and files are the thread pool's work. The two threads take turns at a batch without a lock: the main
/// thread touches its events only before handing it over, and again once the pool has answered with its body.
class LumetsApiAdapter : public ApiAdapter {
public:
    const std::string& Url() const { return url; }

    /// Takes effect at `Load`.
    void SetUrl(std::string collectorUrl) { url = std::move(collectorUrl); }

    void Load() override;
    bool IsStarted() const override { return statStorage != nullptr; }
    bool IsSessionExpired() const override { return !session || !session->IsActive(); }
    bool Report(const AnalyticsEvent& event) override;
    bool CheckCacheOverflow() const override { return std::ssize(current.events) >= maxCacheSize; }
    void FlushInternal(CacheType cacheType) override;

private:
    using BatchPointer = std::shared_ptr<Batch>;

    void Update() override;
    void OnDestroy() override;

    void LoadStoredBatches();
    Engine::Routine KeepStorageUpdated();
    void UpdateStorage();

    void FlushCache();
    void FlushCurrent();
    BatchPointer Close(Batch& open);
    void Flush(const BatchPointer& batch);
    void OnFlushWorkDone(const BatchPointer& batch, const std::string& body);
    Engine::Routine PretendToSend(BatchPointer batch);
    void SendRequest(const BatchPointer& batch, const std::string& body);
    void OnSendSuccess(const BatchPointer& batch);
    void OnSendFail(const BatchPointer& batch, const std::string& body);

    Engine::Injected<Engine::Application> application;
    Engine::Injected<Engine::ThreadPool> pool;
    Engine::Injected<Velto::Common::AppDataPath> appDataPath;

    std::string url;  // ends in "/collect"
    std::string projectName;
    std::string appKey;
    int maxCacheSize = 1000;     // events
    double sessionTimeout = 10;  // minutes

    std::optional<LumetSession> session;
    std::unique_ptr<LumetResource> resource;
    std::shared_ptr<StatStorage> statStorage;  // shared with the pool's jobs, which may outlive the adapter
    QueueInvoker queueInvoker;
    int failuresInARow = 0;
    Batch current;
    Batch memory;
    std::vector<BatchPointer> statCache;  // closed, and not yet taken by the collector

    ENGINE_FIELDS(LumetsApiAdapter, (ApiAdapter), url, projectName, appKey, maxCacheSize, sessionTimeout);
};

}  // namespace Velto::Analytics
