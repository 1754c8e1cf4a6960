// The ids by which the module asks the host (CApiDriverUIManager::LoadString) for the texts of its dialogs,
// messages and watermarks. The wording is the host's; the comments say what each text has to convey.
#pragma once

#include <cstdint>

namespace qv::text
{

// Names that several places share.
inline constexpr std::uint16_t ControlSetName = 11; // "Profile": also a column head and a message's title
inline constexpr std::uint16_t None = 562;          // no profile is applied; may carry a mnemonic
inline constexpr std::uint16_t FactoryDefaultName = 1940;
inline constexpr std::uint16_t FactoryDefaultComment = 1941;
inline constexpr std::uint16_t Ok = 915;
inline constexpr std::uint16_t Cancel = 916;
inline constexpr std::uint16_t CommentColumn = 928;
inline constexpr std::uint16_t AllFiles = 1720; // file filter; the module appends the pattern

// Font faces for the systems that know them only by their native names.
inline constexpr std::uint16_t JapaneseFace = 1885;
inline constexpr std::uint16_t SimplifiedChineseFace = 1886;
inline constexpr std::uint16_t TraditionalChineseFace = 1887;
inline constexpr std::uint16_t KoreanFace = 1888;

// The profile page. Its hot keys are fixed for each language, so the buttons' mnemonics should match them.
inline constexpr std::uint16_t PageTitle = 8524;
inline constexpr std::uint16_t PageProfilesLabel = 1921;
inline constexpr std::uint16_t SharedProfilesLabel = 3501; // replaces PageProfilesLabel on a client...
inline constexpr std::uint16_t OwnProfilesLabel = 3502;    // ...or this one, for the per-user profiles
inline constexpr std::uint16_t PageCommentLabel = 1949;
inline constexpr std::uint16_t PageSummaryLabel = 3503;
inline constexpr std::uint16_t NoProfileSelected = 2123; // stands in the comment's place
inline constexpr std::uint16_t PageAdd = 3505;
inline constexpr std::uint16_t PageEdit = 1923;
inline constexpr std::uint16_t PageDelete = 1925;
inline constexpr std::uint16_t PageApply = 919;
inline constexpr std::uint16_t PageImport = 1926;
inline constexpr std::uint16_t PageExport = 1927;
inline constexpr std::uint16_t PageBindings = 3518;
inline constexpr std::uint16_t PageRenewHotKeys = 2708;
inline constexpr std::uint16_t PageCancel = 1999; // closes the page; what was stored meanwhile stays
inline constexpr std::uint16_t DeleteProfilesQuestion = 1948;

// Import and export.
inline constexpr std::uint16_t ImportTitle = 1936;
inline constexpr std::uint16_t ExportTitle = 1937;
inline constexpr std::uint16_t ProfileFiles = 1938; // file filter; the module appends the pattern
inline constexpr std::uint16_t NotAProfileFile = 1789;
inline constexpr std::uint16_t OtherModelQuestion = 1945;     // made for another model or driver version
inline constexpr std::uint16_t ReplaceProfileQuestion = 2121; // format: one %s, the profile's name
inline constexpr std::uint16_t TooManyProfiles = 2122;        // format: one %d, the limit
inline constexpr std::uint16_t OverwriteFileQuestion = 1947;
inline constexpr std::uint16_t ExportWithoutFactoryDefaultQuestion = 1920;

// The profile-header dialog.
inline constexpr std::uint16_t AddProfileTitle = 3506;
inline constexpr std::uint16_t EditProfileTitle = 1930;
inline constexpr std::uint16_t HeaderNameLabel = 1931;
inline constexpr std::uint16_t HeaderCommentLabel = 1933;
inline constexpr std::uint16_t HeaderIconLabel = 1932;
inline constexpr std::uint16_t HeaderColorLabel = 1939;
inline constexpr std::uint16_t HeaderSummaryLabel = 1928;

// The entries of that dialog's colour list, in their order.
inline constexpr std::uint16_t ProfileColorWhite = 2101;
inline constexpr std::uint16_t ProfileColorBlack = 2102;
inline constexpr std::uint16_t ProfileColorRed = 2103;
inline constexpr std::uint16_t ProfileColorGreen = 2104;
inline constexpr std::uint16_t ProfileColorBlue = 2105;
inline constexpr std::uint16_t ProfileColorCyan = 2106;
inline constexpr std::uint16_t ProfileColorYellow = 2107;
inline constexpr std::uint16_t ProfileColorMagenta = 2108;
inline constexpr std::uint16_t ProfileColorLightGray = 2109;
inline constexpr std::uint16_t ProfileColorGray = 2110;
inline constexpr std::uint16_t ProfileColorDarkRed = 2111;
inline constexpr std::uint16_t ProfileColorDarkGreen = 2112;
inline constexpr std::uint16_t ProfileColorDarkBlue = 2113;
inline constexpr std::uint16_t ProfileColorTeal = 2114;
inline constexpr std::uint16_t ProfileColorPurple = 2115;
inline constexpr std::uint16_t ProfileColorOlive = 2116;
inline constexpr std::uint16_t ProfileColorCustom = 2117; // opens the colour dialog

// The application bindings dialog.
inline constexpr std::uint16_t BindingsTitle = 3510;
inline constexpr std::uint16_t BindingsNote = 3511;
inline constexpr std::uint16_t BindingsReadOnlyNote = 3507;
inline constexpr std::uint16_t BindingsAdd = 1752;
inline constexpr std::uint16_t BindingsEdit = 1754;
inline constexpr std::uint16_t BindingsDelete = 956;
inline constexpr std::uint16_t DeleteBindingsQuestion = 3524; // answered with OK or Cancel
inline constexpr std::uint16_t LockTip = 8034;

// The binding editor.
inline constexpr std::uint16_t AddBindingTitle = 3522;
inline constexpr std::uint16_t EditBindingTitle = 3523;
inline constexpr std::uint16_t ApplicationName = 3512; // also a column head, as it stands: no mnemonic
inline constexpr std::uint16_t ExecutableFile = 3513;  // also a column head and a file filter
inline constexpr std::uint16_t EditorApplicationHeading = 3528;
inline constexpr std::uint16_t EditorKnownApplication = 3529;
inline constexpr std::uint16_t EditorBrowse = 3527;
inline constexpr std::uint16_t EditorProfileHeading = 3530;
inline constexpr std::uint16_t EditorFlag = 3519;             // of a check box that is never shown
inline constexpr std::uint16_t ExecutableAlreadyBound = 3525; // an edit is refused
inline constexpr std::uint16_t ReplaceBindingQuestion = 3526; // answered with OK or Cancel

// The administrator password prompt.
inline constexpr std::uint16_t PasswordTitle = 8957;
inline constexpr std::uint16_t PasswordLabel = 984;
inline constexpr std::uint16_t WrongPassword = 3424;

// The predefined watermarks; at most 37 characters, so that a number can follow.
inline constexpr std::uint16_t WatermarkConfidential = 1910; // the first two watermarks
inline constexpr std::uint16_t WatermarkCopy = 1911;         // the third
inline constexpr std::uint16_t WatermarkDraft = 1913;        // the fourth
inline constexpr std::uint16_t WatermarkInternal = 1914;     // the second, in Japanese only

// A watermark's colour on colour output; at most 37 characters.
inline constexpr std::uint16_t WatermarkBlack = 1870;
inline constexpr std::uint16_t WatermarkGray = 1871;
inline constexpr std::uint16_t WatermarkRed = 1872;
inline constexpr std::uint16_t WatermarkYellow = 1873;
inline constexpr std::uint16_t WatermarkGreen = 1874;
inline constexpr std::uint16_t WatermarkCyan = 1875;
inline constexpr std::uint16_t WatermarkBlue = 1876;
inline constexpr std::uint16_t WatermarkMagenta = 1877;
inline constexpr std::uint16_t WatermarkCustomColor = 1878;

// A watermark's shade on monochrome output, in percent of black; at most 37 characters.
inline constexpr std::uint16_t WatermarkShade10 = 1900;
inline constexpr std::uint16_t WatermarkShade20 = 1901;
inline constexpr std::uint16_t WatermarkShade30 = 1902;
inline constexpr std::uint16_t WatermarkShade40 = 1903;
inline constexpr std::uint16_t WatermarkShade50 = 1904;
inline constexpr std::uint16_t WatermarkShade60 = 1905;
inline constexpr std::uint16_t WatermarkShade70 = 1906;
inline constexpr std::uint16_t WatermarkShade80 = 1907;
inline constexpr std::uint16_t WatermarkShade90 = 1908;
inline constexpr std::uint16_t WatermarkShade100 = 1909;

} // namespace qv::text
