// The watermarks of a printer and of its user. The driver maintains them; this module only looks one up.
#pragma once

#include "bridge/host.h"
#include "store/watermark.h"

namespace qv
{

class CWMarkLinkFromToReg
{
public:
    // `main` is borrowed: the settings by which the watermarks' colors are chosen.
    CWMarkLinkFromToReg(const Host& host, ConstView main) : m_host(host), m_main(main) {}

    // The printer's watermarks, or the predefined ones when it has none, and then the user's. False when one
    // needs the page's diagonal and the host has no page; those before it can still be looked up.
    bool Load();
    void Clear() { m_records.clear(); }

    // The records stay the list's. Null when there is none; an empty name finds nothing.
    WatermarkRecord* GetAt(u32 index);
    WatermarkRecord* GetByName(std::wstring_view name);

    // The four predefined watermarks. They are all zero when the host has no page.
    std::vector<WatermarkRecord> BuildDefaults() const;

private:
    bool AppendPrinterRecords();
    void AppendPerUserRecords();
    void ReplaceMissingFaces();

    Host m_host;
    ConstView m_main;
    std::vector<WatermarkRecord> m_records;
};

} // namespace qv
