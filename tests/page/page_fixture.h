// What the page's tests share: the page's controls, and the steps that a user takes again and again.
#pragma once

#include "harness/host_test.h"
#include "support/window.h"

namespace qv::test
{

using Names = std::vector<std::string>;
using Ids = std::vector<int>;
using testing::ElementsAre;
using testing::IsEmpty;

inline constexpr int kAdd = 106;
inline constexpr int kDelete = 107;
inline constexpr int kEdit = 108;
inline constexpr int kImport = 109;
inline constexpr int kApply = 110;
inline constexpr int kExport = 111;
inline constexpr int kStoreLabel = 1010;
inline constexpr int kSharedStore = 1016;
inline constexpr int kOwnStore = 1017;
inline constexpr int kEditingHint = 1022;
inline constexpr int kComment = 1037; // in the header dialog too
inline constexpr int kName = 1038;    // in the header dialog
inline constexpr int kSummary = 1074;
inline constexpr int kRows = 1149;
inline constexpr int kRenewHotKeys = 1895;
inline constexpr int kBindings = 5103;

inline constexpr char kFactory[] = "Factory Default";

inline constexpr Text<char, 32> kAppliedName{906};
inline constexpr Field<i16> kCopies{86}; // of the public device mode; the tests tell profiles apart by it

// Those of the six profile buttons that are enabled, by ascending id.
Ids EnabledButtonsOf(const Dialog& page);

// A point of a row in the page's coordinates, `x` pixels from the row's left edge.
LPARAM PointOnRow(const Dialog& page, int row, int x = 50);
// As the list reports that the selected rows are being dragged.
void BeginDrag(const Dialog& page);
void DragRows(const Dialog& page, const Ids& rows, int target);

class PageFixture : public HostTest
{
protected:
    void OnPage(Steps steps);
    // Closes the page after the steps.
    void VisitPage(const Steps& steps = {});

    // For the host and for Windows alike.
    ImportPatch UseNarrowPlatform();

    // The next header dialog gets this name, and this comment if there is one, and is closed with OK.
    void ExpectHeader(std::string name, std::string comment = {});
    // Through RunSaveAsProfile.
    bool SaveAs(std::string name);

    // Stores profiles with the numbers from 1. Profile n prints `10 + n` copies on the shared list and
    // `20 + n` on the user's own, and its comment is "About" and its name.
    void StoreProfiles(const Names& names, Place place = Place::Printer);
    // "P1", "P2" and so on.
    void StoreManyProfiles(int count);
    // The names of the values that a place holds of one profile, its directory included.
    Names StoredValuesOf(u32 number, Place place = Place::Printer) const;

    // One application for each of these profile numbers.
    void BindApplications(const std::vector<u32>& numbers, Place place = Place::Printer) const;
    std::vector<AppProfileEntry> StoredBindings(Place place = Place::Printer) const;

    // The last message box gave Windows' text for the error, under that title.
    void ExpectLastError(DWORD error, u32 titleId);

    // Makes this a server's printer, \\server\queue, on that port.
    class ServerPrinter
    {
    public:
        ServerPrinter(TestHost& host, std::string port);

    private:
        std::string m_port;
        ImportPatch m_patches[2];
    };

private:
    SkippedSleep m_noWaits; // between the tries of a refused per-user write
};

} // namespace qv::test
