#include "velto/common/documents/ProfileData.h"

#include "engine/core/Log.h"
#include "engine/core/TypeId.h"

namespace Velto::Common {

void ProfileData::Save() {
    saves.RunLogged(fmt::format("The document \"{}\"", name), [this] { SaveImmediately(); });
}

void ProfileData::SaveImmediately() {
    if (name.find_first_not_of(" \t\r\n") == std::string::npos) {
        Engine::Log::Warning("Can't save data without name! {}", Engine::ShortTypeName(typeid(*this)));
        return;
    }
    if (write) {
        saves.Run([this] { write(*this); });
    }
}

void ProfileData::Reset() {
    OnGenerate();
    Save();
}

}  // namespace Velto::Common
