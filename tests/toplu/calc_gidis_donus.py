#!/usr/bin/env python3
"""orva-hesap and LibreOffice Calc, both ways, as a Turkish user works.

1. A sheet typed in Calc and saved as CSV (';' between the fields, every text
   cell quoted, as Calc offers it) runs exactly as the texts typed.
2. The results opened in Calc: every cell lands in its column, the numbers as
   numbers (their values those written), the texts as texts.

Each way is one headless conversion by Calc in a Turkish locale. Exit 77 (a
skip for CTest) where Calc is not installed.

    calc_gidis_donus.py PROGRAM WORKDIR TEMPDIR
"""

import csv
import io
import os
import re
import shutil
import subprocess
import sys
import xml.etree.ElementTree as ET

PROGRAM, CALISMA, GECICI = sys.argv[1:4]

# What a designer types into the cells, row by row: a header, names as typed
# (dotted capital, blanks before), a code, a decimal comma, an empty
# temperature, a product that does not exist.
YAZILAN = (
    "Ürün;T;Q;V;D\n"
    "ZEDAZİR;20;1000;;200\n"
    "VAZORAD-ARU;20;;5;160\n"
    "7;40;1000;;250\n"
    "  dareror;20;500;;\n"
    "zedazır;20;8,5;;82\n"
    "ZEDAZIR;;1000;;200\n"
    "VAZORADARU;20;1000;;200\n"
)

TABLO = "{urn:oasis:names:tc:opendocument:xmlns:table:1.0}"
METIN = "{urn:oasis:names:tc:opendocument:xmlns:text:1.0}"
OFIS = "{urn:oasis:names:tc:opendocument:xmlns:office:1.0}"
# Semicolon, quote, UTF-8, from line 1; on export every text cell quoted.
CSV_SECENEKLERI = "59,34,76,1"


def calc(girdi, hedef_bicim, klasor):
    """One conversion by Calc, headless, in a Turkish locale, with its own profile."""
    ortam = dict(os.environ, LC_ALL="tr_TR.UTF-8", LANG="tr_TR.UTF-8", HOME=GECICI)
    ortam.pop("DISPLAY", None)
    komut = [
        "soffice",
        "-env:UserInstallation=file://" + os.path.join(GECICI, "lo-profil"),
        "--headless",
        "--norestore",
        "--infilter=CSV:" + CSV_SECENEKLERI,
        "--convert-to",
        hedef_bicim,
        "--outdir",
        klasor,
        girdi,
    ]
    subprocess.run(komut, env=ortam, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=180)


def hesapla(girdi):
    sonuc = subprocess.run([PROGRAM, "--ayirici", ","], input=girdi, cwd=CALISMA, capture_output=True, timeout=60)
    return sonuc.stdout


def hucre_metni(hucre):
    """A cell's text as Calc shows it: its paragraphs, runs of blanks written out."""
    satirlar = []
    for p in hucre.iter(METIN + "p"):
        parcalar = [p.text or ""]
        for e in p.iter():
            if e is p:
                continue
            if e.tag == METIN + "s":
                parcalar.append(" " * int(e.get(METIN + "c", "1")))
            elif e.tag == METIN + "tab":
                parcalar.append("\t")
            elif e.tag == METIN + "line-break":
                parcalar.append("\n")
            elif e.text:
                parcalar.append(e.text)
            if e.tail:
                parcalar.append(e.tail)
        satirlar.append("".join(parcalar))
    return "\n".join(satirlar)


def sayfa(fods):
    """The first sheet's rows, each a list of (type, value, text) per column."""
    agac = ET.parse(fods)
    tablo = next(agac.iter(TABLO + "table"))
    satirlar = []
    for satir in tablo.iter(TABLO + "table-row"):
        hucreler = []
        for hucre in satir:
            if hucre.tag not in (TABLO + "table-cell", TABLO + "covered-table-cell"):
                continue
            tekrar = int(hucre.get(TABLO + "number-columns-repeated", "1"))
            tur = hucre.get(OFIS + "value-type")
            deger = hucre.get(OFIS + "value")
            hucreler += [(tur, deger, hucre_metni(hucre))] * min(tekrar, 64)
        while hucreler and hucreler[-1][0] is None:
            hucreler.pop()
        satirlar.append(hucreler)
    while satirlar and not satirlar[-1]:
        satirlar.pop()
    return satirlar


def main():
    if shutil.which("soffice") is None:
        print("LibreOffice Calc is not installed (libreoffice-calc-nogui)")
        return 77
    os.makedirs(GECICI, exist_ok=True)
    hatalar = []

    # 1. The sheet saved by Calc runs as typed.
    yazilan = os.path.join(GECICI, "kanallar.csv")
    with open(yazilan, "w", encoding="utf-8") as f:
        f.write(YAZILAN)
    kayit_klasoru = os.path.join(GECICI, "kayit")
    os.makedirs(kayit_klasoru, exist_ok=True)
    calc(yazilan, "csv:Text - txt - csv (StarCalc):" + CSV_SECENEKLERI + ",,0,true,true", kayit_klasoru)
    with open(os.path.join(kayit_klasoru, "kanallar.csv"), "rb") as f:
        kaydedilen = f.read()
    if b'"ZEDAZ\xc4\xb0R"' not in kaydedilen or b'"  dareror"' not in kaydedilen:
        hatalar.append("Calc did not save the text cells quoted:\n" + kaydedilen.decode("utf-8", "replace"))
    beklenen = hesapla(YAZILAN.encode("utf-8"))
    gelen = hesapla(kaydedilen)
    if gelen != beklenen:
        hatalar.append(
            "the sheet saved by Calc ran otherwise than typed:\n--- typed:\n"
            + beklenen.decode("utf-8", "replace")
            + "--- saved by Calc:\n"
            + gelen.decode("utf-8", "replace")
        )

    # 2. The results opened in Calc, cell by cell.
    sonuc = os.path.join(GECICI, "sonuclar.csv")
    with open(sonuc, "wb") as f:
        f.write(beklenen)
    calc(sonuc, "fods", GECICI)
    acilan = sayfa(os.path.join(GECICI, "sonuclar.fods"))
    yazilanlar = list(csv.reader(io.StringIO(beklenen.decode("utf-8"), newline=""), delimiter=";"))
    if len(acilan) != len(yazilanlar) or len(yazilanlar) != 1 + YAZILAN.count("\n") - 1:
        hatalar.append("Calc shows %d rows of %d written" % (len(acilan), len(yazilanlar)))
    sayi = re.compile(r"^-?[0-9]+(,[0-9]+)?$")
    for no, (satir, hucreler) in enumerate(zip(yazilanlar, acilan), 1):
        if len(satir) != 35 or len(hucreler) > 35:
            hatalar.append("row %d: %d fields written, %d columns in Calc" % (no, len(satir), len(hucreler)))
            continue
        hucreler += [(None, None, "")] * (35 - len(hucreler))
        for sutun, (alan, (tur, deger, metin)) in enumerate(zip(satir, hucreler), 1):
            if alan == "":
                dogru = tur is None
            elif sayi.match(alan):
                dogru = tur == "float" and float(deger) == float(alan.replace(",", "."))
            else:
                dogru = tur == "string" and metin == alan
            if not dogru:
                hatalar.append("row %d, column %d: %r written, Calc has %s %r %r" % (no, sutun, alan, tur, deger, metin))
    for h in hatalar:
        print(h)
    return 1 if hatalar else 0


if __name__ == "__main__":
    sys.exit(main())
