// The narrow platform's value files. Its registry has no room for profiles, so each value of a profile other
// than the factory default is a file beside the driver, named after the printer.
#pragma once

#include "store/printer_values.h"

namespace qv
{

class ValueFiles
{
public:
    explicit ValueFiles(const PrinterValues& printer);

    // As the operations of PrinterValues.
    u32 Size(const std::string& name) const;
    std::optional<StoredValue> Read(const std::string& name) const;
    Status Write(const std::string& name, ByteSpan data) const;
    void Delete(const std::string& name) const;

    // Makes the files follow a printer's new name. One that cannot be moved stays as it is.
    void Rename(const std::string& oldPrinter, const std::string& newPrinter) const;

private:
    std::string PathOf(const std::string& name) const;

    std::string m_directory;
    std::string m_printer;
};

} // namespace qv
