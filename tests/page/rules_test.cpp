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
                                        {buttons.exportFile, "export "}})
        text += enabled ? name : "";
    return text.substr(0, text.size() - 1);
}

TEST(ButtonRules, FollowTheSelectionTheLimitAndTheConnection)
{
    const struct
    {
        PageState state;
        const char* enabled;
    } cases[] = {
        {{.rows = 3}, "add"},
        {{.rows = 3, .selected = 1}, "add edit delete apply export"},
        {{.rows = 3, .selected = 1, .factoryDefaultSelected = true}, "add apply"},
        {{.rows = 1, .selected = 1, .factoryDefaultSelected = true}, "add apply"},
        {{.rows = 3, .selected = 2}, "add delete export"},
        {{.rows = 3, .selected = 2, .factoryDefaultSelected = true}, "add export"},

        {{.rows = 25, .selected = 1}, "add edit delete apply export"},
        {{.rows = 26, .selected = 1}, "edit delete apply export"},
        {{.rows = 26, .selected = 1, .factoryDefaultSelected = true}, "apply"},
        {{.rows = 26}, "apply"},

        {{.rows = 0, .factoryDefaultHidden = true}, "add"},
        {{.rows = 1, .selected = 1, .factoryDefaultHidden = true}, "add edit delete apply export"},
        {{.rows = 24, .selected = 1, .factoryDefaultHidden = true}, "add edit delete apply export"},
        {{.rows = 25, .selected = 1, .factoryDefaultHidden = true}, "edit delete apply export"},

        {{.rows = 3, .sharedOnClient = true}, ""},
        {{.rows = 3, .selected = 1, .sharedOnClient = true}, "apply export"},
        {{.rows = 3, .selected = 2, .sharedOnClient = true}, "export"},
        {{.rows = 3, .selected = 1, .factoryDefaultSelected = true, .sharedOnClient = true}, "apply"},
        {{.rows = 1, .selected = 1, .factoryDefaultHidden = true, .sharedOnClient = true}, "apply"},

        {{.rows = 3, .earlyClient = true}, "add"},
        {{.rows = 3, .selected = 1, .earlyClient = true}, "apply export"},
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
