// What a C runtime would give this program: it has none, so that nothing but its own code and Windows'
// stands between it and the module. The compiler still calls these by name.
#include "abi/runtime.h"

#include <cstdarg>
#include <new>

extern "C"
{
    void* memset(void* target, int value, std::size_t size)
    {
        auto* bytes = static_cast<unsigned char*>(target);
        for (std::size_t i = 0; i < size; ++i)
            bytes[i] = static_cast<unsigned char>(value);
        return target;
    }

    void* memmove(void* target, const void* source, std::size_t size)
    {
        auto* to = static_cast<unsigned char*>(target);
        const auto* from = static_cast<const unsigned char*>(source);
        if (to < from)
            for (std::size_t i = 0; i < size; ++i)
                to[i] = from[i];
        else
            for (std::size_t i = size; i > 0; --i)
                to[i - 1] = from[i - 1];
        return target;
    }

    void* memcpy(void* target, const void* source, std::size_t size)
    {
        return memmove(target, source, size);
    }

    int memcmp(const void* a, const void* b, std::size_t size)
    {
        const auto* left = static_cast<const unsigned char*>(a);
        const auto* right = static_cast<const unsigned char*>(b);
        for (std::size_t i = 0; i < size; ++i)
            if (left[i] != right[i])
                return left[i] < right[i] ? -1 : 1;
        return 0;
    }

    std::size_t strlen(const char* text)
    {
        std::size_t length = 0;
        while (text[length])
            ++length;
        return length;
    }

    // A pure operation was called: an interface's table is not what this program thinks it is.
    int _purecall()
    {
        abi::Print("A pure virtual operation was called.\n");
        ExitProcess(3);
    }

    // A function whose frame is larger than a page touches each page on the way down, so that the guard page
    // below the stack's committed part is met in order. The frame's size comes in rax; rax and rcx are kept.
    __attribute__((naked)) void __chkstk()
    {
        asm("push %rcx\n"
            "push %rax\n"
            "lea 24(%rsp), %rcx\n" // the caller's stack pointer
            "1:\n"
            "cmp $0x1000, %rax\n"
            "jb 2f\n"
            "sub $0x1000, %rcx\n"
            "orb $0, (%rcx)\n"
            "sub $0x1000, %rax\n"
            "jmp 1b\n"
            "2:\n"
            "sub %rax, %rcx\n"
            "orb $0, (%rcx)\n"
            "pop %rax\n"
            "pop %rcx\n"
            "ret\n");
    }

    // The program's entry point.
    [[noreturn]] void start()
    {
        ExitProcess(static_cast<UINT>(abi::Run()));
    }
}

void* operator new(std::size_t size)
{
    void* memory = HeapAlloc(GetProcessHeap(), 0, size ? size : 1);
    if (!memory)
    {
        abi::Print("Out of memory.\n");
        ExitProcess(3);
    }
    return memory;
}

void* operator new[](std::size_t size)
{
    return operator new(size);
}

void operator delete(void* memory) noexcept
{
    if (memory)
        HeapFree(GetProcessHeap(), 0, memory);
}

void operator delete[](void* memory) noexcept
{
    operator delete(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    operator delete(memory);
}

void operator delete[](void* memory, std::size_t) noexcept
{
    operator delete(memory);
}

namespace abi
{
namespace
{

int passedCount = 0;
int failedCount = 0;

// wsprintfA writes at most this many characters.
constexpr int kLineCapacity = 1024;

} // namespace

void Print(const char* text)
{
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), text, static_cast<DWORD>(strlen(text)), &written, nullptr);
}

void Printf(const char* format, ...)
{
    char line[kLineCapacity + 1];
    va_list arguments;
    va_start(arguments, format);
    wvsprintfA(line, format, arguments);
    va_end(arguments);
    Print(line);
}

bool Check(bool passed, const char* format, ...)
{
    char line[kLineCapacity + 1];
    va_list arguments;
    va_start(arguments, format);
    wvsprintfA(line, format, arguments);
    va_end(arguments);
    Print(passed ? "ok   " : "FAIL ");
    Print(line);
    Print("\n");
    ++(passed ? passedCount : failedCount);
    return passed;
}

int Summary()
{
    Printf("%d passed, %d failed\n", passedCount, failedCount);
    return failedCount ? 1 : 0;
}

bool Equal(const char* a, const char* b)
{
    while (*a && *a == *b)
        ++a, ++b;
    return *a == *b;
}

bool Equal(const wchar_t* a, const wchar_t* b)
{
    while (*a && *a == *b)
        ++a, ++b;
    return *a == *b;
}

bool EqualBytes(const void* a, const void* b, std::size_t size)
{
    return memcmp(a, b, size) == 0;
}

void CopyText(char* out, std::size_t capacity, const char* text)
{
    std::size_t i = 0;
    for (; i + 1 < capacity && text[i]; ++i)
        out[i] = text[i];
    out[i] = 0;
}

void CopyText(wchar_t* out, std::size_t capacity, const wchar_t* text)
{
    std::size_t i = 0;
    for (; i + 1 < capacity && text[i]; ++i)
        out[i] = text[i];
    out[i] = 0;
}

} // namespace abi
