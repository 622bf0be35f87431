#pragma once
// The windows name the faces they were designed with (Arial, Tahoma, Futura);
// this maps them to installed faces that have every Turkish letter.

#include <thread>

namespace bilesen {

namespace fontlar {
void IkameleriKaydet();

// Loads the system's font configuration on a thread of its own, begun before
// the application object is made, so that reading it (the longest single step
// before a window's first text) overlaps with connecting to the display.
// Bekle() must come before the first font is used: fontconfig would read the
// configuration a second time if both threads asked at once. Does nothing
// where Qt does not use fontconfig.
class OnYukleme {
public:
    OnYukleme();
    ~OnYukleme();
    OnYukleme(const OnYukleme&) = delete;
    OnYukleme& operator=(const OnYukleme&) = delete;
    void Bekle();

private:
    std::thread is_;
};
} // namespace fontlar

} // namespace bilesen
