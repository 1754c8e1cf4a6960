// Reading a whole file, and replacing one.
#include "support/file.h"

#include "support/guarded.h"

namespace qv
{
namespace
{

UniqueFile Open(const PlatformText& path, DWORD access, DWORD disposition)
{
    return UniqueFile(NullIfInvalid(path.isNarrow
                                        ? CreateFileA(path.narrow.c_str(), access, 0, nullptr, disposition,
                                                      FILE_ATTRIBUTE_NORMAL, nullptr)
                                        : CreateFileW(path.wide.c_str(), access, 0, nullptr, disposition,
                                                      FILE_ATTRIBUTE_NORMAL, nullptr)));
}

Status MoveOver(const PlatformText& from, const PlatformText& to)
{
    const bool moved = to.isNarrow
                           ? MoveFileExA(from.narrow.c_str(), to.narrow.c_str(), MOVEFILE_REPLACE_EXISTING)
                           : MoveFileExW(from.wide.c_str(), to.wide.c_str(), MOVEFILE_REPLACE_EXISTING);
    return moved ? Status() : Status::LastError();
}

void Delete(const PlatformText& path)
{
    if (path.isNarrow)
        DeleteFileA(path.narrow.c_str());
    else
        DeleteFileW(path.wide.c_str());
}

// Creates a file under a name that nothing has yet, and tells that name.
UniqueFile CreateBeside(const PlatformText& path, PlatformText& created)
{
    constexpr int kAttempts = 100;
    for (int attempt = 0; attempt < kAttempts; ++attempt)
    {
        created = {path.isNarrow, path.narrow + Format("~%d", attempt), path.wide + Format(L"~%d", attempt)};
        if (UniqueFile file = Open(created, GENERIC_WRITE, CREATE_NEW))
            return file;
        if (GetLastError() != ERROR_FILE_EXISTS)
            break;
    }
    return nullptr;
}

Status WriteThrough(HANDLE file, ByteSpan contents)
{
    DWORD written = 0;
    if (!WriteFile(file, contents.data(), static_cast<DWORD>(contents.size()), &written, nullptr) ||
        !FlushFileBuffers(file))
        return Status::LastError();
    return Status::OfWrite(written == contents.size());
}

} // namespace

bool FileExists(const PlatformText& path)
{
    return (path.isNarrow ? GetFileAttributesA(path.narrow.c_str())
                          : GetFileAttributesW(path.wide.c_str())) != INVALID_FILE_ATTRIBUTES;
}

UniqueFile OpenFileToRead(const PlatformText& path)
{
    return Open(path, GENERIC_READ, OPEN_EXISTING);
}

std::optional<Bytes> ReadFileFront(HANDLE file, u64 limit)
{
    LARGE_INTEGER fileSize{};
    if (!GetFileSizeEx(file, &fileSize) || !SetFilePointerEx(file, {}, nullptr, FILE_BEGIN))
        return std::nullopt;
    const u64 size = std::min<u64>(fileSize.QuadPart, limit);
    Bytes bytes;
    if (size <= MAXDWORD)
        Guarded([&] { bytes.resize(size); });
    if (bytes.size() != size)
        return std::nullopt;

    DWORD read = 0;
    if (!ReadFile(file, bytes.data(), static_cast<DWORD>(size), &read, nullptr) || read != size)
        return std::nullopt;
    return bytes;
}

Status ReplaceFileContents(const PlatformText& path, ByteSpan contents)
{
    PlatformText temporary;
    UniqueFile file = CreateBeside(path, temporary);
    if (!file)
        return Status::LastError();

    Status status = WriteThrough(file.get(), contents);
    file.reset();
    if (status)
        status = MoveOver(temporary, path);
    if (!status)
        Delete(temporary);
    return status;
}

} // namespace qv
