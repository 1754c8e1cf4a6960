// What the host's resource module (CApiDriverUIManager::GetResourceModule) has to hold: the dialog templates
// with their controls, the pictures and three exports. The module itself carries none of them.
#pragma once

#include <cstdint>

namespace qv::res
{

// Templates of the profile page, which differ in their font and reading direction.
inline constexpr std::uint16_t PageSegoeUI = 11123;
inline constexpr std::uint16_t PageStandard = 11124;
inline constexpr std::uint16_t PageLegacy = 11125; // narrow mode and Windows NT 4.0
inline constexpr std::uint16_t PageJapanese = 11126;
inline constexpr std::uint16_t PageKorean = 11127;
inline constexpr std::uint16_t PageRightToLeft = 11128;
inline constexpr std::uint16_t PageSimplifiedChinese = 11129;
inline constexpr std::uint16_t PageTraditionalChinese = 11130;

// Templates of the other dialogs.
inline constexpr std::uint16_t HeaderDialog = 11147;
inline constexpr std::uint16_t HeaderDialogRightToLeft = 11148;
inline constexpr std::uint16_t BindingsDialog = 393;
inline constexpr std::uint16_t BindingsDialogRightToLeft = 11194;
inline constexpr std::uint16_t EditorDialog = 394;
inline constexpr std::uint16_t EditorDialogRightToLeft = 11195;
inline constexpr std::uint16_t PasswordDialog = 254;
inline constexpr std::uint16_t PasswordDialogRightToLeft = 653;

// How a dialog names itself to the two help exports, whichever template it was made from.
inline constexpr std::uint16_t PageHelp = 4287;
inline constexpr std::uint16_t HeaderHelp = 108;
inline constexpr std::uint16_t BindingsHelp = 393;
inline constexpr std::uint16_t EditorHelp = 394;
inline constexpr std::uint16_t PasswordHelp = 256;

// How a dialog names itself to the layout export. The page calls it before it sets its texts, the others
// after; the header dialog has no layout id.
inline constexpr std::uint16_t PageLayout = 11125;
inline constexpr std::uint16_t BindingsLayout = 393;
inline constexpr std::uint16_t EditorLayout = 394;
inline constexpr std::uint16_t PasswordLayout = 254;

// PNG files, as resources of this type.
inline constexpr char PictureType[] = "PNGS";
inline constexpr std::uint16_t FirstProfileIcon = 50813; // 32 x 32; the bottom-right pixel's colour is masked
inline constexpr int ProfileIconCount = 45;              // with consecutive ids
inline constexpr std::uint16_t LockPicture = 2620;       // RGB(0, 128, 128) is transparent

// Ordinary resources.
inline constexpr std::uint16_t PageBitmap = 1066; // the top-left pixel's colour is transparent
inline constexpr std::uint16_t WindowIcon = 103;

// The exports. A missing one is not called, and no result is used.
// (HWND clicked, u32 help id, CApiCtrlSetCollection*), on a right click:
inline constexpr char SmallHelpExport[] = "CallSmallHelp";
// (HWND, u32 help id, int control id, CApiCtrlSetCollection*), on WM_HELP:
inline constexpr char BigHelpExport[] = "CallBigHelp";
// (HWND dialog, u32 layout id, CApiCtrlSetCollection*), while the dialog initialises:
inline constexpr char ReLayOutExport[] = "ReLayOutDlg_Controls";

} // namespace qv::res

