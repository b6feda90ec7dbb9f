#pragma once

#include <string>

namespace Engine {

class Preferences;

/// What the game may know about the machine it runs on.
struct Device {
    static Device Detect(Preferences& preferences);

    /// From 0 to 1, or -1 without a battery.
    static float BatteryLevel();

    /// A one-way hash of the machine's id, or of a stored random one where there is none.
    std::string uniqueId;
    std::string model;
    std::string operatingSystem;
    std::string language;    // two letters
    char decimalMark = '.';  // of the numbers the player reads, by the process's locale
    std::string processorType;
    int memoryMegabytes = 0;
    int processorCount = 0;
};

}  // namespace Engine
