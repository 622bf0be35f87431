#pragma once
// Every text orva-hesap itself writes, in Turkish and in English: the help,
// the messages on standard error and the reasons a line cannot run. The
// language is the user's (a Turkish locale gets Turkish), chosen once at
// start. What the engine says (its notices, conversion and arithmetic
// errors) is a result, the window's own text, and is not here.

#include <cstddef>
#include <string>
#include <string_view>

namespace orva::toplu {

enum class Dil { Ingilizce, Turkce };

// The window's notice for an empty temperature field, exactly as it shows it
// (in Turkish whatever the language, as every notice of the window).
inline constexpr const char* kSicaklikGiriniz = "Lütfen bir sıcaklık değeri giriniz.";

// The language of every text below; English until chosen.
void DilSec(Dil dil);
Dil SeciliDil();
// Turkish when the first set of LC_ALL, LC_MESSAGES and LANG names a Turkish
// locale ("tr", "tr_TR.UTF-8", ...), else English. Takes the variables' values.
Dil DilBul(const char* lcAll, const char* lcMessages, const char* lang);

namespace metin {

std::string Kullanim();     // --help, with the product table
const char* KisaKullanim(); // after a wrong option
const char* YardimYazilamadi();
const char* SurumYazilamadi();

// The command line.
std::string AyiriciDegerIster();
std::string AyiriciDegeri(const std::string& deger);
std::string BilinmeyenSecenek(const std::string& arguman);
std::string KosulDegerIster(const std::string& secenek);
std::string SikismaDegeri(const std::string& deger);
std::string RakimDegeri(const std::string& deger);

// Why a line cannot run.
std::string AlanSayisi(std::size_t bulunan, bool kosullu = false);
std::string KosulSecenekIster();
std::string BilinmeyenUrun(std::string_view urun);
std::string TirnakKapanmadi();
std::string TirnakSonrasi();
std::string UzunSatir(std::size_t sinir, std::string_view bas);
const char* Utf16();
const char* YalnizCr();

// Messages on standard error.
std::string SatirIletisi(long no, const std::string& metin);
std::string Yazilamadi(const std::string& neden);
const char* YarimSatir();
std::string Okunamadi(const std::string& neden);
std::string KodDegisti(long no, int kod, std::string_view yeni, std::string_view eski);
const char* Ipucu();
std::string Ilerleme(long satir);

} // namespace metin

} // namespace orva::toplu
