// How a regular entry of the catalogue of differences becomes a row.
#include "summary/entry.h"

namespace qv::summary
{
namespace
{

// An entry compares its field, lets its kind decide whether a row is due, and then words the value
// for the listing.
bool IsDue(const Entry& entry, bool differs, u32 value)
{
    switch (entry.when)
    {
    case Entry::When::Differs:
        return differs;
    case Entry::When::DiffersAndSet:
        return differs && value != 0;
    case Entry::When::DiffersAndNamed:
        return differs && FindWord(entry.words, value);
    case Entry::When::Named:
        return FindWord(entry.words, value).has_value();
    }
    return false;
}

} // namespace

void Entry::operator()(Comparison& c) const
{
    const Scalar second = secondField.value_or(field);
    const bool differs = isPublic ? c.PublicDiffers(field) : c.Differs(field) || c.Differs(second);
    // Either of two switches suffices: 0 and 1 combine to 1, which reads as on.
    const u32 value = isPublic ? c.listed.devMode.Get(field) : c.Get(field) | c.Get(second);
    if (!IsDue(*this, differs, value) || (applies && !applies(c)))
        return;

    // This precedes the test for visibility, so that a hidden difference still counts.
    c.listing.NoteChange();
    if (!isVisible || isVisible(c))
        c.listing.AddRow(c.listing.Label(name, style),
                         numberFormat ? Format(numberFormat, value) : c.listing.WordFor(words, value));
}

} // namespace qv::summary
