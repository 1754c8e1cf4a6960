// The values of an imported profile: the filter, the watermarks' angle and the merging of custom papers.
#include "devmode/rebuild_values.h"

#include "host/value_names.h"
#include "store/profile_file_fields.h"
#include "support/debug_log.h"

#include <map>

namespace qv
{
namespace
{

using CustomPapers = std::vector<CustomPaperRecord>;

// Values in the order in which their names first came; a later one takes the earlier one's place.
class ValueSet
{
public:
    void Put(const std::string& name, ConstView data)
    {
        const auto [position, isNew] = m_positions.try_emplace(name, m_values.size());
        if (isNew)
            m_values.push_back({name, {}});
        m_values[position->second].data = data.ToBytes();
    }

    std::vector<ProfileValue> Release() { return std::move(m_values); }

private:
    std::vector<ProfileValue> m_values;
    std::map<std::string, std::size_t> m_positions;
};

// A watermark that still waits for the angle of its page's diagonal gets that of a Letter page.
void SettleWatermarkAngles(View data, u8 count)
{
    constexpr i32 kLetterDiagonal = 52;

    const std::size_t recordSize = count ? static_cast<u16>(data.Size() / count) : 0;
    for (std::size_t index = 0; index < count; ++index)
    {
        const View record = data.Sub({index * recordSize, recordSize});
        if (record.Holds(Scalar(watermark::nAngle).word) && record.Get(watermark::bWantsDiagonal) == 1)
        {
            record.Set(watermark::nAngle, kLetterDiagonal);
            record.Set(watermark::bWantsDiagonal, 0);
        }
    }
}

// Of several entries with one id the last counts. 0 without any.
u32 GetSection1Value(const std::vector<ProfileDwordEntry>& scalars, u32 id)
{
    const auto entry = std::ranges::find(scalars.rbegin(), scalars.rend(), id, &ProfileDwordEntry::id);
    return entry == scalars.rend() ? 0 : entry->value;
}

void SetSection1Value(std::vector<ProfileDwordEntry>& scalars, u32 id, u32 value)
{
    for (ProfileDwordEntry& entry : scalars)
        if (entry.id == id)
            entry.value = value;
}

std::string_view NameOf(const CustomPaperRecord& paper)
{
    return TextOf(paper.strName);
}

bool IsSamePaper(const CustomPaperRecord& a, const CustomPaperRecord& b)
{
    return NameOf(a) == NameOf(b) && a.nWidth == b.nWidth && a.nHeight == b.nHeight;
}

void RenameAside(const ImportTarget& target, CustomPaperRecord& paper)
{
    constexpr std::string_view kSuffix = "_0";
    constexpr std::size_t kRoom = sizeof(paper.strName) - 1 - kSuffix.size();
    SetText(paper.strName, std::string(target.cutText(NameOf(paper), kRoom)).append(kSuffix));
}

// By name, byte by byte, exchanging in place. Paper ids count positions, so papers of one name have to end up
// in the order that every other installation gives them too.
void SortCustomPapers(CustomPapers& papers)
{
    for (std::size_t i = 0; i < papers.size(); ++i)
        for (std::size_t j = i + 1; j < papers.size(); ++j)
            if (NameOf(papers[j]) < NameOf(papers[i]))
                std::swap(papers[i], papers[j]);
}

// By the dimensions too: renaming cannot rule out that two papers have one name.
u32 FindCustomPaper(const CustomPapers& papers, const CustomPaperRecord& paper)
{
    const auto found = std::ranges::find_if(
        papers, [&](const CustomPaperRecord& other) { return IsSamePaper(other, paper); });
    return static_cast<u32>(found - papers.begin());
}

struct MergedPapers
{
    CustomPapers papers;
    u32 position; // of the profile's paper
};

// The printer's list with the paper in it. The paper is renamed where its name stands for other dimensions.
// A paper that the printer has keeps the place where the walk met it, even when an earlier record, passed
// over under the paper's former name, is equal to it.
MergedPapers MergeCustomPaper(const ImportTarget& target, CustomPaperRecord& paper)
{
    CustomPapers papers = target.customPapers;
    for (std::size_t i = 0; i < papers.size(); ++i)
    {
        if (IsSamePaper(papers[i], paper))
            return {std::move(papers), static_cast<u32>(i)};
        if (NameOf(papers[i]) == NameOf(paper))
            RenameAside(target, paper);
    }
    papers.push_back(paper);
    SortCustomPapers(papers);
    const u32 position = FindCustomPaper(papers, paper);
    return {std::move(papers), position};
}

// For a profile that prints on one of its `own` custom papers: the list that it is to carry instead, so that
// an apply does not cost this printer its own papers.
std::optional<CustomPapers> VerifyProfileCPSData(const ImportTarget& target, const CustomPapers& own,
                                                 std::vector<ProfileDwordEntry>& scalars)
{
    DebugLog("ManageProfile::VerifyProfileCPSData\n");
    const u32 paperId = GetSection1Value(scalars, file_field::kPaperSize);
    if (paperId < kFirstCustomPaperId || paperId - kFirstCustomPaperId >= own.size() ||
        target.customPaperCount == 0)
        return std::nullopt;
    if (target.customPapers.empty())
    {
        DebugLog("ApiControlSetProfil::VerifyProfileCPSData() : Fatal Error\n");
        return std::nullopt;
    }

    CustomPaperRecord paper = own[paperId - kFirstCustomPaperId];
    MergedPapers merged = MergeCustomPaper(target, paper);
    SetSection1Value(scalars, file_field::kPaperSize, kFirstCustomPaperId + merged.position);
    return std::move(merged.papers);
}

} // namespace

std::vector<ProfileValue> RebuildValues(const ImportTarget& target, const std::vector<ProfileValue>& values,
                                        std::vector<ProfileDwordEntry>& scalars)
{
    ValueSet kept;
    u8 watermarkCount = 0;
    std::optional<CustomPapers> mergedPapers;
    for (const ProfileValue& incoming : values)
    {
        DebugLog("ManageProfile::IsProfileRegistry\n");
        DebugLog("ManageProfile::LoadProfileRegHeader\n");
        DebugLog("ManageProfile::LoadProfileRegBody\n");
        // An apply writes these to the printer, so a file must not get to choose just any name.
        if (!IsCarriedValue(incoming.name))
        {
            DebugLog("Skipped - not a value of a profile: %s\n", incoming.name.c_str());
            continue;
        }

        Bytes data = incoming.data;
        if (Contains(incoming.name, value::kWatermarkCount))
            watermarkCount = data.empty() ? 0 : data.front();
        if (Contains(incoming.name, value::kWatermarkData))
            SettleWatermarkAngles(data, watermarkCount);
        if (Contains(incoming.name, value::kCustomPaperData) && !mergedPapers)
            mergedPapers = VerifyProfileCPSData(target, RecordsOf<CustomPaperRecord>(data), scalars);
        kept.Put(incoming.name, data);
        DebugLog("tszValueName = %s\n", incoming.name.c_str());
    }
    DebugLog("ManageProfile::IsProfileRegistry\n");

    // Last of all, as the file's own count may come behind its data.
    if (mergedPapers)
    {
        kept.Put(value::kCustomPaperData, BytesOf(*mergedPapers));
        kept.Put(value::kCustomPaperCount, BytesOf(static_cast<u32>(mergedPapers->size())));
    }
    return kept.Release();
}

} // namespace qv
