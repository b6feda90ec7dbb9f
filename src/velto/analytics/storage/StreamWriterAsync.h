#pragma once

#include <filesystem>
#include <string>

namespace Velto::Analytics {

/// Gathers lines and adds them to a file in groups. For the pool's thread.
class StreamWriterAsync {
public:
    StreamWriterAsync(std::filesystem::path path, int queueLimit) : path(std::move(path)), queueLimit(queueLimit) {}

    void Append(std::string_view line);
    bool IsBufferFull() const { return bufferedLines >= queueLimit; }

    /// Throws on a failure, and keeps the lines for the next try.
    void FlushBuffer();

    /// Forgets all lines, for when the file is about to be taken away.
    void Restart();

private:
    std::filesystem::path path;
    int queueLimit;
    std::string text;  // all lines since the start, the buffered ones last
    std::size_t writtenSize = 0;
    int bufferedLines = 0;
    bool mayBeTorn = false;
};

}  // namespace Velto::Analytics
