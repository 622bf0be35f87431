/*
 * Holds every text the batch tool shows its user, each in English and Turkish. One file-level
 * language setting, which DilSec sets and every text function reads through Tr() each time it is
 * called, picks the language, so a text follows the language chosen at the time it is built.
 * DilBul derives that language from the locale variables. Kullanim joins a long help body to a
 * product table built from UrunTablosu. The other functions build the messages for a wrong command
 * line, bad input lines, failed reads and writes, the terminal hint and the progress line; most
 * finished messages carry the "orva-hesap: " prefix and their own LF.
 */
#include "tools/toplu/Metinler.h"

#include "engine/Urunler.h"

#include <cstdio>

namespace orva::toplu {

namespace {

// English until DilSec is called, so texts built before the language is chosen come out in
// English.
Dil seciliDil = Dil::Ingilizce;

// Looked at on every call rather than once, so each text follows the latest DilSec.
bool Tr() { return seciliDil == Dil::Turkce; }

// The English help body. Kullanim appends the PRODUCTS section it refers to, so the literal stops
// at the example. Being a raw string, the \0 and \x1B in it print as those characters, not as
// escapes. The limits it states, such as 65536 bytes or -500 to 5000 m, are wording only: nothing
// here reads them from the code that enforces them.
const char* const kKullanimEn =
    R"(Usage: orva-hesap [--ayirici , | --ayirici .] [--eski-kodlar] [--sikisma YUZDE] [--rakim METRE]
                  < calculations > results

Friction pressure loss of air in ORVA flexible ducts, for many ducts at once.
Each input line is one calculation, done exactly as in the calculator window:
the product's button is clicked, the four fields are typed, HESAPLA is pressed.
Made to go with a spreadsheet: save the sheet as CSV with ';' between the
fields, run it, and open the results again; row N of the results is row N of
the sheet.

INPUT (standard input), one calculation per line, fields separated by ';':

    product;T;Q;V;D

  product  a product code 1 to 12 (the window's buttons from the top, see
           PRODUCTS) or a product name (ZEDAZIR, DAREROR, ...); case (Turkish
           or English: ZEDAZİR, zedazır) and blanks around it are ignored
  T        air temperature, deg C, a whole number
  Q        airflow, m3/h
  V        air velocity, m/s
  D        duct diameter, mm

  T, Q, V and D are texts as typed into the window's fields, numbers written
  with the decimal separator in use; an empty field is an empty input. Give
  T and two of Q, V and D (with Q and V given, D is computed from them).
  Empty lines and lines beginning with '#' are skipped. A first line that
  names the columns (no product, no field that looks like a number) is a
  header and is skipped.
  A field may be quoted as in CSV ("ZEDAZIR", "" for a quote inside); a
  field cannot hold a line break. A CR at the end of a line (Windows files)
  is removed. Texts are UTF-8.

OUTPUT (standard output): a header line, then one line for every input line
that is not empty, a comment or the header, in order; fields separated by
';', a field that holds ';', '"' or a line break quoted as in CSV:

  1      kod          the product code (empty when the line has no product)
  2-5    Sicaklik;HavaDebisi;HavaHizi;KanalCapi
                      the four fields after the run (a missing Q or V
                      completed, D recomputed)
  6-14   Te1..Te8;te9 theoretical column
  15-23  Ua1..Ua8;ua9 suitable lower diameter
  24-32  Uu1..Uu9     suitable upper diameter
                      rows of each column: T, Q, V, D, loss per metre (Pa/m),
                      90 deg elbow, 45 deg elbow, S piece, U piece (Pa);
                      an empty cell has no value
  33     bildirim     the notice the window would show (why the run
                      stopped), or empty
  34     hata         the error the window would show (a text that is not a
                      number, a missing air table, an arithmetic fault), or
                      why the line could not run at all, or empty
  35     Sonuc        the assessment lines joined by '|'; quoted, as it
                      holds ';' itself

