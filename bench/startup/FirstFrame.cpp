// Times a program from exec to its first painted frame, then reads its
// resident memory once it has settled.
//   first_frame [-s SETTLE_MS] [-t LIMIT_S] PROGRAM [ARGS...]
// prints: MAP_MS PAINT_MS RSS_KB ANON_KB
// LIMIT_S (60 unless given) is how long the window may take to show and be
// painted; a program run under valgrind on a busy machine needs minutes.
// (ANON_KB: the resident memory that is the program's own, RssAnon; the
// rest is file pages such as library code, shared with other programs)
//
// Run it alone in a private X server without a window manager. The root
// window is filled with a marker colour first: a newly mapped window shows
// the marker until the program draws over it, so "painted" means most of the
// sampled pixels no longer carry the marker.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

namespace {

constexpr unsigned long marker = 0xFF00FF;

double millisecondsSince(const timespec& start)
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec - start.tv_sec) * 1e3
           + static_cast<double>(now.tv_nsec - start.tv_nsec) / 1e6;
}

[[noreturn]] void die(const char* message, pid_t child)
{
    std::fprintf(stderr, "first_frame: %s\n", message);
    if (child > 0) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    std::exit(1);
}

bool childAlive(pid_t child)
{
    return waitpid(child, nullptr, WNOHANG) == 0;
}

long windowPid(Display* display, Window window)
{
    const Atom property = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(display, window, property, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                           &data)
            == Success
        && data != nullptr) {
        if (format == 32 && count == 1)
            pid = *reinterpret_cast<long*>(data);
        XFree(data);
    }
    return pid;
}

// A window without _NET_WM_PID can only be the child's: the server is private.
bool windowPidMatches(Display* display, Window window, pid_t child)
{
    const long pid = windowPid(display, window);
    return pid == child || pid == -1;
}

// Share of the pixels on three rows across the window that are no longer the
// marker. Rows, not the whole window, keep each poll cheap for the server.
double paintedShare(Display* display, Window window, int width, int height)
{
    long painted = 0;
    long total = 0;
    for (int row = 1; row <= 3; ++row) {
        XImage* image = XGetImage(display, window, 0, height * row / 4, static_cast<unsigned>(width), 1, AllPlanes,
                                  ZPixmap);
        if (image == nullptr)
            continue;
        for (int x = 0; x < width; ++x) {
            painted += (XGetPixel(image, x, 0) & 0xFFFFFF) != marker;
            ++total;
        }
        XDestroyImage(image);
    }
    return total == 0 ? 0.0 : static_cast<double>(painted) / static_cast<double>(total);
}

long statusKilobytes(pid_t pid, const std::string& field)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field + ":", 0) == 0)
            return std::strtol(line.c_str() + field.size() + 1, nullptr, 10);
    return -1;
}

} // namespace

int main(int argc, char** argv)
{
    int settleMs = 1000;
    int limitSeconds = 60;
    int first = 1;
    while (first + 1 < argc && (std::strcmp(argv[first], "-s") == 0 || std::strcmp(argv[first], "-t") == 0)) {
        int& option = std::strcmp(argv[first], "-s") == 0 ? settleMs : limitSeconds;
        option = std::atoi(argv[first + 1]);
        first += 2;
    }
    if (first >= argc || settleMs < 0 || limitSeconds <= 0) {
        std::fputs("usage: first_frame [-s SETTLE_MS] [-t LIMIT_S] PROGRAM [ARGS...]\n", stderr);
        return 2;
    }
    const double limitMs = limitSeconds * 1000.0;
    const std::string overTime = " within " + std::to_string(limitSeconds) + " s";

    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
        die("no display", 0);
    const Window root = DefaultRootWindow(display);
    XSetWindowBackground(display, root, marker);
    XClearWindow(display, root);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    timespec start{};
    clock_gettime(CLOCK_MONOTONIC, &start);
    const pid_t child = fork();
    if (child < 0)
        die("fork failed", 0);
    if (child == 0) {
        close(ConnectionNumber(display));
        execvp(argv[first], argv + first);
        std::perror("first_frame: exec");
        _exit(127);
    }

    // The first top-level window of the child to be mapped.
    Window window = None;
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    while (window == None) {
        if (millisecondsSince(start) > limitMs)
            die(("no window" + overTime).c_str(), child);
        if (XPending(display) == 0) {
            poll(&connection, 1, 100);
            if (!childAlive(child))
                die("the program ended before showing a window", 0);
            continue;
        }
        XEvent event{};
        XNextEvent(display, &event);
        if (event.type == MapNotify && event.xmap.event == root && !event.xmap.override_redirect
            && windowPidMatches(display, event.xmap.window, child))
            window = event.xmap.window;
    }
    const double mapMs = millisecondsSince(start);

    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display, window, &attributes) == 0)
        die("the window went away", child);
    double paintMs = 0;
    for (;;) {
        if (paintedShare(display, window, attributes.width, attributes.height) >= 0.9) {
            paintMs = millisecondsSince(start);
            break;
        }
        if (millisecondsSince(start) > limitMs)
            die(("the window was not painted" + overTime).c_str(), child);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
    const long rss = statusKilobytes(child, "VmRSS");
    const long anon = statusKilobytes(child, "RssAnon");
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);
    std::printf("%.1f %.1f %ld %ld\n", mapMs, paintMs, rss, anon);
    return 0;
}
