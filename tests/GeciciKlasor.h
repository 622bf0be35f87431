#pragma once
// A folder of one test's own under the temporary folder, removed with what is
// in it when the test ends, and the working folder the test started in given
// back however it ends (a test may enter the folder, or move about itself).
// A fresh name each time, so tests may run in parallel. Without Qt: the
// engine's and the batch tool's tests build for Windows too.

#include <filesystem>
#include <random>
#include <string>
#include <system_error>

namespace testdestegi {

class GeciciKlasor {
public:
    // onek: the start of the folder's name, to tell whose it is.
    explicit GeciciKlasor(const std::string& onek) : eski_(std::filesystem::current_path())
    {
        std::random_device rd;
        do
            yol_ = std::filesystem::temp_directory_path() / (onek + std::to_string(rd()));
        while (!std::filesystem::create_directory(yol_));
    }
    ~GeciciKlasor()
    {
        std::error_code ec;
        std::filesystem::current_path(eski_, ec);
        std::filesystem::remove_all(yol_, ec);
    }
    GeciciKlasor(const GeciciKlasor&) = delete;
    GeciciKlasor& operator=(const GeciciKlasor&) = delete;

    // Makes the folder the working folder, until the end.
    void Gir() const { std::filesystem::current_path(yol_); }

    const std::filesystem::path& yol() const { return yol_; }
    // The working folder when the test started.
    const std::filesystem::path& eski() const { return eski_; }

private:
    std::filesystem::path eski_, yol_;
};

} // namespace testdestegi
