// Loads the watermark list, and fits its records to this system's fonts, language and page.
#include "store/watermark_list.h"

#include "host/model_info.h"
#include "host/value_names.h"
#include "store/place.h"
#include "store/watermark_colors.h"
#include "support/debug_log.h"
#include "support/guarded.h"
#include "support/system.h"

#include <cmath>
#include <numbers>
#include <set>

namespace qv
{
namespace
{

// A record that cannot even hold its name is a sign of a count that does not belong to the data.
constexpr std::size_t kShortestRecord = watermark::szText.offset;
// Bounds the set of names, as NoteTrueTypeFace() ends the enumeration once it holds this many.
constexpr std::size_t kMaxFaces = 1024;

struct Predefined
{
    u32 textId;
    // Tells apart the first two entries, which share one text outside Japanese. With equal names,
    // GetByName() would find only the first of them.
    const wchar_t* nameSuffix;
    u32 japaneseTextId; // these all differ, so their names need no suffix
    u32 pointSize;
    u32 style;
    WatermarkColor shade; // on a monochrome printer
};

// The order is the order of the list that BuildDefaults() returns, and so decides which index
// GetAt() finds each one under when the printer has no records of its own.
constexpr Predefined kPredefined[watermark::kPredefinedCount] = {
    {text::WatermarkConfidential, L" 1", text::WatermarkConfidential, 120, watermark::kRegular,
     kDefaultWatermarkShade},
    {text::WatermarkConfidential, L" 2", text::WatermarkInternal, 100, watermark::kItalic,
     kDefaultWatermarkShade},
    {text::WatermarkCopy, L"", text::WatermarkCopy, 150, watermark::kBold, kDefaultWatermarkShade},
    {text::WatermarkDraft, L"", text::WatermarkDraft, 180, watermark::kBold, kLightWatermarkShade},
};

// The driver's own fields that are not zero in a predefined watermark.
constexpr FixedValue kDriverDefaults[] = {
    {Field<u32>{296}, 2}, {Field<u8>{320}, 1}, {Field<u32>{324}, 1}, {Field<u8>{334}, 1}, {Field<u8>{335}, 1},
};

struct LanguageFace
{
    Language language;
    const char* face;
    u32 nativeNameId; // the name that Windows knew it by before Windows 2000, or 0
};

constexpr LanguageFace kLanguageFaces[] = {
    {Language::Japanese, "MS PGothic", text::JapaneseFace},
    {Language::Korean, "Gulim", text::KoreanFace},
    {Language::SimplifiedChinese, "SimSun", text::SimplifiedChineseFace},
    {Language::TraditionalChinese, "MingLiU", text::TraditionalChineseFace},
    {Language::Thai, "Microsoft Sans Serif", 0},
};

// Unlike in the dialogs, the model's override takes the place of every language.
Language WatermarkLanguage(const Host& host)
{
    const ConstView modelInfo = host.Model();
    return LanguageOf(modelInfo.Get(model::bOverrideLanguage) ? modelInfo.Get(model::wOverrideLanguage)
                                                              : host.LangId());
}

// A language without an entry in the table gets Arial. On systems before Windows 2000, a face that
// has a native name is given by it, converted to the system's code page and cut to what the
// record's field can hold.
std::string FaceOfLanguage(const Host& host)
{
    const Language language = WatermarkLanguage(host);
    for (const LanguageFace& entry : kLanguageFaces)
    {
        if (entry.language != language)
            continue;
        if (entry.nativeNameId == 0 || IsWindows2000OrLater())
            return entry.face;
        const std::string nativeName = CWMSettings::CopyString(host.Text(entry.nativeNameId));
        return std::string(CutText(nativeName, watermark::strFace.kMaxLength, CP_ACP));
    }
    return "Arial";
}

using Faces = std::set<std::string>;

// The context is the address of the set that InstalledTrueTypeFaces() fills. A return of zero ends
// the enumeration, which happens when the set is full.
int CALLBACK NoteTrueTypeFace(const LOGFONTA* font, const TEXTMETRICA*, DWORD type, LPARAM context)
{
    Faces& faces = *std::bit_cast<Faces*>(context);
    return Guarded(false, [&] {
        if (type & TRUETYPE_FONTTYPE)
            faces.emplace(TextOf(font->lfFaceName));
        return faces.size() < kMaxFaces;
    });
}

// An empty face name with the default character set lists every family once for each character set
// it supports. The set folds these repetitions into one name.
Faces InstalledTrueTypeFaces()
{
    LOGFONTA everyFamily{};
    everyFamily.lfCharSet = DEFAULT_CHARSET;

    Faces faces;
    // The callback runs before this call returns, so handing it the address of a local set is
    // sound.
    EnumFontFamiliesExA(WindowDC(GetDesktopWindow()), &everyFamily, NoteTrueTypeFace,
                        std::bit_cast<LPARAM>(&faces), 0);
    return faces;
}

// The slope of the current page's diagonal, in whole degrees.
std::optional<i32> DiagonalAngle(const Host& host)
{
    const ConstView devMode = host.DevMode();
    const ConstView paper = host.CurrentPaper();
    if (!devMode || !paper)
        return std::nullopt;

    double across = paper.Get(option::wWidth);
    double down = paper.Get(option::wHeight);
    // The paper's size is stored for portrait, so the sides change places for any other
    // orientation. A sheet of 2100 by 2970 gives 55 degrees upright and 35 degrees on its side.
    if (devMode.Get(dm::dmOrientation) != DMORIENT_PORTRAIT)
        std::swap(across, down);
    // A width of zero yields an angle of 0 instead of a division by zero.
    return across == 0 ? 0 : std::lround(std::atan(down / across) * 180 / std::numbers::pi);
}

// The records' size is not stored, and has changed between the driver's versions: it is data ÷ count.
std::vector<WatermarkRecord> ReadRecords(const HostValues& values)
{
    const u32 count = values.ReadNumber(value::kWatermarkCount);
    if (count == 0)
        return {};
    const Bytes data = values.Read(value::kWatermarkData).value_or(Bytes());
    // Missing data have a size of 0 and are refused below like any size that is too short. 2000
    // bytes with a count of 4 give records of 500 bytes; with a count of 3000 the division gives
    // 0, and the result is an empty list.
    const std::size_t recordSize = data.size() / count;
    if (recordSize < kShortestRecord)
        return {};

    std::vector<WatermarkRecord> records;
    for (u32 index = 0; index < count; ++index)
        records.emplace_back(ConstView(data).Sub({index * recordSize, recordSize}));
    return records;
}

// Expects a zeroed record, since it sets only the fields that need a value. The angle comes from
// the caller, who has already made sure that there is a page.
void FillPredefined(const Host& host, View record, const Predefined& predefined, i32 angle)
{
    const bool isJapanese = WatermarkLanguage(host) == Language::Japanese;
    const u32 textId = isJapanese ? predefined.japaneseTextId : predefined.textId;
    const std::wstring text = host.Text(textId);
    record.Set(watermark::szName, isJapanese ? text : text + predefined.nameSuffix);
    record.Set(watermark::szText, text);
    record.Set(watermark::nTextId, textId);

    record.Set(watermark::strFace, FaceOfLanguage(host));
    record.Set(watermark::nPointSize, predefined.pointSize);
    record.Set(watermark::nStyle, predefined.style);
    record.Set(watermark::nAngle, angle);

    // The entry's own shade matters only on a monochrome printer. On a color printer all entries
    // start with the same default hue.
    const WatermarkColor color = host.Device().Get(device::bColor) ? kDefaultWatermarkHue : predefined.shade;
    SetWatermarkColor(host, record, color);
    record.Set(watermark::rgbSecondColor, color.rgb);
    // The field is filled with as many white entries as fit into its size.
    const std::vector<COLORREF> whites(watermark::customColors.size / sizeof(COLORREF), RGB(255, 255, 255));
    record.Sub(watermark::customColors).Fill(BytesOf(whites));

    SetAll(record, kDriverDefaults);
}

} // namespace

// The order matters: faces are replaced while the list holds only the printer's records, and
// colors are fitted once it is complete. When the first step fails, the records gathered so far
// stay in the list with their faces and colors as stored.
bool CWMarkLinkFromToReg::Load()
{
    Clear();
    if (!AppendPrinterRecords())
        return false;
    ReplaceMissingFaces(); // the user's own records keep theirs
    AppendPerUserRecords();

    const bool inColor = PrintsInColor(m_host, m_main);
    for (WatermarkRecord& record : m_records)
        FitWatermarkColor(m_host, record.Fields(), inColor);
    return true;
}

// The pointer leads into the list's vector, so the next Load() or Clear() makes it invalid.
WatermarkRecord* CWMarkLinkFromToReg::GetAt(u32 index)
{
    return index < m_records.size() ? &m_records[index] : nullptr;
}

// The first match wins, and the printer's records come first. The pointer is valid as long as one
// from GetAt().
WatermarkRecord* CWMarkLinkFromToReg::GetByName(std::wstring_view name)
{
    if (name.empty())
        return nullptr;
    for (WatermarkRecord& record : m_records)
        if (record.Fields().Get(watermark::szName) == name)
            return &record;
    return nullptr;
}

// Returns as many records as the table has entries even without a page. Those zeroed records do
// not ask for a diagonal, so Load() does not fail on them, and their empty names cannot be found
// by GetByName().
std::vector<WatermarkRecord> CWMarkLinkFromToReg::BuildDefaults() const
{
    std::vector<WatermarkRecord> records(std::size(kPredefined));
    if (const std::optional<i32> angle = DiagonalAngle(m_host))
        for (std::size_t index = 0; index < records.size(); ++index)
            FillPredefined(m_host, records[index].Fields(), kPredefined[index], *angle);
    return records;
}

bool CWMarkLinkFromToReg::AppendPrinterRecords()
{
    // Records that are absent and records that are unreadable look the same here: both give an
    // empty list, and the predefined ones step in.
    std::vector<WatermarkRecord> records = ReadRecords({m_host, Place::Printer});
    if (records.empty())
        records = BuildDefaults();

    for (WatermarkRecord& record : records)
    {
        const View fields = record.Fields();
        // The flag is a request to work out the angle for the current page. It is cleared once the
        // angle is set, so the record then carries a plain angle. This changes the copy in memory,
        // not the stored data.
        if (fields.Get(watermark::bWantsDiagonal) == 1)
        {
            const std::optional<i32> angle = DiagonalAngle(m_host);
            if (!angle)
                return false;
            fields.Set(watermark::nAngle, *angle);
            fields.Set(watermark::bWantsDiagonal, 0);
        }
        fields.Set(watermark::bPerUser, 0);
        m_records.push_back(record);
    }
    return true;
}

// The search covers the records added by this same loop, so a name that occurs twice among the
// user's records is taken once, and a printer's record hides a user's record of the same name.
// Records with an empty name are all added, because GetByName() finds nothing for them.
void CWMarkLinkFromToReg::AppendPerUserRecords()
{
    for (const WatermarkRecord& record : ReadRecords({m_host, Place::PerUser}))
        if (!GetByName(record.Fields().Get(watermark::szName)))
            m_records.push_back(record);
}

void CWMarkLinkFromToReg::ReplaceMissingFaces()
{
    const Faces installed = InstalledTrueTypeFaces();
    for (WatermarkRecord& record : m_records)
    {
        const std::string face = record.Fields().Get(watermark::strFace);
        DebugLog("Fontname is [%s]\n", face.c_str());
        // The comparison is exact, so a face that differs only in case counts as missing. The face
        // put in its place is not looked up among the installed ones.
        if (!installed.contains(face))
            record.Fields().Set(watermark::strFace, FaceOfLanguage(m_host));
    }
}

} // namespace qv
