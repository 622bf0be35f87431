// pencere_izle: times a program from outside, through the X server.
//
//   pencere_izle <r,g,b> <pixels> -- <program> [arguments...]
//
// Starts the program and waits, without polling, for the first top-level
// window of that process (_NET_WM_PID; or of none, for programs that do not
// say, on a display the benchmark has to itself) to be mapped: the
// window-map time.
// Then it reads the window's pixels (through shared memory where the
// server offers it) every 2 ms until at least <pixels> of
// them are within 16 of the colour r,g,b in every channel: the time that
// colour first shows (when the pixels that show it arrived, not when they
// were counted), used as "the first page painted" with a colour that
// only the page carries. Prints
//
//   <map ms> <page ms> <peak kB> <processor ms>
//
// (times from just before the process start; peak resident memory and
// processor time of the process at that moment, the latter in steps of the
// system's clock tick, usually 10 ms), ends the program and exits. Gives up after 20 s.
// Linux and X11 only: a benchmark tool.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>

#include <sys/ipc.h>
#include <sys/select.h>
#include <sys/shm.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace {

using Saat = std::chrono::steady_clock;

double Ms(Saat::time_point bas, Saat::time_point son)
{
    return std::chrono::duration<double, std::milli>(son - bas).count();
}

long PencerePid(Display* x, Window w)
{
    static const Atom pidAtom = XInternAtom(x, "_NET_WM_PID", False);
    Atom tur = None;
    int bicim = 0;
    unsigned long adet = 0, kalan = 0;
    unsigned char* veri = nullptr;
    long pid = -1;
    if (XGetWindowProperty(x, w, pidAtom, 0, 1, False, XA_CARDINAL, &tur, &bicim, &adet, &kalan, &veri)
            == Success
        && veri && adet == 1 && bicim == 32)
        pid = static_cast<long>(*reinterpret_cast<unsigned long*>(veri));
    if (veri)
        XFree(veri);
    return pid;
}

std::string TepeBellek(pid_t pid)
{
    std::ifstream f("/proc/" + std::to_string(pid) + "/status");
    std::string satir;
    while (std::getline(f, satir))
        if (satir.rfind("VmHWM:", 0) == 0)
            return std::to_string(std::strtol(satir.c_str() + 6, nullptr, 10));
    return "?";
}

// Processor time of the process so far, all its threads and the children it
// has waited for (the catalogue's checker), in milliseconds: unlike the
// wall time it holds nearly still when other work shares the machine.
std::string IslemciMs(pid_t pid)
{
    std::ifstream f("/proc/" + std::to_string(pid) + "/stat");
    std::string satir;
    if (!std::getline(f, satir))
        return "?";
    // After the name in brackets: the state (field 3), then numbers; the
    // times are fields 14 to 17 (utime, stime, cutime, cstime).
    const auto kapa = satir.rfind(')');
    if (kapa == std::string::npos)
        return "?";
    std::istringstream alanlar(satir.substr(kapa + 1));
    std::string durum;
    alanlar >> durum;
    long long deger = 0, toplam = 0; // tpgid (field 8) may be -1
    for (int alan = 4; alan <= 17 && (alanlar >> deger); ++alan)
        if (alan >= 14)
            toplam += deger;
    return std::to_string(toplam * 1000 / sysconf(_SC_CLK_TCK));
}

bool Yakin(unsigned long p, const XImage* im, int r, int g, int b)
{
    const int pr = int((p & im->red_mask) >> 16);
    const int pg = int((p & im->green_mask) >> 8);
    const int pb = int(p & im->blue_mask);
    return std::abs(pr - r) <= 16 && std::abs(pg - g) <= 16 && std::abs(pb - b) <= 16;
}

