#!/usr/bin/env python3
"""Erzeugt die Startkorpora der Fuzz-Ziele in tests/fuzz/korpus/<ziel>/.

Aufruf: korpus_erzeugen.py MH_DATEN   (Pfad zum Datenerzeuger mh-daten eines normalen Baus)

arbeitsordner: Ausschnitte (die ersten Sätze jeder Datei) einer Demo-Kita, durch den Trenner
verbunden, dazu ein paar Randfälle; rtf: die kleinen RTF-Beispiele aus tests/daten/rtf und ein
Brief der Demo; textliste, ini, werte: kleine gültige Dateien.
"""
import pathlib
import shutil
import struct
import subprocess
import sys
import tempfile

HIER = pathlib.Path(__file__).resolve().parent
KORPUS = HIER / "korpus"
TRENNER = b"~~MHDATEI~~"
# Satzlängen (storage/saetze.h) und wie viele Sätze ein Ausschnitt behält
DATEIEN = [("anw.dat", 933, 1), ("gru.dat", 524, 3), ("00001/adr.dat", 2591, 1), ("00002/adr.dat", 2591, 1),
           ("00001/dok.dat", 109, 4), ("auf.dat", 2171, 5), ("lst.dat", 1297, 8), ("vor.dat", 3177, 1),
           ("kal.dat", 12148, 1)]


def schreiben(ziel, name, inhalt):
    ordner = KORPUS / ziel
    ordner.mkdir(parents=True, exist_ok=True)
    (ordner / name).write_bytes(inhalt)


def ausschnitt(ordner, name, laenge, saetze):
    pfad = ordner / name
    return pfad.read_bytes()[: laenge * saetze] if pfad.exists() else b""


def arbeitsordner(demo):
    teile = [ausschnitt(demo, n, l, s) for n, l, s in DATEIEN]
    schreiben("arbeitsordner", "demo_nein", TRENNER.join(teile + [b"\x00"]))
    schreiben("arbeitsordner", "demo_ja", TRENNER.join(teile + [b"\x01"]))
    # Aufträge und Zeilen ohne Kinder, mit Zustimmung zur Rekonstruktion
    schreiben("arbeitsordner", "nur_finanzen", TRENNER.join([teile[0], b"", b"", b"", b"", teile[5], teile[6], b"", b"", b"\x01"]))
    # alle Dateien leer / nur der Anwendersatz
    schreiben("arbeitsordner", "leer", TRENNER.join([b""] * 9 + [b"\x01"]))
    schreiben("arbeitsordner", "nur_anw", teile[0])
    # halber Satz am Ende jeder Datei
    halbe = [t + t[: len(t) // 3] for t in teile]
    schreiben("arbeitsordner", "halbe_saetze", TRENNER.join(halbe + [b"\x01"]))


def rtf(demo):
    for f in sorted((HIER.parent / "daten" / "rtf").glob("*.rtf")):
        if f.stat().st_size <= 16384:
            schreiben("rtf", f.name, f.read_bytes())
    brief = sorted(demo.glob("0000*/*.rtf"))
    if brief:
        schreiben("rtf", "demo_brief.rtf", brief[0].read_bytes())


def textliste(demo):
    for f in sorted(demo.glob("*.txt"))[:2]:
        schreiben("textliste", f.name, f.read_bytes())
    schreiben("textliste", "crlf_utf8", "Erdnüsse\r\nLaktose\r\n\r\nGluten".encode())
    schreiben("textliste", "cp1252", "Käse\nÄpfel\rSoße".encode("cp1252"))
    schreiben("textliste", "bom", b"\xef\xbb\xbfeins\r\nzwei\n")


def ini():
    schreiben("ini", "mh.ini", b"[Drucker]\r\nName=PDF\r\n\r\n[Listen]\r\nTrenner=\", \"\r\n; Kommentar\r\n")
    schreiben("ini", "fremd.ini", b"\xef\xbb\xbf[a]\nx = 1 \n[A]\nX=2\ny\n=leer\n[b\nz=3\n")


def werte():
    for name, a, b, text in [("datum", 20240229, 1, "29.02.2024\n1.3.24\n2024"),
                             ("betrag", 20991231, 365, "1.234,56\n-0,004\n12,5 €"),
                             ("zahl", -1, 2**31 - 1, " -9223372036854775808 \n+12\n007"),
                             ("zeitraum", 0, 0, "12\n\n2025"), ("version", 19991231, -5, "1.0.0.0\n2.x\n")]:
        schreiben("werte", name, struct.pack("<ii", a, b) + text.encode())


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    with tempfile.TemporaryDirectory() as tmp:
        demo = pathlib.Path(tmp) / "demo"
        subprocess.run([sys.argv[1], "demo", str(demo), "--seed", "7", "--heute", "20260315"], check=True,
                       stdout=subprocess.DEVNULL)
        shutil.rmtree(KORPUS, ignore_errors=True)
        arbeitsordner(demo)
        rtf(demo)
        textliste(demo)
        ini()
        werte()


if __name__ == "__main__":
    main()
