// The rows of the page's profile list: one for each profile, drawn with its icon and its name.
#pragma once

#include "dialogs/profile_icons.h"
#include "host/records.h"
#include "support/list_view.h"
#include "support/text.h"

#include <list>

namespace qv
{

struct RowStyle
{
    TextMode mode;
    bool readOnly = false;
    bool rightToLeft = false;
    bool wideLayout = false; // of a right-to-left page
};

class ProfileRows : public ListView
{
public:
    explicit ProfileRows(HMODULE resources) : m_icons(resources) {}

    // Gives the list view its column and its images.
    void Attach(HWND listView);

    // The list stays where it was scrolled to.
    void RefillProfileRows(const std::list<ProfileHeaderNode>& profiles, bool hideFactoryDefault);
    bool Shows(const std::list<ProfileHeaderNode>& profiles, bool hideFactoryDefault) const;
    std::optional<int> FindProfileRow(std::string_view name) const;
    // Empty for a row that is not there.
    std::string NameOf(int row) const;
    // The number that the row's profile had when the rows were filled; a row that is not there has none. The
    // profile that is stored under the row's name may have another by now.
    std::optional<u32> NumberOf(int row) const;
    std::vector<std::string> SelectedNames() const;
    void SelectAndShow(int row) const;

    void MeasureIconItem(MEASUREITEMSTRUCT& item);
    void DrawProfileRow(const DRAWITEMSTRUCT& item, const RowStyle& style);

private:
    // The control's own copy of a name has been through the system's code page, which need not be the name's.
    struct Row
    {
        std::string name;
        u32 number; // a profile that is stored again under its name gets another
        u32 icon;

        friend bool operator==(const Row&, const Row&) = default;
    };

    static std::vector<Row> RowsOf(const std::list<ProfileHeaderNode>& profiles, bool hideFactoryDefault);
    // A right-to-left page's row: its name from the right, its icon at a fixed place.
    void DrawProfileRowRTL(const DRAWITEMSTRUCT& item, const RowStyle& style);
    void AddProfileRow(const Row& row) const;
    void ScrollTo(int row) const;
    void FitColumnWidth() const;
    void CreateProfileIconList();

    ProfileIcons m_icons;
    std::vector<Row> m_rows;
};

} // namespace qv
