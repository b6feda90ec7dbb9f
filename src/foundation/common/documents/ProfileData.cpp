/*
 * Saving goes through the `write` callback, and `unsaved` remembers that a try failed. `Save`
 * swallows failures and logs one only if the document was not already unsaved, while
 * `SaveImmediately` passes them on to its caller.
 */
#include "foundation/common/documents/ProfileData.h"

#include "engine/core/Log.h"
#include "engine/core/TypeId.h"

#include <system_error>

namespace Velto::Common {

void ProfileData::Save() {
    // Has to be read before the try, since `SaveImmediately` changes the flag. Comparing the two
    // values tells a first failure from a repeated one, and a recovery from an ordinary save.
    const bool wasUnsaved = unsaved;
    try {
        SaveImmediately();
        if (wasUnsaved && !unsaved) {
            Engine::Log::Info("The document \"{}\" is saved again", name);
        }
    } catch (const std::system_error& error) {
        // A full disk fails every try until room is made: one warning says it all.
        if (!wasUnsaved) {
            Engine::Log::Warning("The document \"{}\" cannot be saved for now, and will be saved again: {}", name,
                                 error.what());
        }
    } catch (...) {
        if (!wasUnsaved) {
            Engine::Log::Exception(std::current_exception());
        }
    }
}

void ProfileData::SaveImmediately() {
    if (name.find_first_not_of(" \t\r\n") == std::string::npos) {
        Engine::Log::Warning("Can't save data without name! {}", Engine::ShortTypeName(typeid(*this)));
        return;
    }
    if (write) {
        try {
            write(*this);
        } catch (...) {
            unsaved = true;
            throw;
        }
        unsaved = false;
    }
}

void ProfileData::Reset() {
    OnGenerate();
    Save();
}

}  // namespace Velto::Common
