// One watermark record, and the extent of its text.
#pragma once

#include "host/records.h"

#include <array>

namespace qv
{

// Laid out as in `watermark` (host/records.h).
class WatermarkRecord
{
public:
    WatermarkRecord() = default;
    // A stored record that is too long is cut, and one that is too short is zero behind its bytes.
    explicit WatermarkRecord(ConstView stored) { Fields().Fill(stored); }

    View Fields() { return {m_bytes.data(), m_bytes.size()}; }
    ConstView Fields() const { return {m_bytes.data(), m_bytes.size()}; }

private:
    std::array<u8, watermark::kSize> m_bytes{};
};

// In 1/960 inch.
struct TextExtent
{
    u32 width = 0;
    u32 height = 0;
};

class CWMSettings
{
public:
    explicit CWMSettings(const WatermarkRecord& record) : m_record(record) {}

    // The text in the record's face, size and style. Zero when it cannot be measured.
    TextExtent MeasureText() const;

    // In the system's code page. Empty for a text that does not fit 260 bytes with its terminator.
    static std::string CopyString(const std::wstring& text);

private:
    WatermarkRecord m_record;
};

} // namespace qv
