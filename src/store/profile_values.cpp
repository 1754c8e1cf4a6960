// The value store: each profile's values, and the directory that lists them.
#include "store/value_store.h"

#include "support/debug_log.h"
#include "support/guarded.h"

#include <ranges>

namespace qv
{
namespace
{

using Directory = std::vector<ProfileValueHeader>;

std::string DirectoryName(u32 number)
{
    return Format(value::kDirectoryFormat, number);
}

std::string StoredName(u32 number, std::string_view name)
{
    return Format(value::kProfileValueFormat, number, std::string(name).c_str());
}

// The entry whose data a value of that name would share: neither registry nor file system tells case apart.
const ProfileValueHeader* EntrySharing(const Directory& directory, std::string_view name)
{
    for (const ProfileValueHeader& entry : directory)
        if (CompareNoCase(TextOf(entry.strValueName), name) == 0)
            return &entry;
    return nullptr;
}

// A value that is listed already keeps its place and its type.
void Enter(Directory& directory, const ProfileValue& value)
{
    const auto size = static_cast<u32>(value.data.size());
    bool listed = false;
    for (ProfileValueHeader& entry : directory)
    {
        if (TextOf(entry.strValueName) != value.name)
            continue;
        entry.nSize = size;
        listed = true;
    }
    if (!listed)
        SetText(directory.emplace_back(ProfileValueHeader{{}, value.type, size}).strValueName, value.name);
}

} // namespace

// Writes to one profile, and takes all of it back unless it is told to keep it.
class HVPROFQVP::Change : Pinned
{
public:
    Change(const HVPROFQVP& store, u32 number, const Directory& former)
        : m_store(store), m_number(number), m_formerDirectory(former)
    {
    }

    ~Change()
    {
        Guarded([&] { Undo(); });
    }

    // Only a value that the directory lists is put back, unless `mayBeUnlisted` asks to look for it.
    Status Write(const ProfileValue& value, bool mayBeUnlisted)
    {
        if (!IsValidValueName(value.name))
            return Status(ERROR_INVALID_NAME);
        const ProfileValueHeader* entry = EntrySharing(m_formerDirectory, value.name);
        std::optional<ProfileValue> former = ProfileValue{value.name};
        if (entry || mayBeUnlisted)
            former = m_store.ReadOneValue(m_number, value.name, entry ? entry->nSize : 0);
        if (!former)
            return Status(ERROR_READ_FAULT);
        former->type = entry ? entry->nType : ProfileValue::kBinary;
        m_formerValues.push_back(std::move(*former));
        return m_store.WriteData(m_number, value);
    }

    Status WriteDirectory(const Directory& directory)
    {
        const Status status =
            m_store.Values().WriteValue(DirectoryName(m_number).c_str(), BytesOf(directory));
        m_directoryWritten = static_cast<bool>(status);
        return status;
    }

    void Keep()
    {
        m_formerValues.clear();
        m_directoryWritten = false;
    }

private:
    void Undo()
    {
        if (m_directoryWritten && m_formerDirectory.empty())
            m_store.Values().DeleteValue(value::kDriverDataKey, DirectoryName(m_number).c_str());
        else if (m_directoryWritten)
            std::ignore = WriteDirectory(m_formerDirectory);

        for (const ProfileValue& former : m_formerValues | std::views::reverse)
        {
            if (former.data.empty())
                m_store.DeleteData(m_number, former.name);
            else
                std::ignore = m_store.WriteData(m_number, former);
        }
    }

