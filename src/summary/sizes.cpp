// The summary's rows about sizes: the paper, the print size with its zoom, and a poster's extent.
#include "summary/sizes.h"

#include "host/capabilities.h"
#include "host/model_info.h"
#include "host/settings.h"
#include "host/summary_text_ids.h"
#include "support/debug_log.h"

#include <climits>

namespace qv::summary
{
namespace
{

// PageSizes looks up the paper and the print size once, in its constructor, and its methods word
// them and derive the zoom from their extents. A size comes either from the model's options or
// from the custom fields of the main block. PosterSizeText stands apart: it takes the number of
// sheets from the poster block, but measures the host's current settings and not the listed ones.
constexpr int kMaxPosterSide = 5; // sheets

// In tenths of a millimeter, unless it is said otherwise.
struct Extent
{
    u32 width;
    u32 height;
};

// A stored size can be anything, so the result is capped.
int WholePart(double value)
{
    // Converting a double beyond the range of int is undefined, hence the cap before the cast.
    // There is no lower bound, as the callers pass nothing negative.
    return static_cast<int>(std::min<double>(value, INT_MAX));
}

Extent ExtentOf(ConstView option)
{
    return {option.Get(option::wWidth), option.Get(option::wHeight)};
}

// Thousandths of an inch are converted, and adding 0.5 rounds to the nearest tenth: 8500 gives 85
// * 25.4 + 0.5 = 2159.5, cut to 2159, or 215.9 mm. Lengths in another unit are taken as they are.
Extent ExtentOf(ConstView main, const settings::CustomSize& size)
{
    const auto inTenths = [&](Field<u32> length) -> u32 {
        if (main.Get(size.nUnit) != settings::kThousandthsOfAnInch)
            return main.Get(length);
        return WholePart(main.Get(length) / 100.0 * 25.4 + 0.5);
    };
    return {inTenths(size.nWidth), inTenths(size.nHeight)};
}

Extent AsCurrentlyOriented(const Host& host, Extent extent)
{
    const bool portrait = host.DevMode().Get(dm::dmOrientation) == DMORIENT_PORTRAIT;
    return portrait ? extent : Extent{extent.height, extent.width};
}

u32 Percent(u32 part, u32 whole)
{
    // The factor 100.0 makes this a calculation in doubles, so large sizes do not overflow u32.
    // The result is cut, not rounded: 1480 of 2100 is 70.47 and gives 70.
    return whole != 0 ? WholePart(100.0 * part / whole) : 0;
}

// A custom paper's length in inches or millimeters. With a unit that is not known it stays as it is.
double InShownUnit(u32 length, u32 storedUnit, u32 shownUnit)
{
    using settings::kTenthsOfAMillimeter;
    using settings::kThousandthsOfAnInch;

    if (shownUnit == kThousandthsOfAnInch && storedUnit == kThousandthsOfAnInch)
        return length / 1000.0;
    // An inch has 254 tenths of a millimeter, so 2100 is shown as 8.27.
    if (shownUnit == kThousandthsOfAnInch && storedUnit == kTenthsOfAMillimeter)
        return length / 254.0;
    if (shownUnit == kTenthsOfAMillimeter && storedUnit == kThousandthsOfAnInch)
        return length / 100.0 * 2.54;
    if (shownUnit == kTenthsOfAMillimeter && storedUnit == kTenthsOfAMillimeter)
        return length / 10.0;
    return length;
}

// One side of the current paper as it is oriented, times `factor`, in the model's unit.
float MeasureCurrentPaper(const Host& host, u32 Extent::*side, int factor)
{
    const ConstView current = host.Settings();
    const u16 unit = host.Model().Get(model::wUnit);
    const u16 index = current.Get(settings::wPaperSizeIdx);
    // An index within the list means a listed size, which is in tenths of a millimeter: a width of
    // 2100 with a factor of 2 gives 420 mm, or 16.54 in when the model's unit is 0. An index
    // beyond it means the custom paper, which has a unit of its own.
    if (index < host.Driver().GetOptionCount(Feature::PrintSize))
    {
        const Extent listed = AsCurrentlyOriented(host, ExtentOf(host.Option(Feature::PrintSize, index)));
        return static_cast<float>(listed.*side / (unit != 0 ? 10.0 : 254.0) * factor);
    }
    const settings::CustomSize& paper = settings::customPaper;
    const Extent stored = AsCurrentlyOriented(host, {current.Get(paper.nWidth), current.Get(paper.nHeight)});
    return static_cast<float>(InShownUnit(stored.*side, current.Get(paper.nUnit), unit) * factor);
}

float GetPrintSizeWidth(const Host& host, int factor)
{
    return MeasureCurrentPaper(host, &Extent::width, factor);
}

float GetPrintSizeHeight(const Host& host, int factor)
{
    return MeasureCurrentPaper(host, &Extent::height, factor);
}

} // namespace

PageSizes::PageSizes(const Host& host, Settings listed) : m_host(host), m_main(listed.main)
{
    const std::vector<ConstView> options = host.Options(Feature::PrintSize);
    const u16 index = m_main.Get(settings::wScaleSizeIdx);
    DebugLog("pdMain->Scale.wScaleSizeIdx = %d, nCount = %d\n", index, static_cast<int>(options.size()));

    // An index past the end of the list stands for a custom print size. The test also guards the
    // access to options below.
    m_customPrintSize = index >= options.size();
    if (!m_customPrintSize)
        m_printSize = options[index];
    // Of several with the same id, the last one counts.
    for (const ConstView option : options)
        if (option && option.Get(option::wPaperId) == listed.devMode.Get(dm::dmPaperSize))
            m_paper = option;
}

void PageSizes::AddPaperSizeRow(Listing& listing) const
{
    // This is AddRow and not AddChange: the paper size is listed in any case and says nothing
    // about a difference. If no option matched the id, m_paper is empty and the custom paper's
    // name is used.
    listing.AddRow(listing.Text(text::PaperSize),
                   m_paper ? listing.NameOf(m_paper)
                           : listing.Mode().ToWide(m_main.Get(settings::customPaper.strName)));
}

void PageSizes::AddPrintSizeRow(Listing& listing) const
{
    if (m_main.Get(settings::bPrintSizeMissing))
        return;
    std::wstring value = m_customPrintSize
                             ? listing.Mode().ToWide(m_main.Get(settings::customPrintSize.strName))
                             : listing.NameOf(m_printSize);
    const std::optional<u32> zoom = ZoomPercent();
    // The zoom is appended only if it could be computed, the model shows zooms, the page is not
    // fitted to the paper and the language does not run from right to left.
    if (zoom && m_host.Capabilities().Get(caps::bShowsZoom) && !m_main.Get(settings::bFitToPaper) &&
        !listing.IsRightToLeft())
        value += Format(L" [%d%%]", *zoom);
    listing.AddChange(listing.Text(text::PrintSize), value);
}

// Nothing when either size has no extent.
std::optional<u32> PageSizes::ZoomPercent() const
{
    const Extent paper = m_paper ? ExtentOf(m_paper) : ExtentOf(m_main, settings::customPaper);
    const Extent print =
        m_customPrintSize ? ExtentOf(m_main, settings::customPrintSize) : ExtentOf(m_printSize);
    if (m_paper && !m_customPrintSize && IsDebugLogOn())
    {
        const Extent from = AsCurrentlyOriented(m_host, paper);
        const Extent to = AsCurrentlyOriented(m_host, print);
        DebugLog("(%d, %d), %d %d %d %d\n", Percent(to.width, from.width), Percent(to.height, from.height),
                 from.width, from.height, to.width, to.height);
    }
    // Without this test, an extent of 0 would be reported as a zoom of 0%.
    if (std::min({paper.width, paper.height, print.width, print.height}) == 0)
        return std::nullopt;
    // The smaller ratio is the one at which the page fits both ways. From 2159 x 2794 to 2100 x
    // 2970 the ratios are 97 and 106, so the zoom is 97.
    return std::min(Percent(print.width, paper.width), Percent(print.height, paper.height));
}

std::wstring PosterSizeText(const Host& host, const Wording& wording, ConstView posterBlock)
{
    const int side = posterBlock.Get(poster_block::wColumns);
    // Only square posters of 2 to 5 sheets a side have a text; for others the result is empty.
    if (side != posterBlock.Get(poster_block::wRows) || side < 2 || side > kMaxPosterSide)
        return {};

    // The factor is the number of sheets along a side. For 2 x 2 sheets of 210 x 297 mm this gives
    // 420 and 594, worded as 2 x 2 (420.00 x 594.00 mm.) or, on a model that shows zooms, as 4 -
    // 420 x 594 and the unit's text.
    const float width = GetPrintSizeWidth(host, side);
    const float height = GetPrintSizeHeight(host, side);
    const bool metric = host.Model().Get(model::wUnit) != 0;
    if (!host.Capabilities().Get(caps::bShowsZoom))
        return Format(L"%d x %d (%.2f x %.2f %s)", side, side, width, height, metric ? L"mm." : L"in.");
    const std::wstring unit =
        wording.Mode().ThroughCodePage(wording.Text(metric ? text::Millimeters : text::Inches));
    return Format(L"%d - %d x %d %s", side * side, WholePart(width), WholePart(height), unit.c_str());
}

} // namespace qv::summary
