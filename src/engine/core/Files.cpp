/*
 * Reads, writes and renames files through POSIX calls and turns their failures into exceptions
 * that name the file. Calls that write go through `CheckedWrite`, where a fault can be injected,
 * and on to `Checked`, which retries and throws. `Replace` builds on this order: write a temporary
 * file, flush it, rename it over the target, flush the folder.
 */
#include "engine/core/Files.h"

#include "engine/core/Log.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <array>
#include <mutex>
#include <system_error>

namespace Engine::Files {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view TemporarySuffix = ".tmp";

// Held while `injectedFault` runs, so that function must not write through this namespace itself:
// it would lock the mutex a second time.
std::mutex faultMutex;
std::function<bool()> injectedFault;

// Repeats a call that a signal interrupted; any other negative result throws.
template <class Call>
auto Checked(std::string_view verb, const fs::path& file, Call call) {
    auto result = call();
    while (result < 0 && errno == EINTR) {
        result = call();
    }
    if (result < 0) {
        // Kept before the message is built, which may change `errno`.
        const int cause = errno;
        throw std::system_error(cause, std::generic_category(), fmt::format("Cannot {} {}", verb, file.string()));
    }
    return result;
}

template <class Call>
auto CheckedWrite(const fs::path& file, Call call) {
    // The return type is spelled out because `write` gives a `ssize_t` and the -1 below is an
    // `int`, which deduction would not reconcile.
    return Checked("write", file, [&]() -> decltype(call()) {
        // The lock ends with this statement, so the real call runs without it.
        if (const std::scoped_lock lock(faultMutex); injectedFault && injectedFault()) {
            errno = ENOSPC;
            return -1;
        }
        return call();
    });
}

struct Descriptor {
    explicit Descriptor(int value) : value(value) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        // `FlushFolderOf` may hold -1 here, from a folder that could not be opened.
        if (value >= 0) {
            close(value);
        }
    }

    int value;
};

void WriteAndFlush(const fs::path& file, int mode, std::string_view content) {
    if (file.has_parent_path()) {
        fs::create_directories(file.parent_path());
    }
    const Descriptor output(
        CheckedWrite(file, [&] { return open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | mode, 0644); }));
    // One `write` may take less than it was given: if 4 of 10 bytes went out, the next round
    // offers the other 6.
    while (!content.empty()) {
        const auto written = CheckedWrite(file, [&] { return write(output.value, content.data(), content.size()); });
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    // In `Replace` this has to come before the rename, or a power cut could leave the file's name
    // on content that never reached the disk.
    CheckedWrite(file, [&] { return fdatasync(output.value); });
}

/// A rename is written in the folder: until the folder is flushed as well, a power cut may undo it.
void FlushFolderOf(const fs::path& file) {
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    const Descriptor descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (descriptor.value >= 0) {
        // The new content is in place by now; a folder that cannot be flushed only leaves it less durable.
        fsync(descriptor.value);
    }
}

}  // namespace

std::string Read(const fs::path& file) {
    const Descriptor input(Checked("read", file, [&] { return open(file.c_str(), O_RDONLY | O_CLOEXEC); }));
    std::string content;
    std::array<char, 16384> chunk;
    // A count of 0 is the end of the file and ends the loop; failures have thrown by then.
    while (const auto count = Checked("read", file, [&] { return read(input.value, chunk.data(), chunk.size()); })) {
        content.append(chunk.data(), static_cast<std::size_t>(count));
    }
    return content;
}

void Replace(const fs::path& file, std::string_view content) {
    // "save.json" is written as "save.json.tmp" beside it: a rename is atomic only within one file
    // system.
    const fs::path temporary = fs::path(file) += TemporarySuffix;
    try {
        // Truncating clears what an earlier, cut-short replacement may have left under this name.
        WriteAndFlush(temporary, O_TRUNC, content);
        CheckedWrite(file, [&] { return rename(temporary.c_str(), file.c_str()); });
        FlushFolderOf(file);
    } catch (...) {
        // If the rename was already done, there is nothing under this name and the call has no
        // effect.
        unlink(temporary.c_str());
        throw;
    }
}

void RemoveUnfinished(const fs::path& folder) {
    std::error_code missing;
    // With the error code, a folder that cannot be opened gives an empty range instead of an
    // exception.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, missing)) {
        if (entry.path().extension() == TemporarySuffix) {
            Remove(entry.path());
        }
    }
}

void Append(const fs::path& file, std::string_view content) {
    WriteAndFlush(file, O_APPEND, content);
}

void Rename(const fs::path& file, const fs::path& newName) {
    CheckedWrite(file, [&] { return rename(file.c_str(), newName.c_str()); });
}

void Remove(const fs::path& file) {
    // Any other cause stays in `errno`, where `Checked` picks it up.
    CheckedWrite(file, [&] { return unlink(file.c_str()) == 0 || errno == ENOENT ? 0 : -1; });
}

fs::path SetAside(const fs::path& file) {
    fs::path aside = fs::path(file) += ".damaged";
    // The names tried for "save.json" are "save.json.damaged", "save.json.damaged2",
    // "save.json.damaged3" and so on.
    for (int number = 2; fs::exists(aside); ++number) {
        aside = fs::path(file) += fmt::format(".damaged{}", number);
    }
    Rename(file, aside);
    return aside;
}

bool SetAsideUnlessFile(const fs::path& file) {
    std::error_code unknown;
    // The first test looks at a link itself, the second at its target, so a link that leads
    // nowhere counts as present but not as a file. Where nothing stands, nothing is moved.
    if (!fs::exists(fs::symlink_status(file, unknown)) || fs::is_regular_file(fs::status(file, unknown))) {
        return false;
    }
    Log::Warning("{} stood where a file belongs; it is now {}", file.string(), SetAside(file).string());
    return true;
}

void MakeFolder(const fs::path& folder) {
    fs::path above;
    // For "a/b/c" this looks at "a", "a/b" and "a/b/c" in turn, so the topmost obstacle is the one
    // moved.
    for (const fs::path& part : folder) {
        above /= part;
        // A link is followed; one that leads nowhere is in the way as a file is.
        std::error_code unknown;
        if (fs::exists(fs::symlink_status(above, unknown)) && !fs::is_directory(fs::status(above, unknown))) {
            Log::Warning("{} stood where a folder belongs; it is now {}", above.string(), SetAside(above).string());
            break;  // nothing can be below it
        }
    }
    fs::create_directories(folder);
}

// There is room for one function, so two of these objects must not overlap: the end of either
// clears it.
FaultInjection::FaultInjection(std::function<bool()> shouldFail) {
    const std::scoped_lock lock(faultMutex);
    injectedFault = std::move(shouldFail);
}

FaultInjection::~FaultInjection() {
    const std::scoped_lock lock(faultMutex);
    injectedFault = nullptr;
}

}  // namespace Engine::Files
