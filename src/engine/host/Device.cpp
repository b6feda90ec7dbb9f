/*
 * Collects facts about the machine from the system, SDL and the environment, with a fallback for
 * most that may be missing. Detect puts them together from the helpers, and the machine's id
 * passes through OneWayHash before it enters the Device.
 */
#include "engine/host/Device.h"

#include "engine/core/Preferences.h"
#include "engine/core/Random.h"

#include <SDL_cpuinfo.h>
#include <SDL_power.h>
#include <fmt/format.h>
#include <openssl/sha.h>
#include <sys/utsname.h>

#include <array>
#include <fstream>
#include <locale>

namespace Engine {
namespace {

// A file that is missing or cannot be read gives an empty line, which callers take as having no
// value.
std::string FirstLineOf(const char* file) {
    std::string line;
    std::ifstream stream(file);
    std::getline(stream, line);
    return line;
}

std::string MachineId(Preferences& preferences) {
    if (std::string id = FirstLineOf("/etc/machine-id"); !id.empty()) {
        return id;
    }
    const std::string key = "machine_id";
    // Made once and read back from then on, because a new id would give the device another hash.
    if (!preferences.HasKey(key)) {
        // From a generator of its own: having this id or not must not shift the game's numbers.
        Random fresh;
        preferences.SetString(key, fmt::format("{:016x}{:016x}", fresh.Next(), fresh.Next()));
        preferences.Save();
    }
    return preferences.GetString(key);
}

std::string OneWayHash(const std::string& id) {
    // The prefix makes the result differ from a plain hash of the same id. Changing it changes the
    // unique id of every device.
    const std::string salted = "game device " + id;
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(salted.data()), salted.size(), digest.data());
    // Keeps 16 of the digest's 32 bytes. The format applies to each byte, so 10 becomes 0a and the
    // text always has 32 digits.
    return fmt::format("{:02x}", fmt::join(digest.begin(), digest.begin() + 16, ""));
}

std::string Language() {
    const char* setting = std::getenv("LANG");
    const std::string_view locale = setting ? setting : "";
    // "de_DE.UTF-8" has its underscore at position 2 and gives "de". "C", a three-letter language
    // or no setting gives "en".
    return std::string(locale.find('_') == 2 ? locale.substr(0, 2) : "en");
}

char DecimalMark() {
    try {
        // The empty name picks the locale that the environment asks for, and the constructor
        // throws when it is not installed.
        return std::use_facet<std::numpunct<char>>(std::locale("")).decimal_point();
    } catch (const std::runtime_error&) {  // a locale that this machine does not have
        return '.';
    }
}

}  // namespace

Device Device::Detect(Preferences& preferences) {
    // Zeroed, so that the texts are empty and not garbage if uname fails.
    utsname system{};
    uname(&system);
    const std::string product = FirstLineOf("/sys/class/dmi/id/product_name");
    return {.uniqueId = OneWayHash(MachineId(preferences)),
            .model = product.empty() ? fmt::format("PC ({})", system.machine) : product,
            .operatingSystem = fmt::format("{} {}", system.sysname, system.release),
            .language = Language(),
            .decimalMark = DecimalMark(),
            .processorType = system.machine,
            .memoryMegabytes = SDL_GetSystemRAM(),
            .processorCount = SDL_GetCPUCount()};
}

float Device::BatteryLevel() {
    // SDL reports -1 when it cannot tell the charge; 57 becomes 0.57.
    int percent = -1;
    SDL_GetPowerInfo(nullptr, &percent);
    return percent < 0 ? -1 : static_cast<float>(percent) / 100;
}

}  // namespace Engine
