// The printer's and the disk's side of an export or an import.
#include "controlset/manage_profile.h"

#include "host/value_names.h"
#include "store/outcomes.h"
#include "store/store_lock.h"
#include "support/debug_log.h"
#include "support/file.h"

#include <cstdlib>

namespace qv
{
namespace
{

// Carries profiles between the printer's store and a profile file. An export collects headers and
// values in a ProfileFile in memory while it holds the store's lock, and writes it once the lock
// is released. An import first has OpenProfile check and keep the file; HeaderOf and LoadProfile
// then look records up in what it kept, so they need a result of Whole. Both directions rest on
// the printer's factory default: an export records how a device mode differs from it, and an
// import rebuilds the values on top of it.
constexpr CountedList kCustomPapers{value::kCustomPaperCount, value::kCustomPaperData};

// The language of the user's locale, numbered as the host numbers its own.
Language UserLanguage()
{
    // Windows gives this identifier as hexadecimal digits, so "0409" has to be read in base 16 to
    // become 0x0409. The buffer starts zeroed, so a call that writes nothing yields 0.
    char digits[10]{};
    GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_IDEFAULTLANGUAGE, digits, sizeof(digits));
    const auto langId = static_cast<u16>(std::strtoul(digits, nullptr, 16));
    // The Chinese variants share their primary language and differ only in the upper bits: 0x0C04
    // and 0x0804 both end in 0x04. The whole identifier has to be compared to tell the scripts
    // apart.
    if (IsOneOf(langId, {0x0404, 0x0C04, 0x1404})) // Taiwan, Hong Kong, Macao
        return Language::TraditionalChinese;
    if (IsOneOf(langId, {0x0804, 0x1004})) // the mainland, Singapore
        return Language::SimplifiedChinese;
    return LanguageOf(langId);
}

// Differences from or of a device mode that has lost its end would describe another profile.
bool IsCutShort(ConstView devMode)
{
    // The larger bound counts, so a mode that claims less than the public part must still hold all
    // of that part.
    return devMode.Size() < std::max(dm::ClaimedSize(devMode), dm::kPublicSize);
}

// Collects one field of each option, in the host's order and with any duplicates kept.
std::vector<u16> OptionNumbers(const Host& host, Feature feature, Field<u16> field)
{
    std::vector<u16> numbers;
    for (const ConstView option : host.Options(feature))
        numbers.push_back(option.Get(field));
    return numbers;
}

} // namespace

std::optional<std::wstring> UniversalModelName(const Host& host)
{
    CApiDriverUIManager& driver = host.Driver();
    if (std::wstring name = TextOrEmpty(driver.GetUniversalModelName()); !name.empty())
        return name;

    // A size query says false of a value that exists.
    u32 size = 0;
    // With no buffer this only asks whether the value exists, so true means that there is none.
    if (driver.ReadPrinterData(value::kUniversalModelName, nullptr, &size))
        return std::nullopt;
    wchar_t stored[MAX_PATH]{};
    // The size counts bytes, not characters: 260 wide characters make 520. It also replaces
    // whatever the size query left there.
    size = sizeof(stored);
    driver.ReadPrinterData(value::kUniversalModelName, stored, &size);
    return std::wstring(TextOf(stored));
}

ManageProfile::ManageProfile(const Host& host, UINT codePage)
    : m_host(host), m_nCodePage(codePage), m_store(host)
{
    DebugLog("ManageProfile::ManageProfile\n");
}

ManageProfile::~ManageProfile()
{
    // Only the log entry is made here; the file itself is closed when m_hFile is destroyed, after
    // this body.
    if (m_hFile)
        DebugLog("ManageProfile::CloseProfile\n");
    DebugLog("ManageProfile::~ManageProfile\n");
    DebugLog("ManageProfile::~ManageProfile END\n");
}

