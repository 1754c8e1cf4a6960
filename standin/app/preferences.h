// The preferences window: a host whose sheet can be seen.
#pragma once

#include "standin/app/choices.h"
#include "standin/module.h"
#include "support/window.h"

namespace standin
{

class Preferences : DialogWindow
{
public:
    // Starts from the settings that the user last accepted for the printer.
    Preferences(const Module& module, const std::wstring& printerName);

    Host& TheHost() { return m_host; }
    void Run(bool openPage);

private:
    class SheetHost : public Host
    {
    public:
        SheetHost(const std::wstring& printerName, Preferences& window) : Host(printerName), m_window(window)
        {
        }
        void UpdateSheet() override { m_window.Show(); }
        void NotifyPageChanged(u32, u32) override { m_window.Show(); }
        u32 LoadString(u32 id, wchar_t* buffer, u32 capacity, void*, u8, u8) override;
        // The module's RestoreDevModeFromProfile returns 0 whatever came of it: that it applied the profile
        // shows in its SetDevMode.
        void SetDevMode(DEVMODEW* devMode) override
        {
            Host::SetDevMode(devMode);
            ++devModeSets;
        }

        int devModeSets = 0;

    private:
        Preferences& m_window;
    };

    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnInit();
    void OnButton(int control);
    void OnChoice(int control);
    void OnCopiesTyped();
    void OnSettingChanged();

    void Show();
    void ShowAppliedProfile();
    void ShowSavedProfiles();

    void ApplyChosenProfile();
    void EditChosenProfile();
    std::string ChosenProfile() const;
    // Whether the stored list has a profile of that name at this moment.
    bool IsStored(const std::string& name);
    void TellProfileGone(const std::string& name) const;
    void Tell(const std::wstring& text) const;
    u32 CodePage() const;
    LRESULT Send(int control, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

    const Module& m_module;
    SheetHost m_host;
    std::unique_ptr<CApiCtrlSetCollection> m_controlSets;
    std::vector<ListedSetting> m_settings;
    std::vector<std::string> m_profileNames;
    bool m_openPage = false;
    bool m_userIsTyping = false; // false while the window fills its own controls
};

} // namespace standin
