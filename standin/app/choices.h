// The settings that the preferences window offers as drop-down lists.
#pragma once

#include "standin/host.h"

#include <functional>

namespace standin
{

struct Choice
{
    std::wstring label;
    u32 value;
};

struct ListedSetting
{
    int control;
    std::vector<Choice> choices;
    std::function<u32(View devMode)> get;
    std::function<void(View devMode, const Choice& choice)> set;
};

std::vector<ListedSetting> ListedSettings(Host& host);

} // namespace standin
