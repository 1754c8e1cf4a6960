// The page object carries profiles to and from profile files.
#include "controlset/control_set.h"

namespace qv
{

bool ApiControlSetProfil::ImportProfiles(const PlatformText& /*path*/)
{
    return ReportFailure(PageWindow(), 0, Status(ERROR_CALL_NOT_IMPLEMENTED));
}

void ApiControlSetProfil::ExportProfiles(const std::vector<std::string>& /*names*/,
                                         const PlatformText& /*path*/)
{
    ReportFailure(PageWindow(), 0, Status(ERROR_CALL_NOT_IMPLEMENTED));
}

} // namespace qv
