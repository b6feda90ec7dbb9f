/*
 * Passes saves through `saves`, which tracks failures, to the `write` function that the store
 * plugged in. Without that function a save does nothing, while a copy throws.
 */
#include "velto/common/documents/ProfileData.h"

#include "engine/core/Log.h"
#include "engine/core/TypeId.h"

#include <system_error>

namespace Velto::Common {

void ProfileData::Save() {
    saves.RunLogged(fmt::format("The document \"{}\"", name), [this] { SaveImmediately(); });
}

void ProfileData::SaveImmediately() {
    // An empty name is caught here too, since the search finds nothing in it.
    if (name.find_first_not_of(" \t\r\n") == std::string::npos) {
        Engine::Log::Warning("Can't save data without name! {}", Engine::ShortTypeName(typeid(*this)));
        return;
    }
    if (write) {
        saves.Run([this] { write(*this); });
    }
}

std::filesystem::path ProfileData::SaveCopy(std::string_view kind) const {
    if (!writeCopy) {
        throw std::system_error(std::make_error_code(std::errc::read_only_file_system),
                                fmt::format("The document \"{}\" has no file of its own", name));
    }
    return writeCopy(*this, kind);
}

// This runs on a document in use, so `OnGenerate` has to assign whatever should return to its
// default.
void ProfileData::Reset() {
    OnGenerate();
    Save();
}

}  // namespace Velto::Common
