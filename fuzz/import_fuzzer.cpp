// Feeds arbitrary files to the import's reader and rebuilding. Built and run natively by scripts/fuzz.
#include "devmode/rebuild.h"
#include "host/private_blocks.h"
#include "host/value_names.h"
#include "store/profile_file_fields.h"
#include "support/debug_log.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <set>

// Reads each input as a profile file, rebuilds its profiles for two made-up targets and aborts as
// soon as a result breaks a promise. An input that cannot be read as a file is simply passed over.
// To get past the reader more often, the custom mutator sometimes parses an input, resizes one
// entry and writes the file out again, and it leaves the rest to LLVMFuzzerMutate, which libFuzzer
// supplies. The starting file comes from the initializer, on request.
extern "C" std::size_t LLVMFuzzerMutate(qv::u8* data, std::size_t size, std::size_t maxSize);

namespace qv
{

// Formats the line and drops it, so that the sanitizers see every text that would be logged.
void DebugLog(const char* format, ...)
{
    char line[512];
    va_list arguments;
    va_start(arguments, format);
    // A %s makes vsnprintf follow a pointer and read up to a terminator, which is where a
    // sanitizer can catch a bad text. Formats without one are skipped.
    if (Contains(format, "%s"))
        std::vsnprintf(line, sizeof(line), format, arguments);
    va_end(arguments);
}

namespace
{

// Aborts instead of throwing or asserting: libFuzzer takes the abort as a crash and keeps the
// input, and the check also holds in builds with NDEBUG.
void Require(bool holds, const char* promise)
{
    if (holds)
        return;
    std::fprintf(stderr, "Broken promise: %s\n", promise);
    std::abort();
}

// Lays the public part down first and then four private blocks, each a header with its filling.
// Sizes include the header, so none may be smaller than a PrivateDataBlock.
Bytes MakeDevMode(u32 mainSize, u32 resizableSize, u8 filling)
{
    Bytes devMode(dm::kPublicSize, filling);
    for (const auto& [moduleId, size] : {std::pair{PRIVATE_DATA_ID_MAIN, mainSize},
                                         {PRIVATE_DATA_ID_WATERMARK, 160},
                                         {PRIVATE_DATA_ID_RESIZABLE, resizableSize},
                                         {PRIVATE_DATA_ID_POSTER, 32}})
    {
        Append(devMode, BytesOf(PrivateDataBlock{PrivateDataBlock::kTag, moduleId, 0, 1, 0, size}));
        devMode.resize(devMode.size() + size - sizeof(PrivateDataBlock), filling);
    }
    View(devMode).Set(dm::dmSize, dm::kPublicSize);
    // With 2700 and 48 the blocks add 2700 + 160 + 48 + 32 = 2940 bytes, and that is the driver's
    // extra part.
    View(devMode).Set(dm::dmDriverExtra, devMode.size() - dm::kPublicSize);
    return devMode;
}

// A careless host: it copies the block as it is, and so breaks the chain behind it.
void SetPlugInData(ConstView block, View devMode)
{
    Require(block.Get(block::dwTag) == PrivateDataBlock::kTag && block.Get(block::dwSize) == block.Size(),
            "the host gets whole blocks only");
    // The header travels with the contents: a block of 64 bytes laid over a place of 48 leaves a
    // dwSize of 64, and a walk along the chain then misses the next header by 16 bytes.
    FindPrivateBlock(devMode, block.Get(block::wModuleId)).Fill(block);
}

ImportTarget MakeTarget(u32 mainSize, std::size_t devModeSize, model::Type type, u16 langId)
{
    return {
        .factoryDefault = MakeDevMode(mainSize, 48, 0),
        .devModeSize = devModeSize,
        .langId = langId,
        .modelType = type,
        .paperIds = {1, 9},
        .resolutions = {300, 600, 1200},
        .customPaperCount = 3,
        .customPapers = {{"Card", 10, 20}, {"Label", 1, 2}, {"A name that fills its field_0_0", 5, 5}},
        .setPlugInData = SetPlugInData,
        .cutText = [](std::string_view text, std::size_t maxBytes) { return text.substr(0, maxBytes); },
    };
}

// Takes the values as a copy because it removes the last one. The list must not be empty, and the
// device mode must stand at its end.
void CheckRebuilt(const ImportTarget& target, std::vector<ProfileValue> values)
{
    const Bytes devMode = values.back().data;
    Require(values.back().name == value::kDevMode && IsSoundDevMode(devMode), "the device mode is sound");
    Require(devMode.size() == target.devModeSize, "the device mode has the size of the current one");
    Require(ConstView(devMode).Get(dm::dmFormName).size() <= dm::dmFormName.kMaxLength, "the form name ends");

    // With the device mode gone, the loop judges the carried values alone. For a name seen before,
    // insert gives false.
    values.pop_back();
    std::set<std::string> names;
    for (const ProfileValue& value : values)
        Require(IsCarriedValue(value.name) && names.insert(value.name).second,
                "only a profile's values are kept, each once");
}

// A file with something of everything, for the fuzzer to start from.
Bytes MakeSeed()
{
    const Bytes reference = MakeDevMode(2700, 48, 0);
    // Differs from the reference in its filling and in the resizable block, 64 bytes against 48,
    // so that comparing the two finds something for both sections.
    Bytes devMode = MakeDevMode(2700, 64, 1);
    // Selects a custom paper, to go with the record below. That record's name, Label, is also in
    // the targets, but with the size 1 by 2 instead of 3 by 4.
    View(devMode).Set(dm::dmPaperSize, i16{kFirstCustomPaperId});
    Bytes watermark(watermark::kSize);
    View(watermark).Set(watermark::bWantsDiagonal, 1);
    const Bytes one{1, 0, 0, 0};

    const FileProfile profile{
        .record = {"Seed"},
        .scalars = BuildScalarSection(devMode, reference),
        .buffers = BuildBlockSection(devMode, reference),
        .values = {{value::kWatermarkCount, one},
                   {value::kWatermarkData, watermark},
                   {value::kCustomPaperData, ConstView(BytesOf(CustomPaperRecord{"Label", 3, 4})).ToBytes()},
                   {value::kCustomPaperCount, one},
                   {value::kAdminPassword, one}},
    };
    return WriteProfileFile({{}, {profile}});
}

// Changes the length of one entry or value. Blind changes seldom manage that and keep the file whole.
void ResizeOneEntry(ProfileFile& file, std::minstd_rand& random)
{
    // The pointers stay good because only the bytes inside one entry are resized, never the lists
    // that hold the entries.
    std::vector<Bytes*> candidates;
    for (FileProfile& profile : file.profiles)
    {
        for (ProfileBufferEntry& entry : profile.buffers)
            candidates.push_back(&entry.data);
        for (ProfileValue& value : profile.values)
            candidates.push_back(&value.data);
    }
    if (candidates.empty())
        return;
    Bytes& data = *candidates[random() % candidates.size()];
    const std::size_t size = data.size();
    // LLVMFuzzerMutate works in place and needs room to grow. An entry of 10 bytes gets 84 and is
    // then cut to the length returned; an empty one gets 64.
    data.resize(2 * size + 64);
    data.resize(LLVMFuzzerMutate(data.data(), size, data.size()));
}

} // namespace
} // namespace qv

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    if (const char* path = std::getenv("QV_FUZZ_SEED_FILE"))
    {
        const qv::Bytes seed = qv::MakeSeed();
        std::ofstream file(path, std::ios::binary);
        std::ranges::copy(seed, std::ostreambuf_iterator(file));
    }
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(qv::u8* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed)
{
    std::minstd_rand random(seed);
    // About one call in four tries the structured change. Input that does not parse falls back to
    // the blind one.
    auto file = random() % 4 == 0 ? qv::ReadProfileFile({data, size}) : std::nullopt;
    if (!file)
        return LLVMFuzzerMutate(data, size, maxSize);
    qv::ResizeOneEntry(*file, random);
    const qv::Bytes changed = qv::WriteProfileFile(*file);
    qv::View(data, maxSize).Fill(changed);
    // The rewritten file may be longer than the buffer, and the length reported must not exceed
    // maxSize.
    return std::min(changed.size(), maxSize);
}

extern "C" int LLVMFuzzerTestOneInput(const qv::u8* data, std::size_t size)
{
    using namespace qv;
    // The second has a short main block, and a factory default that is longer than its device mode.
    static const ImportTarget targets[] = {MakeTarget(2700, 3200, model::Type::PostScript, 1033),
                                           MakeTarget(1000, 1400, model::Type::Pcl5e, 1031)};

    if (const std::optional<ProfileFile> file = ReadProfileFile({data, size}))
        for (const FileProfile& profile : file->profiles)
            for (const ImportTarget& target : targets)
                CheckRebuilt(target, RebuildProfile(target, profile));
    return 0;
}
