#!/usr/bin/env bash
# Each kind's enumeration and the names of its members are made from one table: a member added in turn has its
# name at once, and one that skips or repeats a value does not compile.
set -euo pipefail
compiler=$1 header=$2
sources=$(dirname "$(dirname "$header")")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/interact"
echo '#include "interact/behaviour_kinds.h"
static_assert(kiru::KindName(kiru::EHolderType::Extra) == "Extra");' >"$work/extra.cpp"

# compiles MEMBER: whether the header, with MEMBER added after the last holder kind, compiles.
compiles() {
  sed "s/^  X(TCase, 46)\$/  X(TCase, 46) \\\\\n  X($1)/" "$header" >"$work/interact/behaviour_kinds.h"
  grep -q "X($1)" "$work/interact/behaviour_kinds.h" || { echo "no holder table ends with TCase in $header"; exit 1; }
  "$compiler" -std=c++20 -fsyntax-only -I "$work" -I "$sources" "$work/extra.cpp" 2>"$work/said"
}

compiles "Extra, 47" || { cat "$work/said"; echo "a member added in turn should compile, named"; exit 1; }
for member in "Extra, 48" "Extra, 46"; do
  if compiles "$member"; then
    echo "a member $member out of turn compiled"
    exit 1
  fi
  grep -q "EHolderType skips or repeats a value" "$work/said" || { cat "$work/said"; exit 1; }
done
