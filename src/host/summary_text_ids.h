// The ids of the texts from which the settings summary is worded; text_ids.h has the rest.
//
// A setting's name may carry a mnemonic, which the module takes out. Where the module adds a colon it adds no
// second one, except to the names marked "without a colon". A name that ends in Japanese replaces its
// namesake in that language.
#pragma once

#include "host/text_ids.h"

namespace qv::text
{

// The list itself. The comment's heading is HeaderCommentLabel.
inline constexpr std::uint16_t SummarySettingColumn = 1918;
inline constexpr std::uint16_t SummaryValueColumn = 1919;
inline constexpr std::uint16_t SettingsHeading = 8581; // the module adds the brackets
inline constexpr std::uint16_t ChangesHeading = 8582;
inline constexpr std::uint16_t NoChanges = 1944;
inline constexpr std::uint16_t Colon = 2709; // as the language writes it

// Values that several settings share. InUse is the opposite of None.
inline constexpr std::uint16_t On = 917;
inline constexpr std::uint16_t Off = 918;
inline constexpr std::uint16_t InUse = 561;
inline constexpr std::uint16_t NotOffered = 2124;     // a source, media type or bin that the model lacks
inline constexpr std::uint16_t Medium = 6457;         // a TonerLite level and a sharpness
inline constexpr std::uint16_t PrinterDecides = 1180; // a color reproduction and an ink simulation

// Paper and resolution.
inline constexpr std::uint16_t PaperSize = 4031;
inline constexpr std::uint16_t PrintSize = 6101;
inline constexpr std::uint16_t Resolution = 39;
inline constexpr std::uint16_t ResolutionFine = 36; // replaces ResolutionBest: see caps::wFirstResolutionKind
inline constexpr std::uint16_t ResolutionBest = 41;
inline constexpr std::uint16_t ResolutionHigh = 42;
inline constexpr std::uint16_t ResolutionNormal = 43;
inline constexpr std::uint16_t ResolutionLow = 44;
inline constexpr std::uint16_t ResolutionDraft = 45;

// The features that have a private block of their own.
inline constexpr std::uint16_t PrologEpilog = 8;
inline constexpr std::uint16_t Watermark = 9;
inline constexpr std::uint16_t WatermarkJapanese = 1957;
inline constexpr std::uint16_t SecurityWatermark = 8000;
inline constexpr std::uint16_t SecurityWatermarkJapanese = 1956;
inline constexpr std::uint16_t SecurityPackage = 8200;
inline constexpr std::uint16_t SecurityPackageJapanese = 1966;
inline constexpr std::uint16_t Poster = 12;
inline constexpr std::uint16_t PosterJapanese = 1958;
inline constexpr std::uint16_t Millimeters = 1376;
inline constexpr std::uint16_t Inches = 8511;

// Paper handling and layout.
inline constexpr std::uint16_t PaperSource = 114;
inline constexpr std::uint16_t MediaType = 115;
inline constexpr std::uint16_t Orientation = 487;
inline constexpr std::uint16_t Portrait = 116;
inline constexpr std::uint16_t Landscape = 117;
inline constexpr std::uint16_t Rotate180 = 118;
inline constexpr std::uint16_t PagesPerSheet = 6211;
inline constexpr std::uint16_t Zoom = 207;
inline constexpr std::uint16_t FitToPaper = 8516;
inline constexpr std::uint16_t Booklet = 374; // without a colon
inline constexpr std::uint16_t BookletRightBinding = 208;
inline constexpr std::uint16_t BindingMargin = 8583;
inline constexpr std::uint16_t BindingLeft = 203;
inline constexpr std::uint16_t BindingTop = 204;
inline constexpr std::uint16_t Shift = 273; // without a colon: the module appends the axis
inline constexpr std::uint16_t ShiftBackSide = 277;
inline constexpr std::uint16_t Duplex = 8584;
inline constexpr std::uint16_t OneSided = 101;
inline constexpr std::uint16_t FlipOnLongEdge = 102;
inline constexpr std::uint16_t FlipOnShortEdge = 103;
inline constexpr std::uint16_t ManualDuplex = 1550;
inline constexpr std::uint16_t Copies = 451;
inline constexpr std::uint16_t SkipBlankPages = 6122;
inline constexpr std::uint16_t ReverseOrder = 8588;

// Extra sheets.
inline constexpr std::uint16_t CoverPage = 500;
inline constexpr std::uint16_t InsertPage = 505;
inline constexpr std::uint16_t ChapterPages = 61000;
inline constexpr std::uint16_t InterleafPage = 509;

// Finishing.
inline constexpr std::uint16_t OutputBin = 6103;
inline constexpr std::uint16_t OffsetStacking = 6141;
inline constexpr std::uint16_t Fold = 449;
inline constexpr std::uint16_t Trim = 6340;
inline constexpr std::uint16_t Staple = 455;
inline constexpr std::uint16_t StapleJapanese = 1959;
inline constexpr std::uint16_t Punch = 456;
inline constexpr std::uint16_t RotateSets = 6359;
inline constexpr std::uint16_t SeparateJobs = 6360;

// How a job reaches the device, and what the device does with it.
inline constexpr std::uint16_t DirectPrint = 1773;
inline constexpr std::uint16_t QuietMode = 8980; // without a colon
inline constexpr std::uint16_t HalfSpeed = 6498;
inline constexpr std::uint16_t ProofPrint = 6161;
inline constexpr std::uint16_t ProofPrintFirstCopy = 6162;
inline constexpr std::uint16_t StoreJob = 464;
inline constexpr std::uint16_t StoreJobJapanese = 1960;
inline constexpr std::uint16_t PrintAndStoreJob = 465;
inline constexpr std::uint16_t HoldJob = 467;
inline constexpr std::uint16_t PersonalJob = 466;
inline constexpr std::uint16_t MailboxJob = 470;
inline constexpr std::uint16_t SharedFolderJob = 471;
inline constexpr std::uint16_t ScheduledJob = 1104;
inline constexpr std::uint16_t FormJob = 499;
inline constexpr std::uint16_t ArchiveJob = 477;
inline constexpr std::uint16_t SecureJob = 7001;

// TonerLite: its levels on a model that takes them all, and the two stronger grades on any other.
inline constexpr std::uint16_t TonerLite = 21;
inline constexpr std::uint16_t TonerLiteNone = 4126;
inline constexpr std::uint16_t TonerLiteLowest = 6488;
inline constexpr std::uint16_t TonerLiteLow = 6489;
inline constexpr std::uint16_t TonerLiteMediumJapanese = 6497;
inline constexpr std::uint16_t TonerLiteHigh = 6495;
inline constexpr std::uint16_t TonerLiteHighest = 6496;
inline constexpr std::uint16_t TonerLiteStrong = 1502;
inline constexpr std::uint16_t TonerLiteStrongest = 1503;

// Quality.
inline constexpr std::uint16_t EdgeSmoothing = 22;
inline constexpr std::uint16_t Tone = 28;
inline constexpr std::uint16_t Brightness = 29;
inline constexpr std::uint16_t Contrast = 30;
inline constexpr std::uint16_t Sharpness = 6424;
inline constexpr std::uint16_t SharpnessSoftest = 6455;
inline constexpr std::uint16_t SharpnessSoft = 6456;
inline constexpr std::uint16_t SharpnessSharp = 6458;
inline constexpr std::uint16_t SharpnessSharpest = 6459;
inline constexpr std::uint16_t Graphics = 6452;
inline constexpr std::uint16_t GraphicsFast = 6453;
inline constexpr std::uint16_t GraphicsPrecise = 6454;
inline constexpr std::uint16_t BarcodeMode = 6429;
inline constexpr std::uint16_t GlossMode = 8350;
inline constexpr std::uint16_t ScreenPattern = 6490;
inline constexpr std::uint16_t ScreenDots = 6492;
inline constexpr std::uint16_t ScreenLines = 6493;
inline constexpr std::uint16_t ScreenDiffusion = 6494;
inline constexpr std::uint16_t Trapping = 4261;
inline constexpr std::uint16_t TrappingLight = 4263;
inline constexpr std::uint16_t TrappingNormal = 4264;
inline constexpr std::uint16_t TrappingHeavy = 4265;
inline constexpr std::uint16_t Overprint = 9010; // without a colon

// Imaging options.
inline constexpr std::uint16_t DataFormat = 130;
inline constexpr std::uint16_t DataAscii = 131;
inline constexpr std::uint16_t DataBinary = 132;
inline constexpr std::uint16_t Mirror = 4243;
inline constexpr std::uint16_t Negative = 120;
inline constexpr std::uint16_t ThinLines = 121;
inline constexpr std::uint16_t FinePatterns = 123;
inline constexpr std::uint16_t TextAsBlack = 8585;
inline constexpr std::uint16_t ImageCompression = 4256;
inline constexpr std::uint16_t CompressionLossless = 4257;
inline constexpr std::uint16_t CompressionBalanced = 4258;
inline constexpr std::uint16_t CompressionSmallest = 4259;

// Color.
inline constexpr std::uint16_t ColorMode = 1855;
inline constexpr std::uint16_t FullColor = 148;
inline constexpr std::uint16_t BusinessColor = 141;
inline constexpr std::uint16_t Monochrome = 563;
inline constexpr std::uint16_t PerObjectColor = 398;
inline constexpr std::uint16_t AutoColor = 9049;
inline constexpr std::uint16_t ManualColor = 6405;
inline constexpr std::uint16_t BlackText = 6417;
inline constexpr std::uint16_t BlackGraphics = 6418;
inline constexpr std::uint16_t BlackPhotos = 6419;
inline constexpr std::uint16_t ColorTable = 8985; // without a colon
inline constexpr std::uint16_t InkSimulation = 6483;
inline constexpr std::uint16_t InkCoated = 6484;
inline constexpr std::uint16_t InkUncoated = 6485;

// Where color toner is saved.
inline constexpr std::uint16_t TonerSaving = 8586;
inline constexpr std::uint16_t SaveTonerColor = 149;
inline constexpr std::uint16_t SaveTonerText = 703;
inline constexpr std::uint16_t SaveTonerImages = 705; // the module drops the last character
inline constexpr std::uint16_t SaveTonerCustom = 704; // the module drops the last character

// Color adjustment.
inline constexpr std::uint16_t ColorAdjustment = 8587;
inline constexpr std::uint16_t CustomAdjustment = 8940; // put behind ColorAdjustment, in parentheses
inline constexpr std::uint16_t Adjustment1 = 6460;
inline constexpr std::uint16_t Adjustment2 = 6461;
inline constexpr std::uint16_t Adjustment3 = 6462;

// Color reproduction. With caps::bRenamedColorRepro the first six go by the next group's names.
inline constexpr std::uint16_t ColorRepro = 6422;
inline constexpr std::uint16_t ReproStandard = 1160;
inline constexpr std::uint16_t ReproText = 1161;
inline constexpr std::uint16_t ReproGraphics = 1162;
inline constexpr std::uint16_t ReproPhotos = 1163;
inline constexpr std::uint16_t ReproVivid = 1164;
inline constexpr std::uint16_t ReproScreen = 1165;
inline constexpr std::uint16_t ReproLineArt = 1166;
inline constexpr std::uint16_t ReproWarm = 6471;
inline constexpr std::uint16_t ReproCool = 6472;
inline constexpr std::uint16_t ReproColorimetric = 1167;
inline constexpr std::uint16_t ReproUncorrected = 1168;

// The other names for color reproduction; that of ReproStandard is PrinterDecides.
inline constexpr std::uint16_t ReproDocuments = 1181;
inline constexpr std::uint16_t ReproPresentations = 1182;
inline constexpr std::uint16_t ReproPictures = 1183;
inline constexpr std::uint16_t ReproBrilliant = 1184;
inline constexpr std::uint16_t ReproWebPages = 1185;

} // namespace qv::text
