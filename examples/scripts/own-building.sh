#!/bin/sh
# Your own building, end to end, in an empty folder FOLDER:
#   examples/scripts/own-building.sh FOLDER
# It writes the superstructure file of a small building (3 × 2 bays of 7.2 × 6 m, twelve 600 × 600
# columns), its column loads and a geological file, reads them into the model database, attaches the
# geology, places isolated footings, pile caps and a raft (own-building-place.vzs), saves, and then per
# code edition (gb, ec, aci) generates the edition's load combinations, analyses, writes the summary
# reports, the result database, pictures and, under the Chinese codes, the design-review report.
# The results land in FOLDER/基础计算及结果输出 (gb), …EU (ec) and …US (aci); the pictures in
# FOLDER/png-gb, png-ec, png-aci. VEZA names the host program (default: build/bin/veza of this tree).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
veza=${VEZA:-$here/../../build/bin/veza}
[ $# -eq 1 ] || { echo "usage: $0 FOLDER (a new or empty folder)" >&2; exit 2; }
mkdir -p "$1"
[ -z "$(ls -A "$1")" ] || { echo "$1 is not empty" >&2; exit 2; }
P=$(cd "$1" && pwd)

# The superstructure: nodes 1-12 at x 0, 7200, 14400, 21600 and y 0, 6000, 12000 mm; axes A-C and 1-4;
# grid lines between neighbouring nodes; a column of section 1 on every node (docs/FORMATS.md).
cat > "$P/building.qel" <<'EOF'
QEL 2
STOREY 0 0
COLSEC 0 0 0 0 0 0 0 0 6 0 0 0 0 0 0 0 0 1,600,600,
FLOOR 1 1
JD 0 0 1
JD 7200 0 2
JD 14400 0 3
JD 21600 0 4
JD 0 6000 5
JD 7200 6000 6
JD 14400 6000 7
JD 21600 6000 8
JD 0 12000 9
JD 7200 12000 10
JD 14400 12000 11
JD 21600 12000 12
ZX 1 4 0 0 A
ZX 5 8 0 1 B
ZX 9 12 0 2 C
ZX 1 9 0 3 1
ZX 2 10 0 4 2
ZX 3 11 0 5 3
ZX 4 12 0 6 4
WG 1 2 1 1
WG 2 3 2 1
WG 3 4 3 1
WG 5 6 4 2
WG 6 7 5 2
WG 7 8 6 2
WG 9 10 7 3
WG 10 11 8 3
WG 11 12 9 3
WG 1 5 10 4
WG 5 9 11 4
WG 2 6 12 5
WG 6 10 13 5
WG 3 7 14 6
WG 7 11 15 6
WG 4 8 16 7
WG 8 12 17 7
COLM 1 1 0 0 0 0 0 0
COLM 1 2 0 0 0 0 0 0
COLM 1 3 0 0 0 0 0 0
COLM 1 4 0 0 0 0 0 0
COLM 1 5 0 0 0 0 0 0
COLM 1 6 0 0 0 0 0 0
COLM 1 7 0 0 0 0 0 0
COLM 1 8 0 0 0 0 0 0
COLM 1 9 0 0 0 0 0 0
COLM 1 10 0 0 0 0 0 0
COLM 1 11 0 0 0 0 0 0
COLM 1 12 0 0 0 0 0 0
LEVEL 1 1 0
UPFLR 1 1 6
UPFLR 1 2 6
UPFLR 1 3 6
UPFLR 1 4 6
UPFLR 1 5 6
UPFLR 1 6 6
UPFLR 1 7 6
UPFLR 1 8 6
UPFLR 1 9 6
UPFLR 1 10 6
UPFLR 1 11 6
UPFLR 1 12 6
EOF

# Column loads at the base, kN: corners dead 900 live 300, edges 1500 and 500, the two inner columns
# 2400 and 800, in the loads text form "中间数据/dsnjc.txt" (docs/FORMATS.md).
mkdir -p "$P/中间数据"
cat > "$P/中间数据/dsnjc.txt" <<'EOF'
LOADS 1
CASE 1 dead
CASE 2 live
COLUMN 1 0 0
LOAD 1 900 0 0 0 0
LOAD 2 300 0 0 0 0
COLUMN 2 7200 0
LOAD 1 1500 0 0 0 0
LOAD 2 500 0 0 0 0
COLUMN 3 14400 0
LOAD 1 1500 0 0 0 0
LOAD 2 500 0 0 0 0
COLUMN 4 21600 0
LOAD 1 900 0 0 0 0
LOAD 2 300 0 0 0 0
COLUMN 5 0 6000
LOAD 1 1500 0 0 0 0
LOAD 2 500 0 0 0 0
COLUMN 6 7200 6000
LOAD 1 2400 0 0 0 0
LOAD 2 800 0 0 0 0
COLUMN 7 14400 6000
LOAD 1 2400 0 0 0 0
LOAD 2 800 0 0 0 0
COLUMN 8 21600 6000
LOAD 1 1500 0 0 0 0
LOAD 2 500 0 0 0 0
COLUMN 9 0 12000
LOAD 1 900 0 0 0 0
LOAD 2 300 0 0 0 0
COLUMN 10 7200 12000
LOAD 1 1500 0 0 0 0
LOAD 2 500 0 0 0 0
COLUMN 11 14400 12000
LOAD 1 1500 0 0 0 0
LOAD 2 500 0 0 0 0
COLUMN 12 21600 12000
LOAD 1 900 0 0 0 0
LOAD 2 300 0 0 0 0
EOF

# The ground: four boreholes round the plan (m), two triangles; clay to -8 m on medium sand to -40 m,
# water at -3 m; pile side and end resistances in the "Fs,Fp" block.
cat > "$P/geology.txt" <<'EOF'
4 2 2 0.0 0 0 0
1 1 2 3
2 1 3 4
4 73
1 -5 -5 0.0 -3.0
1 -8.0 6.0 19.0 0.5 15.0 25.0
2 -40.0 25.0 20.0 20.0 30.0 0.0
2 27 -5 0.0 -3.0
1 -8.0 6.0 19.0 0.5 15.0 25.0
2 -40.0 25.0 20.0 20.0 30.0 0.0
3 27 17 0.0 -3.0
1 -8.0 6.0 19.0 0.5 15.0 25.0
2 -40.0 25.0 20.0 20.0 30.0 0.0
4 -5 17 0.0 -3.0
1 -8.0 6.0 19.0 0.5 15.0 25.0
2 -40.0 25.0 20.0 20.0 30.0 0.0
Fs,Fp
1 50 0 0 6.0 19.0 15.0 25.0 0.5
2 70 3000 0 25.0 20.0 30.0 0.0 20.0
EOF

# The model database from the superstructure, the geology attached, the members placed and saved.
"$veza" --project "$P" dravo_read
"$veza" --project "$P" "Geology_Attach geology.txt"
"$veza" --project "$P" --script "$here/own-building-place.vzs"

# Per edition: its combinations, the analysis, reports, result database, pictures; under the Chinese
# codes (last, so that the model database ends with their combinations) the design-review report too.
for code in ec aci gb; do
  "$veza" --project "$P" --code $code dravo_read dravo_setloadzhuhe
  "$veza" --project "$P" --code $code BaseGenData BaseAnalysis OutputResult_script dravo1
  review=; [ $code = gb ] && review=ReportDoc
  "$veza" --project "$P" --code $code --png "$P/png-$code" BaseReadData DrawBaseModel DrawCjZud DrawSoilR \
    DrawSlabMx ColumnPunch $review
done
echo "own building: done in $P"
