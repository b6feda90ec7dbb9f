#pragma once

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <string>
#include <vector>

/// The game's log. Safe to use from any thread.
namespace Engine::Log {

enum class Level { Debug, Info, Warning, Error };

void Write(Level level, std::string_view message);
void WriteFormatted(Level level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormatted(Level::Debug, format, fmt::make_format_args(args...));
}

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormatted(Level::Info, format, fmt::make_format_args(args...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormatted(Level::Warning, format, fmt::make_format_args(args...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormatted(Level::Error, format, fmt::make_format_args(args...));
}

void Exception(const std::exception_ptr& error);

/// Text from outside the game, such as what a server answers, made fit for one line of the log: line breaks,
/// other control characters, backslashes and bytes that are not UTF-8 are written as escapes, so that the text
/// can neither start a line of its own nor reach the terminal as a command.
std::string Escape(std::string_view text);

/// Without it only warnings and errors reach standard error.
void SetVerbose(bool verbose);

/// Keeps the lines that are logged while it lives: information lines only while the log is verbose.
class Recorder {
public:
    Recorder();
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    std::vector<std::string> Infos() const;
    std::vector<std::string> Warnings() const;
    std::vector<std::string> Errors() const;

private:
    friend void Write(Level, std::string_view);

    std::vector<std::string> infos;
    std::vector<std::string> warnings;
    std::vector<std::string> errors;
};

}  // namespace Engine::Log

namespace Engine {

std::string MessageOf(const std::exception_ptr& error);

/// Runs a callback on behalf of the frame: what it throws is logged, and the frame goes on.
template <class Callback>
void CallLogged(Callback&& callback) noexcept {
    try {
        callback();
    } catch (...) {
        Log::Exception(std::current_exception());
    }
}

}  // namespace Engine
