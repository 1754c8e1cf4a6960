// A regular entry of the catalogue of differences: one field, one name, and a word or a number for its value.
#pragma once

#include "host/summary_text_ids.h"
#include "summary/comparison.h"

namespace qv::summary
{

inline constexpr Word kOnOff[] = {{0, text::Off}, {kAnyOther, text::On}};

struct Entry
{
    using Condition = bool (*)(const Comparison&);

    enum class When
    {
        Differs,
        DiffersAndSet, // what is switched off against the default has no row
        DiffersAndNamed,
        Named, // whatever the default holds
    };

    template <class Member, class Value>
    constexpr Entry With(Member Entry::*member, Value value) const
    {
        Entry changed = *this;
        changed.*member = value;
        return changed;
    }

    // The field lies in the device mode's public part, and not in the main block.
    constexpr Entry Public() const { return With(&Entry::isPublic, true); }
    // A second switch for the same thing: either may differ, and either turns it on.
    constexpr Entry Or(Scalar other) const { return With(&Entry::secondField, std::optional(other)); }
    constexpr Entry Worded(std::span<const Word> other) const { return With(&Entry::words, other); }
    // Otherwise the entry is passed over.
    constexpr Entry If(Condition holds) const { return With(&Entry::applies, holds); }
    // Otherwise the entry has no row, but still counts as a change.
    constexpr Entry VisibleIf(Condition holds) const { return With(&Entry::isVisible, holds); }

    void operator()(Comparison& c) const;

    When when;
    Scalar field;
    TextId name;
    Style style;
    std::span<const Word> words = {};
    const wchar_t* numberFormat = nullptr; // in place of the words
    std::optional<Scalar> secondField = {};
    bool isPublic = false;
    Condition applies = nullptr;
    Condition isVisible = nullptr;
};

// A setting that differs, as on or off.
constexpr Entry Switch(Scalar field, TextId name, Style style)
{
    return {Entry::When::Differs, field, name, style, kOnOff};
}

// A setting that is on, and is not by default.
constexpr Entry WhenSet(Scalar field, TextId name, Style style)
{
    return {Entry::When::DiffersAndSet, field, name, style, kOnOff};
}

// A setting that differs, as a number.
constexpr Entry Number(Scalar field, TextId name, Style style, const wchar_t* format)
{
    return {Entry::When::Differs, field, name, style, {}, format};
}

// A setting that differs, in words. A value without a word leaves the row's value empty.
constexpr Entry Choice(Scalar field, TextId name, Style style, std::span<const Word> words)
{
    return {Entry::When::Differs, field, name, style, words};
}

// The same, but a value without a word has no row.
constexpr Entry KnownChoice(Scalar field, TextId name, Style style, std::span<const Word> words)
{
    return {Entry::When::DiffersAndNamed, field, name, style, words};
}

// A setting that is shown whenever its value has a word, even when that is the default.
constexpr Entry Always(Scalar field, TextId name, Style style, std::span<const Word> words)
{
    return {Entry::When::Named, field, name, style, words};
}

} // namespace qv::summary
