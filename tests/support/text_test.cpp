// Cutting texts between characters, and taking mnemonics out of labels.
#include "support/mnemonic.h"
#include "support/text.h"

#include <gmock/gmock.h>

namespace qv
{
namespace
{

using testing::ElementsAre;

// Checks that texts are cut and copied in whole characters of their code page, and what four ways
// of stripping a mnemonic make of the same labels. Room counts bytes: in 932 a room of 4 keeps 3
// bytes, as the second pair does not fit, while 1252 has one byte per character and fills a room
// of 2. Copies also need a place for the terminator. The mnemonic table holds one expected text
// per function and runs each label through each of its languages.
TEST(Text, IsCutBetweenCharacters)
{
    // In code page 932: "a", then two characters whose trail bytes could also be lead bytes.
    const std::string_view text = "a\x88\x9F\x88\x9F";
    const struct
    {
        UINT codePage;
        std::size_t room, kept;
    } cases[] = {{932, 0, 0}, {932, 1, 1}, {932, 2, 1}, {932, 3, 3},
                 {932, 4, 3}, {932, 5, 5}, {932, 9, 5}, {1252, 2, 2}};
    for (const auto& [codePage, room, kept] : cases)
        EXPECT_EQ(CutText(text, room, codePage), text.substr(0, kept)) << room << " bytes in " << codePage;
}

TEST(Text, CopiesStayInTheirBufferWithATerminator)
{
    char narrow[] = "####";
    CopyText(BufferOf(narrow, -1), "a", 932);
    EXPECT_STREQ(narrow, "####");
    // Three places leave two for text. The pair behind "a" would need a third, so it is dropped
    // whole, and the '#' that remain show that the rest of the buffer is not touched.
    CopyText(BufferOf(narrow, 3), "a\x88\x9F", 932);
    EXPECT_THAT(narrow, ElementsAre('a', 0, '#', '#', 0));
    SetText(narrow, "abc\x88\x9F", 932);
    EXPECT_THAT(narrow, ElementsAre('a', 'b', 'c', 0, 0));

    wchar_t wide[] = L"####";
    CopyText(BufferOf(wide, 0), L"a");
    EXPECT_STREQ(wide, L"####");
    CopyText(BufferOf(wide, 3), L"abc");
    EXPECT_THAT(wide, ElementsAre(L'a', L'b', 0, L'#', 0));
}

TEST(Text, WideFormatTakesWideTexts)
{
    // In standard C, %s in a wide format takes a narrow text; the Windows runtime takes a wide
    // one, and callers count on that.
    EXPECT_EQ(Format(L"[%s] %d", L"wide", 7), L"[wide] 7");
}

TEST(Mnemonic, EachRuleTreatsLanguagesAndAmpersandsInItsOwnWay)
{
    // The low ten bits of a language id are the primary language, so 0x0411 goes with 17 and
    // 0x0407 with 7. Language 30 loses the whole "(&G)" only in the name, the group with 17 in all
    // four texts, and there only the first of two. Of the texts for "&Cut &off", only the wide row
    // also loses the second ampersand.
    const struct
    {
        std::vector<u16> languages;
        std::string label, name, narrowRow, wideRow, caption;
    } cases[] = {
        {{9}, "Plain", "Plain", "Plain", "Plain", "Plain"},
        {{9, 30}, "", "", "", "", ""},
        {{9}, "End&", "End", "End", "End", "End"},
        {{9, 0x0407}, "&Cut &off", "Cut &off", "Cut &off", "Cut off", "Cut &off"},
        {{9}, "&A && B", "A && B", "A && B", "A && B", "&A & B"},
        {{9}, "A & B", "A  B", "A  B", "A  B", "A & B"},
        {{9}, "Go(&G):", "Go(G):", "Go(G):", "Go(G):", "Go(G):"},
        {{30}, "Go(&G):", "Go:", "Go(G):", "Go(G):", "Go(G):"},
        {{1, 13, 17, 18, 41, 192, 193, 0x0411}, "Go(&G):(&H)", "Go:(&H)", "Go:(&H)", "Go:(&H)", "Go:(&H)"},
        {{17}, "&Go", "&Go", "&Go", "&Go", "&Go"},
        {{17}, "Go(&", "Go", "Go", "Go", "Go"},
    };
    // Widens char by char, which is right for ASCII, and the labels above have nothing else.
    const auto wide = [](const std::string& text) { return std::wstring(text.begin(), text.end()); };
    for (const auto& [languages, label, name, narrowRow, wideRow, caption] : cases)
    {
        for (const u16 langId : languages)
        {
            SCOPED_TRACE(label + " in language " + std::to_string(langId));
            const Language language = LanguageOf(langId);
            EXPECT_EQ(StripMnemonic(label, language), name);
            EXPECT_EQ(StripRowMnemonic(label, language), narrowRow);
            EXPECT_EQ(StripRowMnemonic(wide(label), language), wide(wideRow));
            EXPECT_EQ(StripCaptionMnemonic(wide(label), language), wide(caption));
        }
    }
}

} // namespace
} // namespace qv
