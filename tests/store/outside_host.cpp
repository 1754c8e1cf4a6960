// A host that holds none of the module's code, only its exports and the headers of host/.
//
//     outside_host fill PRINTER    stores the factory default and 25 profiles with a value each, last first
//     outside_host list PRINTER    prints a line for each profile
#include "standin/host.h"
#include "standin/module.h"

#include <cstdio>

using namespace qv;

namespace
{

constexpr char kValueName[] = "HvSample";

bool Fill(CApiProfilLinkFromToReg& list, CApiHVPROFQVP& store)
{
    for (u32 number = 0; number <= 25; ++number)
    {
        ProfileHeader header{.nProfRegNum = number};
        SetText(header.strProfileName, Format("Profile %u", number));
        SetText(header.strProfileInfo, Format("Comment %u", number));
        list.Move(list.Add(&header, 0)->strProfileName, "");

        const std::string data = Format("Value %u", number);
        store.WriteProfileValue("", number, kValueName, data.data(), data.size(), REG_BINARY);
    }
    return list.Save();
}

bool Print(CApiProfilLinkFromToReg& list, CApiHVPROFQVP& store)
{
    for (const ProfileHeaderNode* node = list.GetHead()->pNext; node; node = node->pNext)
    {
        const auto read = [&](void* buffer) {
            return store.ReadProfileValue(node->strProfileName, CApiHVPROFQVP::kByName, kValueName, buffer,
                                          nullptr, nullptr);
        };
        std::string data(read(nullptr), '\0');
        read(data.data());
        std::printf("%u: %s, %s, %s\n", node->nProfRegNum, node->strProfileName, node->strProfileInfo,
                    data.c_str());
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
        return EXIT_FAILURE;
    standin::ModuleManager manager;
    const standin::Module module(manager);
    standin::Host host(ToWide(argv[2], CP_ACP));

    const auto store = module.Make<CApiHVPROFQVP>("HVPROFQVP");
    store->Init(nullptr, host.GetPrinterName(), INVALID_HANDLE_VALUE, host.Collection());
    const auto list = module.Make<CApiProfilLinkFromToReg>("CProfilLinkFromToReg");
    list->Init(host.GetSettings(), host.GetDevMode(), &host, host.Collection(), CP_ACP);
    list->Load();

    const auto command = std::string_view(argv[1]) == "fill" ? Fill : Print;
    return command(*list, *store) ? EXIT_SUCCESS : EXIT_FAILURE;
}
