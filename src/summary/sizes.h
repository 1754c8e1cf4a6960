// The summary's rows about sizes: the paper, the print size with its zoom, and a poster's extent.
#pragma once

#include "summary/listing.h"

namespace qv::summary
{

// The paper and the print size of a device mode, looked up in the model's list.
class PageSizes
{
public:
    PageSizes(const Host& host, Settings listed);

    void AddPaperSizeRow(Listing& listing) const;
    void AddPrintSizeRow(Listing& listing) const;

private:
    std::optional<u32> ZoomPercent() const;

    Host m_host;
    ConstView m_main;
    ConstView m_paper;     // the option; empty for a custom paper
    ConstView m_printSize; // the option; empty for a custom size, and where the host has no record
    bool m_customPrintSize = false;
};

// The value of a poster's row; empty for a layout that the driver does not make. The sheet that it multiplies
// is that of the current settings.
std::wstring PosterSizeText(const Host& host, const Wording& wording, ConstView posterBlock);

} // namespace qv::summary
