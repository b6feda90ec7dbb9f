/*
 * Starts the next queued request only once the running one has called its finished callback, so
 * one queue has one request under way.
 */
#include "velto/http/RequestQueue.h"

namespace Velto::ServerApi {

void RequestQueue::AddToQueue(Request request) {
    queued.push_back(std::move(request));
    KickQueue();
}

void RequestQueue::KickQueue() {
    if (busy || queued.empty()) {
        return;
    }
    busy = true;
    const Request current = std::move(queued.front());
    queued.pop_front();
    current(Guard([this] {
        busy = false;
        KickQueue();
    }));
}

}  // namespace Velto::ServerApi
