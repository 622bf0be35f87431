// The file seam: what counts as a regular file, when an identity changes,
// and names beyond ASCII.
#include "engine/DosyaKimligi.h"

#include "tests/DosyaDestegi.h"
#include "tests/GeciciKlasor.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#endif

namespace fs = std::filesystem;
using orva::DosyaAc;
using orva::DosyaKimligiAl;

namespace {

// The engine's names are UTF-8 on every platform.
std::string Utf8(const fs::path& p)
{
    const std::u8string u = p.u8string();
    return {u.begin(), u.end()};
}
fs::path Yol(const std::string& utf8) { return fs::path(std::u8string(utf8.begin(), utf8.end())); }

void Yaz(const std::string& ad, const std::string& icerik) { testdestegi::DosyaYaz(Yol(ad), icerik); }

std::string Oku(const std::string& ad)
{
    int hata = 0;
    std::FILE* f = DosyaAc(ad, false, hata);
    if (f == nullptr)
        return "error " + std::to_string(hata);
    std::string s;
    char tampon[64];
    while (const std::size_t n = std::fread(tampon, 1, sizeof tampon, f))
        s.append(tampon, n);
    std::fclose(f);
    return s;
}

class DosyaKimligiTest : public ::testing::Test {
protected:
    testdestegi::GeciciKlasor klasor_{"orva_kimlik_"};
    const fs::path& dir_ = klasor_.yol();
};

TEST_F(DosyaKimligiTest, ARegularFileHasAnIdentityThatFollowsItsBytes)
{
    const std::string ad = Utf8(dir_ / Yol("hava_çğışöüİ.csv"));
    Yaz(ad, "1;2;3\n");
    const auto ilk = DosyaKimligiAl(ad);
    ASSERT_TRUE(ilk);
    EXPECT_EQ(ilk->boyut, 6);
    EXPECT_EQ(DosyaKimligiAl(ad), ilk);
    EXPECT_EQ(Oku(ad), "1;2;3\n");

    Yaz(ad, "1;2;3;4\n");
    const auto ikinci = DosyaKimligiAl(ad);
    ASSERT_TRUE(ikinci);
    EXPECT_EQ(ikinci->boyut, 8);
    EXPECT_NE(ikinci, ilk);

    // Replaced by another file of the same size; the old one is kept, so
    // that its number cannot go to the new one.
    const std::string yeni = Utf8(dir_ / "yeni.csv");
    Yaz(yeni, "5;6;7;8\n");
    fs::rename(Yol(ad), dir_ / "eski.csv");
    fs::rename(Yol(yeni), Yol(ad));
    const auto ucuncu = DosyaKimligiAl(ad);
    ASSERT_TRUE(ucuncu);
    EXPECT_EQ(ucuncu->boyut, 8);
    EXPECT_NE(ucuncu->dugum, ikinci->dugum);
    EXPECT_EQ(Oku(ad), "5;6;7;8\n");
}

// What is not a regular file has no identity and is not read: refused at
// once, never waited on.
TEST_F(DosyaKimligiTest, OnlyARegularFileIsRead)
{
    fs::create_directory(dir_ / "klasor");
    struct Durum {
        std::string ad;
        int hata;
    };
    std::vector<Durum> durumlar = {
        {Utf8(dir_ / "yok.csv"), ENOENT},
        {Utf8(dir_ / "klasor"), EACCES},
        {Utf8(dir_) + "/\xff.csv", ENOENT}, // no UTF-8: names no file on Windows
        {std::string("a\0b", 3), ENOENT},
    };
#ifdef _WIN32
    durumlar.push_back({Utf8(dir_ / "yok" / "yok.csv"), ENOTDIR}); // "Path not found" there
    durumlar.push_back({"NUL", EACCES});
    durumlar.push_back({"\\\\.\\NUL", EACCES});
    const std::string boru = "\\\\.\\pipe\\" + dir_.filename().string();
    const HANDLE sunucu =
        ::CreateNamedPipeA(boru.c_str(), PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE | PIPE_WAIT, 1, 0, 0, 0, nullptr);
    ASSERT_NE(sunucu, INVALID_HANDLE_VALUE);
    durumlar.push_back({boru, EACCES});
#else
    durumlar.push_back({Utf8(dir_ / "yok" / "yok.csv"), ENOENT});
    durumlar.push_back({"/dev/null", EACCES});
    ASSERT_EQ(::mkfifo((dir_ / "fifo").c_str(), 0600), 0);
    durumlar.push_back({Utf8(dir_ / "fifo"), EACCES});
#endif
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        EXPECT_FALSE(DosyaKimligiAl(d.ad));
        EXPECT_EQ(Oku(d.ad), "error " + std::to_string(d.hata));
    }
#ifdef _WIN32
    ::CloseHandle(sunucu);
#endif
}

TEST_F(DosyaKimligiTest, AWriterMayHaveADeviceAndEmptiesAFile)
{
#ifdef _WIN32
    const std::string aygit = "NUL";
#else
    const std::string aygit = "/dev/null";
#endif
    const std::string dosya = Utf8(dir_ / Yol("çıktı.csv"));
    Yaz(dosya, "eski uzun içerik\n");
    for (const std::string& ad : {aygit, dosya}) {
        SCOPED_TRACE(ad);
        int hata = 0;
        std::FILE* f = DosyaAc(ad, true, hata);
        ASSERT_NE(f, nullptr) << hata;
        EXPECT_GE(std::fputs("a;b\r\n", f), 0);
        EXPECT_EQ(std::fclose(f), 0);
    }
    EXPECT_EQ(Oku(dosya), "a;b\r\n");
}

} // namespace
