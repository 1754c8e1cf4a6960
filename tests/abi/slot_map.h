// Where each operation of host/'s interfaces stands in its table, as the compiler at hand lays the table out.
//
// A recorder stands in for an object of the interface. Its table holds functions that each note their own
// index, and return 0. Each operation is called through the interface on it, as a host or the module calls
// it, and the index that answers is compared with the position of the operation in operations.h. A program
// built for the Windows C++ ABI and one built by GCC both run this, so they agree with each other when both
// agree with the list.
#pragma once

#include "abi/operations.h"
#include "host/module_classes.h"

#include <cstddef>
#include <type_traits>
#include <utility>

namespace qv::slots
{

// The first operation's slot; slot 0 is the destructor.
inline constexpr std::size_t kFirstSlot = 1;
// More than any interface has, the destructors that GCC adds included.
inline constexpr std::size_t kTableSize = 64;
inline constexpr std::size_t kNoAnswer = ~std::size_t{0};

// What an object looks like to the code that calls it: a pointer to its table first.
struct Recorder
{
    using Answer = void* (*)(Recorder*);

    const Answer* table;
    std::size_t answered = kNoAnswer;
};

// Every caller passes the object first; the further arguments of the operation are left where they are.
template <std::size_t Slot>
void* Answer(Recorder* self)
{
    self->answered = Slot;
    return nullptr;
}

template <std::size_t... Slots>
inline constexpr Recorder::Answer kTable[] = {&Answer<Slots>...};

template <std::size_t... Slots>
constexpr const Recorder::Answer* TableOf(std::index_sequence<Slots...>)
{
    return kTable<Slots...>;
}

template <class Interface>
Interface* AsInterface(Recorder& recorder)
{
    recorder.table = TableOf(std::make_index_sequence<kTableSize>());
    return reinterpret_cast<Interface*>(&recorder);
}

template <class Type>
inline constexpr bool kIsRecord = std::is_class_v<Type> || std::is_union_v<Type>;

// The slot through which a call of the operation on an Interface goes, with arguments that are all zero.
//
// The recorder sees the slot alone, not the registers. A record returned by value comes back through a
// hidden pointer, which the Windows ABI passes after `this` and GCC before it, so `this` would arrive in
// another register; a record passed by value is copied and destroyed by rules that the two do not share.
template <class Interface, class Result, class Class, class... Arguments>
std::size_t SlotOf(Result (Class::*operation)(Arguments...))
{
    static_assert(!kIsRecord<Result>, "an operation returns no class or union by value");
    static_assert((!kIsRecord<Arguments> && ...), "an operation takes no class or union by value");
    Recorder recorder;
    (AsInterface<Interface>(recorder)->*operation)(Arguments{}...);
    return recorder.answered;
}

#if QV_WINDOWS_CXX_ABI
// A class of the interface's own whose destructor anyone may call, for an interface whose destructor is
// protected. It adds no slot: its destructor takes the interface's.
template <class Interface>
struct Destructible : Interface
{
    ~Destructible() override = default;
};
#endif

// The slot of the Windows ABI's deleting destructor, which a Windows host's `delete` calls with flags 1. A
// call of a virtual destructor goes there too, with flags 0: the way in for an interface that no host may
// delete.
template <class Interface>
std::size_t DestructorSlot()
{
    Recorder recorder;
#if QV_WINDOWS_CXX_ABI
    if constexpr (std::is_destructible_v<Interface>)
        delete AsInterface<Interface>(recorder);
    else
        AsInterface<Destructible<Interface>>(recorder)->~Destructible();
#else
    AsInterface<Interface>(recorder)->WindowsDeletingDestructor(1);
#endif
    return recorder.answered;
}

// The slot of the destructor that a GCC host's `delete` calls. GCC puts its two destructor slots behind the
// last operation, so the slot is also the count of operations plus 2: an operation that the list lacks moves
// it. kNoAnswer for an interface that only its implementation destroys, and for a Windows compiler.
template <class Interface>
std::size_t GccDeleteSlot()
{
    Recorder recorder;
#if !QV_WINDOWS_CXX_ABI
    if constexpr (std::is_destructible_v<Interface>)
        delete AsInterface<Interface>(recorder);
#endif
    return recorder.answered;
}

struct Operation
{
    const char* interfaceName;
    const char* name;
    std::size_t (*slot)();
    std::size_t (*destructorSlot)();
    std::size_t (*gccDeleteSlot)();
};

#define QV_OPERATION_ENTRY(Interface, Name)                                                                  \
    {#Interface, #Name, [] { return SlotOf<Interface>(&Interface::Name); }, &DestructorSlot<Interface>,      \
     &GccDeleteSlot<Interface>},
inline constexpr Operation kOperations[] = {QV_EACH_OPERATION(QV_OPERATION_ENTRY)};
#undef QV_OPERATION_ENTRY

inline constexpr bool SameName(const char* a, const char* b)
{
    while (*a && *a == *b)
        ++a, ++b;
    return *a == *b;
}

// How many operations the list gives the interface.
constexpr std::size_t OperationCount(const char* interfaceName)
{
    std::size_t count = 0;
    for (const Operation& each : kOperations)
        count += SameName(each.interfaceName, interfaceName);
    return count;
}

// The page object's own LoadResString stands right behind the last operation of CApiControlSet, where the
// count of the list puts it. That interface has no destructor of GCC's behind its operations to show that the
// list lacks none of them, so the count is pinned here, where both compilers check it.
inline constexpr std::size_t kPageLoadResStringSlot = kFirstSlot + OperationCount("CApiControlSet");
static_assert(kPageLoadResStringSlot == 34, "CApiControlSet has 33 operations");

// What was found for one interface: its operations in the list, and the first slot that is not where the
// list says. `misplaced` is null when all are, the destructors included.
struct Finding
{
    const char* interfaceName;
    std::size_t operations = 0;
    const char* misplaced = nullptr;
    std::size_t slot = 0;
    std::size_t expected = 0;
};

// Calls report(const Finding&) once for each interface, in the list's order.
template <class Report>
void CheckEverySlot(Report report)
{
    constexpr std::size_t kCount = sizeof(kOperations) / sizeof(kOperations[0]);
    for (std::size_t first = 0, end = 0; first < kCount; first = end)
    {
        const Operation& opening = kOperations[first];
        Finding found{opening.interfaceName};
        const auto place = [&](const char* name, std::size_t slot, std::size_t expected) {
            if (slot != expected && !found.misplaced)
            {
                found.misplaced = name;
                found.slot = slot;
                found.expected = expected;
            }
        };

        place("the destructor", opening.destructorSlot(), 0);
        for (end = first; end < kCount && SameName(kOperations[end].interfaceName, opening.interfaceName);
             ++end)
            place(kOperations[end].name, kOperations[end].slot(), kFirstSlot + end - first);
        found.operations = end - first;
        if (const std::size_t deleting = opening.gccDeleteSlot(); deleting != kNoAnswer)
            place("GCC's deleting destructor", deleting, kFirstSlot + found.operations + 1);
        report(found);
    }
}

} // namespace qv::slots
