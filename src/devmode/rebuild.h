// Turns a profile from a file into the values that this printer stores for it. Needs no Windows header.
#pragma once

#include "host/model_info.h"
#include "store/profile_file.h"

#include <functional>

namespace qv
{

// All that the rebuilding needs to know of the printer that imports.
struct ImportTarget
{
    Bytes factoryDefault;        // IsSoundDevMode has to hold for it
    std::size_t devModeSize = 0; // of the current device mode
    u16 langId = 0;
    model::Type modelType{};
    std::vector<u16> paperIds; // of the print sizes
    std::vector<u16> resolutions;

    u32 customPaperCount = 0;                    // as the printer has it stored
    std::vector<CustomPaperRecord> customPapers; // those of them that its data holds

    // Has the host place a block of another size into a device mode.
    std::function<void(ConstView block, View devMode)> setPlugInData;
    // The longest front of a text within that many bytes that ends between characters.
    std::function<std::string_view(std::string_view text, std::size_t maxBytes)> cutText;
};

// The values that the profile may bring along, each name once, and last its device mode. Whatever the file
// says, that device mode is sound.
std::vector<ProfileValue> RebuildProfile(const ImportTarget& target, const FileProfile& profile);

} // namespace qv