// The window's pixels, through shared memory where the server offers it:
// the server writes them straight into the watcher's memory instead of
// sending them through the socket, so that watching every 2 ms takes as
// little as it can from the server the program draws through. Elsewhere an
// ordinary request.
class Goruntu {
public:
    explicit Goruntu(Display* x) : x_(x), paylasim_(XShmQueryExtension(x) == True) {}
    ~Goruntu() { Birak(); }
    Goruntu(const Goruntu&) = delete;
    Goruntu& operator=(const Goruntu&) = delete;

    // The pixels of w as they are now; null while it is not viewable.
    const XImage* Al(Window w)
    {
        XWindowAttributes a;
        if (!XGetWindowAttributes(x_, w, &a) || a.map_state != IsViewable)
            return nullptr;
        if (paylasim_ && (!im_ || im_->width != a.width || im_->height != a.height)) {
            Birak();
            Kur(a);
        }
        if (paylasim_ && im_)
            return XShmGetImage(x_, w, im_, 0, 0, AllPlanes) ? im_ : nullptr;
        Birak();
        im_ = XGetImage(x_, w, 0, 0, unsigned(a.width), unsigned(a.height), AllPlanes, ZPixmap);
        return im_;
    }

private:
    void Kur(const XWindowAttributes& a)
    {
        im_ = XShmCreateImage(x_, a.visual, unsigned(a.depth), ZPixmap, nullptr, &bilgi_, unsigned(a.width),
                              unsigned(a.height));
        if (!im_)
            return;
        bilgi_.shmid = shmget(IPC_PRIVATE, std::size_t(im_->bytes_per_line) * std::size_t(im_->height),
                              IPC_CREAT | 0600);
        void* adres = bilgi_.shmid < 0 ? nullptr : shmat(bilgi_.shmid, nullptr, 0);
        if (adres == nullptr || reinterpret_cast<std::intptr_t>(adres) == -1) { // shmat fails with (void*) -1
            if (bilgi_.shmid >= 0)
                shmctl(bilgi_.shmid, IPC_RMID, nullptr);
            XDestroyImage(im_);
            im_ = nullptr;
            paylasim_ = false; // an ordinary request from here on
            return;
        }
        bilgi_.shmaddr = im_->data = static_cast<char*>(adres);
        bilgi_.readOnly = False;
        bagli_ = XShmAttach(x_, &bilgi_) == True;
        XSync(x_, False);
        shmctl(bilgi_.shmid, IPC_RMID, nullptr); // gone once both sides let go
    }

    void Birak()
    {
        if (!im_)
            return;
        if (bilgi_.shmaddr) {
            if (bagli_)
                XShmDetach(x_, &bilgi_);
            XSync(x_, False);
            shmdt(bilgi_.shmaddr);
            bilgi_.shmaddr = nullptr;
            im_->data = nullptr; // not XDestroyImage's to free
            bagli_ = false;
        }
        XDestroyImage(im_);
        im_ = nullptr;
    }

    Display* x_;
    bool paylasim_;
    bool bagli_ = false;
    XShmSegmentInfo bilgi_{};
    XImage* im_ = nullptr;
};

// Pixels of the window within tolerance of the colour; okundu is set to the
// moment the pixels arrived, before they are counted, so that the time the
// count takes is not the program's.
long RenkSay(Goruntu& goruntu, Window w, int r, int g, int b, Saat::time_point& okundu)
{
    const XImage* im = goruntu.Al(w);
    okundu = Saat::now();
    if (!im)
        return 0;
    long n = 0;
    if (im->bits_per_pixel == 32 && im->byte_order == LSBFirst && im->red_mask == 0xff0000
        && im->green_mask == 0xff00 && im->blue_mask == 0xff) {
        // The usual 24-bit display: the words read straight, a few times
        // faster than a call a pixel, so that the watcher takes less of the
        // processor from the program it watches.
        for (int yy = 0; yy < im->height; ++yy) {
            const char* satir = im->data + std::ptrdiff_t(yy) * im->bytes_per_line;
            for (int xx = 0; xx < im->width; ++xx) {
                std::uint32_t p = 0;
                std::memcpy(&p, satir + std::ptrdiff_t(4) * xx, sizeof p);
                n += Yakin(p, im, r, g, b);
            }
        }
    } else {
        for (int yy = 0; yy < im->height; ++yy)
            for (int xx = 0; xx < im->width; ++xx)
                n += Yakin(XGetPixel(const_cast<XImage*>(im), xx, yy), im, r, g, b);
    }
    return n;
}

