#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <array>
#include <mutex>

namespace Engine::Log {
namespace {

struct Output {
    Output() {
        logger.set_pattern("%H:%M:%S.%e %l: %v");
        logger.set_level(spdlog::level::warn);
    }

    spdlog::logger logger{"game", std::make_shared<spdlog::sinks::stderr_sink_mt>()};
    std::mutex recordersMutex;
    std::vector<Recorder*> recorders;
};

Output& TheOutput() {
    static Output output;
    return output;
}

spdlog::level::level_enum Convert(Level level) {
    constexpr std::array Levels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    return Levels[static_cast<std::size_t>(level)];
}

}  // namespace

void Write(Level level, std::string_view message) {
    Output& output = TheOutput();
    if (!output.logger.should_log(Convert(level))) {
        return;
    }
    output.logger.log(Convert(level), message);
    if (level >= Level::Info) {
        const std::scoped_lock lock(output.recordersMutex);
        for (Recorder* recorder : output.recorders) {
            auto& lines = level == Level::Error     ? recorder->errors
                          : level == Level::Warning ? recorder->warnings
                                                    : recorder->infos;
            lines.emplace_back(message);
        }
    }
}

void WriteFormatted(Level level, fmt::string_view format, fmt::format_args args) {
    if (TheOutput().logger.should_log(Convert(level))) {
        Write(level, fmt::vformat(format, args));
    }
}

void Exception(const std::exception_ptr& error) {
    Write(Level::Error, MessageOf(error));
}

void SetVerbose(bool verbose) {
    TheOutput().logger.set_level(verbose ? spdlog::level::debug : spdlog::level::warn);
}

Recorder::Recorder() {
    const std::scoped_lock lock(TheOutput().recordersMutex);
    TheOutput().recorders.push_back(this);
}

Recorder::~Recorder() {
    const std::scoped_lock lock(TheOutput().recordersMutex);
    std::erase(TheOutput().recorders, this);
}

std::vector<std::string> Recorder::Warnings() const {
    const std::scoped_lock lock(TheOutput().recordersMutex);
    return warnings;
}

std::vector<std::string> Recorder::Infos() const {
    const std::scoped_lock lock(TheOutput().recordersMutex);
    return infos;
}

std::vector<std::string> Recorder::Errors() const {
    const std::scoped_lock lock(TheOutput().recordersMutex);
    return errors;
}

}  // namespace Engine::Log

std::string Engine::MessageOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "Unknown exception";
    }
}