  An empty T gets the window's notice "Lütfen bir sıcaklık değeri giriniz."
  and no results. The batch behaves as one window kept open: the engine's
  working values carry from line to line, while every line starts from a
  fresh product selection (Q, V, D and the results cleared, T set to 20,
  then the line's texts typed in).

INSTALLED CONDITIONS

  By default every figure is the loss of a fully stretched duct at sea
  level, as in the calculator window. With --sikisma or --rakim every line
  of the run is sized for the duct as it will hang: compressed Kc percent,
  Kc = 100 x (L_FE - L) / L_FE (L the installed length, L_FE the fully
  extended length), at a site Z metres above sea level. The loss then starts
  from the base roughness of a fully extended flex duct of the product's
  wall (0.9 mm non-metallic, 1.65 mm metallic) and is multiplied by the
  correction factor 1 + 0.58 Kc exp(-0.00496 D), D in mm, in air whose
  density is scaled by the pressure at Z; the searches and the assessment
  use that loss.

  A line may then give its own conditions in a sixth and seventh field,
  product;T;Q;V;D;Kc;Z. A field that is not empty wins over the option; an
  empty or missing one takes the option's value, 0 when that option is not
  given. Kc and Z are written with the decimal separator in use. Without
  either option a line has five fields, and one that carries a compression
  or altitude of its own is a bad line.

  With either option the header and every result line have five more fields
  just before Sonuc, which stays last:
    Sikisma          the compression the line was sized for, percent
    Rakim            the site altitude it was sized for, m
    SikismaSiniri, SikismaSiniriUa, SikismaSiniriUu
                     the compression the section of the theoretical, lower
                     and upper column tolerates before its loss reaches
                     2.0 Pa/m; "yok" when it is above that already
                     stretched, empty when the column shows no diameter
  The other fields keep their places and carry the installed figures. The
  header follows the options alone, as it is written before any line is
  read: every line of a run has the same fields, and row N of the results
  stays row N of the sheet.

  A compression outside 0 to 100 or an altitude outside -500 to 5000 on a
  line makes it a bad line, with the calculator's message in hata; in an
  option, the program says so and exits with 2 before any output. The
  published measurements cover compressions of 0 to 45 percent and
  diameters of 150 to 400 mm: beyond them the results are still given, and
  each such warning is said once on standard error, with the number of the
  first line it concerns.

OPTIONS

  --ayirici ,   decimal comma: numbers are read and written as 8,84 and the
                air table havatur.csv is used
  --ayirici .   decimal point: 8.84, and the air table havaen.csv
                Without this option the decimal separator of the locale is
                used (LC_ALL, LC_NUMERIC, LANG); one that is neither ',' nor
                '.' counts as '.'.
  --eski-kodlar product numbers are the old codes (see PRODUCTS), in the
                input and in the field kod, for files written for them
  --sikisma YUZDE
                size every line for a duct compressed YUZDE percent, 0 to
                100 (see INSTALLED CONDITIONS)
  --rakim METRE size every line for a site METRE metres above sea level,
                -500 to 5000 (see INSTALLED CONDITIONS)
  -h, --help    show this text
  --version     show the program's version

The air table (havatur.csv for a decimal comma, havaen.csv otherwise) is read
from the current directory, as the calculator does: run the program in the
folder that holds it. It is looked at again each time new input has been
read, so an edit counts from the next line that arrives after it.

The results are written in blocks of whole lines, and always before the
program waits for more input: a program that sends one line at a time and
waits gets each result before it sends the next. On a terminal the program
says how to end the input, and a long run shows how far it has come.

EXIT STATUS

  0  every line was run
  1  some line was bad: an unknown product, not 5 fields, a quote left open,
     or longer than 65536 bytes. Each bad line gets its output line with the
     reason in hata and is also reported on standard error with its line
     number and text (control characters written out, as \0 or \x1B); the
     other lines still run.
  2  wrong command line
  3  the input could not be read or the results could not be written (a
     directory as input, a full disk, a file grown to its size limit). Said
     on standard error; the batch stops there, the results written before it
     stand. The output holds whole lines only: when a result line could not
     be written whole to a file, the part written is cut off again, so the
     file ends with the last whole line.

  An error or a notice of the calculation itself is a result (fields 33 and
  34), not a bad line.

  When the program reading the results goes away (| head -1, a closed
  pipe), orva-hesap ends at its next write, silently, by the signal SIGPIPE,
  as other filters do (status 141 in the shell). Where SIGPIPE is ignored it
  says "Broken pipe" and exits with 3.

GLOSSARY

  kod         product code            Sicaklik    temperature
  HavaDebisi  airflow                 HavaHizi    air velocity
  KanalCapi   duct diameter           bildirim    notice
  hata        error                   Sonuc       assessment
  ayirici     decimal separator
  Te          teorik: theoretical
  Ua, Uu      uygun alt, uygun üst: suitable lower, suitable upper

EXAMPLE

  $ echo '1;20;1000;;200' | orva-hesap --ayirici ,
  ZEDAZIR at 20 deg C, 1000 m3/h through 200 mm: HavaHizi 8,84194128288307,
  KanalCapi 200,00, a loss of 10,48 Pa/m (Te5), suitable diameters 280 mm
  (1,75 Pa/m) and 315 mm (0,94 Pa/m).
)";

// The Turkish help body, laid out section for section like the English one and likewise ending
// before ÜRÜNLER, which Kullanim appends with Turkish headings.
const char* const kKullanimTr =
    R"(Kullanım: orva-hesap [--ayirici , | --ayirici .] [--eski-kodlar] [--sikisma YUZDE] [--rakim METRE]
                  < hesaplar > sonuçlar

ORVA esnek hava kanallarında havanın sürtünme basınç kaybı, birçok kanal için
bir kerede. Her girdi satırı bir hesaptır ve hesap penceresindeki gibi yapılır:
ürünün düğmesine basılır, dört alan yazılır, HESAPLA'ya basılır.
Bir hesap tablosuyla birlikte çalışır: sayfayı alanlar arasında ';' ile CSV
olarak kaydedin, programdan geçirin, sonuçları yeniden açın; sonuçların N.
satırı sayfanın N. satırıdır.

GİRDİ (standart girdi), her satırda bir hesap, alanlar ';' ile ayrılır:

