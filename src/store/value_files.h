// The narrow platform's value files. Its registry has no room for profiles, so each value of a profile other
// than the factory default is a file beside the driver, named after the printer.
#pragma once

#include "store/printer_values.h"

namespace qv
{

// Turns the characters that no path may hold into underscores.
std::string SanitizeFileName(std::string path);

class ValueFiles
{
public:
    explicit ValueFiles(const PrinterValues& printer);

    // As PrinterValues::ReadValue.
    std::optional<StoredValue> Read(const std::string& name) const;
    Status Write(const std::string& name, ByteSpan data) const;
    bool Delete(const std::string& name) const;

    // Makes the files follow a printer's new name. One that cannot be moved stays as it is.
    void Rename(const std::string& oldPrinter, const std::string& newPrinter) const;

private:
    std::string PathOf(const std::string& name) const;

    std::string m_directory;
    std::string m_printer;
};

} // namespace qv