Status ManageProfile::ExportProfiles(const std::vector<std::string>& names, const PlatformText& path,
                                     std::vector<LeftOut>& leftOut)
{
    const ConstView factoryDefault = m_store.GetFactoryDefaultDevMode();
    // Checked before the lock is taken and before any profile is read, since every record is a
    // difference from this mode.
    if (IsCutShort(factoryDefault))
        return Status(ERROR_INVALID_DATA);

    // Only the file's header falls back on the name that the printer has stored.
    const bool universal = m_host.Driver().IsUniversalDriver();
    // For a universal driver the records carry only the driver's own answer, which may be empty.
    // Other drivers use one name for both records and header.
    const std::string recordModel =
        universal ? ToNarrow(TextOrEmpty(m_host.Driver().GetUniversalModelName()), m_nCodePage)
                  : LoadDriverName();
    const std::string headerModel =
        universal ? ToNarrow(UniversalModelName(m_host).value_or(L""), m_nCodePage) : recordModel;

    ProfileFile file;
    // An import compares this version and the model name with the printer's own, and asks the user
    // before it goes on if either differs.
    file.header.wDriverVersion = factoryDefault.Get(dm::dmDriverVersion);
    file.header.wLanguage = static_cast<u16>(UserLanguage());
    SetText(file.header.strModelName, headerModel, m_nCodePage);
    {
        // Headers and values are read as one, so that no other program deletes or replaces a profile
        // half-way through; the file is written after.
        const StoreLock lock(m_host, m_store.Values().Where(), StoreLock::Wait::ForChange,
                             StoreLock::Use::Look);
        if (!lock.Held())
            return lock.Held();
        // Names were chosen from a list, so an empty one here counts as a failed read, not as
        // every profile being gone.
        if (!names.empty() && m_store.LoadProfileHeaders().empty())
            return Status(ERROR_READ_FAULT);
        for (const std::string& name : names)
        {
            const ProfileHeader* header = m_store.FindProfileHeader(name);
            if (!header)
            {
                leftOut.push_back({name, outcome::kProfileGone});
                continue;
            }
            FileProfile profile;
            SetText(profile.record.strModelName, recordModel, m_nCodePage);
            const Status status = ExportProfile(*header, profile);
            // Only missing values pass over a single profile. Any other error ends the export
            // before the file at the path is touched. The half-filled profile is dropped either
            // way, as it joins the file only on success.
            if (status.Error() == outcome::kValuesMissing)
                leftOut.push_back({name, outcome::kValuesMissing});
            else if (!status)
                return status;
            else
                file.profiles.push_back(std::move(profile));
        }
    }
    // Still a success: with two names asked for and both left out, the caller learns of it from
    // the two entries in leftOut.
    if (file.profiles.empty() && !leftOut.empty())
        return {};
    return ReplaceFileContents(path, WriteProfileFile(file));
}

// kValuesMissing for a profile without its device mode, which would be written as if it had the factory
// default's settings, and for one whose directory is damaged.
Status ManageProfile::ExportProfile(const ProfileHeader& header, FileProfile& profile)
{
    SetText(profile.record.strProfileName, TextOf(header.strProfileName), m_nCodePage);
    SetText(profile.record.strProfileInfo, TextOf(header.strProfileInfo), m_nCodePage);
    profile.record.nProfileIcon = header.nProfileIcon;
    profile.record.rgbIconColor = header.rgbIconColor;

    const auto directory = m_store.EnumProfileRegValue(header.nProfRegNum);
    if (!directory)
        return Status(ERROR_READ_FAULT);
    // One unsound entry condemns the whole directory, so no part of such a profile is exported.
    if (!std::ranges::all_of(*directory, IsSoundEntry))
        return Status(outcome::kValuesMissing);
    Bytes devMode;
    for (const ProfileValueHeader& entry : *directory)
    {
        std::optional<ProfileValue> stored = m_store.ReadOneValue(header.nProfRegNum, entry);
        if (!stored)
            return Status(ERROR_READ_FAULT);
        // The device mode and the setup have their own places in the file; every other value goes
        // along unchanged under its name.
        if (stored->name == value::kDevMode)
            devMode = std::move(stored->data);
        else if (stored->name == value::kProfileSetup)
            profile.setup = std::move(stored->data);
        else
            profile.values.push_back(std::move(*stored));
    }

    // Covers a device mode that is not in the directory as well as one stored with no bytes.
    if (devMode.empty())
        return Status(outcome::kValuesMissing);
    if (IsCutShort(devMode))
        return Status(ERROR_INVALID_DATA);
    profile.scalars = BuildScalarSection(devMode, m_store.GetFactoryDefaultDevMode());
    profile.buffers = BuildBlockSection(devMode, m_store.GetFactoryDefaultDevMode());
    return {};
}

