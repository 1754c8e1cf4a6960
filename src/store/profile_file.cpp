// The profile file's writer and its checking reader.
#include "store/profile_file.h"

#include "host/private_blocks.h"
#include "host/value_names.h"
#include "store/profile_file_fields.h"

namespace qv
{
namespace
{

// Turns profiles into the bytes of a profile file and back, and collects the settings in which a
// device mode differs from a reference. A file is a header with signature and count, then for each
// profile a record with four section sizes and the four sections in that order. Each entry type
// has a Read and a Write overload that must mirror each other, and the section templates pick
// between them. Failure in the Reader sticks, so entries are read unchecked and judged at the end
// of their section; one bad section rejects the whole file.
constexpr char kSignature[] = "QVP";

// What stands before the bytes of a ProfileBufferEntry.
struct BufferHeader
{
    u32 id;
    u32 nSize;
};

// Hands out bytes from front to back. Once something does not fit, it has failed for good and is at its end.
class Reader
{
public:
    explicit Reader(ConstView bytes) : m_rest(bytes) {}

    bool Failed() const { return m_failed; }
    bool AtEnd() const { return !m_rest; }

    ConstView Take(std::size_t size)
    {
        // The failure is or-ed in, so a later request that fits cannot clear it. With 5 bytes
        // left, a request for 8 fails and uses up the rest.
        m_failed |= size > m_rest.Size();
        const ConstView taken = m_rest.Sub({0, size});
        m_rest = m_rest.From(size);
        return taken;
    }
    template <class T>
    T Take()
    {
        // The value means something only while Failed() is false.
        return Take(sizeof(T)).Get(Field<T>{0});
    }

private:
    ConstView m_rest;
    bool m_failed = false;
};

void Read(Reader& reader, ProfileDwordEntry& entry)
{
    entry = reader.Take<ProfileDwordEntry>();
}

void Write(Bytes& section, const ProfileDwordEntry& entry)
{
    Append(section, BytesOf(entry));
}

void Read(Reader& reader, ProfileBufferEntry& entry)
{
    const auto header = reader.Take<BufferHeader>();
    entry = {header.id, reader.Take(header.nSize).ToBytes()};
}

void Write(Bytes& section, const ProfileBufferEntry& entry)
{
    // The size counts the data alone, without this header, because the reader takes that many
    // bytes after it.
    Append(section, BytesOf(BufferHeader{entry.id, static_cast<u32>(entry.data.size())}));
    Append(section, entry.data);
}

void Read(Reader& reader, ProfileValue& value)
{
    const auto header = reader.Take<ProfileValueHeader>();
    value = {std::string(TextOf(header.strValueName)), reader.Take(header.nSize).ToBytes(), header.nType};
}

void Write(Bytes& section, const ProfileValue& value)
{
    ProfileValueHeader header{.nType = value.type, .nSize = static_cast<u32>(value.data.size())};
    SetText(header.strValueName, value.name);
    Append(section, BytesOf(header));
    Append(section, value.data);
}

// False unless the file holds `size` more bytes, and they are whole entries.
template <class Entry>
bool ReadSection(Reader& file, u32 size, std::vector<Entry>& entries)
{
    // The section gets a reader of its own, so an entry with a wrong size cannot reach into the
    // next section. In a buffer section of 12 bytes, an 8-byte header with nSize 4 fits exactly,
    // while nSize 6 fails.
    Reader section(file.Take(size));
    // This ends for any input, since each entry takes at least its header or puts the reader at
    // its end. A section of size 0 has no entries and is valid.
    while (!section.AtEnd())
        Read(section, entries.emplace_back());
    // The file's reader fails when the section is cut short, the section's own when its last entry
    // is. After false, `entries` may hold a broken last one.
    return !file.Failed() && !section.Failed();
}

template <class Entry>
Bytes SectionOf(const std::vector<Entry>& entries)
{
    Bytes section;
    for (const Entry& entry : entries)
        Write(section, entry);
    return section;
}

bool ReadProfile(Reader& file, FileProfile& profile)
{
    profile.record = file.Take<ProfileFileRecord>();
    const auto [scalarsSize, buffersSize, valuesSize, setupSize] = profile.record.sectionSizes;
    std::vector<ProfileValue> setup;
    // The order must be that of the sizes in the record, since each section starts where the one
    // before ended. Setup is read too, which brings the reader to the next profile's record.
    return ReadSection(file, scalarsSize, profile.scalars) &&
           ReadSection(file, buffersSize, profile.buffers) && ReadSection(file, valuesSize, profile.values) &&
           ReadSection(file, setupSize, setup);
}

void WriteProfile(Bytes& file, const FileProfile& profile)
{
    const std::vector<ProfileValue> setup{{value::kProfileSetup, profile.setup}};
    const std::array sections{SectionOf(profile.scalars), SectionOf(profile.buffers),
                              SectionOf(profile.values), SectionOf(setup)};
    // The sizes are worked out from the sections just built, whatever the caller's record says;
    // hence the copy, and hence the sections come before the record that precedes them in the
    // file.
    ProfileFileRecord record = profile.record;
    std::ranges::transform(sections, record.sectionSizes.begin(),
                           [](const Bytes& section) { return static_cast<u32>(section.size()); });
    Append(file, BytesOf(record));
    for (const Bytes& section : sections)
        Append(file, section);
}

// Both are empty unless both device modes have one.
std::pair<ConstView, ConstView> MainBlocks(ConstView devMode, ConstView reference)
{
    const ConstView main = FindPrivateBlock(devMode, PRIVATE_DATA_ID_MAIN);
    const ConstView referenceMain = FindPrivateBlock(reference, PRIVATE_DATA_ID_MAIN);
    if (!main || !referenceMain)
        return {};
    return {main, referenceMain};
}

} // namespace

std::vector<ProfileDwordEntry> BuildScalarSection(ConstView devMode, ConstView reference)
{
    const auto mainBlocks = MainBlocks(devMode, reference);
    std::vector<ProfileDwordEntry> entries;
    for (const file_field::ScalarField& field : file_field::kScalars)
    {
        // Each field is compared within its own base. A value of 2 against the reference's 1 is
        // stored as 2; equal values leave no entry.
        const auto [own, other] =
            field.base == file_field::Base::Main ? mainBlocks : std::pair(devMode, reference);
        // An older, shorter main block has no opinion on the fields that it lacks.
        if (own.Holds(field.scalar.word) && own.Get(field.scalar) != other.Get(field.scalar))
            entries.push_back({field.id, own.Get(field.scalar)});
    }
    return entries;
}

std::vector<ProfileBufferEntry> BuildBlockSection(ConstView devMode, ConstView reference)
{
    std::vector<ProfileBufferEntry> entries;

    // Only the name and its terminator are stored, not the rest of the field: "A4" takes 6 bytes.
    const ConstView formField = devMode.Sub(file_field::kFormNameRange);
    const std::wstring form = devMode.Get(dm::dmFormName);
    if (formField && form != reference.Get(dm::dmFormName))
        entries.push_back(
            {file_field::kFormName, formField.First((form.size() + 1) * sizeof(u16)).ToBytes()});

    const auto [main, referenceMain] = MainBlocks(devMode, reference);
    for (const auto& [id, range] : file_field::kRanges)
        if (main.Holds(range) && main.Sub(range) != referenceMain.Sub(range))
            entries.push_back({id, main.Sub(range).ToBytes()});

    // These blocks are not compared with the reference, so they are stored even when equal. They
    // all share one id, and only their order tells them apart.
    for (const ConstView block : BlocksBehindMain(devMode))
        entries.push_back({file_field::kPrivateBlock, block.ToBytes()});
    return entries;
}

Bytes WriteProfileFile(const ProfileFile& file)
{
    ProfileFileHeader header = file.header;
    SetText(header.signature, kSignature);
    // The count is a signed 16-bit field, so a file can state at most 32767 profiles.
    header.nProfileCount = static_cast<i16>(file.profiles.size());

    Bytes bytes = ConstView(BytesOf(header)).ToBytes();
    for (const FileProfile& profile : file.profiles)
        WriteProfile(bytes, profile);
    return bytes;
}

bool HasProfileFileSignature(ConstView front)
{
    // The array's size includes the terminating zero, so four bytes are compared and "QVPX" does
    // not match.
    return front.First(sizeof(kSignature)) == BytesOf(kSignature);
}

std::optional<ProfileFile> ReadProfileFile(ConstView bytes)
{
    Reader reader(bytes);
    ProfileFile file{reader.Take<ProfileFileHeader>(), {}};
    if (reader.Failed() || !HasProfileFileSignature(bytes))
        return std::nullopt;
    // A count of zero or less gives a file without profiles. Bytes behind the last profile are not
    // looked at.
    for (int index = 0; index < file.header.nProfileCount; ++index)
        if (!ReadProfile(reader, file.profiles.emplace_back()))
            return std::nullopt;
    return file;
}

} // namespace qv
