// Reading a whole file, and replacing one without ever leaving it half written.
#pragma once

#include "support/handles.h"
#include "support/status.h"
#include "support/text.h"

#include <optional>

namespace qv
{

bool FileExists(const PlatformText& path);

// Without sharing. Null when it does not exist or does not open.
UniqueFile OpenFileToRead(const PlatformText& path);

// The file's first `limit` bytes, or all that it has. Nothing when they cannot be read or held in memory.
std::optional<Bytes> ReadFileFront(HANDLE file, u64 limit = UINT64_MAX);

// Writes a new file beside `path`, which takes the old one's place only once it is whole and on the disk. A
// failure leaves the old file as it was, and nothing else behind.
Status ReplaceFileContents(const PlatformText& path, ByteSpan contents);

} // namespace qv
