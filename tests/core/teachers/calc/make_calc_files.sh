#!/bin/bash
# Makes the teachers' files as LibreOffice Calc saves a sheet as "Text CSV"
# with tabs between the fields, quotes around texts that need them and the
# Windows-1250 code page (33), as a spreadsheet on a Polish Windows does.
# The files are kept in the repository, so the tests need no LibreOffice;
# run this again (with libreoffice-calc installed) only to remake them.
set -euo pipefail
cd "$(dirname "$0")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/nauczyciele.csv" <<'CSV'
Skrót,Imię i nazwisko,Pensum
KW,Anna Kowalska,18
ŁŻ,"Łucja Żółć, ""Lusia""",
MN,Marek Nowak-Świątek,12
CSV
cat >"$work/przydzial.csv" <<'CSV'
Klasa,Przedmiot,Nauczyciel
1A,Język polski,KW
1A,Wychowanie fizyczne,ŁŻ
1A,Wychowanie fizyczne,MN
2B,Język polski,
CSV
HOME="$work" soffice --headless --infilter="CSV:44,34,76" \
    --convert-to 'txt:Text - txt - csv (StarCalc):9,34,33' --outdir . "$work"/*.csv
