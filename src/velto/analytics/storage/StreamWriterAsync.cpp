#include "velto/analytics/storage/StreamWriterAsync.h"

#include "engine/core/Files.h"

#include <utility>

namespace Velto::Analytics {

void StreamWriterAsync::Append(std::string_view line) {
    text.append(line) += '\n';
    ++bufferedLines;
}

void StreamWriterAsync::FlushBuffer() {
    if (bufferedLines == 0) {
        return;
    }
    // Nobody knows how much of a failed addition arrived, so the next try writes the file anew.
    if (std::exchange(mayBeTorn, true)) {
        Engine::Files::Replace(path, text);
    } else {
        Engine::Files::Append(path, std::string_view(text).substr(writtenSize));
    }
    mayBeTorn = false;
    writtenSize = text.size();
    bufferedLines = 0;
}

void StreamWriterAsync::Restart() {
    *this = StreamWriterAsync(path, queueLimit);
}

}  // namespace Velto::Analytics
