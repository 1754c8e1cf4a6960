// The least that the spooler accepts as a printer driver. It prints nothing, and knows its device mode's
// size.
#include "host/public_fields.h"
#include "support/win32.h"

// Windows' DOCUMENTPROPERTYHEADER, which MinGW's headers lack.
struct PropertyRequest
{
    WORD cbSize;
    WORD reserved;
    HANDLE hPrinter;
    wchar_t* pszPrinterName;
    DEVMODEW* pdmIn;
    DEVMODEW* pdmOut;
    DWORD cbOut;
    DWORD fMode;
};

extern "C" __declspec(dllexport) LONG WINAPI DrvDocumentPropertySheets(void* sheet, LPARAM parameter)
{
    constexpr LONG kSize = qv::dm::kPublicSize + qv::dm::kPrivateSize;

    auto* request = std::bit_cast<PropertyRequest*>(parameter);
    const bool asksForSize = !sheet && request && (request->fMode == 0 || !request->pdmOut);
    if (!asksForSize)
        return -1;
    request->cbOut = kSize;
    return kSize;
}
