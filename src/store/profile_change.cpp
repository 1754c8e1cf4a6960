// One change of a printer's stored profiles.
#include "store/profile_change.h"

#include "support/guarded.h"

namespace qv
{

ProfileChange::ProfileChange(const Host& host, CProfilLinkFromToReg& list, const HVPROFQVP& store)
    : m_list(list), m_store(store), m_lock(host, list.StorePlace()), m_status(m_lock.Held())
{
    if (!m_status)
        return;
    if (list.IsReadOnly())
    {
        m_status = Status(ERROR_ACCESS_DENIED);
        return;
    }
    list.Load();
    if (!list.IsLoaded())
        m_status = Status(ERROR_READ_FAULT);
    list.AddFactoryDefault();
}

ProfileChange::~ProfileChange()
{
    if (!m_bSettled)
        Guarded([&] { TakeBack(); });
}

Status ProfileChange::StoreValues(std::span<const ProfileValue> values, u32& number)
{
    if (!m_status)
        return m_status;
    number = m_list.GetAvailableRegNum([&](u32 candidate) { return m_store.HasDirectory(candidate); });
    const Status status = m_store.StoreNewProfileValues(number, values);
    if (status)
        m_stored.push_back(number);
    return status;
}

Status ProfileChange::Commit()
{
    if (!m_status)
        return m_status;
    const Status status = Status::OfWrite(m_list.Save());
    m_bSettled = true;
    if (!status)
        TakeBack();
    return status;
}

void ProfileChange::TakeBack()
{
    for (const u32 number : m_stored)
        m_store.DeleteProfileValues(number);
    m_stored.clear();
    m_list.Load();
    m_list.AddFactoryDefault();
}

} // namespace qv