std::string ManageProfile::LoadDriverName() const
{
    // The lease has to stay in scope while its handle is in use. Without printer information the
    // name is empty.
    const PrinterValues::Lease printer = m_store.Values().LeasePrinter();
    const auto info = PrinterInfoA(printer.handle);
    return info ? TextOrEmpty(info->pDriverName) : "";
}

ManageProfile::Opened ManageProfile::OpenProfile(const PlatformText& path)
{
    DebugLog("ManageProfile::OpenProfile\n");
    // Kept in a member, not a local, so that the file stays open for as long as this object lives.
    m_hFile = OpenFileToRead(path);
    if (!m_hFile)
        return Opened::CannotOpen;

    // The user may have picked anything, of any size: look at its front before reading it all.
    const std::optional<Bytes> front = ReadFileFront(m_hFile.get(), sizeof(ProfileFileHeader));
    if (!front || !HasProfileFileSignature(*front))
        return Opened::Refused;
    const std::optional<Bytes> bytes = ReadFileFront(m_hFile.get());
    // A failed read and contents that do not parse end alike, as Refused, and m_file is left as it
    // was.
    std::optional<ProfileFile> file = bytes ? ReadProfileFile(*bytes) : std::nullopt;
    if (!file)
        return Opened::Refused;
    m_file = std::move(*file);
    return Opened::Whole;
}

ProfileHeader ManageProfile::HeaderOf(const FileProfile& profile) const
{
    const ProfileFileRecord& record = FindProfileRecord(profile).record;
    ProfileHeader header{.nProfileIcon = record.nProfileIcon, .rgbIconColor = record.rgbIconColor};
    SetText(header.strProfileName, TextOf(record.strProfileName), m_nCodePage);
    SetText(header.strProfileInfo, TextOf(record.strProfileInfo), m_nCodePage);
    return header;
}

const FileProfile& ManageProfile::FindProfileRecord(const FileProfile& namesake) const
{
    const auto nameOf = [](const FileProfile& profile) { return TextOf(profile.record.strProfileName); };
    // The result is used without a check against the end, so the argument must come from File(),
    // where at least its own name matches. With records A, B, A the third resolves to the first.
    return *std::ranges::find(m_file.profiles, nameOf(namesake), nameOf);
}

std::optional<std::vector<ProfileValue>> ManageProfile::LoadProfile(const FileProfile& profile)
{
    DebugLog("ManageProfile::LoadProfile\n");
    // Described once and reused for later profiles, so changes to the printer during an import go
    // unnoticed.
    if (!m_target)
        m_target = DescribePrinter();
    // Without a sound base there is nothing to rebuild on; the import then reports invalid data
    // and stops.
    if (!IsSoundDevMode(m_target->factoryDefault))
        return std::nullopt;
    return RebuildProfile(*m_target, FindProfileRecord(profile));
}

ImportTarget ManageProfile::DescribePrinter()
{
    const HostValues printer(m_host, Place::Printer);
    const auto customPapers = kCustomPapers.Read<CustomPaperRecord>(printer);
    return {
        .factoryDefault = m_store.GetFactoryDefaultDevMode(),
        .devModeSize = m_host.DevMode().Size(),
        .langId = m_host.LangId(),
        .modelType = m_host.Model().Get(model::nType),
        .paperIds = OptionNumbers(m_host, Feature::PrintSize, option::wPaperId),
        .resolutions = OptionNumbers(m_host, Feature::Resolution, option::wValue),
        .customPaperCount = printer.ReadNumber(value::kCustomPaperCount),
        .customPapers = customPapers ? customPapers->records : std::vector<CustomPaperRecord>(),
        .setPlugInData =
            [this](ConstView block, View devMode) {
                // Both callbacks capture this object and are kept in its own m_target, so the
                // target must not outlive it.
                m_host.Driver().SetPlugInData(AsBlock(block), AsDevMode(devMode));
            },
        .cutText = [this](std::string_view text,
                          std::size_t maxBytes) { return CutText(text, maxBytes, m_nCodePage); },
    };
}

} // namespace qv
