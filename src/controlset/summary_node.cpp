// The page object's line in the host's summary: the name of the applied profile.
#include "controlset/control_set.h"

#include "host/model_info.h"
#include "host/settings.h"
#include "host/text_ids.h"
#include "support/guarded.h"
#include "support/mnemonic.h"

namespace qv
{

// Keeps nothing from one request to the next: profiles come and go through other page objects.
TreeListNode* ApiControlSetProfil::GetSummaryNode()
{
    return Guarded<TreeListNode*>(nullptr, [&]() -> TreeListNode* {
        if (!m_host.HasRecords() || !m_host.Capabilities())
            return nullptr;
        m_summaryTree.RemoveAll();
        const Language language = LanguageOf(m_host.GetUILanguage());
        const UINT codePage = CodePageOf(language);

        std::string applied;
        if (!m_host.IsNarrow())
        {
            applied = m_host.Settings().Get(settings::strAppliedProfile);
            if (applied.empty() || !ProfileExists(applied, codePage))
            {
                applied = NoProfileName(language, codePage);
                SetAppliedProfile(applied, codePage);
            }
        }
        return m_summaryTree.Insert(nullptr, m_host.Text(text::ControlSetName).c_str(),
                                    ToWide(applied, codePage).c_str(), 0, 0);
    });
}

bool ApiControlSetProfil::ProfileExists(const std::string& name, UINT codePage) const
{
    CProfilLinkFromToReg list(m_host, codePage);
    list.Load();
    // A list that cannot be read is no reason to forget the name.
    if (!list.IsLoaded())
        return true;

    for (const ProfileHeader& header : list.Profiles())
    {
        const bool isFactoryDefault = header.nProfRegNum == kFactoryDefaultNumber;
        if (name == header.strProfileName || (isFactoryDefault && name == value::kFactoryDefault))
            return !isFactoryDefault || !m_host.Model().Get(model::bHideFactoryDefault);
    }
    return m_host.IsClientConnection() && m_host.Driver().AcceptsUnlistedProfile();
}

std::string ApiControlSetProfil::NoProfileName(Language language, UINT codePage) const
{
    return StripMnemonic(ToNarrow(m_host.Text(text::None), codePage), language);
}

} // namespace qv
