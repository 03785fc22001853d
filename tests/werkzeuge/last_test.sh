#!/usr/bin/env bash
# Lasttest: vier Arbeitsplätze 20 s auf einem Demo-Ordner, danach die Prüfung. Dann muss die
# Prüfung gefälschte Journale zurückweisen: eine Speicherung, die nicht in den Dateien steht,
# eine Abweisung ohne Halter, ein unlesbares fertiges Kind und zwei Halter derselben Marke zugleich.
# Aufruf: last_test.sh QUELLORDNER PROGRAMMORDNER ARBEITSORDNER
set -euo pipefail
quelle="$1"
export MH_BIN="$2"
arbeit="$3"
rm -rf "$arbeit" "$arbeit-journale"
"$quelle/scripts/last" 4 20 "$arbeit"

j="$arbeit-journale"
pruefen() { QT_QPA_PLATFORM=offscreen "$MH_BIN/mh-last" pruefen "$arbeit" "$@" >"$j/ausgabe.txt" 2>&1; }
muss_scheitern() {
  local was="$1" muster="$2"
  shift 2
  if pruefen "$@"; then
    echo "FEHLER: die Prüfung nimmt $was hin" >&2
    exit 1
  fi
  if ! grep -q "$muster" "$j/ausgabe.txt"; then
    echo "FEHLER: zu $was fehlt der Befund \"$muster\":" >&2
    cat "$j/ausgabe.txt" >&2
    exit 1
  fi
}
alle=("$j"/platz[1-4].txt)
grep -q $'^S\tkind\t' "$j/platz1.txt" || { echo "FEHLER: Platz 1 hat kein Kind gespeichert" >&2; exit 1; }
grep -q $'^S\tfin\t' "$j"/platz*.txt || { echo "FEHLER: keine Einnahme gespeichert" >&2; exit 1; }

# Eine späte Speicherung von Kind 1, die es nie gab
cp "$j/platz1.txt" "$j/falsch.txt"
printf 'S\tkind\t1\tP99-999999\t%s\n' "$(date +%s%N)" >>"$j/falsch.txt"
muss_scheitern "eine fehlende Speicherung" "Kind 1: erwartet P99-999999" "$j/falsch.txt" "${alle[@]:1}"

# Eine Abweisung von gru lange vor allen Haltezeiten
cp "$j/platz1.txt" "$j/falsch.txt"
printf 'A\tgru\t1000\t2000\n' >>"$j/falsch.txt"
muss_scheitern "eine Abweisung ohne Halter" "Marke gru abgewiesen" "$j/falsch.txt" "${alle[@]:1}"

# Kind 1 (aus der Demo, von keinem Platz angelegt) als nicht lesbar gemeldet
cp "$j/platz1.txt" "$j/falsch.txt"
printf 'L\tkind\t1\t%s\t%s\tKinder-Datei adr.dat: Fehler beim Lesen!\n' "$(date +%s%N)" "$(date +%s%N)" >>"$j/falsch.txt"
muss_scheitern "ein unlesbares fertiges Kind" "Kind 1 nicht lesbar" "$j/falsch.txt" "${alle[@]:1}"

# Ein zweiter Halter von kal genau während einer Haltezeit von Platz 1
halt="$(grep -h $'^H\tkal\t' "$j/platz1.txt" | head -n 1)" || true
if [ -n "$halt" ]; then
  printf '%s\n' "$halt" >"$j/falsch.txt"
  muss_scheitern "zwei Halter zugleich" "Marke kal zugleich" "${alle[@]}" "$j/falsch.txt"
fi
echo "Lasttest in Ordnung"
