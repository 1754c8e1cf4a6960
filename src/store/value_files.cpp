// The narrow platform's value files.
#include "store/value_files.h"

#include "support/file.h"

namespace qv
{
namespace
{

std::string WithUnderscores(std::string text, std::string_view forbidden)
{
    std::replace_if(
        text.begin(), text.end(), [&](char c) { return forbidden.find(c) != forbidden.npos; }, '_');
    return text;
}

// Backslash and colon pass, since callers hand in whole paths, drive included. The asterisk passes
// too, which Rename needs for its search pattern.
std::string SanitizeFileName(std::string path)
{
    return WithUnderscores(std::move(path), R"(/"<>|)");
}

// The directory of the driver's file, else the system directory.
std::string DriverDirectory(const PrinterValues& printer)
{
    const PrinterValues::Lease lease = printer.LeasePrinter();
    std::string environment = printer.Name().isNarrow ? "Windows 4.0" : "Windows NT x86";
    // Without a printer handle the callback returns false, so no record comes back and the system
    // directory is used below.
    const SpoolerRecord<DRIVER_INFO_2A> driver([&](u8* buffer, DWORD capacity, DWORD* needed) {
        return lease.handle &&
               GetPrinterDriverA(lease.handle, environment.data(), 2, buffer, capacity, needed);
    });
    const std::string path = driver ? TextOrEmpty<char>(driver->pDriverPath) : "";
    // The last backslash goes with the file name, because callers add their own: "C:\X\Y.DRV"
    // gives "C:\X". A path no longer than a bare root counts as no path.
    if (const std::size_t cut = path.rfind('\\'); path.size() > std::strlen(R"(C:\)") && cut != path.npos)
        return path.substr(0, cut);

    char system[MAX_PATH]{};
    GetSystemDirectoryA(system, MAX_PATH);
    return system;
}

// Returns bare names without the directory. They are all gathered before the caller moves a file,
// so the moves cannot disturb the search.
std::vector<std::string> FilesMatching(const std::string& pattern)
{
    std::vector<std::string> names;
    WIN32_FIND_DATAA found{};
    const UniqueSearch search(NullIfInvalid(FindFirstFileA(pattern.c_str(), &found)));
    for (bool more = search != nullptr; more; more = FindNextFileA(search.get(), &found))
        names.emplace_back(found.cFileName);
    return names;
}

} // namespace

// The directory is looked up once, here, and later operations do not ask the spooler again. The
// printer's name is kept raw and cleaned only when a path is built.
ValueFiles::ValueFiles(const PrinterValues& printer)
    : m_directory(DriverDirectory(printer)), m_printer(printer.Name().narrow)
{
}

u32 ValueFiles::Size(const std::string& name) const
{
    const UniqueFile file = OpenFileToRead(PlatformText::Narrow(PathOf(name)));
    const DWORD size = file ? GetFileSize(file.get(), nullptr) : 0;
    return size == INVALID_FILE_SIZE ? 0 : size;
}

std::optional<StoredValue> ValueFiles::Read(const std::string& name) const
{
    const PlatformText path = PlatformText::Narrow(PathOf(name));
    const UniqueFile file = OpenFileToRead(path);
    // A file that is missing is an absent value, told by a StoredValue without data. One that
    // exists but will not open is a failure, told by nullopt.
    if (!file)
        return FileExists(path) ? std::nullopt : std::optional(StoredValue());
    std::optional<Bytes> data = ReadFileFront(file.get());
    return data ? std::optional(StoredValue{std::move(*data), REG_BINARY}) : std::nullopt;
}

Status ValueFiles::Write(const std::string& name, ByteSpan data) const
{
    const std::string path = PathOf(name);
    // CREATE_ALWAYS empties an existing file first, so a shorter value leaves no tail of the
    // longer one before it.
    const UniqueFile file(NullIfInvalid(CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_WRITE, nullptr,
                                                    CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr)));
    DWORD written = 0;
    if (!file || !WriteFile(file.get(), data.data(), static_cast<DWORD>(data.size()), &written, nullptr))
        return Status::LastError();
    // WriteFile can succeed with fewer bytes than asked, so the count is compared as well.
    return Status::OfWrite(written == data.size());
}

void ValueFiles::Delete(const std::string& name) const
{
    DeleteFileA(PathOf(name).c_str());
}

void ValueFiles::Rename(const std::string& oldPrinter, const std::string& newPrinter) const
{
    const auto pathFor = [&](const std::string& printer, const std::string& suffix) {
        return SanitizeFileName(m_directory + '\\' + printer + suffix);
    };
    // The names on disk were sanitized when written, so the prefix must be too: printer "A/B" has
    // files that begin with "A_B".
    const std::string oldPrefix = SanitizeFileName(oldPrinter);
    for (const std::string& file : FilesMatching(pathFor(oldPrinter, "_QVP_*")))
    {
        const std::size_t at = file.find(oldPrefix);
        if (at == file.npos)
            continue;
        // What follows the printer's name is carried over unchanged: for a rename from "Old" to
        // "New", "Old_QVP_1" yields "_QVP_1" and becomes "New_QVP_1".
        const std::string suffix = file.substr(at + oldPrefix.size());
        MoveFileA(pathFor(oldPrinter, suffix).c_str(), pathFor(newPrinter, suffix).c_str());
    }
}

// The value's name loses backslashes and colons before it is joined, the whole path the other
// forbidden characters after. With directory "C:\D" and printer "P", the name "a\b:c" gives
// "C:\D\P_a_b_c".
std::string ValueFiles::PathOf(const std::string& name) const
{
    // A value's name may come from a profile file, and must not lead out of the directory.
    return SanitizeFileName(m_directory + '\\' + m_printer + '_' + WithUnderscores(name, R"(\:)"));
}

} // namespace qv
