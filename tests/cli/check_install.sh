#!/usr/bin/env bash
# An install puts lumivex in bin, its compressed manual page in man1 and its
# completion scripts where bash, zsh and fish look for them.
# Usage: check_install.sh CMAKE BUILD_DIR PREFIX
set -uo pipefail
cmake_cmd=$1 build=$2 prefix=$3
rm -rf "$prefix"
"$cmake_cmd" --install "$build" --prefix "$prefix" >/dev/null || {
    echo "FAIL: cmake --install"
    exit 1
}
failures=0
version=$("$prefix/bin/lumivex" --version) || failures=$((failures + 1))
[ "$version" = "lumivex 1.0.0.1" ] || { echo "FAIL: installed lumivex --version: $version"; failures=$((failures + 1)); }
page=$prefix/share/man/man1/lumivex.1.gz
if ! gzip -dc "$page" | grep -q '^\.TH LUMIVEX 1'; then
    echo "FAIL: $page missing or not the manual page"
    failures=$((failures + 1))
fi
for script in share/bash-completion/completions/lumivex share/zsh/vendor-completions/_lumivex \
    share/fish/vendor_completions.d/lumivex.fish; do
    grep -q 'decimal-comma' "$prefix/$script" || {
        echo "FAIL: $script missing or without the calc options"
        failures=$((failures + 1))
    }
done
[ "$failures" -eq 0 ] && echo "lumivex, its manual page and its shell completion installed"
[ "$failures" -eq 0 ]
