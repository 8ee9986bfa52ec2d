#!/usr/bin/env bash
# Fails when a source folder includes Qt where it must not, or a project
# header from a folder that is not below it.
# Usage: check_layering.sh SOURCE_ROOT   (the folder that holds src/)
set -uo pipefail
root=$1

# folder: the project folders it may include; "qt" where Qt is allowed.
declare -A allowed=(
  [numeric]="numeric"
  [coil]="coil numeric"
  [calc]="calc coil numeric"
  [physics]="physics numeric"
  [files]="files"
  [design]="design physics calc coil numeric"
  [dialogkit]="dialogkit calc coil numeric qt"
  [chart]="chart files touchstone design physics calc coil numeric qt"
  [window]="window dialogkit chart files touchstone design physics calc coil numeric qt"
  [app]="app window dialogkit chart files touchstone design physics calc coil numeric qt"
  [touchstone]="touchstone"
  [cli]="cli touchstone files design physics calc coil numeric"
  [web]="web touchstone design physics calc"
)

shopt -s nullglob
folders=("$root"/src/*/)
violations=0
for dir in "${folders[@]}"; do
  folder=${dir%/}
  folder=${folder##*/}
  if [ -z "${allowed[$folder]-}" ]; then
    echo "src/$folder: no layering rule for this folder" >&2
    violations=$((violations + 1))
  fi
done

# Every source below a folder, then their include lines in one grep: each
# match is the file's name, a NUL, and the line.
files=()
[ ${#folders[@]} -eq 0 ] ||
  mapfile -d '' files < <(find "${folders[@]}" -type f \( -name '*.h' -o -name '*.cpp' \) -print0)
checked=${#files[@]}
include='^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]([^>"]+)[>"]'
while IFS= read -r -d '' file && IFS= read -r line; do
  relative=${file#"$root"/}
  folder=${relative#src/}
  folder=${folder%%/*}
  rules=${allowed[$folder]-}
  # A folder without a rule is reported once, above.
  [ -n "$rules" ] || continue
  [[ $line =~ $include ]] || continue
  header=${BASH_REMATCH[1]}
  case "$header" in
    Q*)  # <QString>, <QtCore/QObject>
      if [[ " $rules " != *" qt "* ]]; then
        echo "$relative: Qt header <$header> below the front ends" >&2
        violations=$((violations + 1))
      fi
      ;;
    */*)
      top=${header%%/*}
      if [ -d "$root/src/$top" ] && [[ " $rules " != *" $top "* ]]; then
        echo "$relative: includes $header from a folder above or beside it" >&2
        violations=$((violations + 1))
      fi
      ;;
  esac
done < <([ "$checked" -eq 0 ] || grep -HZE '^[[:space:]]*#[[:space:]]*include' "${files[@]}")

if [ "$checked" -eq 0 ]; then
  echo "no sources found below $root/src" >&2
  exit 1
fi
echo "$checked files checked, $violations violations"
[ "$violations" -eq 0 ]
