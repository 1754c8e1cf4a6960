// The current settings that survive when a profile, or the driver's defaults, take their place: what the
// administrator has locked, and what belongs to the user and not to the job.
#pragma once

#include "bridge/host.h"

namespace qv
{

// Spans one apply. Its operations are called in the order in which they stand here; an apply that is given up
// simply calls no more of them.
class KeptSettings
{
public:
    // Notes the current settings, before the profile's device mode replaces them.
    explicit KeptSettings(const Host& host);

    // Brings the applied settings to the present layout.
    void AfterDevMode() const;
    // Puts the security package back where the model protects it. True then: the profile's printer values,
    // which hold the package's lists, must not be written.
    bool KeepSecurityPackage() const;
    // Puts all the rest back, and enforces the model's restrictions. The host may move its device mode.
    void WriteBack() const;

private:
    void WriteBackColor(View main) const;
    void WriteBackDuplex(View main) const;
    void WriteBackPagesPerSheet(View main) const;
    void WriteBackPoster() const;

    Host m_host;
    // Copies of the blocks, empty for one that did not exist.
    Bytes m_main;
    Bytes m_watermark;
    Bytes m_poster;
    Bytes m_securityPackage;
};

// Resets the current device mode to the driver's defaults, but for the user's own settings.
void ResetKeepingSettings(const Host& host);

} // namespace qv