    ürün;T;Q;V;D

  ürün     1 ile 12 arası bir ürün kodu (pencerenin düğmeleri, yukarıdan
           aşağıya; bkz. ÜRÜNLER) ya da bir ürün adı (ZEDAZIR, DAREROR, ...);
           büyük/küçük harf (Türkçe ya da İngilizce: ZEDAZİR, zedazır) ve
           çevresindeki boşluklar önemsizdir
  T        hava sıcaklığı, °C, tam sayı
  Q        hava debisi, m³/h
  V        hava hızı, m/s
  D        kanal çapı, mm

  T, Q, V ve D pencerenin alanlarına yazılan metinlerdir; sayılar kullanılan
  ondalık ayırıcıyla yazılır, boş alan boş girdidir. T'yi ve Q, V, D'den
  ikisini verin (Q ve V verilince D onlardan hesaplanır).
  Boş satırlar ve '#' ile başlayan satırlar atlanır. Sütunları adlandıran
  bir ilk satır (ürünü yok, sayıya benzeyen alanı yok) başlıktır ve atlanır.
  Bir alan CSV'deki gibi tırnak içinde olabilir ("ZEDAZIR", içinde tırnak
  için ""); bir alan satır sonu içeremez. Satır sonundaki CR (Windows
  dosyaları) atılır. Metinler UTF-8'dir.

ÇIKTI (standart çıktı): bir başlık satırı, sonra boş, yorum ya da başlık
olmayan her girdi satırı için sırayla bir satır; alanlar ';' ile ayrılır,
';', '"' ya da satır sonu içeren alan CSV'deki gibi tırnak içine alınır:

  1      kod          ürün kodu (satırda ürün yoksa boş)
  2-5    Sicaklik;HavaDebisi;HavaHizi;KanalCapi
                      hesaptan sonra dört alan (eksik Q ya da V
                      tamamlanmış, D yeniden hesaplanmış)
  6-14   Te1..Te8;te9 teorik değer sütunu
  15-23  Ua1..Ua8;ua9 uygun alt değer
  24-32  Uu1..Uu9     uygun üst değer
                      her sütunun satırları: T, Q, V, D, metre başına kayıp
                      (Pa/m), 90° dirsek, 45° dirsek, S parça, U parça (Pa);
                      boş hücrenin değeri yoktur
  33     bildirim     pencerenin göstereceği uyarı (hesabın neden durduğu)
                      ya da boş
  34     hata         pencerenin göstereceği hata (sayı olmayan bir metin,
                      bulunamayan hava tablosu, bir aritmetik hata) ya da
                      satırın neden hiç hesaplanamadığı ya da boş
  35     Sonuc        değerlendirme satırları, '|' ile birleştirilmiş;
                      kendisi ';' içerdiğinden tırnak içinde

  Boş T pencerenin uyarısını alır: "Lütfen bir sıcaklık değeri giriniz."
  ve sonuç yoktur. Toplu hesap açık tutulan tek bir pencere gibidir:
  motorun çalışma değerleri satırdan satıra taşınır, her satır ise yeni bir
  ürün seçimiyle başlar (Q, V, D ve sonuçlar temizlenir, T 20 olur, sonra
  satırın metinleri yazılır).

KURULUM KOŞULLARI

  Her değer, hesap penceresindeki gibi, öntanımlı olarak deniz seviyesinde
  tam gerilmiş bir kanalın kaybıdır. --sikisma ya da --rakim ile hesabın her
  satırı kanalın takıldığı hâli için hesaplanır: yüzde Kc sıkışmış,
  Kc = 100 x (L_FE - L) / L_FE (L takılı uzunluk, L_FE tam gerilmiş
  uzunluk), deniz seviyesinden Z metre yüksekte. Kayıp o zaman ürünün
  duvarına göre tam gerilmiş esnek kanalın temel pürüzlülüğünden (metal
  olmayan 0,9 mm, metal 1,65 mm) hesaplanır ve 1 + 0,58 Kc exp(-0,00496 D)
  düzeltme katsayısıyla (D mm) çarpılır; havanın yoğunluğu Z'deki basınçla
  ölçeklenir. Aramalar ve değerlendirme bu kaybı kullanır.

  Satır o zaman kendi koşullarını altıncı ve yedinci alanda verebilir:
  ürün;T;Q;V;D;Kc;Z. Boş olmayan alan seçeneğe üstün gelir; boş ya da
  eksik alan seçeneğin değerini alır, o seçenek verilmemişse 0. Kc ve Z
  kullanılan ondalık ayırıcıyla yazılır. İki seçenek de verilmezse satır
  5 alanlıdır ve kendi sıkışmasını ya da rakımını taşıyan satır hatalıdır.

  Seçeneklerden biri verilince başlıkta ve her sonuç satırında, en sonda
  kalan Sonuc'tan hemen önce beş alan daha olur:
    Sikisma          satırın hesaplandığı sıkışma, yüzde
    Rakim            satırın hesaplandığı rakım, m
    SikismaSiniri, SikismaSiniriUa, SikismaSiniriUu
                     teorik, alt ve üst sütunun kesitinin, kaybı 2,0 Pa/m'ye
                     varmadan önce kaldırdığı sıkışma; gergin hâlde zaten
                     üstündeyse "yok", sütunda çap yoksa boş
  Diğer alanlar yerlerinde kalır ve takılı hâlin değerlerini taşır. Başlık,
  hiçbir satır okunmadan yazıldığı için yalnız seçeneklere göre belirlenir:
  bir hesabın her satırında aynı alanlar olur ve sonuçların N. satırı
  sayfanın N. satırı olarak kalır.

  Bir satırda 0 ile 100 dışında bir sıkışma ya da -500 ile 5000 dışında bir
  rakım satırı hatalı yapar, hata alanında hesabın iletisi yer alır; bir
  seçenekte program bunu söyler ve hiçbir çıktıdan önce 2 ile çıkar.
  Yayımlanmış ölçümler yüzde 0 - 45 sıkışmayı ve 150 - 400 mm çapları
  kapsar: bunların dışında sonuçlar yine verilir, her uyarı standart hatada
  bir kez, ilgili ilk satırın numarasıyla söylenir.

SEÇENEKLER