int HataYok(Display*, XErrorEvent*) { return 0; } // a window may vanish while we look at it

} // namespace

int main(int argc, char** argv)
{
    if (argc < 5 || std::strcmp(argv[3], "--") != 0) {
        std::fprintf(stderr, "usage: pencere_izle <r,g,b> <pixels> -- <program> [arguments...]\n");
        return 2;
    }
    int r = 0, g = 0, b = 0;
    if (std::sscanf(argv[1], "%d,%d,%d", &r, &g, &b) != 3) {
        std::fprintf(stderr, "pencere_izle: colour as r,g,b\n");
        return 2;
    }
    const long esik = std::strtol(argv[2], nullptr, 10);

    // A loaded server now and then refuses a connection for a moment; a
    // run is not lost for that.
    Display* x = XOpenDisplay(nullptr);
    for (int deneme = 0; !x && deneme < 100; ++deneme) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        x = XOpenDisplay(nullptr);
    }
    if (!x) {
        std::fprintf(stderr, "pencere_izle: no X display\n");
        return 1;
    }
    XSetErrorHandler(HataYok);
    XSelectInput(x, DefaultRootWindow(x), SubstructureNotifyMask);
    XSync(x, False);

    const Saat::time_point bas = Saat::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[4], argv + 4);
        std::_Exit(127);
    }
    if (pid < 0)
        return 1;

    const Saat::time_point sinir = bas + std::chrono::seconds(20);
    Window pencere = None;
    Saat::time_point harita;
    // Mapped windows of the process; a window may be mapped before its pid
    // property can be read, so every mapped top-level window is asked.
    while (pencere == None && Saat::now() < sinir) {
        while (XPending(x)) {
            XEvent e;
            XNextEvent(x, &e);
            // A window that names no process (mupdf's) counts as the
            // program's: the benchmark's display shows nothing else.
            const long sahibi =
                e.type == MapNotify && !e.xmap.override_redirect ? PencerePid(x, e.xmap.window) : 0;
            if (sahibi == pid || sahibi == -1) {
                pencere = e.xmap.window;
                harita = Saat::now();
                break;
            }
        }
        if (pencere != None)
            break;
        fd_set fds;
        FD_ZERO(&fds);
        FD_SET(ConnectionNumber(x), &fds);
        timeval bekle{0, 20000};
        select(ConnectionNumber(x) + 1, &fds, nullptr, nullptr, &bekle);
        int durum = 0;
        if (waitpid(pid, &durum, WNOHANG) == pid) {
            std::fprintf(stderr, "pencere_izle: %s ended before showing a window\n", argv[4]);
            return 1;
        }
    }
    if (pencere == None) {
        std::fprintf(stderr, "pencere_izle: no window within 20 s\n");
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        return 1;
    }

    Saat::time_point sayfa;
    bool bulundu = false;
    {
        Goruntu goruntu(x); // let go before the display closes
        while (Saat::now() < sinir) {
            Saat::time_point okundu;
            if (RenkSay(goruntu, pencere, r, g, b, okundu) >= esik) {
                sayfa = okundu;
                bulundu = true;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    const std::string bellek = TepeBellek(pid);
    const std::string islemci = IslemciMs(pid);
    kill(pid, SIGTERM);
    for (int i = 0; i < 200; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (i == 199) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }
    XCloseDisplay(x);
    if (!bulundu) {
        std::fprintf(stderr, "pencere_izle: the colour did not show within 20 s\n");
        return 1;
    }
    std::printf("%.1f %.1f %s %s\n", Ms(bas, harita), Ms(bas, sayfa), bellek.c_str(), islemci.c_str());
    return 0;
}
