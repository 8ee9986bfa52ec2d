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
  [chart]="chart files design physics calc coil numeric qt"
  [window]="window dialogkit chart files design physics calc coil numeric qt"
  [app]="app window dialogkit chart files design physics calc coil numeric qt"
  [cli]="cli files design physics calc coil numeric"
  [web]="web design physics calc"
)

violations=0
checked=0
for dir in "$root"/src/*/; do
  folder=$(basename "$dir")
  rules=${allowed[$folder]-}
  if [ -z "$rules" ]; then
    echo "src/$folder: no layering rule for this folder" >&2
    violations=$((violations + 1))
    continue
  fi
  while IFS= read -r -d '' file; do
    checked=$((checked + 1))
    while IFS= read -r line; do
      header=$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]([^>"]+)[>"].*/\1/' <<<"$line")
      case "$header" in
        Q* | Qt*/*)
          if [[ " $rules " != *" qt "* ]]; then
            echo "${file#"$root"/}: Qt header <$header> below the front ends" >&2
            violations=$((violations + 1))
          fi
          ;;
        */*)
          top=${header%%/*}
          if [ -d "$root/src/$top" ] && [[ " $rules " != *" $top "* ]]; then
            echo "${file#"$root"/}: includes $header from a folder above or beside it" >&2
            violations=$((violations + 1))
          fi
          ;;
      esac
    done < <(grep -E '^[[:space:]]*#[[:space:]]*include' "$file")
  done < <(find "$dir" -type f \( -name '*.h' -o -name '*.cpp' \) -print0)
done

if [ "$checked" -eq 0 ]; then
  echo "no sources found below $root/src" >&2
  exit 1
fi
echo "$checked files checked, $violations violations"
[ "$violations" -eq 0 ]
