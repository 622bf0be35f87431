/*
 * Holds the fixed texts of the product sheets (a description, a list of construction lines and a
 * standard length for each product) in one table built on first use, and finds a product's entry
 * by comparing names. The sheet pages read the description and construction lines through MetinBul
 * and the length through boy. The returned pointers point into the static table, so they stay
 * valid for the rest of the program. An entry belongs to a product only when its name equals the
 * product's trimmed name exactly.
 */
#include "tools/varlik/UrunMetinleri.h"

#include "tools/varlik/SayfaKiti.h"

namespace varlik::sayfa {

// Returns the one table by reference. Callers may keep pointers into it because the vector is
// never changed after it is built.
const std::vector<UrunMetni>& UrunMetinleri()
{
    // A function-local static is initialised once, on the first call, and C++ guarantees that this
    // happens once even when first calls race. Each entry gives a name, a description and
    // construction lines. boy keeps its default of 10 metres unless a fourth value is given, as in
    // the last entry, which gives 3.
    static const std::vector<UrunMetni> metinler = {
        {"ZEDAZIR",
         "Çok katlı alüminyum folyonun yüksek karbonlu çelik tel üzerine helis biçiminde sarılmasıyla "
         "üretilen izolesiz esnek hava kanalı. Klima, havalandırma ve egzoz tesisatlarında menfez, "
         "difüzör ve cihaz bağlantıları için kullanılır.",
         {"İç ve dış yüzey: çok katlı alüminyum folyo (alüminyum / polyester lamine)",
          "Takviye: helisel yüksek karbonlu çelik tel", "Yalıtım: yok"}},
        {"VAZORAD-ARU",
         "Alüminyum iç kanalın cam yünü ile sarılıp alüminyum folyo ceketle kaplanmasıyla elde edilen "
         "ısı yalıtımlı esnek hava kanalı. Şartlandırılmış havanın taşındığı hatlarda ısı kaybını ve "
         "yoğuşmayı önler.",
         {"İç kanal: çok katlı alüminyum folyo, helisel çelik tel", "Yalıtım: 25 mm cam yünü, 16 kg/m³",
          "Dış ceket: alüminyum folyo (buhar kesici)"}},
        {"DEZOZURE-VOR",
         "Mikro delikli alüminyum iç kanalı sayesinde fan ve menfez seslerini sönümleyen, ses ve ısı "
         "yalıtımlı esnek hava kanalı. Ofis, otel ve hastane gibi sessizlik istenen yapılar için.",
         {"İç kanal: mikro delikli çok katlı alüminyum folyo, helisel çelik tel",
          "Ses geçirgen polyester film", "Yalıtım: 25 mm cam yünü, 16 kg/m³",
          "Dış ceket: alüminyum folyo (buhar kesici)"}},
        {"DODORUVO",
         "Polyester film katmanlarının çelik tel üzerine helis biçiminde sarılmasıyla üretilen izolesiz, "
         "hafif esnek hava kanalı. Havalandırma, taze hava ve dönüş havası hatlarında kullanılır.",
         {"İç ve dış yüzey: çok katlı polyester film (PET)", "Takviye: helisel yüksek karbonlu çelik tel",
          "Yalıtım: yok"}},
        {"ZIROVIZ-EZOV",
         "Polyester iç kanalın cam yünü ile sarılıp polyester ceketle kaplanmasıyla elde edilen ısı "
         "yalıtımlı esnek hava kanalı.",
         {"İç kanal: çok katlı polyester film, helisel çelik tel", "Yalıtım: 25 mm cam yünü, 16 kg/m³",
          "Dış ceket: polyester film"}},
        {"DAVUVURAZ",
         "Alüminyum folyo ile PVC şeridin birlikte helis biçiminde sarılmasıyla üretilen esnek hava "
         "kanalı; alüminyumun ısıya dayanımını PVC'nin darbeye ve yırtılmaya dayanımıyla birleştirir.",
         {"Duvar: çok katlı alüminyum folyo ve PVC şerit, birlikte sarılmış",
          "Takviye: helisel yüksek karbonlu çelik tel", "Yalıtım: yok"}},
        {"DAREROR",
         "PVC kaplı polyester kumaştan, sert PVC helis ile takviyeli endüstriyel esnek kanal. Toz, talaş "
         "ve duman emişi, havalandırma ve hafif aşındırıcı ortamlar için.",
         {"Duvar: PVC kaplı polyester kumaş", "Takviye: sert PVC helis, içinde yay çeliği tel",
          "Yalıtım: yok"}},
        {"VADURUZ-EVO",
         "Takviyeli PVC iç kanalın cam yünü ile sarılıp PVC ceketle kaplanmasıyla elde edilen ısı "
         "yalıtımlı endüstriyel esnek kanal.",
         {"İç kanal: PVC kaplı polyester kumaş, sert PVC helis", "Yalıtım: 25 mm cam yünü, 16 kg/m³",
          "Dış ceket: PVC"}},
        {"RIZODAVAD-EZERI",
         "Beyaz PVC kaplı cam elyafı kumaştan, helisel çelik tel takviyeli endüstriyel esnek kanal. "
         "Sıcak hava ve duman hatları, makine bağlantıları için.",
         {"Duvar: beyaz PVC kaplı cam elyafı kumaş", "Takviye: helisel galvanizli çelik tel",
          "Yalıtım: yok"}},
        {"ZUDEZERUZ-AZEVI",
         "Siyah PVC kaplı cam elyafı kumaştan, helisel çelik tel takviyeli endüstriyel esnek kanal. "
         "Sıcak hava ve duman hatları, makine bağlantıları için.",
         {"Duvar: siyah PVC kaplı cam elyafı kumaş", "Takviye: helisel galvanizli çelik tel",
          "Yalıtım: yok"}},
        {"DOVAVUVAV-ERIDADIVORA",
         "Şeffaf PVC duvarlı, sert PVC helis ile takviyeli ağır hizmet endüstriyel esnek kanal. İçinden "
         "geçen malzeme görülebilir; talaş, granül ve toz taşıma hatları için.",
         {"Duvar: şeffaf esnek PVC", "Takviye: kalın sert PVC helis (ağır hizmet)", "Yalıtım: yok"}},
        {"VOVOREZI",
         "Alüminyum şeridin kilitli spiral biçiminde sarılmasıyla üretilen yarı esnek hava kanalı. Elle "
         "bükülür ve verilen biçimi korur; egzoz, baca ve sıcak hava bağlantıları için.",
         {"Duvar: alüminyum şerit, kilitli spiral, ondüleli", "Takviye: gerekmez, duvar kendini taşır",
          "Yalıtım: yok"},
         3},
    };
    return metinler;
}

// Walks the table in order and returns the first entry whose name equals the product's trimmed
// name. A product name with spaces around it still matches. The entry names are compared as
// written, untrimmed, and the comparison is case-sensitive.
const UrunMetni* MetinBul(const orva::Urun& urun)
{
    // trimmed removes leading and trailing whitespace only, so inner spacing and letter case must
    // match the table exactly.
    const QString ad = U(urun.Ad).trimmed();
    for (const UrunMetni& m : UrunMetinleri())
        if (ad == U(m.ad))
            return &m;
    // Reached when no entry matches, including when the product's name is empty.
    return nullptr;
}
} // namespace varlik::sayfa
