// The page's decisions that need no window: which buttons are enabled, and where dragged rows land.
#include "page/button_rules.h"
#include "page/row_drag.h"

#include <gtest/gtest.h>

namespace qv::test
{
namespace
{

std::string Spelt(const Buttons& buttons)
{
    std::string text;
    for (const auto& [enabled, name] : {std::pair{buttons.addAndImport, "add "},
                                        {buttons.edit, "edit "},
                                        {buttons.remove, "delete "},
                                        {buttons.apply, "apply "},
                                        {buttons.exportFile, "export "},
                                        {buttons.editingHint, "hint "}})
        text += enabled ? name : "";
    return text.substr(0, text.size() - 1);
}

// The page's rules take buttons away one after another; each group below is one of them, with the states
// that show it. A read-only page disables everything before any rule runs, which the page's own tests show.
TEST(ButtonRules, FollowTheSelectionTheLimitAndTheConnection)
{
    const struct
    {
        PageState state;
        const char* enabled;
    } cases[] = {
        // What no rule takes away: every button, and the hint that goes with the editing ones.
        {{.rows = 3, .selected = 1}, "add edit delete apply export hint"},

        // With no row selected only Add and Import stay, and they go when the list is full. Apply then stays,
        // where it only has the host refresh its page.
        {{.rows = 3}, "add hint"},
        {{.rows = 26}, "apply hint"},
        {{.rows = 0, .factoryDefaultHidden = true}, "add hint"},
        {{.rows = 25, .factoryDefaultHidden = true}, "apply hint"},

        // The factory default alone is neither edited, deleted nor exported, also as the only row.
        {{.rows = 3, .selected = 1, .factoryDefaultSelected = true}, "add apply hint"},
        {{.rows = 1, .selected = 1, .factoryDefaultSelected = true}, "add apply hint"},

        // Several rows are neither applied nor edited, and the factory default among them is not deleted.
        {{.rows = 3, .selected = 2}, "add delete export hint"},
        {{.rows = 3, .selected = 2, .factoryDefaultSelected = true}, "add export hint"},

        // A full list takes no profile by Add or Import: 26 rows, or 25 when the factory default has no row.
        {{.rows = 25, .selected = 1}, "add edit delete apply export hint"},
        {{.rows = 26, .selected = 1}, "edit delete apply export hint"},
        {{.rows = 26, .selected = 1, .factoryDefaultSelected = true}, "apply hint"},
        {{.rows = 1, .selected = 1, .factoryDefaultHidden = true}, "add edit delete apply export hint"},
        {{.rows = 24, .selected = 1, .factoryDefaultHidden = true}, "add edit delete apply export hint"},
        {{.rows = 25, .selected = 1, .factoryDefaultHidden = true}, "edit delete apply export hint"},

        // A client of the early platform adds, edits, deletes and imports nothing once a row is selected;
        // the only row is not exported either.
        {{.rows = 3, .earlyClient = true}, "add hint"},
        {{.rows = 3, .selected = 1, .earlyClient = true}, "apply export hint"},
        {{.rows = 3, .selected = 2, .earlyClient = true}, "export hint"},
        {{.rows = 1, .selected = 1, .factoryDefaultHidden = true, .earlyClient = true}, "apply hint"},

        // A client on the printer's shared profiles may only apply and export. The rules never enable
        // the hint there, and the page turns it off rather than leave it as the other store had it.
        {{.rows = 3, .sharedOnClient = true}, ""},
        {{.rows = 26, .sharedOnClient = true}, "apply"},
        {{.rows = 3, .selected = 1, .sharedOnClient = true}, "apply export"},
        {{.rows = 3, .selected = 2, .sharedOnClient = true}, "export"},
        {{.rows = 3, .selected = 1, .factoryDefaultSelected = true, .sharedOnClient = true}, "apply"},
        {{.rows = 1, .selected = 1, .factoryDefaultHidden = true, .sharedOnClient = true}, "apply"},
    };
    for (const auto& each : cases)
        EXPECT_EQ(Spelt(EnabledButtons(each.state)), each.enabled) << "case " << &each - cases;
}

TEST(DropRules, RowsLandBehindTheTargetWhenDraggedDownAndBeforeItWhenDraggedUp)
{
    constexpr std::nullopt_t kTop = std::nullopt;
    const struct
    {
        std::vector<int> dragged;
        int target;
        std::optional<int> landsBehind;
    } cases[] = {
        {{4}, 1, 0},
        {{1}, 4, 4},
        {{3}, 0, kTop},
        {{3, 5}, 1, 0},
        {{0, 2}, 4, 4},
        {{1, 4}, 2, 2}, // the first of them decides
        // On one of themselves they close up there.
        {{2}, 2, 1},
        {{1, 2}, 2, 0},
        {{1, 4}, 4, 3},
        {{0, 1}, 1, kTop},
    };
    for (const auto& each : cases)
        EXPECT_EQ(RowBeforeDrop(each.dragged, each.target), each.landsBehind) << "case " << &each - cases;
}

} // namespace
} // namespace qv::test
