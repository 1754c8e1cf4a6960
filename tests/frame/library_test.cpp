// The built DLL as a file: what it exports, imports and holds, and its class factory.
#include "harness/host_test.h"

namespace qv::test
{
namespace
{

using Library = HostTest;

std::vector<std::string> ExportsOf(HMODULE binary)
{
    const auto* table = DirectoryOf<IMAGE_EXPORT_DIRECTORY>(binary, IMAGE_DIRECTORY_ENTRY_EXPORT);
    std::vector<std::string> names;
    for (const DWORD name : std::span(InBinary<DWORD>(binary, table->AddressOfNames), table->NumberOfNames))
        names.emplace_back(InBinary<char>(binary, name));
    names.resize(table->NumberOfFunctions, "(by number only)");
    return names;
}

TEST_F(Library, ExportsItsEntryPointsAndNothingElse)
{
    EXPECT_THAT(ExportsOf(TheModule().Handle()),
                testing::UnorderedElementsAre("DllMain", "GetClass", "InstallModule", "RunQVModuleCmd",
                                              "RunProfile", "RunSaveAsProfile", "RestoreProfilePrinterReg",
                                              "RestoreDevModeFromProfile", "EditProfileDialog"));
}

TEST_F(Library, ImportsOnlyWindowsOwnLibraries)
{
    std::set<std::string> libraries;
    for (Import import : ImportsOf(TheModule().Handle()))
        libraries.insert(CharLowerA(import.library.data()));

    EXPECT_THAT(libraries, testing::Contains("kernel32.dll"));
    EXPECT_THAT(libraries, testing::IsSubsetOf({"advapi32.dll", "comctl32.dll", "comdlg32.dll", "gdi32.dll",
                                                "kernel32.dll", "msimg32.dll", "msvcrt.dll", "shell32.dll",
                                                "shlwapi.dll", "user32.dll", "uxtheme.dll", "version.dll",
                                                "winspool.drv"}));
}

TEST_F(Library, HoldsNoResourceButItsVersionAndManifest)
{
    const auto* root =
        DirectoryOf<IMAGE_RESOURCE_DIRECTORY>(TheModule().Handle(), IMAGE_DIRECTORY_ENTRY_RESOURCE);
    EXPECT_EQ(root->NumberOfNamedEntries, 0);
    EXPECT_EQ(root->NumberOfIdEntries, 2);
    EXPECT_TRUE(FindResourceA(TheModule().Handle(), MAKEINTRESOURCEA(1), RT_VERSION));
    EXPECT_TRUE(FindResourceA(TheModule().Handle(), MAKEINTRESOURCEA(2), RT_MANIFEST));
}

TEST_F(Library, MakesItsClassesByNameInAnyCase)
{
    const auto featureSet = TheModule().Make<CApiProfil>("cprofil");
    ASSERT_TRUE(featureSet);
    EXPECT_TRUE(featureSet->IsType(4));
    EXPECT_TRUE(TheModule().Make<CApiCtrlSetCollection>("CCONTROLSETPROFIL"));
    EXPECT_TRUE(TheModule().Make<CApiProfilLinkFromToReg>("CProfilLinkFromToReg"));
    EXPECT_TRUE(TheModule().Make<CApiHVPROFQVP>("HvProfQvp"));

    for (const char* name : std::initializer_list<const char*>{"Unknown", "CProfi", "CProfile", "", nullptr})
        EXPECT_FALSE(TheModule().GetClass(name, 14));
}

TEST_F(Library, AnotherInterfaceVersionGetsAMessageAndNoObject)
{
    for (const auto& [version, text] : {std::pair{13U, "Driver Version:\t0.13\nModule Version:\t0.14"},
                                        std::pair{15U, "Driver Version:\t0.15\nModule Version:\t0.14"}})
    {
        messageBoxes.clear();
        ExpectMessageBox();
        EXPECT_FALSE(TheModule().GetClass("CProfil", version));
        EXPECT_THAT(messageBoxes, testing::ElementsAre(testing::FieldsAre(text, "Driver version mismatch!",
                                                                          0x10U, nullptr, true)));
    }
}

} // namespace
} // namespace qv::test
