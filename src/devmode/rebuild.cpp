// The device mode of an imported profile: this printer's factory default, with the file's differences.
#include "devmode/rebuild.h"

#include "devmode/rebuild_values.h"
#include "host/private_blocks.h"
#include "host/value_names.h"
#include "store/profile_file_fields.h"
#include "support/debug_log.h"
#include "support/language.h"

namespace qv
{
namespace
{

using Scalars = std::vector<ProfileDwordEntry>;
using Buffers = std::vector<ProfileBufferEntry>;

// The log shows the file's numbers as signed ones.
long Logged(std::size_t number)
{
    return static_cast<i32>(number);
}

void LogEntry(u32 id, std::size_t valueOrLength)
{
    DebugLog("*** %i, %ld\n", id, Logged(valueOrLength));
}

void LogUnknownId()
{
    DebugLog("ERROR - This will not be happened.\n");
}

void LogWrongBlockSize()
{
    DebugLog("FATAL ERROR - Plug-In data size incorrect\n");
}

void LogSections(const FileProfile& profile)
{
    const auto [first, second, third, fourth] = profile.record.sectionSizes;
    DebugLog("*** 4 Sections %ld %ld %ld %ld\n", Logged(first), Logged(second), Logged(third),
             Logged(fourth));
    for (const auto& [id, value] : profile.scalars)
        DebugLog("*** %d %ld\n", id, Logged(value));
}

// Null for an id that the import does not apply.
const file_field::ScalarField* ImportedScalar(u32 id)
{
    const file_field::ScalarField* field = Find(file_field::kScalars, id);
    return field && field->import != file_field::Import::Never ? field : nullptr;
}

u32 VerifyPaperSize(const ImportTarget& target, u32 paperId)
{
    constexpr u16 kAmericanEnglish = 1033;
    constexpr u32 kLetter = 1;
    constexpr u32 kA4 = 9;

    if (paperId == 0 || paperId >= kFirstCustomPaperId || std::ranges::count(target.paperIds, paperId) != 0)
        return paperId;
    return target.langId == kAmericanEnglish ? kLetter : kA4;
}

// A negative resolution is a named quality, and stays.
i32 VerifyResolution(const ImportTarget& target, i32 resolution)
{
    constexpr i32 kAlwaysAvailable = 300;
    constexpr i32 kFine = 1200;

    const bool takesFine =
        !IsOneOf(target.modelType, {model::Type::Pcl5e, model::Type::Pcl5c, model::Type::Raster});
    i32 limit = kAlwaysAvailable;
    for (const i32 offered : target.resolutions)
        if (offered < kFine || takesFine)
            limit = std::max(limit, offered);
    return std::min(resolution, limit);
}

void VerifySection1(const ImportTarget& target, Scalars& scalars)
{
    DebugLog("ManageProfile::VerifySection1\n");
    for (auto& [id, value] : scalars)
    {
        LogEntry(id, value);
        if (id == file_field::kPaperSize)
            value = VerifyPaperSize(target, value);
        else if (id == file_field::kPrintQuality || id == file_field::kYResolution)
            value = VerifyResolution(target, std::bit_cast<i32>(value));
        else if (!ImportedScalar(id))
            LogUnknownId();
    }
}

void VerifySection2(const Buffers& buffers)
{
    DebugLog("ManageProfile::VerifySection2\n");
    for (const auto& [id, data] : buffers)
    {
        LogEntry(id, data.size());
        if (id != file_field::kFormName && id != file_field::kPrivateBlock && !Find(file_field::kRanges, id))
            LogUnknownId();
    }
}

// The factory default in the size of the current device mode. One that an earlier driver stored may be
// shorter, and is padded; or longer, and is cut, unless that would cost it its main block.
Bytes SizedFactoryDefault(const ImportTarget& target)
{
    const ConstView whole = ConstView(target.factoryDefault).First(dm::ClaimedSize(target.factoryDefault));
    Bytes sized(target.devModeSize);
    const View view(sized);
    view.Fill(whole);
    if (view.Size() < whole.Size())
        view.Set(dm::dmDriverExtra, view.From(whole.Get(dm::dmSize)).Size());
    return IsSoundDevMode(view) ? sized : whole.ToBytes();
}

void CopyScalars(View devMode, const Scalars& scalars)
{
    const View main = FindPrivateBlock(devMode, PRIVATE_DATA_ID_MAIN);
    for (const auto& [id, value] : scalars)
    {
        if (const file_field::ScalarField* field = ImportedScalar(id))
        {
            const View base = field->base == file_field::Base::Main ? main : devMode;
            base.Set(field->scalar, field->import == file_field::Import::Boolean ? value != 0 : value);
        }
        else
            LogUnknownId();
    }
}

void CopyFormName(View devMode, ConstView name)
{
    devMode.Sub(file_field::kFormNameRange).Fill(name);
    // The file's text may lack the terminator that Windows and the host count on.
    devMode.Set(dm::dmFormName, devMode.Get(dm::dmFormName));
}

// The host is handed a stranger's bytes: what it makes of them counts only if it is still a device mode.
void PlaceThroughHost(const ImportTarget& target, View devMode, ConstView incoming)
{
    Bytes changed = devMode.ToBytes();
    target.setPlugInData(incoming, changed);
    if (IsSoundDevMode(changed))
        devMode.Fill(changed);
}

void CopyPrivateBlock(const ImportTarget& target, View devMode, ConstView entry)
{
    // Its header is copied with it, and so has to be one that keeps the chain whole.
    const ConstView incoming = entry.Sub({0, entry.Get(block::dwSize)});
    if (incoming.Size() < sizeof(PrivateDataBlock) || incoming.Get(block::dwTag) != PrivateDataBlock::kTag)
        return LogWrongBlockSize();

    const u16 moduleId = incoming.Get(block::wModuleId);
    for (const View own : BlocksBehindMain(devMode))
    {
        if (own.Get(block::wModuleId) != moduleId)
            continue;
        if (const char* name = BlockName(moduleId); name && moduleId != PRIVATE_DATA_ID_POSTER)
            DebugLog("Found - %s\n", name);

        if (own.Size() == incoming.Size())
            own.Fill(incoming);
        else if (moduleId == PRIVATE_DATA_ID_RESIZABLE)
            return PlaceThroughHost(target, devMode, incoming); // which may move the other blocks
        else
            LogWrongBlockSize();
    }
}

void CopyBuffers(const ImportTarget& target, View devMode, const Buffers& buffers)
{
    for (const auto& [id, data] : buffers)
    {
        LogEntry(id, data.size());
        if (id == file_field::kFormName)
            CopyFormName(devMode, data);
        else if (id == file_field::kPrivateBlock)
            CopyPrivateBlock(target, devMode, data);
        else if (const file_field::RangeField* field = Find(file_field::kRanges, id))
            FindPrivateBlock(devMode, PRIVATE_DATA_ID_MAIN).Sub(field->range).Fill(data);
        else
            LogUnknownId();
    }
}

Bytes CopyProfileToDevModeW(const ImportTarget& target, const Scalars& scalars, const Buffers& buffers)
{
    DebugLog("ManageProfile::CopyProfileToDevModeW\n");
    Bytes devMode = SizedFactoryDefault(target);
    CopyScalars(devMode, scalars);
    CopyBuffers(target, devMode, buffers);
    return devMode;
}

Bytes LoadProfileDevMode(const ImportTarget& target, Scalars scalars, const Buffers& buffers)
{
    DebugLog("ManageProfile::LoadProfileDevMode\n");
    VerifySection1(target, scalars);
    VerifySection2(buffers);
    Bytes devMode = CopyProfileToDevModeW(target, scalars, buffers);
    DebugLog("pDevMode->dmPaperSize = %d\n", ConstView(devMode).Get(dm::dmPaperSize));
    return devMode;
}

} // namespace

std::vector<ProfileValue> RebuildProfile(const ImportTarget& target, const FileProfile& profile)
{
    LogSections(profile);
    Scalars scalars = profile.scalars;
    std::vector<ProfileValue> values = RebuildValues(target, profile.values, scalars);
    values.push_back({value::kDevMode, LoadProfileDevMode(target, std::move(scalars), profile.buffers)});
    return values;
}

} // namespace qv
