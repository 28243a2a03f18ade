#!/usr/bin/env bash
# The built programs as their users meet them: installed, with a damaged pack, with no display, with a bad script.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cd /

# refuses PATTERN COMMAND...: the command exits with an error, not a crash, and its one line matches the pattern.
refuses() {
  local pattern=$1 said status=0
  shift
  said=$("$@" 2>&1) || status=$?
  if ((status == 0 || status > 125)) || [[ $said == *$'\n'* || ! $said =~ $pattern ]]; then
    printf '%s\nexited with %s, and instead of one line about "%s" said:\n%s\n' "$*" "$status" "$pattern" "$said"
    exit 1
  fi
}

cmake --install "$build" --prefix "$prefix" >/dev/null
kiru=(env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$prefix" SDL_VIDEODRIVER=x11
  "$prefix/bin/kiru" --data-dir "$prefix/data")
pack=$prefix/share/kiru/kiru.pack

# The pack is opened first, so getting as far as the display means that it was found and whole.
refuses display "${kiru[@]}"
# One flipped bit deep inside, where an atlas page or a sound lies.
printf '\x5a' | dd of="$pack" bs=1 seek=$(($(stat -c %s "$pack") / 2)) conv=notrunc status=none
refuses "kiru.pack is damaged" "${kiru[@]}"
truncate --size=-1000 "$pack"
refuses "kiru.pack is damaged" "${kiru[@]}"
# A pipe in the pack's place is refused, not waited on.
rm "$pack"
mkfifo "$pack"
refuses "no regular file" timeout 20 "${kiru[@]}"
rm "$pack"
refuses "cannot find kiru.pack" "${kiru[@]}"

"$build/kiru-drive" --pack kiru-test.pack <<<"show driver/yard"
refuses "line 2" "$build/kiru-drive" --pack kiru-test.pack <<<$'show driver/yard\ntap hidden'

# A settings file with a mistake stops the game before it starts, naming the file and the key.
settings=$prefix/settings.json
echo '{"bannerAdId": 1}' >"$settings"
refuses "settings.json: \"bannerAdId\" must be a text" "$build/kiru-drive" --settings "$settings" <<<"show driver/yard"
rm "$settings"
mkfifo "$settings"
refuses "settings.json: it is no regular file" timeout 20 "$build/kiru-drive" --settings "$settings" <<<"show driver/yard"
