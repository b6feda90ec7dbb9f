#pragma once

#include "engine/core/Log.h"
#include "velto/http/HttpException.h"

namespace Quarn::Pellando {

/// Logs the failures that nobody handled, except network errors: those are the connection checker's business.
class UnhandledRejectionLogger {
public:
    void Start() {
        subscription = Engine::UnhandledRejection().Subscribe([](const std::exception_ptr& error) {
            if (!Velto::ServerApi::IsNetworkError(error)) {
                Engine::Log::Exception(error);
            }
        });
    }

private:
    Engine::Subscription subscription;
};

}  // namespace Quarn::Pellando
