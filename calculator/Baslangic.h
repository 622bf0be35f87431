#pragma once
// The calculator's start-up, for main and for the tests that start it the same way.

#include <memory>

namespace hesap {

class TForm1;
class TForm3;

struct Orva {
    Orva();
    ~Orva();
    Orva(Orva&&) noexcept;
    Orva& operator=(Orva&&) noexcept;

    std::unique_ptr<TForm1> Form1;
    std::unique_ptr<TForm3> Form3;
};

// Sets the application title, creates the window (skin, air-file reader,
// FormCreate) and the hidden report page. The caller shows the window.
Orva OrvaKur();

} // namespace hesap
