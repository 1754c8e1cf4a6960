// Two processes that change one printer's profiles at the same time, each on a page of its own, keep each
// other's changes.
#include "harness/handmade_file.h"
#include "harness/second_process.h"
#include "harness/stored_profiles.h"
#include "page/page_fixture.h"

#include <fstream>

namespace qv::test
{
namespace
{

namespace fs = std::filesystem;
using namespace handmade;

// Which of the two processes this is: 1 or 2.
constexpr char kSide[] = "QV_SIDE";
constexpr int kRounds = 16;
// A round deletes the profiles of the round this many before it, so that the list stays short of its limit.
constexpr int kRoundsKept = 3;

class Sharing : public PageFixture
{
protected:
    Sharing()
    {
        if (!host.IsAdopted())
            fs::create_directories(folder);
    }

    ~Sharing() override
    {
        if (!host.IsAdopted())
            fs::remove_all(folder);
    }

    fs::path Report(int side) const { return folder / Format("%d.txt", side); }

    // Shared by the parent and its children, which know the printer by the same name.
    const fs::path folder = fs::temp_directory_path() / host.NarrowName();
};

// On one open page, each round saves a profile, imports one and deletes those of an earlier round. Each
// change that succeeded is a line of the report: "saved NAME COPIES", "imported NAME MARK" or "deleted NAME".
TEST_F(Sharing, DISABLED_ChangeProfiles)
{
    const int side = ParentsNumber(kSide);
    std::ofstream report(Report(side));
    const fs::path file = folder / Format("%d.qvp", side);
    const auto nameOf = [side](const char* what, int round) { return Format("%d-%s-%d", side, what, round); };

    OnPage([&](Dialog page) {
        const auto rowOf = [&](const std::string& name) {
            const Names rows = page.Column(kRows);
            const auto found = std::ranges::find(rows, name);
            return found == rows.end() ? -1 : static_cast<int>(found - rows.begin());
        };
        // A change succeeded when it asked nothing but `questions`, and the rows then show `name` or not.
        const auto succeeded = [&](std::size_t shownBefore, std::size_t questions, const std::string& name,
                                   bool shown) {
            return messageBoxes.size() == shownBefore + questions && (rowOf(name) >= 0) == shown;
        };

        for (int round = 1; round <= kRounds; ++round)
        {
            const std::string saved = nameOf("saved", round);
            const int copies = 100 * side + round;
            host.DevMode().Set(kCopies, static_cast<i16>(copies));
            std::size_t shown = messageBoxes.size();
            ExpectHeader(saved);
            page.Click(kAdd);
            if (succeeded(shown, 0, saved, true))
                report << "saved " << saved << ' ' << copies << '\n';

            const std::string imported = nameOf("imported", round);
            const int mark = 10 * side + round;
            const Bytes contents =
                Join({Header(1, "Sample Color", 0x0100),
                      FileRecord({.name = imported, .values = Value("HvMark", {u8(mark)})})});
            std::ofstream(file, std::ios::binary) << std::string(contents.begin(), contents.end());
            shown = messageBoxes.size();
            ExpectFileDialog(file);
            page.Click(kImport);
            if (succeeded(shown, 0, imported, true))
                report << "imported " << imported << ' ' << mark << '\n';

            if (round <= kRoundsKept)
                continue;
            Names doomed;
            Ids rows;
            for (const char* what : {"saved", "imported"})
                if (const int row = rowOf(nameOf(what, round - kRoundsKept)); row >= 0)
                {
                    doomed.push_back(nameOf(what, round - kRoundsKept));
                    rows.push_back(row);
                }
            if (rows.empty())
                continue;
            page.SelectRows(kRows, rows);
            shown = messageBoxes.size();
            ExpectMessageBox(IDYES);
            page.Click(kDelete);
            for (const std::string& name : doomed)
                if (succeeded(shown, 1, name, false))
                    report << "deleted " << name << '\n';
        }
        page.Click(IDCANCEL);
    });
}

TEST_F(Sharing, TwoPagesKeepEachOthersSavesImportsAndDeletes)
{
    {
        Child first("DISABLED_ChangeProfiles", host, {{kSide, "1"}});
        Child second("DISABLED_ChangeProfiles", host, {{kSide, "2"}});
        for (Child* child : {&first, &second})
        {
            const ChildRun run = child->Finish(50000);
            EXPECT_EQ(run.exitCode, 0U) << run.output;
        }
    }
    EXPECT_THAT(FaultsOfListedProfiles(host), IsEmpty());

    // By name: the copies of a saved profile, the mark of an imported one.
    std::map<std::string, int> listed;
    for (const ProfileHeader& header : ListedHeaders(host))
    {
        const u32 number = header.nProfRegNum;
        const auto value = [&](const char* name) {
            return host.Values().Read(Format("QVP_%04u_%s", number, name)).value_or(Bytes());
        };
        const std::string name(TextOf(header.strProfileName));
        const Bytes mark = value("HvMark");
        listed[name] = name.find("imported") != std::string::npos
                           ? (mark.empty() ? -1 : mark[0])
                           : ConstView(value("Default DevMode")).Get(kCopies);
    }

    for (const int side : {1, 2})
    {
        SCOPED_TRACE(Format("process %d", side));
        std::map<std::string, int> kept;
        Names deleted;
        int added = 0;
        std::ifstream report(Report(side));
        for (std::string change, name; report >> change >> name;)
        {
            if (change == "deleted")
            {
                kept.erase(name);
                deleted.push_back(name);
            }
            else if (++added; !(report >> kept[name]))
                ADD_FAILURE() << "A line of the report ends after " << name;
        }
        EXPECT_EQ(added, 2 * kRounds) << "Not every save and import succeeded";
        EXPECT_EQ(deleted.size(), 2U * (kRounds - kRoundsKept)) << "Not every delete succeeded";
        for (const auto& [name, number] : kept)
        {
            const auto found = listed.find(name);
            if (found == listed.end())
                ADD_FAILURE() << name << " is not listed";
            else
                EXPECT_EQ(found->second, number) << name << " holds another's values";
        }
        for (const std::string& name : deleted)
            EXPECT_FALSE(listed.contains(name)) << name << " is back";
    }
}

} // namespace
} // namespace qv::test
