// Taking the keyboard mnemonic out of one of the host's labels, so that it can stand as plain text.
//
// Some languages put the mnemonic behind the label, as in "Browse(&B)"; the others mark a letter with an
// ampersand. The three rules differ in which languages those are, and in what they make of further
// ampersands.
#pragma once

#include "support/language.h"

#include <string>

namespace qv
{

// For the applied profile's name. Thai counts as bracketed; elsewhere the first ampersand goes.
std::string StripMnemonic(std::string text, Language language);

// For the summary's rows. A narrow text loses its first ampersand, a wide one all that are not doubled.
std::string StripRowMnemonic(std::string text, Language language);
std::wstring StripRowMnemonic(std::wstring text, Language language);

// For column heads and tooltips. The first "&&" becomes "&"; without one, the first ampersand goes unless
// a blank follows it.
std::wstring StripCaptionMnemonic(std::wstring text, Language language);

} // namespace qv
