#!/usr/bin/env bash
# Baut aus dem Bauordner ein Paket, packt es in eine Wegwerf-Wurzel aus und prüft, was der
# Desktop braucht. Der Startbefehl läuft dort mit einem Ersatzprogramm, das nur festhält, wo
# und womit es gestartet wurde.
set -euo pipefail
bau="$1"
arbeit="$2"
rm -rf "$arbeit"
mkdir -p "$arbeit/aus" "$arbeit/wurzel"

fehler=0
pruefe() { # Beschreibung, Befehl …
  local was="$1"; shift
  if "$@"; then echo "ok: $was"; else echo "FEHLER: $was"; fehler=1; fi
}

(cd "$bau" && cpack -G DEB -B "$arbeit/aus" >/dev/null)
paket="$(ls "$arbeit"/aus/mondhaus_*_amd64.deb)"
pruefe "Dateiname mondhaus_<version>_amd64.deb" test -f "$paket"
dpkg-deb -x "$paket" "$arbeit/wurzel"
w="$arbeit/wurzel"

for f in usr/bin/mondhaus usr/lib/mondhaus/mh usr/share/mondhaus/hilfe/index.htm \
         usr/share/mondhaus/hilfe/einrichtung.htm usr/share/mondhaus/mh_logo.jpg \
         usr/share/applications/org.example.mondhaus.desktop \
         usr/share/icons/hicolor/scalable/apps/mondhaus.svg \
         usr/share/metainfo/org.example.mondhaus.metainfo.xml \
         usr/share/doc/mondhaus/copyright usr/share/doc/mondhaus/changelog.gz \
         usr/share/man/man1/mondhaus.1.gz; do
  pruefe "$f im Paket" test -e "$w/$f"
done
pruefe "Startbefehl ausführbar" test -x "$w/usr/bin/mondhaus"
pruefe "Programm ausführbar" test -x "$w/usr/lib/mondhaus/mh"

abh="$(dpkg-deb -f "$paket" Depends)"
for p in libqt6widgets6 libqt6printsupport6 fonts-dejavu-core fonts-urw-base35 qt6-translations-l10n; do
  pruefe "hängt ab von $p" grep -q "$p" <<<"$abh"
done
pruefe "Name und Kommentar deutsch" grep -q "^Comment\[de\]=Kinder" "$w/usr/share/applications/org.example.mondhaus.desktop"
pruefe "Desktop-Eintrag startet mondhaus" grep -qx "Exec=mondhaus" "$w/usr/share/applications/org.example.mondhaus.desktop"
if command -v desktop-file-validate >/dev/null; then
  pruefe "desktop-file-validate" desktop-file-validate "$w/usr/share/applications/org.example.mondhaus.desktop"
fi
if command -v appstreamcli >/dev/null; then
  still() { "$@" >/dev/null; }
  pruefe "appstreamcli validate" still appstreamcli validate --no-net --pedantic "$w/usr/share/metainfo/org.example.mondhaus.metainfo.xml"
fi

# Startbefehl mit Ersatzprogramm: hält Ordner und Argumente fest
cat > "$w/usr/lib/mondhaus/mh" <<'ERSATZ'
#!/bin/sh
pwd > "$MH_PROTOKOLL"
echo "$#" >> "$MH_PROTOKOLL"
ERSATZ
chmod +x "$w/usr/lib/mondhaus/mh"
export MH_PROTOKOLL="$arbeit/protokoll"
heim="$arbeit/heim"
mkdir -p "$heim"
HOME="$heim" "$w/usr/bin/mondhaus"
pruefe "~/Mondhaus angelegt" test -d "$heim/Mondhaus"
pruefe "dort gestartet, ohne Argumente" test "$(cat "$MH_PROTOKOLL")" = "$heim/Mondhaus
0"
pruefe "Programm als Verweis im Ordner" test "$(readlink -f "$heim/Mondhaus/mh")" = "$(readlink -f "$w/usr/lib/mondhaus/mh")"
pruefe "Hilfe kopiert" cmp -s "$heim/Mondhaus/hilfe/index.htm" "$w/usr/share/mondhaus/hilfe/index.htm"
pruefe "Logo kopiert" cmp -s "$heim/Mondhaus/mh_logo.jpg" "$w/usr/share/mondhaus/mh_logo.jpg"

# Zweiter Start: eigenes Logo bleibt, veraltete Hilfe wird erneuert, Daten bleiben unberührt
echo "eigenes Logo" > "$heim/Mondhaus/mh_logo.jpg"
echo "alt" > "$heim/Mondhaus/hilfe/index.htm"
echo "Daten" > "$heim/Mondhaus/anw.dat"
HOME="$heim" "$w/usr/bin/mondhaus"
pruefe "eigenes Logo bleibt" grep -qx "eigenes Logo" "$heim/Mondhaus/mh_logo.jpg"
pruefe "Hilfe erneuert" cmp -s "$heim/Mondhaus/hilfe/index.htm" "$w/usr/share/mondhaus/hilfe/index.htm"
pruefe "Daten unberührt" grep -qx "Daten" "$heim/Mondhaus/anw.dat"

# Angegebener Ordner mit Leerzeichen und führendem Minus
cd "$arbeit"
HOME="$heim" "$w/usr/bin/mondhaus" "-Kita Ordner"
pruefe "angegebener Ordner" test "$(head -n1 "$MH_PROTOKOLL")" = "$arbeit/-Kita Ordner"

exit $fehler