  --ayirici ,   ondalık virgül: sayılar 8,84 gibi okunur ve yazılır, hava
                tablosu havatur.csv kullanılır
  --ayirici .   ondalık nokta: 8.84, hava tablosu havaen.csv
                Bu seçenek verilmezse yerel ayarın ondalık ayırıcısı
                kullanılır (LC_ALL, LC_NUMERIC, LANG); ',' ya da '.'
                olmayan bir ayırıcı '.' sayılır.
  --eski-kodlar ürün numaraları eski kodlardır (bkz. ÜRÜNLER), girdide ve
                kod alanında; onlarla yazılmış dosyalar için
  --sikisma YUZDE
                her satırı yüzde YUZDE sıkışmış bir kanal için hesaplar,
                0 ile 100 arası (bkz. KURULUM KOŞULLARI)
  --rakim METRE her satırı deniz seviyesinden METRE metre yüksekteki bir
                yer için hesaplar, -500 ile 5000 arası (bkz. KURULUM
                KOŞULLARI)
  -h, --help    bu metni gösterir
  --version     programın sürümünü gösterir

Hava tablosu (ondalık virgülde havatur.csv, yoksa havaen.csv) hesap
penceresindeki gibi çalışma klasöründen okunur: programı o klasörde
çalıştırın. Her yeni girdi okunduğunda yeniden bakılır; bir değişiklik,
ondan sonra gelen satırdan itibaren geçerlidir.

Sonuçlar bütün satırlardan oluşan bloklar hâlinde ve program daha fazla
girdi beklemeden önce her zaman yazılır: satırları birer birer gönderip her
sonucu bekleyen bir program, bir sonrakini göndermeden önce sonucu alır. Bir
uçbirimde program girdinin nasıl bitirileceğini söyler, uzun bir hesapta da
ne kadar ilerlediğini gösterir.

ÇIKIŞ DURUMU

  0  her satır hesaplandı
  1  bir satır hatalıydı: bilinmeyen ürün, 5 alan değil, kapanmayan tırnak
     ya da 65536 bayttan uzun. Her hatalı satır nedeni hata alanında olan
     çıktı satırını alır, standart hatada da satır numarası ve metniyle
     bildirilir (denetim karakterleri \0 ya da \x1B gibi yazılır); diğer
     satırlar yine hesaplanır.
  2  hatalı komut satırı
  3  girdi okunamadı ya da sonuçlar yazılamadı (girdi olarak bir klasör,
     dolu disk, boyut sınırına ulaşan dosya). Standart hatada söylenir; toplu
     hesap orada durur, önce yazılan sonuçlar kalır. Çıktıda yalnız bütün
     satırlar olur: bir sonuç satırı bir dosyaya bütün olarak yazılamazsa
     yazılan parçası yeniden kesilir, dosya son bütün satırla biter.

  Hesabın kendi hatası ya da uyarısı bir sonuçtur (33. ve 34. alanlar),
  hatalı satır değildir.

  Sonuçları okuyan program giderse (| head -1, kapanan bir boru) orva-hesap
  bir sonraki yazışta, diğer süzgeçler gibi, SIGPIPE sinyaliyle sessizce
  biter (kabukta durum 141). SIGPIPE yok sayılıyorsa "Broken pipe" der ve
  3 ile çıkar.

SÖZLÜK

  kod         ürün kodu               Sicaklik    sıcaklık
  HavaDebisi  hava debisi             HavaHizi    hava hızı
  KanalCapi   kanal çapı              bildirim    uyarı
  hata        hata                    Sonuc       değerlendirme
  ayirici     ondalık ayırıcı
  Te          teorik değer
  Ua, Uu      uygun alt değer, uygun üst değer

ÖRNEK

  $ echo '1;20;1000;;200' | orva-hesap --ayirici ,
  ZEDAZIR, 20 °C, 1000 m³/h, 200 mm: HavaHizi 8,84194128288307, KanalCapi
  200,00, metre başına 10,48 Pa kayıp (Te5), uygun çaplar 280 mm (1,75 Pa/m)
  ve 315 mm (0,94 Pa/m).
)";

