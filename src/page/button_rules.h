// Which of the page's buttons are enabled in which state.
#pragma once

namespace qv
{

struct PageState
{
    int rows = 0;
    int selected = 0;
    bool factoryDefaultSelected = false;
    bool factoryDefaultHidden = false;
    bool sharedOnClient = false; // a client looks at the printer's shared profiles
    bool earlyClient = false;    // a client on the platform on which no client changes a profile
};

struct Buttons
{
    bool addAndImport = false;
    bool edit = false;
    bool remove = false;
    bool apply = false;
    bool exportFile = false;
    bool editingHint = false; // the template's control that goes with the editing buttons

    friend bool operator==(const Buttons&, const Buttons&) = default;
};

Buttons EnabledButtons(const PageState& state);

} // namespace qv
