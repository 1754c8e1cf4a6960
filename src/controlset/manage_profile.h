// One export or one import of a profile file: the printer's and the disk's side of it. The questions to the
// user are in transfer.cpp.
#pragma once

#include "devmode/rebuild.h"
#include "store/value_store.h"

namespace qv
{

// What a universal driver calls its model: its own answer, or else the printer's value. Nothing when neither
// is to be had.
std::optional<std::wstring> UniversalModelName(const Host& host);

class ManageProfile : Pinned
{
public:
    enum class Opened
    {
        Whole,
        CannotOpen,
        Refused, // no profile file, or a damaged one
    };

    // Narrow texts are in `codePage`.
    ManageProfile(const Host& host, UINT codePage);
    ~ManageProfile();

    // A profile that the user chose but that is no longer whole when it is read.
    struct LeftOut
    {
        std::string name;
        DWORD reason; // outcome::kProfileGone, or outcome::kValuesMissing
    };

    // Reads the profiles of those names as they are stored, headers and values under the store's lock, and
    // writes them. One that another program has deleted by then, or that has lost its device mode, is left
    // out and named in `leftOut`; when all are, no file is written. A failure leaves the file at `path` as it
    // was.
    Status ExportProfiles(const std::vector<std::string>& names, const PlatformText& path,
                          std::vector<LeftOut>& leftOut);

    // Reads and checks the whole file, and holds it, unshared, until this object ends.
    Opened OpenProfile(const PlatformText& path);
    const ProfileFile& File() const { return m_file; }
    // The header for one of File's profiles, without a number. Like its values, it comes from the first
    // record of its name.
    ProfileHeader HeaderOf(const FileProfile& profile) const;
    // The values to store for it. Nothing when this printer has no factory default to build on.
    std::optional<std::vector<ProfileValue>> LoadProfile(const FileProfile& profile);

private:
    Status ExportProfile(const ProfileHeader& header, FileProfile& profile);
    std::string LoadDriverName() const;
    // Records are looked up by name, so of several with one name the first stands for all.
    const FileProfile& FindProfileRecord(const FileProfile& namesake) const;
    ImportTarget DescribePrinter();

    Host m_host;
    UINT m_nCodePage;
    HVPROFQVP m_store;
    UniqueFile m_hFile;
    ProfileFile m_file;
    std::optional<ImportTarget> m_target; // made for the first profile that is loaded
};

} // namespace qv
