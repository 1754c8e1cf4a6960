// The values of one registry key.
#include "standin/registry_key.h"

namespace standin
{
namespace
{

constexpr DWORD kAsStored = RRF_RT_ANY | RRF_NOEXPAND;

} // namespace

std::optional<u32> RegistryKey::Type(const std::string& name) const
{
    DWORD type = 0;
    if (RegGetValueA(m_root, m_path.c_str(), name.c_str(), kAsStored, &type, nullptr, nullptr))
        return std::nullopt;
    return type;
}

std::optional<Bytes> RegistryKey::Read(const std::string& name) const
{
    DWORD size = 0;
    if (RegGetValueA(m_root, m_path.c_str(), name.c_str(), kAsStored, nullptr, nullptr, &size))
        return std::nullopt;
    Bytes data(size);
    if (size != 0 &&
        RegGetValueA(m_root, m_path.c_str(), name.c_str(), kAsStored, nullptr, data.data(), &size))
        return std::nullopt;
    data.resize(size);
    return data;
}

std::optional<u32> RegistryKey::ReadNumber(const std::string& name) const
{
    const std::optional<Bytes> data = Read(name);
    if (!data || data->size() != sizeof(u32))
        return std::nullopt;
    return RecordsOf<u32>(*data).front();
}

std::vector<std::string> RegistryKey::Names() const
{
    HKEY opened = nullptr;
    if (RegOpenKeyA(m_root, m_path.c_str(), &opened))
        return {};
    const UniqueKey key(opened);

    std::vector<std::string> names;
    for (DWORD index = 0;; ++index)
    {
        char name[1024];
        DWORD length = sizeof(name);
        if (RegEnumValueA(key.get(), index, name, &length, nullptr, nullptr, nullptr, nullptr))
            break;
        names.emplace_back(name, length);
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool RegistryKey::Write(const std::string& name, ConstView data, u32 type) const
{
    return RegSetKeyValueA(m_root, m_path.c_str(), name.c_str(), type, data.Span().data(),
                           static_cast<DWORD>(data.Size())) == ERROR_SUCCESS;
}

bool RegistryKey::WriteNumber(const std::string& name, u32 number) const
{
    return Write(name, BytesOf(number), REG_DWORD);
}

bool RegistryKey::Delete(const std::string& name) const
{
    const LSTATUS status = RegDeleteKeyValueA(m_root, m_path.c_str(), name.c_str());
    return status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND;
}

void RegistryKey::DeleteKey() const
{
    RegDeleteKeyA(m_root, m_path.c_str());
}

} // namespace standin
