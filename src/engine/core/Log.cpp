/*
 * Prints log lines to standard error and copies them to the live recorders. Messages of every kind
 * end in `Write`, which drops those below the logger's level, escapes the rest, prints them and
 * then files them by level. The logger, the recorder list and its mutex sit in one shared object,
 * so `SetVerbose` decides both what is printed and what is recorded.
 */
#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <algorithm>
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
    // Not owned: a recorder adds itself when built and removes itself when destroyed. The mutex
    // guards this list and also the lines inside the recorders.
    std::vector<Recorder*> recorders;
};

Output& TheOutput() {
    // Built on first use, once even if threads race. A static `Recorder` calls this in its
    // constructor, so the output is finished earlier and destroyed later than that recorder.
    static Output output;
    return output;
}

spdlog::level::level_enum Convert(Level level) {
    // Indexed by the value of `Level`, so the order must follow that enumeration.
    constexpr std::array Levels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    return Levels[static_cast<std::size_t>(level)];
}

/// The length of the UTF-8 sequence of a printable character that starts the text, or 0 for anything else: a control
/// character (C0, DEL or C1), a byte that cannot start a sequence, a sequence that is cut short, too long for its
/// value, a surrogate or beyond U+10FFFF.
std::size_t PrintableLength(std::string_view text) {
    const auto byte = [&](std::size_t index) { return static_cast<unsigned char>(text[index]); };
    // The text must not be empty; `EscapeExcept` checks this before each call.
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        return lead >= 0x20 && lead != 0x7f ? 1 : 0;
    }
    const std::size_t length = lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc2 ? 2 : 0;
    if (length == 0 || lead > 0xf4 || text.size() < length) {
        return 0;
    }
    // The mask keeps the payload of the lead byte. For E2 82 AC the length is 3 and the mask 0x0f,
    // so the code grows from 0x2 to 0x82 to 0x20AC.
    char32_t code = lead & (0x7f >> length);
    for (std::size_t index = 1; index < length; ++index) {
        if ((byte(index) & 0xc0) != 0x80) {
            return 0;
        }
        code = code << 6 | (byte(index) & 0x3f);
    }
    // Indexed by length, to catch overlong forms: E0 80 AF decodes to 0x2F, below the 0x800 that
    // three bytes require.
    constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool isControl = code >= 0x80 && code <= 0x9f;
    const bool isSurrogate = code >= 0xd800 && code <= 0xdfff;
    return code < Smallest[length] || code > 0x10ffff || isControl || isSurrogate ? 0 : length;
}

/// Escapes what `keep` does not let through as it is.
std::string EscapeExcept(std::string_view text, std::string_view keep) {
    std::string escaped;
    escaped.reserve(text.size());
    while (!text.empty()) {
        std::size_t length = PrintableLength(text);
        // Tested first because a backslash is printable and would otherwise pass unescaped,
        // looking like the start of an escape written here.
        if (text[0] == '\\' && keep.find('\\') == std::string_view::npos) {
            escaped += "\\\\";
            length = 1;
        } else if (length > 0 || keep.find(text[0]) != std::string_view::npos) {
            // A kept control character has length 0; without the raise to 1 nothing would be
            // consumed and the loop would not end.
            length = std::max<std::size_t>(length, 1);
            escaped += text.substr(0, length);
        } else if (text[0] == '\n' || text[0] == '\r' || text[0] == '\t') {
            escaped += text[0] == '\n' ? "\\n" : text[0] == '\r' ? "\\r" : "\\t";
            length = 1;
        } else {
            // Takes one byte and resumes at the next, so the control character C2 85 becomes
            // \xc2\x85.
            escaped += fmt::format("\\x{:02x}", static_cast<unsigned char>(text[0]));
            length = 1;
        }
        text.remove_prefix(length);
    }
    return escaped;
}

}  // namespace

std::string Escape(std::string_view text) {
    // With nothing kept, backslashes are doubled. `Write` keeps them, so text escaped here is not
    // escaped again when logged.
    return EscapeExcept(text, {});
}

void Write(Level level, std::string_view message) {
    Output& output = TheOutput();
    if (!output.logger.should_log(Convert(level))) {
        return;
    }
    // The game's own lines may span several, but nothing that reaches a message by another way, as the text of an
    // exception does, may steer the terminal.
    const std::string line = EscapeExcept(message, "\n\\");
    output.logger.log(Convert(level), line);
    if (level >= Level::Info) {
        // A recorder's destructor needs this lock too, so none can vanish while lines are being
        // added.
        const std::scoped_lock lock(output.recordersMutex);
        for (Recorder* recorder : output.recorders) {
            auto& lines = level == Level::Error     ? recorder->errors
                          : level == Level::Warning ? recorder->warnings
                                                    : recorder->infos;
            lines.push_back(line);
        }
    }
}

void WriteFormatted(Level level, fmt::string_view format, fmt::format_args args) {
    // Checked before `Write` does so again, to avoid formatting a line that would be dropped.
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
    // The copy is made before the lock is released, so the caller's list does not change with
    // later lines.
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
        // The pointer must not be null, since rethrowing a null one is undefined.
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "Unknown exception";
    }
}
