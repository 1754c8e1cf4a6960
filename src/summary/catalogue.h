// The settings summary of a profile, or of the current settings, as rows of text. Needs no window.
#pragma once

#include "bridge/host.h"
#include "summary/summary_row.h"
#include "support/text.h"

#include <optional>
#include <vector>

namespace qv::summary
{

struct Subject
{
    std::string_view profileName; // empty: the current settings
    u32 profileNumber = 0;
    // With a comment, even an empty one, the color data listed are the profile's; without one, the printer's.
    std::optional<std::string_view> comment;
};

struct Summary
{
    std::vector<SummaryRow> rows;
    TextMode mode; // narrow rows hold only what their code page can spell
};

// Only the headings when the subject has no usable device mode.
Summary Summarize(const Host& host, Subject subject);

} // namespace qv::summary
