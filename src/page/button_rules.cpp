// Which of the page's buttons are enabled in which state.
#include "page/button_rules.h"

#include "host/records.h"

namespace qv
{

Buttons EnabledButtons(const PageState& state)
{
    const bool full = state.rows + (state.factoryDefaultHidden ? 1 : 0) >= static_cast<int>(kMaxProfiles);
    // Nothing can be edited on the shared profiles, so the hint would promise what no button does.
    const bool hint = !state.sharedOnClient;
    // Apply with no row selected only has the host refresh its page.
    if (state.selected == 0)
        return {.addAndImport = !state.sharedOnClient && !full, .apply = full, .editingHint = hint};

    const bool mayChange = !state.sharedOnClient && !state.earlyClient;
    const bool single = state.selected == 1;
    return {
        .addAndImport = mayChange && !full,
        .edit = mayChange && single && !state.factoryDefaultSelected,
        .remove = mayChange && !state.factoryDefaultSelected,
        .apply = single,
        .exportFile = !(single && state.factoryDefaultSelected) && (mayChange || state.rows > 1),
        .editingHint = hint,
    };
}

} // namespace qv