// Plain std::to_string, so there is no digit grouping and no locale at work: 12345 gives "12345".
std::string Sayi(long n) { return std::to_string(n); }

} // namespace

// Changes the language of every text built after it; texts already built keep the one they were
// made in.
void DilSec(Dil dil) { seciliDil = dil; }
Dil SeciliDil() { return seciliDil; }

// Reads the values in order LC_ALL, LC_MESSAGES, LANG. Any of them may be null.
Dil DilBul(const char* lcAll, const char* lcMessages, const char* lang)
{
    // The first of them that is set decides, as for every other program.
    for (const char* deger : {lcAll, lcMessages, lang}) {
        // Null and empty count alike as unset, so an empty LC_ALL passes the decision on to
        // LC_MESSAGES.
        if (deger == nullptr || *deger == '\0')
            continue;
        const std::string_view d(deger);
        // Turkish only for "tr" alone or "tr" followed by '_', '.', '@' or '-': "tr_TR.UTF-8" and
        // "tr" give Turkish, while "trk" gives English because its third byte is 'k'.
        const bool tr = d.starts_with("tr")
                        && (d.size() == 2 || d[2] == '_' || d[2] == '.' || d[2] == '@' || d[2] == '-');
        // The first value that is set decides even when it is not Turkish: LC_ALL=en_US with
        // LANG=tr_TR gives English.
        return tr ? Dil::Turkce : Dil::Ingilizce;
    }
    // With none of them set, as under a bare environment, the texts are English.
    return Dil::Ingilizce;
}