    const HVPROFQVP& m_store;
    u32 m_number;
    const Directory& m_formerDirectory;
    std::vector<ProfileValue> m_formerValues; // without data where there was no such value
    bool m_directoryWritten = false;
};

std::optional<Directory> HVPROFQVP::EnumProfileRegValue(u32 number) const
{
    const PrinterValues::Lease printer = Values().LeasePrinter();
    if (!printer.handle)
    {
        DebugLog(" *** HVPROFQVP::EnumProfileRegValue() - error: no printer handle for profile!");
        return std::nullopt;
    }
    return ReadDirectory(number, printer);
}

std::optional<Directory> HVPROFQVP::ReadDirectory(u32 number) const
{
    return ReadDirectory(number, Values().LeasePrinter());
}

std::optional<Directory> HVPROFQVP::ReadDirectory(u32 number, const PrinterValues::Lease& printer) const
{
    const std::optional<StoredValue> stored = Values().ReadValue(printer, DirectoryName(number).c_str());
    return stored ? std::optional(RecordsOf<ProfileValueHeader>(stored->data)) : std::nullopt;
}

std::optional<ProfileValue> HVPROFQVP::ReadOneValue(u32 number, std::string_view name, u32 expectedSize) const
{
    const std::string storedName = StoredName(number, name);
    std::optional<StoredValue> stored = KeepsInFiles(number)
                                            ? Files().Read(storedName)
                                            : Values().ReadValue(storedName.c_str(), expectedSize);
    if (!stored)
        return std::nullopt;
    return ProfileValue{std::string(name), std::move(stored->data), stored->type};
}

std::optional<ProfileValue> HVPROFQVP::ReadOneValue(u32 number, const ProfileValueHeader& entry) const
{
    return ReadOneValue(number, TextOf(entry.strValueName), entry.nSize);
}

Status HVPROFQVP::WriteOneValue(u32 number, const ProfileValue& value) const
{
    const std::optional<Directory> former = ReadDirectory(number);
    if (!former)
        return Status(ERROR_READ_FAULT);
    Directory directory = *former;
    Enter(directory, value);

    // The factory default's device mode outlives its directory, so a value may be there without an entry.
    Change change(*this, number, *former);
    Status status = change.Write(value, true);
    if (status)
        status = change.WriteDirectory(directory);
    if (status)
        change.Keep();
    return status;
}

Status HVPROFQVP::StoreNewProfileValues(u32 number, std::span<const ProfileValue> values) const
{
    // The directory comes first: whatever a process that ends half-way leaves behind is listed in it, and a
    // number with a directory is never given out again.
    Directory directory;
    for (const ProfileValue& value : values)
    {
        if (!IsValidValueName(value.name))
            return Status(ERROR_INVALID_NAME);
        Enter(directory, value);
    }
    Status status = Values().WriteValue(DirectoryName(number).c_str(), BytesOf(directory));
    for (auto value = values.begin(); status && value != values.end(); ++value)
        status = WriteData(number, *value);
    if (!status)
        DeleteProfileValues(number, directory);
    return status;
}

bool HVPROFQVP::HasDirectory(u32 number) const
{
    return Values().GetValueSize(DirectoryName(number).c_str()) != 0;
}

bool HVPROFQVP::DeleteProfileValues(u32 number) const
{
    const std::optional<Directory> directory = EnumProfileRegValue(number);
    return directory && DeleteProfileValues(number, *directory);
}

// The directory goes last, so that whatever a process that ends half-way leaves behind is still listed.
bool HVPROFQVP::DeleteProfileValues(u32 number, const Directory& directory) const
{
    // A host may call a value that is not there a refusal, and a change that ended may have deleted it.
    for (const ProfileValueHeader& entry : directory)
        if (!DeleteData(number, TextOf(entry.strValueName)) &&
            DataSize(number, TextOf(entry.strValueName)) != 0)
            return false;
    // Nor may a number whose directory is gone stay noted for ever.
    return Values().DeleteValue(value::kDriverDataKey, DirectoryName(number).c_str()) ||
           !HasDirectory(number);
}

bool HVPROFQVP::KeepsInFiles(u32 number) const
{
    return Values().Name().isNarrow && number != kFactoryDefaultNumber;
}

u32 HVPROFQVP::DataSize(u32 number, std::string_view name) const
{
    const std::string storedName = StoredName(number, name);
    return KeepsInFiles(number) ? Files().Size(storedName) : Values().GetValueSize(storedName.c_str());
}

Status HVPROFQVP::WriteData(u32 number, const ProfileValue& value) const
{
    const std::string storedName = StoredName(number, value.name);
    return KeepsInFiles(number) ? Files().Write(storedName, value.data)
                                : Values().WriteValue(storedName.c_str(), value.data, value.type);
}

bool HVPROFQVP::DeleteData(u32 number, std::string_view name) const
{
    const std::string storedName = StoredName(number, name);
    if (!KeepsInFiles(number))
        return Values().DeleteValue(value::kDriverDataKey, storedName.c_str());
    Files().Delete(storedName);
    return true;
}

} // namespace qv
