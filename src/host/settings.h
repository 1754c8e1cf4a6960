// The main private block of a device mode, `pdMain`: the driver's settings. Offsets count from its first
// byte.
//
// These are the fields that the module decides something by, changes or shows. Those that it only carries
// along are rows in the tables of devmode/ and of the profile file.
#pragma once

#include "support/bytes.h"

namespace qv::settings
{

// Layout versions (block::wLayoutVersion) from which something is laid out differently. A host's main block
// carries the version of its own layout: kLayoutWithInsertArray or later for the fields below. Lower ones are
// older drivers'. Below kLayoutWithReversedMarks in the host's block, an apply writes a profile's watermark
// lists back with their predefined records reversed; below kLayoutWithInsertArray in the host's block or a
// profile's, it copies the packed page numbers into insertPages.
inline constexpr u16 kLayoutWithReversedMarks = 305; // the predefined watermarks are stored last to first
inline constexpr u16 kLayoutWithInsertArray = 326;   // insertPages replaces the packed page numbers

// The flags word.
inline constexpr Flag<u32> bRotate180{16, Bit{2}};
inline constexpr Flag<u32> bOffsetStacking{16, Bit{3}};
inline constexpr Flag<u32> bEdgeSmoothing{16, Bit{4}};
inline constexpr Flag<u32> bReverseOrder{16, Bit{6}};
inline constexpr Flag<u32> bSkipBlankPages{16, Bit{7}};
inline constexpr Flag<u32> bFold{16, Bit{10}};
inline constexpr Flag<u32> bShiftBackSide{16, Bit{17}};
inline constexpr Bits<u32> nTonerLite{16, Bit{20}, Bit{23}};
inline constexpr Flag<u32> bDirectPrint{16, Bit{27}}; // only for a user who may change the settings
inline constexpr Flag<u32> bProofPrint{16, Bit{29}};
inline constexpr Flag<u32> bManualColor{16, Bit{30}};

// Booklet and binding.
inline constexpr Flag<u16> bBooklet{64, Bit{0}};
inline constexpr Flag<u16> bBookletRightBinding{64, Bit{1}};
inline constexpr Bits<u16> nBookletDuplex{66, Bit{0}, Bit{13}}; // the dmDuplex that a booklet needs
inline constexpr Flag<u16> bBindingMargin{68, Bit{0}};
inline constexpr Bits<u16> nBindingEdge{68, Bit{2}, Bit{3}};

// Extra sheets. Each kind has two switches, and is printed when either is on.
inline constexpr Flag<u32> bCoverPage{76, Bit{0}};
inline constexpr Flag<u32> bInsertPage{88, Bit{0}};
inline constexpr Flag<u32> bInterleafPage{108, Bit{0}};
inline constexpr Flag<u32> bCoverMode{116, Bit{0}};
inline constexpr Flag<u32> bInsertMode{128, Bit{0}};
inline constexpr Flag<u32> bInterleafMode{148, Bit{0}};
inline constexpr Field<u16> wCoverSourceFlags{120};
inline constexpr Field<u16> wBackCoverSourceFlags{122};
inline constexpr Range insertPages{2196, 50 * sizeof(u16)};
inline constexpr Field<u8> bChapterPages{2459};

// Jobs that the device keeps.
inline constexpr Bits<u32> nStoredJobKind{240, Bit{0}, Bit{19}};
inline constexpr Flag<u32> bStoreJob{240, Bit{20}};
inline constexpr u32 kPlainJob = 1; // of nStoredJobKind
inline constexpr u32 kSecureJob = 10;

// A paper or print size that the model does not list.
struct CustomSize
{
    Field<u32> nWidth;
    Field<u32> nHeight;
    Bits<u32> nUnit;
    Text<char, 32> strName;
};
inline constexpr CustomSize customPaper{{272}, {276}, {284, Bit{0}, Bit{3}}, {288}};
inline constexpr CustomSize customPrintSize{{320}, {324}, {332, Bit{0}, Bit{3}}, {336}};
inline constexpr u32 kThousandthsOfAnInch = 0; // of nUnit
inline constexpr u32 kTenthsOfAMillimeter = 2;

// Positions in the model's option lists. In a profile's stored device mode, print size and output bin hold
// ids instead: option::wPaperId of the print size and option::wValue of the bin, both below 1000. The current
// device mode and the factory default hold positions.
inline constexpr Field<u16> MediaTypeIdx{370};
inline constexpr Field<u16> wPaperSizeIdx{372};
inline constexpr Field<u16> wScaleSizeIdx{376}; // the print size
inline constexpr Field<u16> wOutputBinIdx{404};
inline constexpr u16 kStoredIdBase = 1000;     // plus the option's id
inline constexpr u16 kStoredCustomBase = 2000; // plus the position behind the end of the print-size list

inline constexpr Flag<u32> bPrintSizeMissing{380, Bit{31}}; // the model lacks the profile's print size
inline constexpr Field<u16> wZoomPercent{386};
inline constexpr Flag<u16> bFitToPaper{1030, Bit{0}};
inline constexpr Field<u16> wNumPage{500};   // pages per sheet
inline constexpr Field<double> fShiftX{824}; // inches
inline constexpr Field<double> fShiftY{832};

// Finishing, which depends on the output bin.
inline constexpr Flag<u16> bStaple{430, Bit{9}};
inline constexpr Flag<u16> bPunch{432, Bit{15}};
inline constexpr Flag<u16> bTrim{902, Bit{9}};
inline constexpr Flag<u32> bRotateSets{1032, Bit{0}};
inline constexpr Flag<u32> bSeparateJobs{1032, Bit{1}};

// Quality.
inline constexpr Field<u16> wQuality{406};
inline constexpr Field<u16> wResolutionIdx{524};
inline constexpr Field<i32> nResolution{532}; // dots per inch
inline constexpr Field<u32> nHalftoneIdx{540};
inline constexpr Field<u8> nTonerLiteCopy{550};
inline constexpr Field<i16> iBrightness{486};
inline constexpr Field<i16> iContrast{488};
inline constexpr Field<u16> wSharpness{940};
inline constexpr Field<u8> bBarcodeMode{952};
inline constexpr Field<u8> bFastGraphics{996};
inline constexpr Field<u8> bGlossMode{997};
inline constexpr Bits<u16> nScreenPattern{1038, Bit{0}, Bit{3}};
inline constexpr Field<u8> bHalfSpeed{2022};
inline constexpr Field<u8> bQuietMode{2460};
inline constexpr Bits<u16> nTrapping{2660, Bit{0}, Bit{3}};
inline constexpr Field<u8> bOverprint{2664};

// Imaging options.
inline constexpr Flag<u16> bMirror{648, Bit{0}};
inline constexpr Flag<u16> bNegative{648, Bit{1}};
inline constexpr Flag<u16> bThinLines{648, Bit{2}};
inline constexpr Flag<u16> bFinePatterns{648, Bit{3}};
inline constexpr Bits<u16> nDataFormat{648, Bit{6}, Bit{9}};
inline constexpr Flag<u16> bTextAsBlack{648, Bit{10}};
inline constexpr Bits<u16> nImageCompression{648, Bit{11}, Bit{13}};
inline constexpr Bits<u16> nInkSimulation{648, Bit{14}, Bit{15}};

// Color.
inline constexpr Bits<u16> nColorMode{408, Bit{0}, Bit{2}};
inline constexpr u16 kFullColor = 0; // of nColorMode
inline constexpr u16 kBusinessColor = 1;
inline constexpr u16 kMonochrome = 2;
inline constexpr u16 kPerObjectColor = 3; // monochrome after all with bGrayscale
inline constexpr u16 kAutoColor = 4;

inline constexpr Flag<u32> bFullToner{412, Bit{0}}; // no toner saving; the next four choose its kind
inline constexpr Flag<u32> bSaveTonerText{412, Bit{1}};
inline constexpr Flag<u32> bSaveTonerCustom{412, Bit{2}};
inline constexpr Flag<u32> bSaveTonerColor{412, Bit{3}};
inline constexpr Flag<u32> bSaveTonerImages{420, Bit{0}};

inline constexpr Flag<u16> bBlackPhotos{428, Bit{3}};
inline constexpr Flag<u16> bBlackGraphics{428, Bit{4}};
inline constexpr Flag<u16> bBlackText{428, Bit{5}};
inline constexpr Flag<u16> bGrayscale{428, Bit{6}};
inline constexpr Flag<u16> bTwoColor{428, Bit{7}};

inline constexpr Field<u32> ColoAdjCustomID{612};
inline constexpr Field<u16> wColorMatching{676};
inline constexpr u16 kDeviceMatching = 3; // of wColorMatching
inline constexpr u16 kNoMatching = 7;
inline constexpr Field<u16> wColorRepro{678};
inline constexpr Field<u16> wColorTable{2662};
inline constexpr Field<u8> bColorPermitted{1000}; // counts on a model that restricts color

// The watermark's text extent, in 1/960 inch.
inline constexpr Field<u32> nWatermarkWidth{944};
inline constexpr Field<u32> nWatermarkHeight{948};

// The state of the sheet, which no profile brings along.
inline constexpr Field<u8> bUnlocked{901}; // the administrator lock was lifted for this job
inline constexpr Text<char, 32> strAppliedProfile{906};
inline constexpr Range sheetState{956, 40};
inline constexpr Field<u8> bColorConfirmed{1001};
inline constexpr Flag<u32> bKeepBooklet{1816, Bit{6}};

// Set in every stored profile, and left as they were in the settings that it was saved from.
inline constexpr Flag<u16> bSavedAsProfile{2012, Bit{0}};
inline constexpr Flag<u16> bSavedWithValues{2020, Bit{2}};

} // namespace qv::settings