namespace metin {

// Copies the help body for the current language, then appends a heading, a column header and one
// row per UrunTablosu entry. The code shown is the entry's place plus one, so the first entry is
// 1, and the old code is its UrunKodu.
std::string Kullanim()
{
    std::string s = Tr() ? kKullanimTr : kKullanimEn;
    s += Tr() ? "\nÜRÜNLER (kod: pencerenin düğmeleri, yukarıdan aşağıya; --eski-kodlar ile eski kod)\n\n"
              : "\nPRODUCTS (code: the window's buttons, top to bottom; old code with --eski-kodlar)\n\n";
    s += Tr() ? "  kod  ürün                     eski kod\n" : "  code product                  old code\n";
    for (std::size_t i = 0; i < UrunTablosu.size(); ++i) {
        const Urun& u = UrunTablosu[i];
        char satir[80];
        // %3zu right-aligns the code in three columns. %-24.*s prints Ad only up to the length
        // SagBosluksuz leaves, dropping its trailing blanks, then pads to 24. %3d gives the old
        // code. An 80-byte row leaves room for names far past 24; snprintf cuts anything beyond 79
        // bytes.
        std::snprintf(satir, sizeof satir, "  %3zu  %-24.*s %3d\n", i + 1,
                      static_cast<int>(SagBosluksuz(u.Ad).size()), u.Ad, u.UrunKodu);
        s += satir;
    }
    return s;
}

// The short usage for a wrong command line, ending with the pointer to --help. Being string
// literals, the returned pointers stay valid for the whole run.
const char* KisaKullanim()
{
    return Tr() ? "Kullanım: orva-hesap [--ayirici , | --ayirici .] [--eski-kodlar] [--sikisma YUZDE] "
                  "[--rakim METRE]\n"
                  "                  < hesaplar > sonuçlar\n"
                  "Ayrıntılar için: orva-hesap --help\n"
                : "Usage: orva-hesap [--ayirici , | --ayirici .] [--eski-kodlar] [--sikisma YUZDE] [--rakim "
                  "METRE]\n"
                  "                  < calculations > results\n"
                  "Try 'orva-hesap --help' for more information.\n";
}

// Bare texts, without the "orva-hesap: " prefix and without an LF, unlike the per-line messages
// further down.
const char* YardimYazilamadi() { return Tr() ? "yardım metni yazılamadı" : "cannot write the help text"; }
const char* SurumYazilamadi() { return Tr() ? "sürüm yazılamadı" : "cannot write the version"; }

// The option messages below carry no prefix and no LF either. A value is quoted in single quotes
// exactly as given.
std::string AyiriciDegerIster()
{
    return Tr() ? "--ayirici bir değer ister: , ya da ." : "--ayirici needs a value: , or .";
}
std::string AyiriciDegeri(const std::string& deger)
{
    // For example, deger "x" gives "--ayirici takes , or . (not 'x')".
    return Tr() ? "--ayirici , ya da . alır ('" + deger + "' değil)"
                : "--ayirici takes , or . (not '" + deger + "')";
}
std::string BilinmeyenSecenek(const std::string& arguman)
{
    return Tr() ? "bilinmeyen seçenek ya da argüman '" + arguman + "'"
                : "unknown option or argument '" + arguman + "'";
}

// secenek is put in as given, so "--rakim" gives "--rakim needs a value".
std::string KosulDegerIster(const std::string& secenek)
{
    return Tr() ? secenek + " bir değer ister" : secenek + " needs a value";
}

// SikismaDegeri("120") gives "--sikisma takes a compression of 0 to 100 percent (not '120')". The
// range here is text only.
std::string SikismaDegeri(const std::string& deger)
{
    return Tr() ? "--sikisma yüzde 0 ile 100 arası bir sıkışma alır ('" + deger + "' değil)"
                : "--sikisma takes a compression of 0 to 100 percent (not '" + deger + "')";
}

std::string RakimDegeri(const std::string& deger)
{
    return Tr() ? "--rakim -500 ile 5000 m arası bir rakım alır ('" + deger + "' değil)"
                : "--rakim takes an altitude of -500 to 5000 m (not '" + deger + "')";
}

// kosullu picks the form that names the two condition fields. With bulunan 4 and kosullu false the
// English text is "expected 5 fields product;T;Q;V;D, found 4"; with kosullu true it reads
// "expected 5 to 7 fields product;T;Q;V;D;Kc;Z, found 4".
std::string AlanSayisi(std::size_t bulunan, bool kosullu)
{
    if (kosullu)
        return Tr() ? "5 ile 7 arası alan bekleniyordu ürün;T;Q;V;D;Kc;Z, " + std::to_string(bulunan)
                          + " bulundu"
                    : "expected 5 to 7 fields product;T;Q;V;D;Kc;Z, found " + std::to_string(bulunan);
    return Tr() ? "5 alan bekleniyordu ürün;T;Q;V;D, " + std::to_string(bulunan) + " bulundu"
                : "expected 5 fields product;T;Q;V;D, found " + std::to_string(bulunan);
}

// The reason for a line that carries a sixth or seventh field in a run given neither condition
// option.
std::string KosulSecenekIster()
{
    return Tr() ? "satırın kendi sıkışma ya da rakımı (6. ve 7. alan) yalnız --sikisma ya da --rakim "
                  "verilmiş bir hesapta okunur"
                : "a line's own compression or altitude (fields 6 and 7) is read only in a run given "
                  "--sikisma or --rakim";
}
// The product text is quoted as it came. The range 1 to 12 is fixed wording and is not taken from
// UrunTablosu.size().
std::string BilinmeyenUrun(std::string_view urun)
{
    return Tr() ? "bilinmeyen ürün \"" + std::string(urun)
                      + "\" (1 ile 12 arası bir kod ya da bir ürün adı verin)"
                : "unknown product \"" + std::string(urun) + "\" (give a code 1 to 12 or a product name)";
}
std::string TirnakKapanmadi()
{
    return Tr() ? "tırnak satırın sonunda kapanmamış" : "a quote is not closed by the end of the line";
}
std::string TirnakSonrasi()
{
    return Tr() ? "kapanan tırnaktan sonra ';' bekleniyordu" : "expected ';' after a closing quote";
}
// The limit comes first, then the start of the line. The batch passes a start that already ends in
// "...", so nothing is added here.
std::string UzunSatir(std::size_t sinir, std::string_view bas)
{
    return Tr() ? std::to_string(sinir) + " bayttan uzun: " + std::string(bas)
                : "longer than " + std::to_string(sinir) + " bytes: " + std::string(bas);
}
// Returned as const char*. The batch wraps it in SatirIletisi under the bad line's number, the
// first time this cause shows.
const char* Utf16()
{
    return Tr() ? "girdi UTF-16 metin gibi görünüyor; UTF-8 olarak verin"
                : "the input looks like UTF-16 text; give it as UTF-8";
}
// The same as Utf16, for lines that hold CR characters on their own.
const char* YalnizCr()
{
    return Tr() ? "satırda satır başı (CR) karakterleri var: yalnız CR ile biten satırlar (eski Mac "
                  "dosyalarındaki gibi) tek satır olarak okunur; satırları LF ya da CR LF ile bitirin"
                : "the line holds carriage returns: lines that end in a CR alone (as in old Mac files) "
                  "read as one line; end them with LF or CR LF";
}

std::string SatirIletisi(long no, const std::string& metin)
{
    return std::string("orva-hesap: ") + (Tr() ? "satır " : "line ") + Sayi(no) + ": " + metin + "\n";
}
// neden is either empty or already starts with ": ", as the batch's system reason does, so it is
// appended with no separator. ": No space left on device" gives "orva-hesap: cannot write the
// results: No space left on device\n".
std::string Yazilamadi(const std::string& neden)
{
    return std::string("orva-hesap: ") + (Tr() ? "sonuçlar yazılamadı" : "cannot write the results") + neden
           + "\n";
}
// Already a full line with prefix and LF, meant to be appended after the Yazilamadi message when
// part of a line was left in the output.
const char* YarimSatir()
{
    return Tr() ? "orva-hesap: çıktıdaki son sonuç satırı yarım kaldı\n"
                : "orva-hesap: the last result line in the output is incomplete\n";
}
// Follows the same pattern as Yazilamadi: neden is empty or begins with ": ".
std::string Okunamadi(const std::string& neden)
{
    return std::string("orva-hesap: ") + (Tr() ? "girdi okunamadı" : "cannot read the input") + neden + "\n";
}
// Built through SatirIletisi, so it carries the number of the line that first used a changed code.
// yeni and eski are product names; the batch passes "-" for eski when the number has no old
// product. The code appears once, in front of the new name.
std::string KodDegisti(long no, int kod, std::string_view yeni, std::string_view eski)
{
    const std::string k = std::to_string(kod);
    return Tr() ? SatirIletisi(no, "ürün kodları pencerenin düğme sırasını izler: " + k + " "
                                       + std::string(yeni) + " (eski kodlarda " + std::string(eski)
                                       + "); eski kodlarla yazılmış dosyalar için --eski-kodlar verin")
                : SatirIletisi(no, "product codes follow the window's buttons: " + k + " is "
                                       + std::string(yeni) + " (" + std::string(eski)
                                       + " in the old codes); give --eski-kodlar for files written for them");
}
// The key that ends input is picked at compile time: Ctrl+Z and Enter on a Windows console, Ctrl+D
// elsewhere. This is a full line with prefix and LF.
const char* Ipucu()
{
#if defined(_WIN32)
    return Tr() ? "orva-hesap: satırları yazın: ürün;T;Q;V;D (örnek 1;20;1000;;200); bitirmek için Ctrl+Z ve "
                  "Enter, yardım için orva-hesap --help\n"
                : "orva-hesap: type lines product;T;Q;V;D (e.g. 1;20;1000;;200); Ctrl+Z and Enter to end, "
                  "orva-hesap --help for help\n";
#else
    return Tr() ? "orva-hesap: satırları yazın: ürün;T;Q;V;D (örnek 1;20;1000;;200); bitirmek için Ctrl+D, "
                  "yardım için orva-hesap --help\n"
                : "orva-hesap: type lines product;T;Q;V;D (e.g. 1;20;1000;;200); Ctrl+D to end, "
                  "orva-hesap --help for help\n";
#endif
}
// No LF: the progress line in Calistir puts a CR in front and pads with blanks to cover a longer
// earlier text. 4096 gives "orva-hesap: 4096 lines".
std::string Ilerleme(long satir)
{
    return std::string("orva-hesap: ") + Sayi(satir) + (Tr() ? " satır" : " lines");
}

} // namespace metin

} // namespace orva::toplu
