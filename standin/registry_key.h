// The values of one registry key.
#pragma once

#include "standin/common.h"

#include <optional>

namespace standin
{

// Holds a path and no handle: the key is made by the first write.
class RegistryKey
{
public:
    RegistryKey(HKEY root, std::string path) : m_root(root), m_path(std::move(path)) {}

    bool Has(const std::string& name) const { return Type(name).has_value(); }
    std::optional<u32> Type(const std::string& name) const;
    std::optional<Bytes> Read(const std::string& name) const;
    // Nothing unless the value has four bytes.
    std::optional<u32> ReadNumber(const std::string& name) const;
    // Sorted.
    std::vector<std::string> Names() const;

    bool Write(const std::string& name, ConstView data, u32 type = REG_BINARY) const;
    bool WriteNumber(const std::string& name, u32 number) const;
    // True also when there was no such value.
    bool Delete(const std::string& name) const;
    void DeleteKey() const;

private:
    HKEY m_root;
    std::string m_path;
};

} // namespace standin
