// Prints the style of the first top-level window whose title starts with
// the given text, as Windows keeps it, one flag name a line, for the
// Windows gate to read:
//   window_style.exe <title or its start>
// The start of a title is enough where the rest is not plain ASCII, which
// a command line from another system's locale would garble.
// Exits 1 when no such window exists.
#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <cwchar>

namespace {

struct StyleFlag {
    LONG_PTR bits;
    const char* name;
};

// The title bar and its buttons, and the sizing frame.
constexpr StyleFlag Flags[] = {
    {WS_CAPTION, "WS_CAPTION"},         {WS_SYSMENU, "WS_SYSMENU"},       {WS_MINIMIZEBOX, "WS_MINIMIZEBOX"},
    {WS_MAXIMIZEBOX, "WS_MAXIMIZEBOX"}, {WS_THICKFRAME, "WS_THICKFRAME"},
};

struct Search {
    const wchar_t* start;
    HWND found = nullptr;
};

BOOL CALLBACK Visit(HWND window, LPARAM parameter)
{
    auto* search = reinterpret_cast<Search*>(parameter);
    wchar_t title[256] = {};
    GetWindowTextW(window, title, 256);
    if (IsWindowVisible(window) && std::wcsncmp(title, search->start, std::wcslen(search->start)) == 0) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

} // namespace

int main()
{
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (arguments == nullptr || count != 2 || arguments[1][0] == L'\0') {
        std::fputs("usage: window_style <title or its start>\n", stderr);
        return 2;
    }
    Search search{arguments[1]};
    EnumWindows(Visit, reinterpret_cast<LPARAM>(&search));
    LocalFree(arguments);
    if (search.found == nullptr) {
        std::fputs("no window with that title\n", stderr);
        return 1;
    }
    const LONG_PTR style = GetWindowLongPtrW(search.found, GWL_STYLE);
    std::printf("style 0x%08llx\n", static_cast<unsigned long long>(style));
    for (const StyleFlag& flag : Flags)
        if ((style & flag.bits) == flag.bits)
            std::printf("%s\n", flag.name);
    return 0;
}