// The profile page. The module paints on the dialog itself, so the template has no WS_CLIPCHILDREN.
namespace qv::ctl::page
{

inline constexpr int Ok = 1;              // push button
inline constexpr int Cancel = 2;          // push button
inline constexpr int Add = 106;           // push button
inline constexpr int Delete = 107;        // push button
inline constexpr int Edit = 108;          // push button
inline constexpr int Import = 109;        // push button
inline constexpr int Apply = 110;         // push button
inline constexpr int Export = 111;        // push button
inline constexpr int Bindings = 5103;     // push button
inline constexpr int RenewHotKeys = 1895; // push button, which the module hides

// List view: report, owner-drawn, no column header, multiple selection, unsorted. Right-to-left rows are
// drawn at fixed pixel positions, for a list that is not mirrored and has a column of about 245 pixels.
inline constexpr int ProfileList = 1149;
inline constexpr int StoreLabel = 1010;   // static text over the list
inline constexpr int Comment = 1037;      // static text of several lines, without mnemonics
inline constexpr int CommentLabel = 1057; // static text
inline constexpr int Summary = 1074;      // list view: report, unsorted, for columns of 110 and 180 pixels
inline constexpr int SummaryLabel = 1061; // static text
inline constexpr int BitmapArea = 1346;   // any control that paints nothing; res::PageBitmap is centred in it

// The controls from here on are optional, and the module gives them no text.
inline constexpr int SharedStore = 1016; // push button: switch to the printer's shared profiles
inline constexpr int OwnStore = 1017;    // push button: switch to the user's own profiles
inline constexpr int StoreSwitch = 1063; // any control whose WM_NOTIFY for item 0 or 1 switches the store
inline constexpr int EditingHint = 1022; // any control; enabled and disabled with the editing buttons
inline constexpr int Placeholder = 1025; // any control; disabled when the rows are filled

} // namespace qv::ctl::page

// The profile-header dialog.
namespace qv::ctl::header
{

inline constexpr int Ok = 1;         // push button
inline constexpr int Cancel = 2;     // push button
inline constexpr int Name = 1038;    // edit
inline constexpr int Comment = 1037; // edit
inline constexpr int Icons = 1042;   // list box: owner-drawn fixed, multi-column, notifying, unsorted
inline constexpr int Colors = 181;   // drop-down list: owner-drawn fixed, with strings, unsorted; it grows by
                                     // 70 pixels in Bulgarian
inline constexpr int Summary = 1074; // list view: report, unsorted, for columns of 110 and 180 pixels

inline constexpr int NameLabel = 1039;        // static text
inline constexpr int CommentLabel = 1041;     // static text
inline constexpr int IconLabel = 1040;        // static text
inline constexpr int ColorLabel = 1043;       // static text
inline constexpr int SecondColorLabel = 1058; // static text with the same words; a template may hide it
inline constexpr int SummaryLabel = 1059;     // static text

} // namespace qv::ctl::header

// The application bindings dialog. It paints the lock on itself, so the template has no WS_CLIPCHILDREN.
namespace qv::ctl::bindings
{

inline constexpr int Ok = 1;       // push button
inline constexpr int Cancel = 2;   // push button
inline constexpr int Add = 106;    // push button
inline constexpr int Delete = 107; // push button
inline constexpr int Edit = 108;   // push button
inline constexpr int Note = 1069;  // static text
inline constexpr int List = 1068;  // list view: report, multiple selection, unsorted; 500 pixels of columns

// Static control with SS_NOTIFY that paints nothing; res::LockPicture is drawn at its top-left corner. Some
// languages move it up to 30 pixels to the left, Arabic and Hebrew 100.
inline constexpr int Lock = 5204;

} // namespace qv::ctl::bindings

// The binding editor.
namespace qv::ctl::editor
{

inline constexpr int Ok = 1;                    // push button
inline constexpr int Cancel = 2;                // push button
inline constexpr int ApplicationHeading = 5250; // static text or group box
inline constexpr int NameLabel = 5104;          // static text
inline constexpr int Name = 1508;               // edit
inline constexpr int UseKnownApp = 1518;        // automatic radio button
inline constexpr int KnownApps = 5251;          // drop-down list
inline constexpr int KnownAppsHint = 1337;      // optional, any control; enabled and disabled with KnownApps
inline constexpr int UseTypedExecutable = 5249; // automatic radio button
inline constexpr int ExecutableLabel = 5105;    // static text with the same words; a template may hide it
inline constexpr int Executable = 1061;         // edit
inline constexpr int Browse = 1016;             // push button
inline constexpr int ProfileHeading = 5252;     // static text
inline constexpr int Profiles = 1068;           // list view: report, single selection, unsorted; 300 pixels
inline constexpr int Flag = 1338;               // automatic check box, which the module hides

} // namespace qv::ctl::editor

// The administrator password prompt.
namespace qv::ctl::password
{

inline constexpr int Ok = 1;       // default push button
inline constexpr int Cancel = 2;   // push button
inline constexpr int Label = 1251; // static text
inline constexpr int Entry = 1061; // edit with ES_PASSWORD

} // namespace qv::ctl::password
